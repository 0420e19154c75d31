/*
 * Drives one interstitial over its own "interstitial" channel: load and show are native calls, and
 * their later outcome comes back through onStatus as MoPubEvents. Readiness is asked of the native
 * side each time and not cached. In the activation build a successful show also arms a one-time
 * wait for the application's return, which then stands for the close.
 */
#include "nativeExtensions/mopub/MoPubInterstitial.h"

#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPubChannel.h"
#include "platform/host/AppActivation.h"

namespace lobwick::nativeExtensions {

namespace msg = InternalMessages;
using mopubChannel::call;

MoPubInterstitial::MoPubInterstitial(std::string adUnitId)
    : _context(mopubChannel::open("interstitial")), _adUnitId(std::move(adUnitId)) {
    // Listening starts before the initialise call, so nothing sent during it is missed.
    _status = _context->status.add([this](const platform::native::StatusEvent& e) { onStatus(e); });
    call(*_context, "initialiseInterstitial", {_adUnitId});
}

MoPubInterstitial::~MoPubInterstitial() {
    // The handlers capture this and must be gone before the context and the members are.
    _closeDetection.disconnect();
    _status.disconnect();
    if (_context) _context->dispose();
}

void MoPubInterstitial::setTesting(bool on) {
    _testing = on;
    call(*_context, "setInterstitialTestMode", {on});
}

bool MoPubInterstitial::isReady() const {
    return mopubChannel::askFlag(*_context, "getInterstitialReady");
}

void MoPubInterstitial::load() {
    call(*_context, "loadInterstitial");
}

bool MoPubInterstitial::show() {
    const bool shown = mopubChannel::askFlag(*_context, "showInterstitial");
    // A refused show, or one without an answer, reads as false and arms nothing, so a later return
    // to the foreground is not mistaken for a close. Two successful shows before that return share
    // one connection and give one AD_CLOSED.
    if constexpr (MoPub::closesByActivation)
        if (shown && !_closeDetection.connected())
            _closeDetection = platform::AppActivation::activated().add([this] { onActivated(); });
    return shown;
}

void MoPubInterstitial::onStatus(const platform::native::StatusEvent& status) {
    const std::string& level = status.level;
    if (level == msg::interstitialLoaded) {
        dispatchEvent(MoPubEvent(MoPubEvent::LOADED));
    } else if (level == msg::interstitialFailedToLoad) {
        dispatchEvent(MoPubEvent(MoPubEvent::LOAD_FAILED));
    } else if (level == msg::interstitialClosed) {
        // Dropped in the activation build, since onActivated already reports this close.
        if constexpr (!MoPub::closesByActivation) dispatchEvent(MoPubEvent(MoPubEvent::AD_CLOSED));
    } else if (level == msg::interstitialExpired) {
        if constexpr (!MoPub::closesByActivation) dispatchEvent(MoPubEvent(MoPubEvent::AD_EXPIRED));
    }
}

void MoPubInterstitial::onActivated() {
    // Released before dispatching, so a listener that calls show() again can arm a fresh
    // detection.
    _closeDetection.disconnect();
    dispatchEvent(MoPubEvent(MoPubEvent::AD_CLOSED));
}

}  // namespace lobwick::nativeExtensions
