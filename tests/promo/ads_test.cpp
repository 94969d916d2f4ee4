/*
 * Tests the game's advertising through a recording provider: which calls the game makes of it, in
 * which frame, and what the events coming back change. run() steps the game and copies each new
 * provider call into calls with its frame, while report() queues an event that takes effect when
 * the game is next stepped. Frames count from the start of the game, so the expected lists name
 * exact frames: the provider's start at 5, then load rounds at 61, 121 and so on.
 */
#include "promo/ads.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ad_events.h"
#include "promo/build_settings.h"
#include "screens/scene_names.h"
#include "support/test_game.h"

namespace {

using Call = std::pair<std::int64_t, std::string>;  // frame of the run, call

class AdsTest : public ::testing::Test {
 protected:
  void start(engine::PlatformKind kind = engine::PlatformKind::kAndroid) {
    game.platform.platform_kind = kind;
    game.start();  // the title, whose first start sets up the advertising
  }
  // Runs frames, noting the frame of each call that the game makes of the provider.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      game.step();
      auto& made = game.platform.ad_provider.calls;
      // A call is noted once, under the count reached by the step that made it. Calls made before
      // run() began are noted with its first frame.
      for (; seen_ < made.size(); ++seen_) calls.emplace_back(game.world.frame_count(), made[seen_]);
      // The object that does the asking has to outlive every scene change, and coming back to the
      // title must not add a second one.
      ASSERT_EQ(game.world.count("Code_LoadAD"), 1) << "frame " << game.world.frame_count();
    }
  }
  void tap_on(const std::string& type) {
    const engine::Instance* target = game.world.first(type);
    ASSERT_NE(target, nullptr) << type << " in " << game.world.scene();
    game.tap(target->x, target->y);
  }
  void report(std::string_view type, double value) {
    game.platform.ad_provider.pending.push_back({std::string(type), {{engine::ad_event::kValue, value}}});
  }
  std::vector<Call> loads_from(std::int64_t first, std::int64_t last, bool interstitial, bool rewarded) const {
    std::vector<Call> expected;
    // Both ends are inclusive and the interstitial leads each round: 61 to 200 gives rounds at 61,
    // 121 and 181.
    for (std::int64_t f = first; f <= last; f += 60) {
      if (interstitial) expected.emplace_back(f, "interstitial");
      if (rewarded) expected.emplace_back(f, "rewarded");
    }
    return expected;
  }

  testing_support::TestGame game;
  std::vector<Call> calls;
  // An index into the provider's list, not into calls. Emptying calls leaves it right; emptying
  // the provider's list is right only before the first run(), or the next calls would be passed
  // over.
  std::size_t seen_ = 0;
};

TEST_F(AdsTest, StartsOnceAndAsksForBothAdsEvery60FramesAcrossSceneChanges) {
  start();
  EXPECT_EQ(game.platform.ad_provider.calls, std::vector<std::string>{"banner 1"});  // at its creation
  game.platform.ad_provider.calls.clear();
  run(40);
  tap_on("Code_Help_Button");
  run(60);
  ASSERT_EQ(game.world.scene(), screens::kHelpScreen);
  game.tap(500, 300);  // anywhere: back to the title, which sets nothing up again
  run(100);
  ASSERT_EQ(game.world.scene(), screens::kMainScreen);
  tap_on("Code_Play_Button");
  run(100);
  ASSERT_EQ(game.world.scene(), screens::kLevelMapScreen);
  tap_on("Code_Map_Exit");
  run(80);
  ASSERT_EQ(game.world.scene(), screens::kMainScreen);

  std::vector<Call> expected = {{5, "start " + promo::ad_publisher_id() + " 0"}};
  // Built up to whatever frame the taps and waits have reached. The rounds must keep their
  // 60-frame beat through four scene changes; a timer begun afresh by one of them would move the
  // later rounds.
  for (const Call& c : loads_from(61, game.world.frame_count(), true, true)) expected.push_back(c);
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(promo::ad_publisher_id().size(), 32u);
}

TEST_F(AdsTest, StopsAskingForWhatHasBeenReportedLoaded) {
  start();
  game.platform.ad_provider.calls.clear();
  run(29);
  report(engine::ad_event::kInterstitialLoaded, 1);  // before the first round: never asked for
  report(engine::ad_event::kRewardedLoaded, 0);      // not loaded: asked for again
  run(100);                                          // to frame 129
  report(engine::ad_event::kRewardedLoaded, 1);
  report(engine::ad_event::kInterstitialLoaded, 0);  // a later failure changes nothing
  // Runs to frame 279, past the rounds at 181 and 241, where neither ad is asked for any more.
  run(150);
  std::vector<Call> expected = {{5, "start " + promo::ad_publisher_id() + " 0"}, {61, "rewarded"}, {121, "rewarded"}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(game.state.ad_loaded, 1);
  EXPECT_EQ(game.state.reward_loaded, 1);
  // The loop goes on, asking for nothing.
  const auto* load_ad = game.world.first("Code_LoadAD");
  EXPECT_FALSE(load_ad->timers[0].idle());
}

struct EventCase {
  std::string_view type;
  double value;
  bool loads_interstitial;
  bool loads_rewarded;
  double coins;            // what the event pays out
  bool starts_offer_wall;  // the offer wall's timer, which nothing acts on
  bool known;
};

TEST_F(AdsTest, OnlyTheTwoLoadedEventsChangeWhatTheGameAsksFor) {
  namespace ev = engine::ad_event;
  const std::vector<EventCase> cases = {
      {ev::kRewardResult, 1, false, false, 1, false, true},
      {ev::kOfferWallReward, 25, false, false, 25, false, true},
      {ev::kOfferWallLoaded, 1, false, false, 0, true, true},
      {ev::kOfferWallClosed, 1, false, false, 0, true, true},
      {ev::kInterstitialLoaded, 1, true, false, 0, false, true},
      {ev::kInterstitialLoaded, 0, false, false, 0, false, true},
      {ev::kInterstitialShown, 1, false, false, 0, false, true},
      {ev::kInterstitialHidden, 1, false, false, 0, false, true},
      {ev::kInterstitialClicked, 1, false, false, 0, false, true},
      {ev::kRewardedLoaded, 1, false, true, 0, false, true},
      {ev::kRewardedLoaded, 0, false, false, 0, false, true},
      {ev::kRewardedShown, 1, false, false, 0, false, true},
      {ev::kRewardedHidden, 1, false, false, 0, false, true},
      {ev::kRewardedClicked, 1, false, false, 0, false, true},
      {ev::kBannerLoaded, 1, false, false, 0, false, true},
      {ev::kBannerClicked, 1, false, false, 0, false, true},
      {ev::kOfferWallRewardError, 1, false, false, 0, false, true},
      {"video_skipped", 1, false, false, 0, false, false},
  };
  start();
  auto* load_ad = game.world.first<promo::Code_LoadAD>();
  ASSERT_NE(load_ad, nullptr);
  // Flags, coins and the timer carry over from one event to the next, so they are reset for each
  // row; otherwise the second row would show 26 coins instead of 25. At one frame a row, the 18
  // rows end before the first load round.
  for (const EventCase& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    game.state.ad_loaded = 0;
    game.state.reward_loaded = 0;
    load_ad->coins = 0;
    load_ad->timers[11].stop();
    game.platform.debug_lines.clear();
    report(c.type, c.value);
    game.step();
    EXPECT_EQ(game.state.ad_loaded, c.loads_interstitial ? 1 : 0);
    EXPECT_EQ(game.state.reward_loaded, c.loads_rewarded ? 1 : 0);
    EXPECT_EQ(load_ad->coins, c.coins);
    EXPECT_EQ(load_ad->timers[11].idle(), !c.starts_offer_wall);
    // A fixed line for every event; the event's own line for the fifteen that the game knows.
    ASSERT_EQ(game.platform.debug_lines.size(), c.known ? 2u : 1u);
    if (c.known) {
      EXPECT_EQ(game.platform.debug_lines[1].rfind(std::string(c.type), 0), 0u);
    }
  }
}

TEST_F(AdsTest, RewardsAddUpAndTheOfferWallTimerRunsOutWithoutEffect) {
  start();
  auto* load_ad = game.world.first<promo::Code_LoadAD>();
  report(engine::ad_event::kRewardResult, 1);
  report(engine::ad_event::kOfferWallReward, 40);
  report(engine::ad_event::kOfferWallLoaded, 1);
  game.step();
  EXPECT_EQ(load_ad->coins, 41);
  EXPECT_FALSE(load_ad->timers[11].idle());
  game.platform.ad_provider.calls.clear();
  // From frame 1 to 41: long enough for the offer wall's timer to run out, yet short of the round
  // at 61, so the start at frame 5 is the one call expected.
  game.step(40);
  EXPECT_TRUE(load_ad->timers[11].idle());
  EXPECT_EQ(game.state.ad_loaded, 0);
  EXPECT_EQ(game.state.reward_loaded, 0);
  EXPECT_EQ(game.platform.ad_provider.calls, std::vector<std::string>{"start " + promo::ad_publisher_id() + " 0"});
}

class AdsResumeTest : public AdsTest, public ::testing::WithParamInterface<engine::PlatformKind> {};

TEST_P(AdsResumeTest, OnIosTheResumeCallComesInTheFourthFrameAfterThePause) {
  start(GetParam());
  // Past the start at 5 and the round at 61. The test ends at frame 87, before another round is
  // due, so no load calls mix with the resume.
  run(70);
  calls.clear();
  const bool ios = GetParam() == engine::PlatformKind::kIos;
  auto resumed_at = [&](std::int64_t frame) {
    return ios ? std::vector<Call>{{frame, "resume"}} : std::vector<Call>{};
  };

  game.world.set_paused(true);
  run(5);  // one frame runs while it is paused, then none
  // Read after the one paused frame, so it is 71 and the resume is due at 75.
  const std::int64_t paused = game.world.frame_count();
  game.world.set_paused(false);
  run(6);
  EXPECT_EQ(calls, resumed_at(paused + 4));

  // Paused again while the count stands at 3: the count starts again from that pause.
  calls.clear();
  game.world.set_paused(true);
  run(1);
  game.world.set_paused(false);
  run(2);
  game.world.set_paused(true);
  run(1);
  // This is 81, so the call is due at 85. Counting on from the pause at 78 would bring it at 82
  // instead.
  const std::int64_t again = game.world.frame_count();
  game.world.set_paused(false);
  run(6);
  EXPECT_EQ(calls, resumed_at(again + 4));
}

INSTANTIATE_TEST_SUITE_P(Platforms, AdsResumeTest,
                         ::testing::Values(engine::PlatformKind::kIos, engine::PlatformKind::kAndroid,
                                           engine::PlatformKind::kDesktop));

}  // namespace
