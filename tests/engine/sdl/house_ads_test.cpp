/*
 * Checks when HouseAds answers load requests, using a frame counter that the test moves by hand.
 * Requests go in, poll() hands over events, and answers become due once the counter has moved on.
 */
#include "engine/sdl/house_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ad_events.h"

namespace {

TEST(HouseAds, SaysInTheNextFrameThatItHasNoInterstitialAndNoVideo) {
  std::int64_t frame = 7;
  engine::sdl::HouseAds ads([&] { return frame; });
  std::vector<std::string> heard;
  auto poll = [&] {
    ads.poll([&](const engine::AdEvent& e) {
      heard.push_back(e.type + " " + std::to_string(static_cast<int>(e.values.at(engine::ad_event::kValue))));
    });
  };
  ads.start("0123456789abcdef0123456789abcdef", 0);
  ads.load_interstitial();
  ads.load_rewarded();
  poll();  // later in the frame that asked: nothing yet
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(ads.banner_shown());

  ++frame;
  ads.add_banner(1);
  poll();
  EXPECT_EQ(heard, (std::vector<std::string>{"interstitial_loaded 0", "rewarded_loaded 0"}));
  EXPECT_TRUE(ads.banner_shown());

  ++frame;
  poll();
  EXPECT_EQ(heard.back(), "banner_loaded 1");
  // Two answers from frame 8 and one from frame 9: polling again does not repeat the earlier ones.
  EXPECT_EQ(heard.size(), 3U);
}

}  // namespace
