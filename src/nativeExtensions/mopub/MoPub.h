#pragma once

#include <stdexcept>
#include <string>

#ifndef LOBWICK_ADS_CLOSE_BY_ACTIVATION
#define LOBWICK_ADS_CLOSE_BY_ACTIVATION 0
#endif

namespace lobwick::nativeExtensions {

// A native call of the ad network failed, or the bridge has no native side for it.
class MoPubError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The ad network's process-wide query.
class MoPub {
  public:
    static constexpr const char* extensionId = "com.quillmoor.nativeExtensions.MoPub";

    // The build: true where an interstitial's close, and a banner click-through's, is the
    // application's next return to the foreground (the build setting LOBWICK_ADS_CLOSE_BY_ACTIVATION),
    // false where every outcome comes from the native side's messages.
    static constexpr bool closesByActivation = LOBWICK_ADS_CLOSE_BY_ACTIVATION != 0;

    // Stage pixels per ad point. A non-zero answer is kept for the process; 0 (the device does
    // not know yet) is asked again at the next read. Throws MoPubError without a native side.
    static double adScaleFactor();

    // Back to the state at start: no channel, nothing cached (tests, a new run).
    static void reset();
};

}  // namespace lobwick::nativeExtensions
