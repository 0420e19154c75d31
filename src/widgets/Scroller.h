#pragma once

#include <array>
#include <limits>

#include "engine/utils/Disposable.h"
#include "platform/display/Event.h"
#include "platform/math/Point.h"
#include "platform/math/Rectangle.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/Contained.h"

namespace lobwick::widgets {

// A kinetic scroller along one axis: a clipping window over the content layer that a finger drags,
// that coasts on after release with speed-dependent friction, springs back past either end, and
// that the program can move with an eased animation. Every step runs on the UI clock given at
// construction. The offset runs from 0 (content start at the window's start) to endOffset().
// HScroll and VScroll fix the axis and the constants; everything here is told along the axis.
class Scroller : public Contained, public engine::Disposable {
  public:
    enum class Axis { Horizontal, Vertical };
    struct Constants {
        double quadraticDrag;
        double drag;
        double friction;
        double pullSq;
        double pull;
    };

    Scroller(platform::Listenable<double> tick, Axis axis, Constants constants);
    ~Scroller() override;

    // The window size; setting either re-evaluates the display (the offset goes back to 0). They
    // never scale the content, unlike DisplayObject's.
    double width() const { return _width; }
    double height() const { return _height; }
    void setWidth(double w);
    void setHeight(double h);
    // What the owner asked for, also while the scroller hides for lack of content or size.
    bool visible() const { return _visibleWanted; }
    void setVisible(bool v);

    double scrollPos() const { return _offset; }
    // Content extent minus window length; negative when the content is shorter than the window.
    double endOffset() const { return contentExtent() - windowLength(); }
    double contentExtent() const;
    double windowLength() const { return _axis == Axis::Horizontal ? _width : _height; }
    bool dragging() const { return _dragging; }
    double speed() const { return _speed; }
    bool coasting() const { return _coast.connected(); }
    bool moving() const { return _easedMove.connected(); }

    // Eased move to `target` over `seconds`; ignored while dragging.
    void scrollTo(double target, double seconds);
    // Jumps there (two move signals); ignored while dragging.
    void scrollToInstantly(double offset);
    // Quadratic ease in and out.
    static double easeInOut(double t, double start, double change, double duration);

    // Removes every clock, stage, press and click listener; a change of size or visibility, or a
    // first child, hooks the input again.
    void stop();
    // As stop; safe to call again.
    void dispose() override;

    // Every assignment of the window; coming to rest; each coast tick slow enough to snap.
    platform::Listenable<> move() const { return _move.listenable(); }
    platform::Listenable<> scrollComplete() const { return _scrollComplete.listenable(); }
    platform::Listenable<> scrollSlowing() const { return _scrollSlowing.listenable(); }

    // The coasting constants (public as the toolkit's contract; no owner changes them).
    double quadraticDrag;
    double drag;
    double friction;
    double pullSq;
    double pull;

  protected:
    void contentChanged(int before, int after) override;
    Axis axis() const { return _axis; }

  private:
    void updateDisplay();
    void hookInput();
    void unhookInput();
    void assignWindow();
    double alongParent(platform::Point stagePoint) const;

    void initDrag(platform::Event& e);
    void updateDrag(double dt);
    void concludeDrag();
    void dragComplete(double dt);
    void updateOverrun(double dt);
    void hook(platform::ScopedConnection& slot, void (Scroller::*step)(double));
    void endCoast();
    void scrollBy(double dt);
    void updateMove(double dt);
    void killEvent(platform::Event& e);

    platform::Listenable<double> _tick;
    Axis _axis;
    double _width = std::numeric_limits<double>::quiet_NaN();
    double _height = std::numeric_limits<double>::quiet_NaN();
    bool _visibleWanted = true;
    double _offset = 0;
    double _latest = 0;
    double _speed = 0;
    bool _dragging = false;
    double _moveTarget = 0, _moveStart = 0, _moveDuration = 0, _moveTime = 0;
    platform::Rectangle _rect;
    std::array<double, 5> _times{};
    std::array<double, 5> _distances{};

    platform::Signal<> _move;
    platform::Signal<> _scrollComplete;
    platform::Signal<> _scrollSlowing;

    platform::ScopedConnection _dragStep;
    platform::ScopedConnection _releaseStep;
    platform::ScopedConnection _coast;
    platform::ScopedConnection _easedMove;
    platform::ScopedConnection _stageRelease;
    platform::ScopedConnection _press;
    platform::ScopedConnection _clickFilter;
};

}  // namespace lobwick::widgets
