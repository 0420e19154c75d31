/*
 * Drives a headless host with taps, drags, the back key and raw pointer calls, and checks what the
 * display objects hear and in which frame. Input is queued and reaches the stage when the host
 * steps, so the tests queue first, step next and then compare logs or trace entries. The last
 * tests cover screen options, the stage size that follows from them, and the pixels of a saved
 * screenshot.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include "support/TempDir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"

namespace lobwick::platform {
namespace {

// The rectangle is drawn from the sprite's own origin, so x and y place its top left corner in the
// parent's coordinates. The name is what a tap path such as "menu/play" looks up.
std::shared_ptr<Sprite> card(const char* name, double x, double y, double w, double h, std::uint32_t colour) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// On the stage, menu spans 100 to 500 across and 100 to 400 down. Its child play spans 150 to 250
// by 150 to 190. The cover, 0 to 60 both ways, is added last and so lies on top of whatever it is
// moved over.
struct Scene {
    HeadlessHost host;
    std::shared_ptr<Sprite> menu = card("menu", 100, 100, 400, 300, 0x204080);
    std::shared_ptr<Sprite> play = card("play", 50, 50, 100, 40, 0x40C040);
    std::shared_ptr<Sprite> cover = card("cover", 0, 0, 60, 60, 0xC04040);
    std::vector<std::string> log;

    Scene() {
        host.stage().addChild(menu);
        menu->addChild(play);
        host.stage().addChild(cover);
        // The listener captures a raw pointer, because a shared one held by the sprite's own
        // listener would keep the sprite alive for good. The Scene's members own the sprites.
        for (auto* s : {menu.get(), play.get(), cover.get()})
            s->addEventListener(MouseEvent::click, [this, s](Event& e) {
                // Clicks bubble, so one on play also reaches the listener of menu; the phase check
                // logs just the object that was hit.
                if (e.eventPhase() == EventPhase::AtTarget) log.push_back("click " + s->name());
            });
    }
};

TEST(HeadlessHostInput, TapByPathReachesTheNamedObjectInTheNextFrame) {
    Scene s;
    EXPECT_TRUE(s.host.tap("menu/play"));
    EXPECT_TRUE(s.log.empty());
    s.host.step();
    EXPECT_EQ(s.log, (std::vector<std::string>{"click play"}));
    EXPECT_EQ(s.host.traceEntries().back()["type"], "tap");
    // The tap lands on the centre of play in stage coordinates: 100 + 50 + 100 / 2 = 200 across
    // and 100 + 50 + 40 / 2 = 170 down.
    EXPECT_EQ(s.host.traceEntries().back()["x"], 200);
    EXPECT_EQ(s.host.traceEntries().back()["y"], 170);

    // Inside cover and outside menu, which begins at 100.
    s.host.tap(30, 30);
    s.host.step();
    EXPECT_EQ(s.log.back(), "click cover");
}

TEST(HeadlessHostInput, TapByPathRefusesMissingHiddenAndCoveredObjects) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void(Scene&)> setup;
    };
    const std::vector<Case> cases = {
        {"no such child", "menu/quit", [](Scene&) {}},
        {"hidden parent", "menu/play", [](Scene& s) { s.menu->setVisible(false); }},
        {"covered", "menu/play",
         [](Scene& s) {
             // The cover now spans 150 to 210 both ways and hides the centre (200, 170). The strip
             // of play from 210 to 250 stays visible, yet the tap is refused: it is the centre
             // that counts.
             s.cover->setX(150);
             s.cover->setY(150);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since the setups hide or move its objects.
        Scene s;
        c.setup(s);
        LogCapture log;
        EXPECT_FALSE(s.host.tap(c.path));
        s.host.step();
        EXPECT_TRUE(s.log.empty());
        EXPECT_EQ(s.host.traceEntries().back()["type"], "tapMissed");
        EXPECT_TRUE(log.contains("HeadlessHost", LogLevel::Warning));
    }
}

TEST(HeadlessHostInput, DragMovesOverFramesAndBackGoesToTheStage) {
    Scene s;
    std::vector<std::string> seen;
    Stage& stage = s.host.stage();
    stage.addEventListener(MouseEvent::mouseDown, [&](Event& e) {
        seen.push_back("down " + std::to_string(static_cast<int>(e.as<MouseEvent>()->stageX)));
    });
    stage.addEventListener(MouseEvent::mouseMove, [&](Event& e) {
        seen.push_back("move " + std::to_string(static_cast<int>(e.as<MouseEvent>()->stageX)));
    });
    stage.addEventListener(MouseEvent::mouseUp, [&](Event& e) {
        seen.push_back("up " + std::to_string(static_cast<int>(e.as<MouseEvent>()->stageX)));
    });
    // The 300 units are split over 3 moves of 100 each, and the press takes a frame of its own
    // before them.
    s.host.drag({700, 600}, {1000, 600}, 3);
    s.host.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 700"}));
    s.host.step(3);
    // Three frames carry three moves and the release, so the release does not wait for a frame of
    // its own.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 700", "move 800", "move 900", "move 1000", "up 1000"}));

    int backs = 0;
    stage.addEventListener(KeyboardEvent::keyDown, [&](Event& e) {
        // preventDefault claims the key, and the trace entry then reports it as handled.
        if (e.as<KeyboardEvent>()->keyCode == Keyboard::back) ++backs, e.preventDefault();
    });
    s.host.pressBack();
    s.host.step();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(s.host.traceEntries().back()["type"], "back");
    EXPECT_EQ(s.host.traceEntries().back()["handled"], true);
}

// Platform pointer input goes through the host's queue: a press released within one input step
// is still down at that frame's tick, the release arriving with the next frame.
TEST(HeadlessHostInput, APressReleasedWithinOneFrameIsHeldForOneTick) {
    struct Case {
        const char* name;
        std::vector<std::string> frames;  // the input of each frame's step: d(own), m(ove), u(p)
        std::vector<std::string> seen;    // what the stage heard, and "tick down" at a tick while pressed
    };
    // The number in each expected entry is the frame. For "dudu", frame 1 hears the first press
    // and its tick; the held release opens frame 2, followed by the second press and its tick; the
    // second release is held in turn and comes in frame 3.
    const std::vector<Case> cases = {
        {"a quick click", {"du", ""}, {"1 down", "1 tick down", "2 up"}},
        {"a move before the release is not held", {"dmu", ""}, {"1 down", "1 move", "1 tick down", "2 up"}},
        {"two clicks in one step, a frame apart each",
         {"dudu", "", ""},
         {"1 down", "1 tick down", "2 up", "2 down", "2 tick down", "3 up"}},
        {"input after a held release waits behind it",
         {"dum", ""},
         {"1 down", "1 tick down", "2 up", "2 move"}},
        {"a release in a later frame is not delayed", {"d", "u"}, {"1 down", "1 tick down", "2 up"}},
        {"a release without a press is not held", {"u"}, {"1 up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessHost host;
        Stage& stage = host.stage();
        std::vector<std::string> seen;
        bool pressed = false;
        auto at = [&](const char* what) { seen.push_back(std::to_string(host.frameCount()) + " " + what); };
        stage.addEventListener(MouseEvent::mouseDown, [&](Event&) { at("down"), pressed = true; });
        stage.addEventListener(MouseEvent::mouseMove, [&](Event&) { at("move"); });
        stage.addEventListener(MouseEvent::mouseUp, [&](Event&) { at("up"), pressed = false; });
        // Logs a tick only while the button is down. A release delivered in the same frame as its
        // press would leave no "tick down" at all.
        ScopedConnection ticks = host.loop().frames().add([&](double) {
            if (pressed) at("tick down");
        });
        for (const std::string& step : c.frames) {
            // The whole string goes in as one task, so all its letters belong to the same input
            // step.
            host.post([&host, step] {
                for (char k : step)
                    k == 'd'   ? host.pointerDown(10, 10)
                    : k == 'm' ? host.pointerMove(20, 10)
                               : host.pointerUp(20, 10);
            });
            host.step();
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST(HeadlessHostInput, DeviceProfileAndScreenshot) {
    HeadlessHost::Options o;
    o.screenWidth = 320;
    o.screenHeight = 200;
    o.dpi = 160;
    HeadlessHost host(o);
    EXPECT_EQ(host.stage().stageWidth(), 320);
    EXPECT_EQ(host.stage().dpi(), 160);
    host.stage().setColor(0x101010);
    host.stage().addChild(card("box", 10, 20, 30, 40, 0xFFCC00));
    const lobwick::test::TempDir dir("headless-shot");
    const auto path = dir / "shot.png";
    ASSERT_TRUE(host.screenshot(path));
    auto shot = BitmapData::decodePng(path.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 320);
    EXPECT_EQ(shot->height(), 200);
    // The stage colour was given without alpha, and the pixel reads back as opaque ARGB.
    EXPECT_EQ(shot->getPixel32(0, 0), 0xFF101010u);
    // The box spans 10 to 40 across and 20 to 60 down, so (25, 40) is its centre.
    EXPECT_EQ(shot->getPixel32(25, 40), 0xFFFFCC00u);
}

TEST(HeadlessHostInput, APortraitScreenIsTheLandscapeStage) {
    HeadlessHost::Options o;
    o.screenWidth = 200;
    o.screenHeight = 320;
    HeadlessHost host(o);
    // Width and height are swapped, so the longer side is the stage's width whichever way the
    // screen is given.
    EXPECT_EQ(host.stage().stageWidth(), 320);
    EXPECT_EQ(host.stage().stageHeight(), 200);
    EXPECT_EQ(host.snapshot()->width(), 320);
    EXPECT_EQ(host.snapshot()->height(), 200);
}

}  // namespace
}  // namespace lobwick::platform
