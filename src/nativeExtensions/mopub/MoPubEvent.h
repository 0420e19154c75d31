#pragma once

#include <string>
#include <utility>

namespace lobwick::nativeExtensions {

// What the ad objects dispatch: a type text and the two ordinary event flags, both false as the
// wrapper makes them. A copy keeps all three.
struct MoPubEvent {
    static constexpr const char* LOADED = "MoPubEvent.LOADED";
    static constexpr const char* LOAD_FAILED = "MoPubEvent.LOAD_FAILED";
    static constexpr const char* AD_CLICKED = "MoPubEvent.AD_CLICKED";
    static constexpr const char* AD_CLOSED = "MoPubEvent.AD_CLOSED";
    static constexpr const char* AD_EXPIRED = "MoPubEvent.AD_EXPIRED";
    static constexpr const char* RV_STARTED = "MoPubEvent.RV_STARTED";
    static constexpr const char* RV_PLAYBACK_ERROR = "MoPubEvent.RV_PLAYBACK_ERROR";
    static constexpr const char* RV_COMPLETED = "MoPubEvent.RV_COMPLETED";

    explicit MoPubEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    MoPubEvent clone() const { return *this; }

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
};

}  // namespace lobwick::nativeExtensions
