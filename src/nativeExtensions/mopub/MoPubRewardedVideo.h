#pragma once

#include <memory>
#include <string>

#include "nativeExtensions/mopub/MoPubEventSource.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform::native {
class ExtensionContext;
struct StatusEvent;
}  // namespace lobwick::platform::native

namespace lobwick::nativeExtensions {

// The ad network's rewarded videos; every operation names its ad unit. Events: LOADED,
// LOAD_FAILED, RV_STARTED, RV_PLAYBACK_ERROR, AD_CLOSED, RV_COMPLETED, AD_CLICKED, the same in
// both builds. Native calls that fail throw MoPubError.
class MoPubRewardedVideo : public MoPubEventSource {
  public:
    // Throws MoPubError when the bridge has no native side for the ad network.
    explicit MoPubRewardedVideo(const std::string& adUnitId);
    ~MoPubRewardedVideo() override;

    void load(const std::string& adUnitId);
    void show(const std::string& adUnitId);
    // A video is loaded for the unit and can be shown.
    bool hasVideo(const std::string& adUnitId) const;

  private:
    void onStatus(const platform::native::StatusEvent& status);

    std::shared_ptr<platform::native::ExtensionContext> _context;
    platform::ScopedConnection _status;
};

}  // namespace lobwick::nativeExtensions
