#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

namespace lobwick::shell {

// The rewarded-video controller as the match view uses it: whether a video is ready, the two
// signals, and playing one.
class RewardedVideos {
  public:
    virtual ~RewardedVideos() = default;
    // Picks the advert unit and reaches the ad network, once per run; a failure is logged and
    // leaves the controller disabled for good.
    virtual void start() {}
    // The start succeeded.
    virtual bool isSDKEnabled() const { return true; }
    // A video is ready to play.
    virtual bool isAvailable() const = 0;
    // Asks the ad network for a video.
    virtual void load() {}
    // Plays a video; `watched` is called once, true when it was watched to its end (false also
    // when it could not be shown).
    virtual void show(std::function<void(bool watched)> watched) = 0;
    // True when a video loaded, false when loading failed.
    platform::Listenable<bool> rewardedVideoAvailable() const { return _available.listenable(); }
    // A video started playing.
    platform::Listenable<> rewardedVideoStarted() const { return _started.listenable(); }

  protected:
    platform::Signal<bool> _available;
    platform::Signal<> _started;
};

// Stands in for the ad network's videos until they are built: a scenario (a test, the script
// driver) says whether a video is ready and whether the user watches it to the end. A video
// shown starts and ends at once; none is ready by default.
class StandInRewardedVideos : public RewardedVideos {
  public:
    bool isAvailable() const override { return _isAvailable; }
    void show(std::function<void(bool watched)> watched) override {
        ++_shows;
        if (!_isAvailable) {
            if (watched) watched(false);
            return;
        }
        _started.dispatch();
        if (watched) watched(_watches);
    }
    // Whether a video is ready; a change is announced as the ad network would.
    void setAvailable(bool available) {
        const bool changed = available != _isAvailable;
        _isAvailable = available;
        if (changed) _available.dispatch(available);
    }
    // Whether a video shown is watched to its end (true by default).
    void setWatches(bool watches) { _watches = watches; }
    int shows() const { return _shows; }

  private:
    bool _isAvailable = false;
    bool _watches = true;
    int _shows = 0;
};

}  // namespace lobwick::shell
