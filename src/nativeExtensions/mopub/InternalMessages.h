/*
 * Names the status levels by which the native side reports what became of an ad. MoPubBanner and
 * MoPubInterstitial compare an incoming level with these texts and turn a match into a MoPubEvent.
 * A level that matches none of their branches is dropped silently, so sender and receiver must
 * spell it alike.
 */
#pragma once

// The native side's status message names; only the wrapper and its desktop stand-in read them.
namespace lobwick::nativeExtensions::InternalMessages {

// These are plain pointers: compare them with a std::string, as the wrapper does, because ==
// between two of them compares addresses.
inline constexpr const char* bannerLoaded = "bannerLoaded";
inline constexpr const char* bannerFailedToLoad = "bannerFailedToLoad";
inline constexpr const char* bannerAdClicked = "bannerAdClicked";
inline constexpr const char* bannerAdClosed = "bannerAdClosed";

inline constexpr const char* interstitialLoaded = "interstitialLoaded";
inline constexpr const char* interstitialFailedToLoad = "interstitialFailedToLoad";
inline constexpr const char* interstitialClosed = "interstitialClosed";
inline constexpr const char* interstitialExpired = "interstitialExpired";

inline constexpr const char* rewardedVideoLoadSuccess = "rewardedVideoLoadSuccess";
inline constexpr const char* rewardedVideoLoadFailure = "rewardedVideoLoadFailure";
inline constexpr const char* rewardedVideoStarted = "rewardedVideoStarted";
inline constexpr const char* rewardedVideoPlaybackError = "rewardedVideoPlaybackError";
inline constexpr const char* rewardedVideoClosed = "rewardedVideoClosed";
inline constexpr const char* rewardedVideoCompleted = "rewardedVideoCompleted";
inline constexpr const char* rewardedVideoClicked = "rewardedVideoClicked";

}  // namespace lobwick::nativeExtensions::InternalMessages
