#include "promo/ads.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/ad_events.h"
#include "promo/build_settings.h"

namespace promo {

// What the provider's callback for an event does here, besides its line in the log.
enum class Callback { kLogOnly, kAddCoins, kOfferWall, kInterstitialLoaded, kRewardedLoaded };

struct EventRule {
  std::string_view type;
  bool passes_value;  // whether the callback is given the event's outcome
  Callback callback;
};

namespace {

constexpr int kLoadTimer = 0;
constexpr int kStartTimer = 5;
constexpr int kLoadEvery = 60;  // frames between two rounds of load requests
constexpr int kStartAfter = 5;
constexpr double kMode = 0;
constexpr double kWorkaroundOff = 0;
constexpr double kWorkaroundIdle = 1;
constexpr double kJustPaused = 5;  // four frames back in the foreground before the call
constexpr int kBanner = 1;         // the banner the game asks for
// The offer wall's callbacks start this timer; the game has nothing to do when it runs out.
constexpr int kOfferWallTimer = 11;
constexpr int kOfferWallWait = 30;

// Every kind of event the provider reports. Only the two loads matter to the game.
constexpr std::array<EventRule, 15> kEventRules = {{
    {engine::ad_event::kRewardResult, true, Callback::kAddCoins},
    {engine::ad_event::kOfferWallReward, true, Callback::kAddCoins},
    {engine::ad_event::kOfferWallLoaded, true, Callback::kOfferWall},
    {engine::ad_event::kOfferWallClosed, false, Callback::kOfferWall},
    {engine::ad_event::kInterstitialLoaded, true, Callback::kInterstitialLoaded},
    {engine::ad_event::kInterstitialShown, true, Callback::kLogOnly},
    {engine::ad_event::kInterstitialHidden, false, Callback::kLogOnly},
    {engine::ad_event::kInterstitialClicked, false, Callback::kLogOnly},
    {engine::ad_event::kRewardedLoaded, true, Callback::kRewardedLoaded},
    {engine::ad_event::kRewardedShown, true, Callback::kLogOnly},
    {engine::ad_event::kRewardedHidden, false, Callback::kLogOnly},
    {engine::ad_event::kRewardedClicked, false, Callback::kLogOnly},
    {engine::ad_event::kBannerLoaded, true, Callback::kLogOnly},
    {engine::ad_event::kBannerClicked, false, Callback::kLogOnly},
    {engine::ad_event::kOfferWallRewardError, false, Callback::kLogOnly},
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
  world().platform().debug_log("advertising event");
  for (const EventRule& rule : kEventRules) {
    if (event.type != rule.type) continue;
    run_callback(rule, rule.passes_value ? std::optional<double>(event.value()) : std::nullopt);
    return;
  }
}

void Code_LoadAD::run_callback(const EventRule& rule, std::optional<double> value) {
  world().platform().debug_log(std::string(rule.type) + (value ? " " + std::to_string(*value) : ""));
  const bool yes = value && *value != 0;
  switch (rule.callback) {
    case Callback::kLogOnly:
      break;
    case Callback::kAddCoins:
      coins += value.value_or(0);
      break;
    case Callback::kOfferWall:
      timers[kOfferWallTimer].start(kOfferWallWait);
      break;
    case Callback::kInterstitialLoaded:
      if (yes) state().ad_loaded = 1;
      break;
    case Callback::kRewardedLoaded:
      if (yes) state().reward_loaded = 1;
      break;
  }
}

void Code_ShowAD::on_create() { world().platform().ads().add_banner(kBanner); }

}  // namespace promo
