#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "nativeExtensions/mopub/MoPubEventSource.h"
#include "nativeExtensions/mopub/MoPubSize.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform::native {
class ExtensionContext;
struct StatusEvent;
}  // namespace lobwick::platform::native

namespace lobwick::nativeExtensions {

// One native banner of the ad network. Positions and sizes are whole stage pixels from the
// stage's top left; a real given to them is cut towards zero. Every reading of a position or size
// asks the native side; `autorefresh`, `testing` and `nativeAdsOrientation` answer the last value
// set (the constructor sends none of them). Events: LOADED, LOAD_FAILED, AD_CLICKED, AD_CLOSED.
// Native calls that fail throw MoPubError.
class MoPubBanner : public MoPubEventSource {
  public:
    // Throws MoPubError when the bridge has no native side for the ad network.
    MoPubBanner(std::string adUnitId, MoPubSize size);
    ~MoPubBanner() override;

    const std::string& adUnitId() const { return _adUnitId; }
    void setAdUnitId(std::string adUnitId);
    bool autorefresh() const { return _autorefresh; }
    void setAutorefresh(bool on);
    bool testing() const { return _testing; }
    void setTesting(bool on);
    MoPubNativeAdOrientation nativeAdsOrientation() const { return _orientation; }
    void setNativeAdsOrientation(MoPubNativeAdOrientation orientation);

    std::int32_t x() const;
    void setX(double x);
    std::int32_t y() const;
    void setY(double y);
    std::int32_t width() const;
    // Also forgets the kept size.
    void setWidth(double width);
    std::int32_t height() const;
    void setHeight(double height);
    // None once a width or height was set.
    std::optional<MoPubSize> size() const { return _size; }
    void setSize(MoPubSize size);
    // The pixel size of the ad loaded now.
    std::int32_t creativeWidth() const;
    std::int32_t creativeHeight() const;

    void load();
    void show(bool wideScale = false);
    void remove();

  private:
    void onStatus(const platform::native::StatusEvent& status);
    void onActivated();

    std::shared_ptr<platform::native::ExtensionContext> _context;
    std::string _adUnitId;
    bool _autorefresh = true;
    bool _testing = false;
    MoPubNativeAdOrientation _orientation = MoPubNativeAdOrientation::any;
    std::optional<MoPubSize> _size;
    platform::ScopedConnection _status;
    // The activation build's close detection, armed by a click.
    platform::ScopedConnection _closeDetection;
};

}  // namespace lobwick::nativeExtensions
