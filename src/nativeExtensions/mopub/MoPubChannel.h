#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "nativeExtensions/mopub/MoPub.h"
#include "platform/native/ExtensionContext.h"

// The wrapper's own helpers: not for its users.
namespace lobwick::nativeExtensions::mopubChannel {

// A new channel of the ad network's extension; throws MoPubError when nothing serves it.
inline std::shared_ptr<platform::native::ExtensionContext> open(const char* contextType) {
    auto context = platform::native::ExtensionContext::create(MoPub::extensionId, contextType);
    if (!context)
        throw MoPubError(std::string("the ad network has no native side on this device (") + contextType +
                         ")");
    return context;
}

// One native call; a failure of the native side reaches the caller as MoPubError.
inline platform::native::NativeValue call(platform::native::ExtensionContext& context, const char* method,
                                          platform::native::NativeArgs args = {}) {
    try {
        return context.call(method, std::move(args));
    } catch (const MoPubError&) {
        throw;
    } catch (const std::exception& e) {
        throw MoPubError(std::string(method) + " failed: " + e.what());
    } catch (...) {
        throw MoPubError(std::string(method) + " failed");
    }
}

// Answers of the wrong kind read as the kind's zero.
inline bool flag(const platform::native::NativeValue& v) {
    return v.asBool().value_or(false);
}
inline std::int32_t whole(const platform::native::NativeValue& v) {
    return v.asInt32().value_or(0);
}

// Stage pixels are whole: a real is cut towards zero (and kept inside the 32-bit range).
inline std::int32_t pixels(double value) {
    if (!std::isfinite(value)) return 0;
    const double cut = std::trunc(value);
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(cut < lo ? lo : cut > hi ? hi : cut);
}

}  // namespace lobwick::nativeExtensions::mopubChannel
