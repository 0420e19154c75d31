#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "shell/RewardedVideos.h"

namespace lobwick::nativeExtensions {
class MoPubRewardedVideo;
struct MoPubEvent;
}  // namespace lobwick::nativeExtensions

namespace lobwick::menus {

// The run's one rewarded-video controller over the ad network: loads videos for the phone or
// tablet unit, tells whether one is ready, plays one and answers whether it was watched to the
// end. It shows nothing itself. A start that fails (no native side, no scale factor) is logged
// and leaves it disabled for good; after dispose it does nothing again.
class RewardedVideoView : public shell::RewardedVideos {
  public:
    RewardedVideoView();
    ~RewardedVideoView() override;
    RewardedVideoView(const RewardedVideoView&) = delete;
    RewardedVideoView& operator=(const RewardedVideoView&) = delete;

    // Picks the unit, makes the wrapper's video object and listens to it; loads nothing. Only the
    // first call does anything.
    void start() override;
    bool isSDKEnabled() const override { return _initialised; }
    // False while not started (and when the ad network cannot answer: logged).
    bool isAvailable() const override;
    void load() override;
    // Plays a video; `watched` is called once, at the next rewardedVideoFinished. Every call
    // registers its own listener: two shows before the end answer both.
    void show(std::function<void(bool watched)> watched) override;
    // The same with an identity: a key already waiting keeps its one registration, so the same
    // listener given twice is answered once.
    void show(const void* key, std::function<void(bool watched)> watched);
    // Stops listening to the ad network; later calls are ignored (a show answers false at once).
    void dispose();

    // The video shown last ended: true when it was watched to the end.
    platform::Listenable<bool> rewardedVideoFinished() const { return _finished.listenable(); }

    // The unit chosen by start (empty before).
    const std::string& rewardedVideoId() const { return _rewardedVideoId; }

  private:
    void playVideo();
    void onLoaded(const nativeExtensions::MoPubEvent&);
    void onLoadFailed(const nativeExtensions::MoPubEvent&);
    void onStarted(const nativeExtensions::MoPubEvent&);
    void onPlaybackError(const nativeExtensions::MoPubEvent&);
    void onCompleted(const nativeExtensions::MoPubEvent&);
    void onClosed(const nativeExtensions::MoPubEvent&);
    void stopListening();

    std::unique_ptr<nativeExtensions::MoPubRewardedVideo> _rewardedVideo;
    std::string _rewardedVideoId;
    bool _watchedLastVideo = false;
    bool _initialised = false;
    bool _startTried = false;
    bool _disposed = false;
    platform::Signal<bool> _finished;
};

}  // namespace lobwick::menus
