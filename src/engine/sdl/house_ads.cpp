#include "engine/sdl/house_ads.h"

#include <string>

#include "engine/ad_events.h"
#include "engine/sdl/layout.h"

namespace engine::sdl {

namespace {

constexpr Colour kStripColour = rgb(38, 44, 52);
constexpr Colour kStripText = rgb(200, 206, 214);
constexpr const char* kStripFont = "label";
// The strip is drawn at twice its size in its own units, so that its words come out smaller
// than the scene's labels.
constexpr double kStripZoom = 2;
constexpr const char* kStripWords = "More hidden-object games by Tamrivel";

}  // namespace

Rect HouseAds::strip_view() { return {0, 0, kDisplayWidth * kStripZoom, kStripHeight * kStripZoom}; }

void HouseAds::answer(std::string_view type, double value) {
  answers_.emplace_back(frame_(), AdEvent{std::string(type), {{ad_event::kValue, value}}});
}

void HouseAds::start(const std::string& /*publisher*/, int /*mode*/) {}

void HouseAds::load_interstitial() { answer(ad_event::kInterstitialLoaded, 0); }

void HouseAds::load_rewarded() { answer(ad_event::kRewardedLoaded, 0); }

void HouseAds::add_banner(int /*banner*/) {
  if (!banner_) {
    const Rect whole = strip_view();
    strip_.rect({whole, kStripColour, 1});
    strip_.set_font(kStripFont);
    strip_.set_colour(kStripText);
    strip_.set_align(Align::kCentre, Align::kCentre);
    strip_.draw_text({whole.w / 2, whole.h / 2}, kStripWords);
  }
  banner_ = true;
  answer(ad_event::kBannerLoaded, 1);
}

void HouseAds::poll(const std::function<void(const AdEvent&)>& deliver) {
  // What was asked during this frame is answered in the next.
  const std::int64_t now = frame_();
  std::deque<AdEvent> ready;
  while (!answers_.empty() && answers_.front().first < now) {
    ready.push_back(std::move(answers_.front().second));
    answers_.pop_front();
  }
  for (const AdEvent& e : ready) deliver(e);
}

}  // namespace engine::sdl
