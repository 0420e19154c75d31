#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "nativeExtensions/mopub/MoPub.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeExtension.h"

namespace lobwick::test {

// The ad network's native side for the controllers' tests: it keeps each banner's position and
// size as the wrapper sets them, answers the readiness questions as the test sets them, and sends
// a status message to the contexts of one type when the test says so. A method it does not know,
// or one named in `failing`, throws, as a native call that fails.
class AdSide : public platform::native::NativeExtension {
  public:
    using NativeValue = platform::native::NativeValue;
    using NativeArgs = platform::native::NativeArgs;
    using Context = platform::native::ExtensionContext;

    struct Banner {
        std::string adUnitId;
        std::int32_t sizeId = 0;
        std::int32_t x = 0, y = 0, width = 320, height = 50;
        std::int32_t creativeWidth = 320, creativeHeight = 50;
        bool autorefresh = true, testing = false, shown = false;
        std::int32_t orientation = 0;
        int loads = 0;
    };
    struct Interstitial {
        std::string adUnitId;
        int loads = 0, shows = 0;
    };

    // Installs a new side on the main bridge (after a reset of the bridge and the wrapper's cache).
    static std::shared_ptr<AdSide> install() {
        auto& bridge = platform::native::NativeBridge::main();
        bridge.reset();
        nativeExtensions::MoPub::reset();
        auto side = std::make_shared<AdSide>();
        bridge.install(nativeExtensions::MoPub::extensionId, side);
        return side;
    }

    double scaleFactor = 1;
    bool interstitialReady = false;
    bool showInterstitialAnswer = true;
    std::set<std::string> videosReady;  // ad units with a video loaded
    std::set<std::string> failing;      // methods that throw
    std::map<std::uint64_t, Banner> banners;
    std::map<std::uint64_t, Interstitial> interstitials;
    std::vector<std::string> videoCalls;  // "load UNIT", "show UNIT"

    void contextCreated(const Context& context) override { _contexts[context.id()] = &context; }
    void contextDisposed(const Context& context) override {
        _contexts.erase(context.id());
        banners.erase(context.id());
        interstitials.erase(context.id());
    }

    NativeValue call(const Context& context, const std::string& method, const NativeArgs& args) override {
        if (failing.count(method)) throw std::runtime_error("the native side failed " + method);
        const std::string text = !args.empty() && args[0].asText() ? *args[0].asText() : "";
        const std::int32_t whole = args.empty() ? 0 : args[0].asInt32().value_or(0);
        const bool flag = !args.empty() && args[0].asBool().value_or(false);
        const std::string& type = context.contextType();
        if (type == "mopub" && method == "getAdScaleFactor") return scaleFactor;
        if (type == "banner") {
            Banner& b = banners[context.id()];
            if (method == "initialiseBanner") {
                b.adUnitId = text;
                b.sizeId = args.size() > 1 ? args[1].asInt32().value_or(0) : 0;
                return {};
            }
            if (method == "setAdUnitId") return b.adUnitId = text, NativeValue();
            if (method == "setAutorefresh") return b.autorefresh = flag, NativeValue();
            if (method == "setTestMode") return b.testing = flag, NativeValue();
            if (method == "lockNativeAdsToOrientation") return b.orientation = whole, NativeValue();
            if (method == "getPositionX") return b.x;
            if (method == "setPositionX") return b.x = whole, NativeValue();
            if (method == "getPositionY") return b.y;
            if (method == "setPositionY") return b.y = whole, NativeValue();
            if (method == "getWidth") return b.width;
            if (method == "setWidth") return b.width = whole, NativeValue();
            if (method == "getHeight") return b.height;
            if (method == "setHeight") return b.height = whole, NativeValue();
            if (method == "setSize") return b.sizeId = whole, NativeValue();
            if (method == "getCreativeWidth") return b.creativeWidth;
            if (method == "getCreativeHeight") return b.creativeHeight;
            if (method == "loadBanner") return ++b.loads, NativeValue();
            if (method == "showBanner") return b.shown = true, NativeValue();
            if (method == "removeBanner") return b.shown = false, NativeValue();
        }
        if (type == "interstitial") {
            Interstitial& i = interstitials[context.id()];
            if (method == "initialiseInterstitial") return i.adUnitId = text, NativeValue();
            if (method == "setInterstitialTestMode") return {};
            if (method == "getInterstitialReady") return interstitialReady;
            if (method == "loadInterstitial") return ++i.loads, NativeValue();
            if (method == "showInterstitial") return ++i.shows, showInterstitialAnswer;
        }
        if (type == "rewardedVideo") {
            if (method == "initialiseRewardedVideo") return {};
            if (method == "loadRewardedVideo") return videoCalls.push_back("load " + text), NativeValue();
            if (method == "showRewardedVideo") return videoCalls.push_back("show " + text), NativeValue();
            if (method == "hasRewardedVideo") return videosReady.count(text) != 0;
        }
        throw std::runtime_error("no native method " + type + "/" + method);
    }

    // Queues `level` for every open context of that type ("banner", "interstitial",
    // "rewardedVideo"); a test delivers it with NativeBridge::main().deliver().
    void send(const std::string& contextType, const std::string& level) {
        for (const auto& [id, context] : _contexts)
            if (context->contextType() == contextType) sendStatus(*context, level, "");
    }
    // The banner of the context opened last, or null.
    Banner* lastBanner() { return banners.empty() ? nullptr : &banners.rbegin()->second; }
    std::size_t open(const std::string& contextType) const {
        std::size_t n = 0;
        for (const auto& [id, context] : _contexts)
            n += context->contextType() == contextType;
        return n;
    }

  private:
    // Open between contextCreated and contextDisposed.
    std::map<std::uint64_t, const Context*> _contexts;
};

}  // namespace lobwick::test
