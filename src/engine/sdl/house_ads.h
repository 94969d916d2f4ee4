#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/canvas.h"
#include "engine/platform.h"

namespace engine::sdl {

// The built-in advertising provider, which uses no network. Its banner is a quiet strip for
// the maker's other games below the scene. It has no interstitial and no video, and says so:
// each load request is answered, at the next poll, by an event with the value 0,
// `interstitial_loaded` or `rewarded_loaded` (the names are in engine/ad_events.h). Adding the
// banner is answered by `banner_loaded` with the value 1. Start-up and the resume workaround
// need no answer.
class HouseAds : public Ads {
 public:
  // The frame now running, so that what a frame asks is answered in a later one.
  explicit HouseAds(std::function<std::int64_t()> frame) : frame_(std::move(frame)) {}

  void start(const std::string& publisher, int mode) override;
  void load_interstitial() override;
  void load_rewarded() override;
  void add_banner(int banner) override;
  void resume_workaround() override {}
  void poll(const std::function<void(const AdEvent&)>& deliver) override;

  [[nodiscard]] bool banner_shown() const { return banner_; }
  // The strip as a canvas, and the view to draw it through onto the strip's place.
  [[nodiscard]] const Canvas& strip() const { return strip_; }
  [[nodiscard]] static Rect strip_view();

 private:
  void answer(std::string_view type, double value);

  std::function<std::int64_t()> frame_;
  std::deque<std::pair<std::int64_t, AdEvent>> answers_;  // with the frame that asked
  bool banner_ = false;
  Canvas strip_;
};

}  // namespace engine::sdl
