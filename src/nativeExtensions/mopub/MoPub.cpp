#include "nativeExtensions/mopub/MoPub.h"

#include <cmath>

#include "nativeExtensions/mopub/MoPubChannel.h"

namespace lobwick::nativeExtensions {

namespace {

struct State {
    std::shared_ptr<platform::native::ExtensionContext> context;
    double scaleFactor = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

double MoPub::adScaleFactor() {
    State& s = state();
    if (s.scaleFactor != 0) return s.scaleFactor;
    if (!s.context || s.context->disposed()) s.context = mopubChannel::open("mopub");
    const platform::native::NativeValue answer = mopubChannel::call(*s.context, "getAdScaleFactor");
    const double factor = answer.asNumber().value_or(0);
    // A device that does not know yet answers 0 (or nothing): asked again next time. A factor
    // that is no finite positive number is as unknown as 0, and the native side's fault.
    if (std::isfinite(factor) && factor > 0) return s.scaleFactor = factor;
    if (factor != 0 || (!answer.isNone() && !answer.asNumber()))
        platform::log::warning("mopub", "getAdScaleFactor answered " + answer.describe() +
                                            ", which is no scale factor; read as 0");
    return 0;
}

void MoPub::reset() {
    State& s = state();
    if (s.context) s.context->dispose();
    s = State{};
}

}  // namespace lobwick::nativeExtensions
