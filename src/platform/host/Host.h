#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/host/MainLoop.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {

// A device's screen size as the stage's: the game runs in landscape, and a device may give its
// resolution either way round.
inline void toLandscape(int& width, int& height) {
    if (height > width) std::swap(width, height);
}

// The base of the program's hosts (headless, desktop window). It owns the main loop and the
// application's lifecycle; a concrete host supplies the platform steps of a frame through the
// protected hooks, which the loop calls in its fixed order (see MainLoop).
class Host {
  public:
    explicit Host(TimerQueue& timers = TimerQueue::main(), MainThreadQueue& tasks = MainThreadQueue::main(),
                  Signal<double>& frames = frameSignal());
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The application goes to the background and comes back; each is dispatched only on a change.
    // `activated` runs before AppActivation::activated(), so the application's own return comes
    // first. While it lives, the newest host is the one AppActivation::setActive reaches.
    Signal<> deactivated;
    Signal<> activated;
    // The last signal before the loop ends: after a requested quit (deactivate first).
    Signal<> exiting;

    MainLoop& loop() { return _loop; }
    // The shown display tree. Its clips and enterFrame listeners move on the UI clock, in the
    // frame-event step of every frame.
    Stage& stage() { return *_stage; }
    const Stage& stage() const { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    bool active() const { return _active; }

    // Asks the loop to end: at the input step of the next frame the application is deactivated,
    // `exiting` is dispatched and that frame stops.
    void quit() { _quitRequested = true; }
    bool exited() const { return _exited; }

    // One frame now.
    void frame();

    // A platform's pointer input, handed at once to the native layer's overlays (NativeLayer) and,
    // when none takes it, to the stage. A release that comes in the same
    // input step as its press waits for the next frame's input step (with the pointer input after
    // it): the match reads the press at its tick, so a quick click must stay down for one.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);

  protected:
    friend class MainLoop;

    // Step 1: deliver the platform's pending input and lifecycle events. Run each event through
    // loop().guard() so that one failing handler does not drop the others; call setActive()
    // for focus changes and quit() for a close.
    virtual void processEvents() {}
    // Step 5: draw the display tree into the frame's image.
    virtual void render() {}
    // Step 6: show the frame (swap to the window, or keep it for a screenshot).
    virtual void present() {}
    // The frame's time in monotonic seconds; the time source unless a host knows better.
    virtual double frameTime() const;

    // Dispatches deactivated or activated (guarded) when the state changes.
    void setActive(bool active);

    // One pointer event now: the native layer's when an overlay there takes it, else the stage's.
    void routePointerDown(double x, double y);
    void routePointerMove(double x, double y);
    void routePointerUp(double x, double y);

  private:
    struct PointerInput {
        enum class Kind { Down, Move, Up } kind;
        double x, y;
    };
    // Called by the loop before processEvents: the pointer input held from the last frame.
    void deliverHeldPointer();
    void pointer(PointerInput input);
    // Called by the loop after processEvents; true when the frame must stop.
    bool handleQuit();

    MainLoop _loop;
    std::shared_ptr<Stage> _stage;
    ScopedConnection _stageFrames;
    bool _active = true;
    bool _quitRequested = false;
    bool _exited = false;
    std::vector<PointerInput> _heldPointer;
    bool _pressedThisStep = false;
};

}  // namespace lobwick::platform
