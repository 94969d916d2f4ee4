#include "promo/ads.h"

#include <array>
#include <string_view>

#include "engine/ad_events.h"
#include "promo/build_settings.h"

namespace promo {

namespace {

constexpr int kLoadTimer = 0;
constexpr int kStartTimer = 5;
constexpr int kLoadEvery = 60;  // frames between two rounds of load requests
constexpr int kStartAfter = 5;
constexpr double kMode = 0;
constexpr double kWorkaroundOff = 0;
constexpr double kWorkaroundIdle = 1;
constexpr double kJustPaused = 5;  // four frames back in the foreground before the call
// What the game passes with its banner request, and where the banner goes: the provider's
// own place for it.
constexpr int kBanner = 1;
constexpr int kBannerPlace = 0;

enum class Outcome { kNone, kInterstitialLoaded, kRewardedLoaded };

struct EventRule {
  std::string_view type;
  bool passes_value;  // whether the event's outcome goes with it to the log
  Outcome outcome;
};

// Every kind of event the provider reports. Only the two loads matter to the game; the others
// are only logged.
constexpr std::array<EventRule, 15> kEventRules = {{
    {engine::ad_event::kRewardResult, true, Outcome::kNone},
    {engine::ad_event::kOfferWallReward, true, Outcome::kNone},
    {engine::ad_event::kOfferWallLoaded, true, Outcome::kNone},
    {engine::ad_event::kOfferWallClosed, false, Outcome::kNone},
    {engine::ad_event::kInterstitialLoaded, true, Outcome::kInterstitialLoaded},
    {engine::ad_event::kInterstitialShown, true, Outcome::kNone},
    {engine::ad_event::kInterstitialHidden, false, Outcome::kNone},
    {engine::ad_event::kInterstitialClicked, false, Outcome::kNone},
    {engine::ad_event::kRewardedLoaded, true, Outcome::kRewardedLoaded},
    {engine::ad_event::kRewardedShown, true, Outcome::kNone},
    {engine::ad_event::kRewardedHidden, false, Outcome::kNone},
    {engine::ad_event::kRewardedClicked, false, Outcome::kNone},
    {engine::ad_event::kBannerLoaded, true, Outcome::kNone},
    {engine::ad_event::kBannerClicked, false, Outcome::kNone},
    {engine::ad_event::kOfferWallRewardError, false, Outcome::kNone},
}};

}  // namespace

void Code_LoadAD::on_create() {
  state().ad_loaded = 0;
  state().reward_loaded = 0;
  PauseBugFixer = world().platform().kind() == engine::PlatformKind::kIos ? kWorkaroundIdle : kWorkaroundOff;
  timers[kStartTimer].start(kStartAfter);
  checker = 1;
}

void Code_LoadAD::on_step() {
  count_down_to_resume();
  if (checker == 1) {
    checker = 0;
    timers[kLoadTimer].start(kLoadEvery);
  }
}

// The call that the provider needs on iOS once the app has been back for a few frames; a new
// pause in the meantime starts the count again.
void Code_LoadAD::count_down_to_resume() {
  if (PauseBugFixer == kWorkaroundOff) return;
  if (world().paused()) {
    PauseBugFixer = kJustPaused;
  } else if (PauseBugFixer > kWorkaroundIdle) {
    PauseBugFixer -= 1;
    if (PauseBugFixer == kWorkaroundIdle) world().platform().ads().resume_workaround();
  }
}

void Code_LoadAD::on_timer(int index) {
  engine::Ads& ads = world().platform().ads();
  if (index == kStartTimer) {
    Ad_Publisher_ID = ad_publisher_id();
    Ad_Mode = kMode;
    ads.start(Ad_Publisher_ID, static_cast<int>(Ad_Mode));
  } else if (index == kLoadTimer) {
    checker = 1;
    if (state().ad_loaded == 0) ads.load_interstitial();
    if (state().reward_loaded == 0) ads.load_rewarded();
  }
}

void Code_LoadAD::on_ad_event(const engine::AdEvent& event) {
  engine::Platform& platform = world().platform();
  platform.debug_log("advertising event");
  for (const EventRule& rule : kEventRules) {
    if (event.type != rule.type) continue;
    const double value = event.value();
    platform.debug_log(std::string(rule.type) + (rule.passes_value ? " " + std::to_string(value) : ""));
    const bool yes = value != 0;
    if (rule.outcome == Outcome::kInterstitialLoaded && yes) state().ad_loaded = 1;
    if (rule.outcome == Outcome::kRewardedLoaded && yes) state().reward_loaded = 1;
    return;
  }
}

void Code_ShowAD::on_create() { world().platform().ads().add_banner(kBanner, kBannerPlace); }

}  // namespace promo
