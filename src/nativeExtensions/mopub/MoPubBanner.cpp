/*
 * Drives one banner over its own "banner" channel: setters forward their value as a named native
 * call, and positions and sizes are read back from the native side. In the other direction, status
 * messages enter onStatus and leave as MoPubEvents. The close of a click-through has two possible
 * sources, the native message or the application's next activation, and the build setting picks
 * one of them.
 */
#include "nativeExtensions/mopub/MoPubBanner.h"

#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPubChannel.h"
#include "platform/host/AppActivation.h"

namespace lobwick::nativeExtensions {

namespace msg = InternalMessages;
using mopubChannel::askWhole;
using mopubChannel::call;
using mopubChannel::pixels;

MoPubBanner::MoPubBanner(std::string adUnitId, MoPubSize size)
    : _context(mopubChannel::open("banner")), _adUnitId(std::move(adUnitId)), _size(size) {
    // Connected before the initialise call, so a message sent during that call is already heard.
    _status = _context->status.add([this](const platform::native::StatusEvent& e) { onStatus(e); });
    // Passes the member, since the parameter of the same id has been moved from by now.
    call(*_context, "initialiseBanner", {_adUnitId, size.id});
}

MoPubBanner::~MoPubBanner() {
    // Both handlers capture this, so they are cut before the context is disposed and the members
    // go.
    _closeDetection.disconnect();
    _status.disconnect();
    if (_context) _context->dispose();
}

void MoPubBanner::setAdUnitId(std::string adUnitId) {
    // The kept value changes before the native call, so the getter answers the new id even if the
    // call throws.
    _adUnitId = std::move(adUnitId);
    call(*_context, "setAdUnitId", {_adUnitId});
}

void MoPubBanner::setAutorefresh(bool on) {
    _autorefresh = on;
    call(*_context, "setAutorefresh", {on});
}

void MoPubBanner::setTesting(bool on) {
    _testing = on;
    call(*_context, "setTestMode", {on});
}

void MoPubBanner::setNativeAdsOrientation(MoPubNativeAdOrientation orientation) {
    _orientation = orientation;
    call(*_context, "lockNativeAdsToOrientation", {orientation.id});
}

std::int32_t MoPubBanner::x() const {
    return askWhole(*_context, "getPositionX");
}
void MoPubBanner::setX(double x) {
    // For example, 12.9 is sent as 12, -3.7 as -3 and a NaN as 0.
    call(*_context, "setPositionX", {pixels(x)});
}
std::int32_t MoPubBanner::y() const {
    return askWhole(*_context, "getPositionY");
}
void MoPubBanner::setY(double y) {
    call(*_context, "setPositionY", {pixels(y)});
}
std::int32_t MoPubBanner::width() const {
    return askWhole(*_context, "getWidth");
}
void MoPubBanner::setWidth(double width) {
    _size.reset();
    call(*_context, "setWidth", {pixels(width)});
}
std::int32_t MoPubBanner::height() const {
    return askWhole(*_context, "getHeight");
}
void MoPubBanner::setHeight(double height) {
    _size.reset();
    call(*_context, "setHeight", {pixels(height)});
}
void MoPubBanner::setSize(MoPubSize size) {
    // After a width or height has emptied the kept size, this is what fills it again.
    _size = size;
    call(*_context, "setSize", {size.id});
}
std::int32_t MoPubBanner::creativeWidth() const {
    return askWhole(*_context, "getCreativeWidth");
}
std::int32_t MoPubBanner::creativeHeight() const {
    return askWhole(*_context, "getCreativeHeight");
}

void MoPubBanner::load() {
    call(*_context, "loadBanner");
}
void MoPubBanner::show(bool wideScale) {
    call(*_context, "showBanner", {wideScale});
}
void MoPubBanner::remove() {
    call(*_context, "removeBanner");
}

void MoPubBanner::onStatus(const platform::native::StatusEvent& status) {
    const std::string& level = status.level;
    if (level == msg::bannerLoaded) {
        dispatchEvent(MoPubEvent(MoPubEvent::LOADED));
    } else if (level == msg::bannerFailedToLoad) {
        dispatchEvent(MoPubEvent(MoPubEvent::LOAD_FAILED));
    } else if (level == msg::bannerAdClicked) {
        // The page opened from the banner takes the user out of the game: its close is the return.
        if constexpr (MoPub::closesByActivation)
            if (!_closeDetection.connected())
                _closeDetection = platform::AppActivation::activated().add([this] { onActivated(); });
        // Sent after the detection is armed, so an activation while listeners run still counts as
        // the close. A second click before the return finds the connection in place and adds none:
        // two clicks, one AD_CLOSED.
        dispatchEvent(MoPubEvent(MoPubEvent::AD_CLICKED));
    } else if (level == msg::bannerAdClosed) {
        // Ignored in the activation build, where onActivated reports the close; handling both
        // would announce one close twice.
        if constexpr (!MoPub::closesByActivation) dispatchEvent(MoPubEvent(MoPubEvent::AD_CLOSED));
    }
}

void MoPubBanner::onActivated() {
    // Disconnecting first makes the detection one-shot and lets a click that follows from a
    // listener arm it anew.
    _closeDetection.disconnect();
    dispatchEvent(MoPubEvent(MoPubEvent::AD_CLOSED));
}

}  // namespace lobwick::nativeExtensions
