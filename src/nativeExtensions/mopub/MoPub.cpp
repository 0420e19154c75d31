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
    const double answer = mopubChannel::call(*s.context, "getAdScaleFactor").asNumber().value_or(0);
    // A device that does not know yet answers 0: asked again next time. A factor that is no
    // finite positive number is as unknown as 0.
    if (std::isfinite(answer) && answer > 0) s.scaleFactor = answer;
    return std::isfinite(answer) && answer > 0 ? answer : 0;
}

void MoPub::reset() {
    State& s = state();
    if (s.context) s.context->dispose();
    s = State{};
}

}  // namespace lobwick::nativeExtensions
