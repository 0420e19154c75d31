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

// One full-screen interstitial of the ad network. Events: LOADED, LOAD_FAILED, AD_CLOSED,
// AD_EXPIRED (the activation build takes AD_CLOSED from the application's next return to the
// foreground after a show that answered true, and sends no AD_EXPIRED). Native calls that fail
// throw MoPubError.
class MoPubInterstitial : public MoPubEventSource {
  public:
    // Throws MoPubError when the bridge has no native side for the ad network.
    explicit MoPubInterstitial(std::string adUnitId);
    ~MoPubInterstitial() override;

    const std::string& adUnitId() const { return _adUnitId; }
    bool testing() const { return _testing; }
    void setTesting(bool on);
    bool isReady() const;

    void load();
    // True when the ad is being shown.
    bool show();

  private:
    void onStatus(const platform::native::StatusEvent& status);
    void onActivated();

    std::shared_ptr<platform::native::ExtensionContext> _context;
    std::string _adUnitId;
    bool _testing = false;
    platform::ScopedConnection _status;
    platform::ScopedConnection _closeDetection;
};

}  // namespace lobwick::nativeExtensions
