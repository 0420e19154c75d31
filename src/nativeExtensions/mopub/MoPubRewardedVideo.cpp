/*
 * Passes rewarded video requests to the native side and turns the statuses it sends back into
 * MoPubEvents. Requests go out through the one extension context opened at construction. Outcomes
 * come back through onStatus, which looks the status level up in a fixed table; hasVideo instead
 * gets its answer directly from the call.
 */
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"

#include <utility>

#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPubChannel.h"

namespace lobwick::nativeExtensions {

namespace msg = InternalMessages;
using mopubChannel::call;

MoPubRewardedVideo::MoPubRewardedVideo(const std::string& adUnitId)
    : _context(mopubChannel::open("rewardedVideo")) {
    // Connected before the initialise call, so a status sent while that call runs already reaches
    // onStatus.
    _status = _context->status.add([this](const platform::native::StatusEvent& e) { onStatus(e); });
    call(*_context, "initialiseRewardedVideo", {adUnitId});
}

MoPubRewardedVideo::~MoPubRewardedVideo() {
    // The handler captures this, so it is disconnected first; a status raised by dispose then
    // cannot reach an object being destroyed.
    _status.disconnect();
    if (_context) _context->dispose();
}

void MoPubRewardedVideo::load(const std::string& adUnitId) {
    call(*_context, "loadRewardedVideo", {adUnitId});
}

void MoPubRewardedVideo::show(const std::string& adUnitId) {
    call(*_context, "showRewardedVideo", {adUnitId});
}

bool MoPubRewardedVideo::hasVideo(const std::string& adUnitId) const {
    return mopubChannel::askFlag(*_context, "hasRewardedVideo", {adUnitId});
}

void MoPubRewardedVideo::onStatus(const platform::native::StatusEvent& status) {
    static const std::pair<const char*, const char*> table[] = {
        {msg::rewardedVideoLoadSuccess, MoPubEvent::LOADED},
        {msg::rewardedVideoLoadFailure, MoPubEvent::LOAD_FAILED},
        {msg::rewardedVideoStarted, MoPubEvent::RV_STARTED},
        {msg::rewardedVideoPlaybackError, MoPubEvent::RV_PLAYBACK_ERROR},
        {msg::rewardedVideoClosed, MoPubEvent::AD_CLOSED},
        {msg::rewardedVideoCompleted, MoPubEvent::RV_COMPLETED},
        {msg::rewardedVideoClicked, MoPubEvent::AD_CLICKED},
    };
    // The first matching level is dispatched and ends the search; a level missing from the table
    // raises no event.
    for (const auto& [level, type] : table)
        if (status.level == level) {
            dispatchEvent(MoPubEvent(type));
            return;
        }
}

}  // namespace lobwick::nativeExtensions
