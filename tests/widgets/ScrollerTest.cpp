#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/ScreenSize.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "widgets/HScroll.h"
#include "widgets/VScroll.h"

namespace lobwick::widgets {
namespace {

using platform::Point;

constexpr double kDt = 0.02;

// A scroller at stage (100, 100) with a 200x100 window over a strip `content` pixels long, and a
// log of its signals with the offset each saw, tick by tick.
template <class Scroll>
struct Rig {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1334, 750);
    platform::Signal<double> tick;
    std::shared_ptr<Scroll> s;
    std::shared_ptr<platform::Sprite> strip = std::make_shared<platform::Sprite>();
    std::vector<std::string> log;
    platform::ConnectionSet connections;
    bool vertical = std::is_same_v<Scroll, VScroll>;

    // The strip runs from `start` (at most 0) to `content`.
    explicit Rig(double content = 1000, double start = 0) {
        engine::ScreenSize::scale = 1;
        s = std::make_shared<Scroll>(tick.listenable());
        s->setX(100);
        s->setY(100);
        stage->addChild(s);
        s->setWidth(200);
        s->setHeight(vertical ? 200 : 100);
        strip->setName("strip");
        strip->graphics().beginFill(0x3366CC);
        if (vertical)
            strip->graphics().drawRect(0, start, 200, content - start);
        else
            strip->graphics().drawRect(start, 0, content - start, 100);
        s->addChild(strip);
        connections += s->move().add([this] { log.push_back("move " + pos()); });
        connections += s->scrollSlowing().add([this] { log.push_back("slowing " + pos()); });
        connections += s->scrollComplete().add([this] { log.push_back("complete " + pos()); });
    }
    std::string pos() const {
        const double p = s->scrollPos();
        return std::to_string(static_cast<long long>(std::llround(p * 1000)));  // thousandths
    }
    // A stage point at `along` pixels into the window, in its middle across.
    Point at(double along) const { return vertical ? Point{200, 100 + along} : Point{100 + along, 150}; }
    void press(double along) { stage->pointerDown(at(along).x, at(along).y); }
    void moveTo(double along) { stage->pointerMove(at(along).x, at(along).y); }
    void release(double along) { stage->pointerUp(at(along).x, at(along).y); }
    void frame(double dt = kDt) { tick.dispatch(dt); }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    // Frames until the coast ends (at most `limit`); the log of the last one.
    std::vector<std::string> coastToRest(int limit = 2000) {
        std::vector<std::string> last;
        for (int i = 0; i < limit && s->coasting(); ++i) {
            takeLog();
            frame();
            last = log;
        }
        return last;
    }
};

using H = Rig<HScroll>;

TEST(Scroller, ATapReachesTheChildAndTheClickEndingAMovingDragDoesNot) {
    H r;
    int clicks = 0;
    r.strip->addEventListener(platform::MouseEvent::click, [&](platform::Event&) { ++clicks; });
    r.press(50);
    r.frame();
    r.release(50);
    EXPECT_EQ(clicks, 1) << "a press and release that never moved the content passes";
    r.frame();

    r.press(50);
    r.frame();
    r.moveTo(49);  // one pixel is enough
    r.frame();
    ASSERT_TRUE(r.s->dragging());
    r.release(49);
    EXPECT_EQ(clicks, 1) << "the click of a moving drag's release is swallowed";
    r.frame();
    EXPECT_FALSE(r.s->dragging()) << "the tick after the release ends dragging";
}

TEST(Scroller, PastAnEndTheContentFollowsAtTheSquareOfWhatIsLeftOfTheWindow) {
    struct Case {
        double startOffset;
        double fingerMove;  // to the right
        double expectedOffset;
    } cases[] = {
        {0, 8, -8},         // inside the range: one to one
        {-100, 8, -102},    // half a window past the start: a quarter
        {-150, 8, -150.5},  // three quarters: a sixteenth
        {-200, 8, -200},    // a whole window: no longer moves
        {-260, 8, -260},    // nor beyond it
        {900, -8, 902},     // half a window past the end (E = 800)
    };
    for (const auto& c : cases) {
        // Content left of the start too, so there is something to press under the window.
        H r(1000, -400);
        r.s->scrollToInstantly(c.startOffset);
        r.press(50);
        r.frame();
        r.moveTo(50 + c.fingerMove);
        r.frame();
        EXPECT_DOUBLE_EQ(r.s->scrollPos(), c.expectedOffset) << "from " << c.startOffset;
    }
}

TEST(Scroller, AFlingPastTheEndSpringsBackAndStopsExactlyAtItWithThreeSignalsInItsLastTick) {
    H r;
    r.s->scrollToInstantly(700);
    r.press(150);
    for (int i = 1; i <= 5; ++i) {
        r.moveTo(150 - 20 * i);
        r.frame();
    }
    r.release(50);
    r.frame();  // release step, then the first coast tick
    EXPECT_GT(r.s->scrollPos(), 800);
    double furthest = 0;
    std::vector<std::string> last;
    int ticks = 0;
    while (r.s->coasting() && ticks++ < 2000) {
        r.takeLog();
        r.frame();
        last = r.log;
        furthest = std::max(furthest, r.s->scrollPos());
        EXPECT_GE(r.s->scrollPos(), 800) << "no overshoot on the way back";
    }
    EXPECT_FALSE(r.s->coasting());
    EXPECT_GT(furthest, 820);
    EXPECT_DOUBLE_EQ(r.s->scrollPos(), 800);
    ASSERT_EQ(last.size(), 4u);
    // The first complete still answers the offset before the step, past the end.
    EXPECT_EQ(last[0].rfind("complete ", 0), 0u);
    EXPECT_NE(last[0], "complete 800000");
    EXPECT_EQ(last[1], "move 800000");
    EXPECT_EQ(last[2], "slowing 800000");
    EXPECT_EQ(last[3], "complete 800000");
}

TEST(Scroller, ContentShorterThanTheWindowReturnsToTheStartAndNeverSlows) {
    for (double finger : {40.0, -40.0}) {
        H r(120);
        r.press(60);
        r.frame();
        r.moveTo(60 + finger);
        r.frame();
        EXPECT_NE(r.s->scrollPos(), 0);
        r.release(60 + finger);
        r.takeLog();
        int ticks = 0;
        while ((ticks == 0 || r.s->coasting()) && ticks++ < 3000)
            r.frame();
        EXPECT_FALSE(r.s->coasting()) << finger;
        EXPECT_DOUBLE_EQ(r.s->scrollPos(), 0) << finger;
        int slowing = 0, complete = 0;
        for (const auto& e : r.log) {
            slowing += e.rfind("slowing", 0) == 0;
            complete += e.rfind("complete", 0) == 0;
        }
        EXPECT_EQ(slowing, 0) << finger;
        EXPECT_EQ(complete, 1) << finger;
    }
}

TEST(Scroller, TheFlingSpeedIsTheMeanContentSpeedOfTheLastFiveDragTicks) {
    struct Case {
        const char* what;
        int movingTicks;
        int stillTicks;
        double speed;
    } cases[] = {
        {"five ticks of 10 px in 0.02 s", 5, 0, 500}, {"eight ticks, the last five count", 8, 0, 500},
        {"two ticks average only those", 2, 0, 500},  {"held still five ticks", 5, 5, 0},
        {"held still two ticks", 5, 2, 300},
    };
    for (const auto& c : cases) {
        H r;
        r.s->scrollToInstantly(400);
        r.press(50);
        double finger = 50;
        for (int i = 0; i < c.movingTicks; ++i) {
            finger += 10;
            r.moveTo(finger);
            r.frame();
        }
        for (int i = 0; i < c.stillTicks; ++i)
            r.frame();
        r.release(finger);
        // A tick of no time: the release step sets the speed and the coast leaves it as it is.
        r.frame(0);
        EXPECT_DOUBLE_EQ(r.s->speed(), c.speed) << c.what;
        EXPECT_FALSE(r.s->dragging()) << c.what;
    }
}

TEST(Scroller, AnEasedMoveLandsExactlyWithoutCompleteAndIsIgnoredWhileDragging) {
    H r;
    r.s->scrollTo(300, 0.1);
    r.takeLog();
    std::vector<double> seen;
    for (int i = 0; i < 5; ++i) {
        r.frame();
        seen.push_back(r.s->scrollPos());
    }
    EXPECT_DOUBLE_EQ(seen[0], Scroller::easeInOut(0.02, 0, 300, 0.1));
    EXPECT_DOUBLE_EQ(seen[1], Scroller::easeInOut(0.04, 0, 300, 0.1));
    EXPECT_DOUBLE_EQ(seen[2], Scroller::easeInOut(0.06, 0, 300, 0.1));
    EXPECT_DOUBLE_EQ(Scroller::easeInOut(0.05, 0, 300, 0.1), 150);
    EXPECT_LT(seen[3], 300);
    EXPECT_EQ(seen[4], 300) << "the tick its time runs out lands on the target";
    EXPECT_FALSE(r.s->moving());
    EXPECT_EQ(r.log.size(), 5u);
    for (const auto& e : r.log)
        EXPECT_EQ(e.rfind("move", 0), 0u) << e;

    // A second move replaces the first from where it has got to.
    r.s->scrollTo(0, 1);
    r.frame();
    const double from = r.s->scrollPos();
    r.s->scrollTo(200, 0.1);
    r.frame();
    EXPECT_DOUBLE_EQ(r.s->scrollPos(), Scroller::easeInOut(0.02, from, 200 - from, 0.1));
    for (int i = 0; i < 4; ++i)
        r.frame();
    EXPECT_EQ(r.s->scrollPos(), 200);
    EXPECT_FALSE(r.s->moving());

    // A duration of 0 lands on the next tick.
    r.s->scrollTo(100, 0);
    r.frame();
    EXPECT_EQ(r.s->scrollPos(), 100);

    // A press ends a move at once; a move during a drag that moved is ignored.
    r.s->scrollTo(500, 1);
    r.frame();
    const double before = r.s->scrollPos();
    r.press(100);
    EXPECT_FALSE(r.s->moving());
    r.frame();
    EXPECT_EQ(r.s->scrollPos(), before);
    r.moveTo(90);
    r.frame();
    const double dragged = r.s->scrollPos();
    r.s->scrollTo(0, 0.1);
    r.s->scrollToInstantly(0);
    r.frame();
    EXPECT_EQ(r.s->scrollPos(), dragged);
    EXPECT_FALSE(r.s->moving());
}

TEST(Scroller, SizeVisibilityAndTheFirstChildPutTheOffsetBackToZero) {
    H r;
    const auto setters = std::vector<std::function<void(H&)>>{
        [](H& h) { h.s->setWidth(250); },
        [](H& h) { h.s->setHeight(80); },
        [](H& h) { h.s->setVisible(true); },
        [](H& h) {
            h.s->removeChild(h.strip.get());
            h.s->addChild(h.strip);
        },
    };
    for (const auto& set : setters) {
        r.s->scrollToInstantly(321);
        set(r);
        EXPECT_EQ(r.s->scrollPos(), 0);
    }
    // Hidden for lack of content, the getter keeps the owner's word.
    r.s->removeChild(r.strip.get());
    EXPECT_FALSE(r.s->DisplayObject::visible());
    EXPECT_TRUE(r.s->visible());
    EXPECT_FALSE(r.s->hasEventListener(platform::MouseEvent::mouseDown));
    r.s->addChild(r.strip);
    r.s->setVisible(false);
    EXPECT_FALSE(r.s->visible());
    EXPECT_FALSE(r.s->DisplayObject::visible());
}

TEST(Scroller, APointerLeavingTheWindowEndsTheDragAndTheCoastStartsNextTickWithItsSamples) {
    H r;
    r.s->scrollToInstantly(400);
    r.press(100);
    r.moveTo(110);
    r.frame();
    r.moveTo(120);
    r.frame();
    EXPECT_DOUBLE_EQ(r.s->scrollPos(), 380);
    // Below the window: the drag ends at once, without moving.
    r.stage->pointerMove(100 + 130, 230);
    r.frame();
    EXPECT_DOUBLE_EQ(r.s->scrollPos(), 380);
    EXPECT_TRUE(r.s->dragging());
    EXPECT_TRUE(r.s->coasting());
    r.frame(0);
    EXPECT_DOUBLE_EQ(r.s->speed(), 500);
    EXPECT_FALSE(r.s->dragging());
    // The release that follows finds no drag to end.
    r.stage->pointerUp(100 + 130, 230);
    EXPECT_TRUE(r.s->coasting());
}

TEST(Scroller, AReleaseWithoutMovementRunsOneCoastTickThatCompletesInsideTheRange) {
    H r;
    r.s->scrollToInstantly(250);
    r.press(100);
    r.frame();
    r.release(100);
    r.takeLog();
    r.frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"move 250000", "slowing 250000", "complete 250000"}));
    EXPECT_FALSE(r.s->coasting());
}

TEST(Scroller, StopAndDisposeRemoveEveryClockAndStageListenerAndDisposeTwiceIsSafe) {
    for (bool viaDispose : {false, true}) {
        H r;
        r.press(100);
        r.moveTo(90);
        r.frame();
        r.s->scrollTo(10, 1);  // ignored: dragging
        ASSERT_GT(r.tick.numListeners(), 0u);
        ASSERT_TRUE(r.stage->hasEventListener(platform::MouseEvent::mouseUp));
        if (viaDispose) {
            r.s->dispose();
            r.s->dispose();
        } else {
            r.s->stop();
        }
        EXPECT_EQ(r.tick.numListeners(), 0u);
        EXPECT_FALSE(r.stage->hasEventListener(platform::MouseEvent::mouseUp));
        EXPECT_FALSE(r.s->hasEventListener(platform::MouseEvent::mouseDown));
        EXPECT_FALSE(r.s->hasEventListener(platform::MouseEvent::click));
        const double at = r.s->scrollPos();
        r.release(90);
        r.frame();
        EXPECT_EQ(r.s->scrollPos(), at);
    }
    // A scroller destroyed mid-move leaves nothing on the clock.
    H r;
    r.s->scrollTo(100, 1);
    ASSERT_EQ(r.tick.numListeners(), 1u);
    r.stage->removeChild(r.s.get());
    r.s = nullptr;
    EXPECT_EQ(r.tick.numListeners(), 0u);
}

TEST(Scroller, TheVerticalScrollerIsTheTransposeWithItsOwnConstants) {
    Rig<VScroll> r;
    EXPECT_DOUBLE_EQ(r.s->quadraticDrag, 0.0012);
    EXPECT_DOUBLE_EQ(r.s->friction, 20);
    r.press(100);
    r.moveTo(60);
    r.frame();
    EXPECT_DOUBLE_EQ(r.s->scrollPos(), 40);
    EXPECT_EQ(r.s->scrollRect(), (platform::Rectangle{0, 40, 200, 200}));
    // Left of the window ends a vertical drag.
    r.stage->pointerMove(90, 160);
    r.frame();
    EXPECT_TRUE(r.s->coasting());
    r.coastToRest();
    EXPECT_FALSE(r.s->coasting());
    EXPECT_GE(r.s->scrollPos(), 0);
    EXPECT_LE(r.s->scrollPos(), 800);
}

TEST(Scroller, TheHorizontalQuadraticDragFollowsTheScaleAtConstruction) {
    engine::ScreenSize::scale = 2;
    platform::Signal<double> tick;
    HScroll s(tick.listenable());
    EXPECT_DOUBLE_EQ(s.quadraticDrag, 0.0002);
    engine::ScreenSize::scale = 1;
}

}  // namespace
}  // namespace lobwick::widgets
