#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "nativeExtensions/mopub/MoPub.h"
#include "platform/core/Log.h"
#include "platform/native/ExtensionContext.h"

// The wrapper's own helpers: not for its users.
namespace lobwick::nativeExtensions::mopubChannel {

inline const char* kindName(platform::native::NativeValue::Kind kind) {
    using Kind = platform::native::NativeValue::Kind;
    switch (kind) {
        case Kind::none:
            return "nothing";
        case Kind::boolean:
            return "a flag";
        case Kind::integer:
            return "an integer";
        case Kind::real:
            return "a real";
        case Kind::text:
            return "a text";
        case Kind::record:
            return "a record";
        case Kind::list:
            return "a list";
        case Kind::picture:
            return "a picture";
    }
    return "something";
}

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

// An answer that is there but of another kind than asked is the native side's fault: said in the
// log (its kind only), then read as the kind's zero. No answer at all is simply the zero.
inline void wrongKind(const char* method, const platform::native::NativeValue& v, const char* expected) {
    if (v.isNone()) return;
    platform::log::warning("mopub", std::string(method) + " answered " + kindName(v.kind()) + " where " +
                                        expected + " was expected; read as 0");
}

inline bool flag(const char* method, const platform::native::NativeValue& v) {
    const std::optional<bool> b = v.asBool();
    if (!b) wrongKind(method, v, "a flag");
    return b.value_or(false);
}
inline std::int32_t whole(const char* method, const platform::native::NativeValue& v) {
    const std::optional<std::int32_t> i = v.asInt32();
    if (!i) wrongKind(method, v, "a whole number in 32 bits");
    return i.value_or(0);
}

// A native call whose answer is read as a flag, or as a whole number.
inline bool askFlag(platform::native::ExtensionContext& context, const char* method,
                    platform::native::NativeArgs args = {}) {
    return flag(method, call(context, method, std::move(args)));
}
inline std::int32_t askWhole(platform::native::ExtensionContext& context, const char* method) {
    return whole(method, call(context, method));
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
