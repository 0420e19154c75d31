/*
 * Plays rewarded videos through the ad network and turns its events into one watched-or-not
 * answer. start must succeed before load or show reach the network, and _initialised guards that.
 * A show queues its callback on _finished, which is dispatched on close, on a playback error or
 * when the show fails at once. _watchedLastVideo carries the result from the completed event to
 * the closed one.
 */
#include "menus/adverts/RewardedVideoView.h"

#include <exception>
#include <utility>

#include "data/config/AppConfig.h"
#include "data/utils/Error.h"
#include "data/utils/ErrorLog.h"
#include "menus/adverts/AdUnits.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "platform/analytics/Analytics.h"

namespace lobwick::menus {

using nativeExtensions::MoPubEvent;

RewardedVideoView::RewardedVideoView() = default;

// Defined here because the unique_ptr needs the full video type to delete it. The listeners point
// at this object, so they go first.
RewardedVideoView::~RewardedVideoView() {
    stopListening();
}

void RewardedVideoView::start() {
    if (_startTried || _disposed) return;
    // Set before the attempt, so a start that throws is not tried again.
    _startTried = true;
    try {
        _rewardedVideoId = std::string(
            adUnitFor(data::AppConfig::rewardedVideoPhoneId, data::AppConfig::rewardedVideoTabletId));
        _rewardedVideo = std::make_unique<nativeExtensions::MoPubRewardedVideo>(_rewardedVideoId);
    } catch (const std::exception& e) {
        _rewardedVideo.reset();
        // The id was assigned before the constructor could throw; clearing it keeps
        // rewardedVideoId empty after a failed start.
        _rewardedVideoId.clear();
        data::ErrorLog::logError(data::asError(e));
        platform::Analytics::main().logEvent("MoPubRewardedVideo failed");
        return;
    }
    auto& video = *_rewardedVideo;
    video.addEventListener(MoPubEvent::LOADED, this, &RewardedVideoView::onLoaded);
    video.addEventListener(MoPubEvent::LOAD_FAILED, this, &RewardedVideoView::onLoadFailed);
    video.addEventListener(MoPubEvent::RV_STARTED, this, &RewardedVideoView::onStarted);
    video.addEventListener(MoPubEvent::RV_PLAYBACK_ERROR, this, &RewardedVideoView::onPlaybackError);
    video.addEventListener(MoPubEvent::RV_COMPLETED, this, &RewardedVideoView::onCompleted);
    video.addEventListener(MoPubEvent::AD_CLOSED, this, &RewardedVideoView::onClosed);
    // Set last: the other methods dereference _rewardedVideo on the strength of this flag alone.
    _initialised = true;
}

bool RewardedVideoView::isAvailable() const {
    if (!_initialised) return false;
    try {
        return _rewardedVideo->hasVideo(_rewardedVideoId);
    } catch (const std::exception& e) {
        data::ErrorLog::logError(data::asError(e));
        return false;
    }
}

void RewardedVideoView::load() {
    if (!_initialised) return;
    try {
        _rewardedVideo->load(_rewardedVideoId);
    } catch (const std::exception& e) {
        // No retry here: the shell asks again before the next match.
        data::ErrorLog::logError(data::asError(e));
    }
}

void RewardedVideoView::show(std::function<void(bool watched)> watched) {
    if (_disposed) {
        // Answers this caller directly, without dispatching to the other listeners of _finished.
        if (watched) watched(false);
        return;
    }
    // Registered before playing, because playVideo can dispatch false before it returns and the
    // callback would miss it.
    if (watched) _finished.addOnce(std::move(watched));
    playVideo();
}

void RewardedVideoView::show(const void* key, std::function<void(bool watched)> watched) {
    if (_disposed) {
        if (watched) watched(false);
        return;
    }
    if (watched) _finished.addOnce(key, std::move(watched));
    playVideo();
}

void RewardedVideoView::playVideo() {
    // Cleared for each attempt, so an earlier watched video cannot count for this one.
    _watchedLastVideo = false;
    if (!_initialised) {
        _finished.dispatch(false);
        return;
    }
    try {
        _rewardedVideo->show(_rewardedVideoId);
    } catch (const std::exception& e) {
        data::ErrorLog::logError(data::asError(e));
        // A show that throws is answered here, to every waiting callback and not just the newest.
        _finished.dispatch(false);
    }
}

void RewardedVideoView::dispose() {
    if (_disposed) return;
    _disposed = true;
    stopListening();
    // With the flag down, load and isAvailable return early; the video object itself stays until
    // destruction.
    _initialised = false;
}

void RewardedVideoView::stopListening() {
    // Null when start never ran or failed, so there is nothing to remove.
    if (!_rewardedVideo) return;
    auto& video = *_rewardedVideo;
    // This list must match the registrations in start, event for event.
    video.removeEventListener(MoPubEvent::LOADED, this, &RewardedVideoView::onLoaded);
    video.removeEventListener(MoPubEvent::LOAD_FAILED, this, &RewardedVideoView::onLoadFailed);
    video.removeEventListener(MoPubEvent::RV_STARTED, this, &RewardedVideoView::onStarted);
    video.removeEventListener(MoPubEvent::RV_PLAYBACK_ERROR, this, &RewardedVideoView::onPlaybackError);
    video.removeEventListener(MoPubEvent::RV_COMPLETED, this, &RewardedVideoView::onCompleted);
    video.removeEventListener(MoPubEvent::AD_CLOSED, this, &RewardedVideoView::onClosed);
}

void RewardedVideoView::onLoaded(const MoPubEvent&) {
    _available.dispatch(true);
}

void RewardedVideoView::onLoadFailed(const MoPubEvent&) {
    _available.dispatch(false);
}

void RewardedVideoView::onStarted(const MoPubEvent&) {
    _watchedLastVideo = false;
    _started.dispatch();
}

void RewardedVideoView::onPlaybackError(const MoPubEvent&) {
    // Answers without waiting for a close, which uses up the callbacks added with addOnce.
    _finished.dispatch(false);
}

void RewardedVideoView::onCompleted(const MoPubEvent&) {
    // Only recorded here; the answer waits for the close.
    _watchedLastVideo = true;
}

void RewardedVideoView::onClosed(const MoPubEvent&) {
    // Started, completed, closed dispatches true; started, closed dispatches false. If a listener
    // disposes this object during the dispatch, the load that follows does nothing.
    _finished.dispatch(_watchedLastVideo);
    // The next video for the same unit, at once.
    load();
}

}  // namespace lobwick::menus
