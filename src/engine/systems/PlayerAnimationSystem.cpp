/*
 * An animation is requested by writing its label; on the next unpaused tick the difference from
 * the current label loads the frames and restarts the clock. From then on each tick advances that
 * clock, finds the frame it has reached and draws it if it is new. The release and contact events
 * are raised from the same drawing step, at most once per start, and last until the player's next
 * unpaused tick.
 */
#include "engine/systems/PlayerAnimationSystem.h"

#include <algorithm>
#include <cstddef>

#include "engine/config/GameConfig.h"
#include "engine/display/AnimationNames.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "platform/core/Log.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

namespace {

constexpr const char* logCategory = "PlayerAnimationSystem";

// From `from` upward, the last entry whose time has been reached.
int indexAt(const BitmapFrames& frames, int from, double time) {
    // With frame times 0, 0.1 and 0.2, a time of 0.15 stops at the third entry and returns 1. The
    // caller rules out an empty list, which would give -1.
    const int count = static_cast<int>(frames.frames.size());
    for (int i = std::max(from, 0); i < count; ++i)
        if (!platform::ticks::reached(time, frames.frames[static_cast<std::size_t>(i)].time))
            return std::max(i - 1, 0);
    return count - 1;
}

}  // namespace

bool PlayerAnimationSystem::isLoop(const std::string& label) {
    return label == AnimationNames::wait || label == AnimationNames::runLeft ||
           label == AnimationNames::runRight || label == AnimationNames::runForward ||
           label == AnimationNames::runBackward;
}

bool PlayerAnimationSystem::isHit(const std::string& label) {
    return label == AnimationNames::forehand || label == AnimationNames::backhand ||
           label == AnimationNames::smash;
}

void PlayerAnimationSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<PlayerAnimationNode>();
}

void PlayerAnimationSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void PlayerAnimationSystem::update(double time) {
    if (!_nodes) return;
    for (PlayerAnimationNode& node : *_nodes)
        if (!node.pause->paused) play(node, time);
}

void PlayerAnimationSystem::play(PlayerAnimationNode& node, double dt) {
    PlayerAnimation& a = *node.animation;
    PlayerEvents& events = *node.events;
    // Lowered before any early return, so an event cannot outlive its tick when the animation is
    // missing or unchanged.
    events.releaseBall = false;
    events.hitBall = false;

    bool draw = false;
    // Asking again for the label already playing does not restart it.
    if (a.label != a.currentLabel) {
        start(a);
        draw = true;
    }

    // A label without frames keeps the picture shown before it until the label changes again.
    const BitmapFrames* frames = a.animation.get();
    if (!frames || frames->frames.empty()) return;
    const int last = static_cast<int>(frames->frames.size()) - 1;

    // A single picture is drawn once; its clock never advances, and it raises no events.
    if (last == 0) {
        if (draw) show(a, 0);
        return;
    }

    a.animationTime += dt;
    // The search resumes at the frame on show, as time only moves forward within a run; the clamp
    // keeps that start inside the list.
    const int shown = std::clamp(a.animationFrame, 0, last);
    int index = indexAt(*frames, shown, a.animationTime);
    if (index == last && platform::ticks::reached(a.animationTime, frames->duration)) {
        if (isLoop(a.currentLabel)) {
            // The overshoot carries into the next round: with a duration of 0.8, a time of 0.83
            // becomes 0.03, so the loop does not drift.
            a.animationTime = std::max(a.animationTime - frames->duration, 0.0);
            index = indexAt(*frames, 0, a.animationTime);
            draw = true;
        } else if (isHit(a.currentLabel)) {
            // The stroke's last picture stays for this tick; waiting starts on the next.
            a.label = AnimationNames::wait;
        }
    }
    // Past this point a picture is being drawn, so the events below are only raised together with
    // one.
    if (index == a.animationFrame && !draw) return;

    show(a, index);
    if (a.hitDispatched) return;
    // The toss neither loops nor returns to waiting: its last picture holds until another label is
    // set.
    if (a.currentLabel == AnimationNames::toss &&
        platform::ticks::reached(a.animationTime, GameConfig::tossTimeOffset)) {
        a.hitDispatched = true;
        events.releaseBall = true;
    } else if (isHit(a.currentLabel) &&
               platform::ticks::reached(a.animationTime, GameConfig::hitTimeOffset)) {
        a.hitDispatched = true;
        events.hitBall = true;
    }
}

void PlayerAnimationSystem::start(PlayerAnimation& a) {
    a.animation = a.framesOf(a.label);
    // Taken over even when no frames were found, so the lookup is not repeated every tick.
    a.currentLabel = a.label;
    a.animationTime = 0;
    a.animationFrame = 0;
    a.totalFrames = a.animation ? static_cast<int>(a.animation->frames.size()) : 0;
    a.hitDispatched = false;
    // The insertion succeeds only the first time a label is seen, which limits the log to one line
    // per label.
    if (a.totalFrames == 0 && _reportedLabels.insert(a.label).second)
        platform::log::error(logCategory,
                             "no frames for the animation \"" + a.label + "\"; the last picture stays");
}

void PlayerAnimationSystem::show(PlayerAnimation& a, int index) {
    // Recorded even without a container, so timing and events run the same when nothing is
    // displayed.
    a.animationFrame = index;
    if (!a.container) return;
    a.container->show(a.animation->frames[static_cast<std::size_t>(index)]);
}

}  // namespace lobwick::engine
