#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace lobwick::platform {
namespace {

std::shared_ptr<Shape> box(double x, double y, double w, double h, std::uint32_t colour = 0xFF0000) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

std::shared_ptr<Sprite> named(const char* n, std::shared_ptr<Shape> content = nullptr) {
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    if (content) s->addChild(content);
    return s;
}

// stage > outer > inner (a 10x10 box at 100,100)
struct Tree {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> outer = named("outer");
    std::shared_ptr<Sprite> inner = named("inner", box(0, 0, 10, 10));
    std::vector<std::string> log;
    ConnectionSet connections;

    Tree() {
        stage->addChild(outer);
        outer->addChild(inner);
        inner->setX(100);
        inner->setY(100);
    }
    void listen(EventDispatcher& d, const std::string& who, const char* type, bool capture,
                std::function<void(Event&)> extra = nullptr) {
        connections += d.addEventListener(
            type,
            [this, who, capture, extra](Event& e) {
                log.push_back(who + (capture ? ":capture" : ":") +
                              (capture                                  ? ""
                               : e.eventPhase() == EventPhase::AtTarget ? "target"
                                                                        : "bubble"));
                if (extra) extra(e);
            },
            capture);
    }
};

TEST(StageEvents, PhasesRunCaptureTargetBubbleAndStopPropagation) {
    struct Case {
        const char* name;
        std::string stopAt;  // listener after which propagation stops
        bool immediate;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"all phases",
         "",
         false,
         {"stage:capture", "outer:capture", "inner:target", "inner:target2", "outer:bubble", "stage:bubble"}},
        {"stop in capture", "outer:capture", false, {"stage:capture", "outer:capture"}},
        {"stop at target runs the rest of the target",
         "inner:target",
         false,
         {"stage:capture", "outer:capture", "inner:target", "inner:target2"}},
        {"immediate stop at target",
         "inner:target",
         true,
         {"stage:capture", "outer:capture", "inner:target"}},
        {"stop while bubbling",
         "outer:bubble",
         false,
         {"stage:capture", "outer:capture", "inner:target", "inner:target2", "outer:bubble"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        auto stopper = [&t, &c](Event& e) {
            if (t.log.back() == c.stopAt) c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        };
        t.listen(*t.stage, "stage", MouseEvent::mouseDown, true, stopper);
        t.listen(*t.outer, "outer", MouseEvent::mouseDown, true, stopper);
        t.listen(*t.inner, "inner", MouseEvent::mouseDown, false, stopper);
        t.connections += t.inner->addEventListener(MouseEvent::mouseDown,
                                                   [&t](Event&) { t.log.push_back("inner:target2"); });
        t.listen(*t.outer, "outer", MouseEvent::mouseDown, false, stopper);
        t.listen(*t.stage, "stage", MouseEvent::mouseDown, false, stopper);
        t.stage->pointerDown(105, 105);
        EXPECT_EQ(t.log, c.expected);
    }
}

TEST(StageEvents, PriorityOrderAndListenersChangedDuringDispatch) {
    Stage stage;
    std::vector<int> order;
    Connection late;
    stage.addEventListener(KeyboardEvent::keyDown, [&](Event&) { order.push_back(0); });
    stage.addEventListener(
        KeyboardEvent::keyDown,
        [&](Event& e) {
            order.push_back(10);
            late = stage.addEventListener(
                KeyboardEvent::keyDown, [&](Event&) { order.push_back(99); }, false, 100);
            e.preventDefault();
        },
        false, 10);
    Connection removed;
    stage.addEventListener(
        KeyboardEvent::keyDown,
        [&](Event&) {
            order.push_back(5);
            removed.disconnect();
        },
        false, 5);
    removed = stage.addEventListener(
        KeyboardEvent::keyDown, [&](Event&) { order.push_back(1); }, false, 1);
    EXPECT_FALSE(stage.keyDown(Keyboard::back));
    EXPECT_EQ(order, (std::vector<int>{10, 5, 0}));
    order.clear();
    stage.keyDown(Keyboard::back);
    EXPECT_EQ(order, (std::vector<int>{99, 10, 5, 0}));
}

TEST(StageEvents, ClickNeedsPressAndReleaseOnTheSameObject) {
    struct Case {
        const char* name;
        double downX, downY, upX, upY;
        std::vector<std::string> expected;
    };
    // a at 0..50, b at 100..150 (both y 0..50)
    const std::vector<Case> cases = {
        {"tap on a", 10, 10, 12, 12, {"down:a", "up:a", "click:a"}},
        {"press a, release b", 10, 10, 110, 10, {"down:a", "up:b"}},
        {"press a, release on the stage", 10, 10, 300, 200, {"down:a", "up:stage"}},
        {"tap on the stage", 300, 200, 301, 200, {"down:stage", "up:stage", "click:stage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<Stage>(400, 300);
        auto a = named("a", box(0, 0, 50, 50));
        auto b = named("b", box(100, 0, 50, 50));
        stage->addChild(a);
        stage->addChild(b);
        std::vector<std::string> log;
        for (const char* type : {MouseEvent::mouseDown, MouseEvent::mouseUp, MouseEvent::click})
            stage->addEventListener(type, [&log, type](Event& e) {
                const std::string t = type == std::string(MouseEvent::mouseDown) ? "down"
                                      : type == std::string(MouseEvent::mouseUp) ? "up"
                                                                                 : "click";
                log.push_back(t + ":" + dynamic_cast<DisplayObject*>(e.target())->name());
            });
        stage->pointerDown(c.downX, c.downY);
        stage->pointerUp(c.upX, c.upY);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(StageEvents, HitTestingSkipsInvisibleAndDisabledAndUsesHitStates) {
    struct Case {
        const char* name;
        std::function<void(Stage&, Sprite& top, Sprite& bottom)> setup;
        const char* expected;  // name of the target at (20, 20)
    };
    const std::vector<Case> cases = {
        {"topmost wins", [](Stage&, Sprite&, Sprite&) {}, "top"},
        {"invisible passes through", [](Stage&, Sprite& top, Sprite&) { top.setVisible(false); }, "bottom"},
        {"mouse-disabled passes through", [](Stage&, Sprite& top, Sprite&) { top.setMouseEnabled(false); },
         "bottom"},
        {"transparent but visible still takes it", [](Stage&, Sprite& top, Sprite&) { top.setAlpha(0); },
         "top"},
        {"children hidden from the mouse go to the container",
         [](Stage&, Sprite& top, Sprite&) {
             auto child = named("child", box(0, 0, 100, 100));
             top.addChild(child);
             top.setMouseChildren(false);
         },
         "top"},
        {"child above takes it",
         [](Stage&, Sprite& top, Sprite&) { top.addChild(named("child", box(0, 0, 100, 100))); }, "child"},
        {"hidden parent hides its children",
         [](Stage&, Sprite& top, Sprite& bottom) {
             top.addChild(named("child", box(0, 0, 100, 100)));
             top.setVisible(false);
             bottom.setVisible(false);
         },
         "stage"},
        {"rotated shape is tested in its own space",
         [](Stage&, Sprite& top, Sprite& bottom) {
             // A thin bar rotated 45 degrees: its parent-space box covers (20,20) but the bar does not.
             top.removeChildren();
             auto bar = box(0, -2, 100, 4);
             bar->setRotation(-45);
             bar->setY(60);
             top.addChild(bar);
             bottom.setVisible(false);
             EXPECT_TRUE(top.getBounds(nullptr).contains(20, 20));
         },
         "stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<Stage>(400, 300);
        auto bottom = named("bottom", box(0, 0, 50, 50));
        auto top = named("top", box(10, 10, 30, 30));
        stage->addChild(bottom);
        stage->addChild(top);
        c.setup(*stage, *top, *bottom);
        EXPECT_EQ(stage->hitTest(20, 20)->name(), c.expected);
    }
}

TEST(StageEvents, ButtonTakesPressesOnItsHitStateOnlyAndShowsDown) {
    auto stage = std::make_shared<Stage>(400, 300);
    auto up = box(0, 0, 100, 40, 0x00FF00);
    auto down = box(0, 0, 100, 40, 0x008800);
    auto hit = box(0, 0, 50, 40);  // only the left half takes presses
    hit->setVisible(false);        // the hit state is never drawn, visible or not
    auto button = std::make_shared<SimpleButton>(up, nullptr, down, hit);
    button->setName("button");
    button->setX(10);
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(MouseEvent::click, [&](Event&) { ++clicks; });

    EXPECT_EQ(stage->hitTest(30, 20), button.get());
    EXPECT_EQ(stage->hitTest(90, 20), stage.get());  // drawn, but outside the hit state

    stage->pointerDown(30, 20);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    EXPECT_EQ(button->displayChildren()[0], down);
    stage->pointerMove(200, 200);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    stage->pointerMove(30, 20);
    stage->pointerUp(30, 20);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    EXPECT_EQ(clicks, 1);

    button->setEnabled(false);
    EXPECT_EQ(stage->hitTest(30, 20), stage.get());
    stage->pointerDown(30, 20);
    stage->pointerUp(30, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    // Bounds follow the shown state, not the hit state.
    EXPECT_DOUBLE_EQ(button->getBounds(stage.get()).width, 100);
}

TEST(StageEvents, PointerEventsCarryStageAndLocalPositions) {
    Tree t;
    t.outer->setScale(2);
    double sx = 0, lx = 0;
    t.inner->addEventListener(MouseEvent::mouseMove, [&](Event& e) {
        auto* m = e.as<MouseEvent>();
        sx = m->stageX;
        lx = m->localX;
    });
    t.stage->pointerMove(204, 204);
    EXPECT_DOUBLE_EQ(sx, 204);
    EXPECT_DOUBLE_EQ(lx, 2);
}

}  // namespace
}  // namespace lobwick::platform
