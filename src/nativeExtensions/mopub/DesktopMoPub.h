#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/native/NativeExtension.h"

namespace lobwick::platform {
class Timer;
}

namespace lobwick::nativeExtensions {

// The desktop's native side of the ad network, answering the wrapper's methods on the context
// types "banner", "interstitial", "rewardedVideo" and "mopub" as a phone would. An unknown method,
// or an argument of the wrong kind, throws (a native call that fails).
//
// Without a scenario the desktop has no ad inventory: every load fails 500 ms after it was asked.
// The "moPub" section of a device scenario (all keys optional):
//   {"scaleFactor": 2,
//    "banner": {"load": "fill" | "fail" | "never", "loadMs": 500, "refreshMs": 30000},
//    "crossPromo": {... as "banner", for banners of the cross-promotion size ...},
//    "interstitial": {"load": ..., "loadMs": 800, "expireMs": null | N, "show": true | false,
//                     "closeMs": 3000 | null},
//    "rewardedVideo": {"load": ..., "loadMs": 800, "playMs": 3000,
//                      "end": "complete" | "closedEarly" | "playbackError"}}
//
// - A banner is sized by its size (banner 320 x 50, mediumRectangle 300 x 250, leaderboard 728 x 90,
//   wideSkyscraper 160 x 600, crossPromo 300 x 250 ad points) times the scale factor, until its
//   width or height is set. Its creative is the size of its loaded ad (0 x 0 before one). While it
//   is shown with an ad it is drawn as a strip on the native layer; a tap there sends
//   "bannerAdClicked" and, after the page the click opened was looked at, "bannerAdClosed". While
//   shown with an ad and autorefresh on, a filling banner brings a new ad every `refreshMs`.
// - An interstitial is ready from its load until it expires (`expireMs` after the load) or is
//   shown. Showing a ready one (unless `show` is false) puts the full-screen card on the native
//   layer until `closeMs` has passed (null: until a tap) or a tap: "interstitialClosed".
// - Rewarded videos are kept by ad unit: one loaded stays until shown. Showing one sends
//   "rewardedVideoStarted" and puts the card up for `playMs`: "complete" ends with
//   "rewardedVideoCompleted" then "rewardedVideoClosed"; "closedEarly" with "rewardedVideoClosed"
//   alone at half the play time, as does a tap on the card before the end; "playbackError" with
//   "rewardedVideoPlaybackError" then "rewardedVideoClosed" and no card. Showing with no video
//   loaded (or over another card) sends "rewardedVideoPlaybackError" alone.
// - "getAdScaleFactor" answers `scaleFactor`, else round(stage dpi / 150), at least 1.
// - Where the application goes to the background around what a phone shows outside the game
//   (MoPub::closesByActivation), the interstitial's card and a banner click's page take it to the
//   background while they are up.
// Every delay runs on the program's clock (platform timers); each message is sent when due.
class DesktopMoPub : public platform::native::NativeExtension {
  public:
    enum class Load { fill, fail, never };
    enum class VideoEnd { complete, closedEarly, playbackError };
    enum class Card { none, interstitial, rewardedVideo };

    struct BannerScenario {
        Load load = Load::fail;
        double loadMs = 500;
        double refreshMs = 30000;
    };
    struct InterstitialScenario {
        Load load = Load::fail;
        double loadMs = 500;
        std::optional<double> expireMs;
        bool show = true;
        std::optional<double> closeMs = 3000;
    };
    struct VideoScenario {
        Load load = Load::fail;
        double loadMs = 500;
        double playMs = 3000;
        VideoEnd end = VideoEnd::complete;
    };
    struct Scenario {
        std::optional<double> scaleFactor;  // none: from the stage's dpi
        BannerScenario banner;
        BannerScenario crossPromo;
        InterstitialScenario interstitial;
        VideoScenario rewardedVideo;
    };

    // What the side keeps of one banner, in stage pixels.
    struct Banner {
        std::string adUnitId;
        std::int32_t sizeId = 1;
        std::int32_t x = 0, y = 0, width = 0, height = 0;
        bool customSize = false;  // a width or height was set: the size no longer sets them
        std::int32_t creativeWidth = 0, creativeHeight = 0;
        bool autorefresh = true, testing = false, shown = false;
        std::int32_t orientation = 0;
        bool hasAd = false;
        int loads = 0;
        bool pageOpen = false;
    };

    // The page time of a banner's click-through.
    static constexpr double kPageMs = 1500;
    // Without a scenario, what a load waits before it fails.
    static constexpr double kNoInventoryMs = 500;

    explicit DesktopMoPub(std::filesystem::path storageDir = {});
    ~DesktopMoPub() override;

    void contextCreated(const platform::native::ExtensionContext& context) override;
    platform::native::NativeValue call(const platform::native::ExtensionContext& context,
                                       const std::string& method,
                                       const platform::native::NativeArgs& args) override;
    void contextDisposed(const platform::native::ExtensionContext& context) override;
    // A bad value is named in `why` and leaves that setting as it was; the rest is taken.
    bool configure(const nlohmann::json& section, std::string& why) override;

    // The stage's dpi, for the scale factor when the scenario names none (the program sets it).
    void setStageDpi(int dpi) { _dpi = dpi; }
    double scaleFactor() const;

    // Test API. The scenario's values apply from the next request on.
    Scenario scenario;
    void setScaleFactor(std::optional<double> factor) { scenario.scaleFactor = factor; }
    // A tap on the full-screen card (false when none is up).
    bool tapCard();
    // A tap on a banner's strip (false when it is not on screen).
    bool tapBanner(std::uint64_t contextId);
    // What is on screen.
    Card card() const;
    bool bannerOnScreen(std::uint64_t contextId) const;
    std::vector<std::uint64_t> bannersOnScreen() const;
    // The banner of that context, or null.
    const Banner* banner(std::uint64_t contextId) const;
    // The ad units with a rewarded video loaded.
    std::vector<std::string> videosLoaded() const;
    // Every loaded video is gone (the network took its fill back); loads in flight go on.
    void dropVideos();
    bool interstitialReady(std::uint64_t contextId) const;

  private:
    class Strip;
    class CardOverlay;
    struct BannerState;
    struct InterstitialState;
    struct VideoState;
    struct Showing;

    // Runs `action` after `ms` of the program's clock, once (or every `ms` until the slot is
    // emptied); the slot replaces what it held.
    void after(std::unique_ptr<platform::Timer>& slot, double ms, std::function<void()> action,
               bool repeat = false);
    static void cancel(std::unique_ptr<platform::Timer>& slot);

    platform::native::NativeValue callBanner(const platform::native::ExtensionContext& context,
                                             const std::string& method,
                                             const platform::native::NativeArgs& args);
    platform::native::NativeValue callInterstitial(const platform::native::ExtensionContext& context,
                                                   const std::string& method,
                                                   const platform::native::NativeArgs& args);
    platform::native::NativeValue callVideo(const platform::native::ExtensionContext& context,
                                            const std::string& method,
                                            const platform::native::NativeArgs& args);

    const BannerScenario& bannerScenario(const Banner& banner) const;
    void resize(BannerState& banner);
    void bannerLoadDone(BannerState& banner, Load outcome);
    // Starts or stops the refresh and the strip by the banner's state.
    void updateBanner(BannerState& banner);
    void clickBanner(BannerState& banner);
    void closePage(BannerState& banner);

    void showInterstitial(InterstitialState& interstitial);
    void showVideo(const platform::native::ExtensionContext& context, const std::string& unit);
    // Takes the card down; `level`s are sent in order to the context that showed it.
    void endCard(const std::vector<const char*>& levels);
    void showCard(Card kind, const platform::native::ExtensionContext& context, const std::string& title);

    static void setActive(bool active);

    std::filesystem::path _storageDir;
    int _dpi = 326;
    std::map<std::uint64_t, std::unique_ptr<BannerState>> _banners;
    std::map<std::uint64_t, std::unique_ptr<InterstitialState>> _interstitials;
    std::map<std::string, std::unique_ptr<VideoState>> _videos;
    std::unique_ptr<Showing> _showing;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lobwick::nativeExtensions
