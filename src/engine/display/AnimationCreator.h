#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/BitmapFrames.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/DisplayObject.h"

namespace lobwick::engine {

// Bakes a player's 17 animations from the art's timeline clips: the clip class chosen by sex, end
// and label, every frame dressed in the player's hair, headgear and colours, mirrored for a
// left-hander, frames that repeat dropped and frames that only move sharing one picture.
class AnimationCreator {
  public:
    using ArtSource = std::function<platform::DisplayObjectPtr(std::string_view className)>;
    using Animations = std::map<std::string, std::shared_ptr<BitmapFrames>>;

    // Reads the UI scale now. `art` builds a clip by class name; the art library when empty.
    explicit AnimationCreator(ArtSource art = {});

    const double frameRate = 30;
    const std::vector<std::string> names;
    const double scaleNear;
    const double scaleFar;
    // Whether the frames are handed over trimmed (BitmapFrames::trim): a match keeps its clips so,
    // and its player sprite unpacks a frame when it draws it.
    bool trimFrames = false;
    // Whether trimmed frames keep their pixels deflated too, inflated when shown. Set from the UI
    // scale: from 2 up the clips' trimmed pixels pass ~25 MiB (~46 on a 2732x2048 tablet), while a
    // phone's (~8 MiB at 1334x750) stay plain and keep their frame cost.
    bool deflateFrames = false;

    // A player's bake running on a pool; take() (main thread, once) waits for it, logs what the art
    // reported and hands the frames over. Dropped untaken, its clips no worker has started are
    // skipped.
    class Pending {
      public:
        Pending() = default;
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
        ~Pending();
        Animations take();
        // Whether every clip is baked, waiting for them no later than `until`. Main thread.
        bool ready(std::chrono::steady_clock::time_point until) const;

      private:
        friend class AnimationCreator;
        struct Clip;
        std::vector<std::string> _names;
        std::vector<std::future<std::shared_ptr<Clip>>> _clips;
        std::shared_ptr<std::atomic<bool>> _dropped = std::make_shared<std::atomic<bool>>(false);
    };

    // Won, lost and the match's end: shown only once a point is over, so a match can bake them
    // after its first serve.
    static bool shownAfterPoint(const std::string& label);
    // Waiting and the serve's start: all a match shows before its first serve is struck, so a match
    // can start before the rest of its rally clips are baked.
    static bool shownBeforeServe(const std::string& label);

    // End 1 is the far end; any other value the near end. Level 2 picks the major celebrations.
    // The frames belong to the caller.
    Animations createAnimations(const PlayerConfig& player, const Racquet& racquet, int end,
                                int celebrationLevel) const;
    // The same bake, its clips queued on `pool` (each read, parsed, built and baked by one worker)
    // while the caller goes on. Main thread.
    std::unique_ptr<Pending> startAnimations(const PlayerConfig& player, const Racquet& racquet, int end,
                                             int celebrationLevel, platform::WorkerPool& pool) const;
    // Only the `labels` of names (a player's before-point or after-point ones). `first` puts them
    // ahead of every clip queued without it.
    std::unique_ptr<Pending> startAnimations(const PlayerConfig& player, const Racquet& racquet, int end,
                                             int celebrationLevel, platform::WorkerPool& pool,
                                             const std::vector<std::string>& labels,
                                             bool first = false) const;

  private:
    ArtSource _art;
};

}  // namespace lobwick::engine
