/*
 * Drives the blurred overlay from three countdowns on each `CourtBlur`, turning the time left into
 * an opacity. A change of ends borrows a second bitmap, laid just above the first, for the
 * incoming picture. Once that has faded in, the first bitmap takes over its picture and
 * `changeEndsNow` goes out.
 */
#include "engine/systems/CourtBlurSystem.h"

#include "engine/display/CourtPictures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

void CourtBlurSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<CourtBlurNode>();
}

void CourtBlurSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void CourtBlurSystem::blurInstantaneously() {
    if (!_nodes) return;
    for (CourtBlurNode& node : *_nodes) {
        if (node.court->overlay) node.court->ready(*node.court->overlay);
        node.display->visible = true;
        // Ends a fade-in under way; left running, it would pull the opacity back below 1 on the
        // next tick.
        node.court->blurTime = 0;
        if (node.court->overlay) node.court->overlay->setAlpha(1);
    }
}

void CourtBlurSystem::update(double time) {
    if (!_nodes) return;
    constexpr double T = CourtBlur::scorecardTransitionTime;
    for (CourtBlurNode& node : *_nodes) {
        CourtBlur& blur = *node.court;
        platform::Bitmap* overlay = blur.overlay.get();
        // The court shown at a change of ends gets its pixels as soon as the worker has them, and
        // at the latest before the blur starts to uncover it.
        if (blur.pictures) {
            if (blur.unBlurTime > 0 || blur.blurTime > 0 || !node.display->visible)
                blur.pictures->arrive();
            else
                blur.pictures->settle();
        }
        if (blur.blurTime > 0) {
            // Tested before `visible` is set below, so the picture is readied once, on the tick
            // that brings up a hidden overlay.
            if (overlay && !node.display->visible) blur.ready(*overlay);
            node.display->visible = true;
            blur.blurTime -= time;
            double alpha = 1;
            if (!platform::ticks::ranOut(blur.blurTime)) {
                // With a quarter of T left, the opacity is 0.75.
                alpha = (T - blur.blurTime) / T;
            } else {
                blur.blurTime = 0;
                // From this frame on the court is hidden: the other end's blur can take its memory.
                if (blur.changeEndsTime != 0) blur.covered();
            }
            if (overlay) overlay->setAlpha(alpha);
        } else if (blur.changeEndsTime != 0 && node.display->visible) {
            crossFade(node, time);
        } else if (blur.unBlurTime > 0) {
            blur.unBlurTime -= time;
            if (!platform::ticks::ranOut(blur.unBlurTime)) {
                if (overlay) overlay->setAlpha(blur.unBlurTime / T);
            } else {
                blur.unBlurTime = 0;
                // Hiding the node ends the fade, so no final opacity is written; the next fade-in
                // finds it hidden and readies the picture again.
                node.display->visible = false;
            }
        }
    }
}

void CourtBlurSystem::crossFade(CourtBlurNode& node, double time) {
    constexpr double C = CourtBlur::changeEndsTransitionTime;
    CourtBlur& blur = *node.court;
    platform::Bitmap* overlay = blur.overlay.get();
    platform::Bitmap* overlay2 = blur.overlay2.get();
    // A second bitmap without a parent marks the start of a cross-fade; once it is added, later
    // ticks skip this setup.
    if (overlay && overlay2 && !overlay2->parent()) {
        overlay2->setBitmapData(overlay->bitmapData() == blur.blur2 ? blur.blur1 : blur.blur2);
        blur.covered();
        blur.ready(*overlay2);
        overlay2->setAlpha(0);
        if (auto* parent = overlay->parent())
            parent->addChildAt(blur.overlay2, parent->getChildIndex(overlay) + 1);
    }
    blur.changeEndsTime -= time;
    if (!platform::ticks::ranOut(blur.changeEndsTime)) {
        if (overlay2) overlay2->setAlpha(1 - blur.changeEndsTime / C);
        // The outgoing picture stays opaque underneath: two layers at 0.5 would let a quarter of
        // the sharp court through.
        if (overlay) overlay->setAlpha(1);
        return;
    }
    blur.changeEndsTime = 0;
    if (overlay && overlay2) {
        // Kept from before the swap, since `hide` below needs the picture that `overlay` is about
        // to give up.
        std::shared_ptr<platform::BitmapData> previous = overlay->bitmapData();
        overlay->setBitmapData(overlay2->bitmapData());
        overlay->setAlpha(1);
        // Leaving its parent also readies the second bitmap for the setup of the next change of
        // ends.
        if (auto* parent = overlay2->parent()) parent->removeChild(overlay2);
        overlay2->setBitmapData(nullptr);
        // The end left behind is out of view until the next change of ends.
        if (blur.pictures && previous != overlay->bitmapData()) blur.pictures->hide(previous);
    }
    // Sent last, with the countdown at zero and the pictures swapped, and also when there are no
    // bitmaps to fade.
    _messageBus.changeEndsNow.dispatch();
}

}  // namespace lobwick::engine
