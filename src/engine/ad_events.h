#pragma once

#include <string_view>

// The kinds of event an advertising provider reports, as `AdEvent::type` names them. A provider
// may report others; the game ignores what it does not know.
namespace engine::ad_event {

inline constexpr std::string_view kRewardResult = "reward_result";  // a rewarded video was watched
inline constexpr std::string_view kOfferWallReward = "offerwall_reward";
inline constexpr std::string_view kOfferWallLoaded = "offerwall_loaded";
inline constexpr std::string_view kOfferWallClosed = "offerwall_closed";
inline constexpr std::string_view kInterstitialLoaded = "interstitial_loaded";
inline constexpr std::string_view kInterstitialShown = "interstitial_shown";
inline constexpr std::string_view kInterstitialHidden = "interstitial_hidden";
inline constexpr std::string_view kInterstitialClicked = "interstitial_clicked";
inline constexpr std::string_view kRewardedLoaded = "rewarded_loaded";
inline constexpr std::string_view kRewardedShown = "rewarded_shown";
inline constexpr std::string_view kRewardedHidden = "rewarded_hidden";
inline constexpr std::string_view kRewardedClicked = "rewarded_clicked";
inline constexpr std::string_view kBannerLoaded = "banner_loaded";
inline constexpr std::string_view kBannerClicked = "banner_clicked";
inline constexpr std::string_view kOfferWallRewardError = "offerwall_reward_error";

// The key of `AdEvent::values` that holds an event's outcome, as `AdEvent::value()` reads it: a
// truth value (1 or 0) for a load or a show, the amount for a reward.
inline constexpr const char* kValue = "value";

}  // namespace engine::ad_event
