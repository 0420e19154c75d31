/*
 * Checks how overlays held by the shared NativeLayer are painted over a rendered stage frame and
 * how they compete with the stage for pointer input. The drawing test renders the stage into a
 * bitmap, draws the layer on it and reads pixels back. The input tests drive a HeadlessHost, run
 * its steps, then compare what the overlays logged with what a button on the stage heard. The
 * layer is reached through main() and outlives a test, so the fixtures empty it before and after.
 */
#include "platform/display/NativeLayer.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace lobwick::platform {
namespace {

// A plain rectangle over the stage that records the presses it takes.
class Patch : public NativeOverlay {
  public:
    Patch(double x, double y, double w, double h, std::uint32_t rgb, bool covers = false)
        : x(x), y(y), w(w), h(h), rgb(rgb), covers(covers) {}

    // Cairo takes colour parts from 0 to 1, so each byte is divided by 255: 0xFFCC00 becomes 1.0,
    // 0.8, 0. A covering patch ignores its own rectangle and fills the stage size it is given.
    void draw(cairo_t* cr, int stageWidth, int stageHeight) const override {
        cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                             (rgb & 0xFF) / 255.0);
        if (covers)
            cairo_rectangle(cr, 0, 0, stageWidth, stageHeight);
        else
            cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    // Left and top edges are inside, right and bottom ones outside: a strip at 100, 200 wide,
    // takes x 100 up to but not including 300. A card built 0 by 0 answers false everywhere, so
    // the presses it gets below come from coversStage().
    bool takes(double px, double py) const override { return px >= x && px < x + w && py >= y && py < y + h; }
    bool coversStage() const override { return covers; }
    void pointerDown(double, double) override { log.push_back("down"); }
    void pointerUp(double, double) override {
        log.push_back("up");
        if (onUp) onUp();
    }

    double x, y, w, h;
    std::uint32_t rgb;
    bool covers;
    std::vector<std::string> log;
    std::function<void()> onUp;
};

// Clearing at both ends keeps an overlay left in the shared layer from being drawn, or taking
// presses, in another test.
struct NativeLayerDraw : ::testing::Test {
    void SetUp() override { NativeLayer::main().clear(); }
    void TearDown() override { NativeLayer::main().clear(); }
};

// A window's frame: the stage, then the layer over it.
TEST_F(NativeLayerDraw, OverlaysAreDrawnOverTheStageCardsAboveStrips) {
    Stage stage(400, 300);
    stage.setColor(0x336699);
    auto frame = BitmapData::create(400, 300);
    NativeLayer& layer = NativeLayer::main();
    auto strip = std::make_shared<Patch>(100, 250, 200, 50, 0xFFCC00);
    layer.add(strip);
    stage.render(*frame);
    layer.draw(*frame, 400, 300);
    // The strip's top edge is y 250, so row 275 shows it and row 249, one pixel above, still shows
    // the stage.
    EXPECT_EQ(frame->getPixel(200, 275), 0xFFCC00u);
    EXPECT_EQ(frame->getPixel(10, 10), 0x336699u);
    EXPECT_EQ(frame->getPixel(200, 249), 0x336699u);

    // A card covers everything, the strips that come after it included.
    auto card = std::make_shared<Patch>(0, 0, 0, 0, 0x101010, true);
    layer.add(card);
    layer.add(std::make_shared<Patch>(0, 0, 50, 50, 0x00FF00));
    stage.render(*frame);
    layer.draw(*frame, 400, 300);
    for (auto [x, y] : {std::pair{200, 275}, {10, 10}, {399, 0}})
        EXPECT_EQ(frame->getPixel(x, y), 0x101010u) << x << "," << y;
    // The card was added after the strip yet stands first in the list, and it also hides the green
    // patch added after it.
    EXPECT_EQ(layer.overlays().front(), card);
    EXPECT_TRUE(layer.covered());

    layer.remove(card.get());
    // The bitmap still holds the card's pixels, so the stage is rendered afresh before the
    // remaining overlays are drawn.
    stage.render(*frame);
    layer.draw(*frame, 400, 300);
    EXPECT_EQ(frame->getPixel(10, 10), 0x00FF00u);
    EXPECT_EQ(frame->getPixel(200, 275), 0xFFCC00u);
    EXPECT_FALSE(layer.covered());
}

// The headless host's input, which takes the same road as a window's.
struct NativeLayerInput : NativeLayerDraw {
    HeadlessHost host;
    // Lies under every point the tests press, so a press that no overlay takes shows up as a click
    // or a release here.
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    std::vector<std::string> clicks;

    // This override replaces the base one, so it has to call it, or the layer would not be emptied
    // before the test.
    void SetUp() override {
        NativeLayerDraw::SetUp();
        button->setName("button");
        button->graphics().beginFill(0x40C040);
        button->graphics().drawRect(0, 0, 400, 300);
        host.stage().addChild(button);
        button->addEventListener(MouseEvent::click, [this](Event&) { clicks.push_back("click"); });
        button->addEventListener(MouseEvent::mouseUp, [this](Event&) { ++releases; });
    }
    // Counted apart from clicks, so a release that reaches the stage without making a click is
    // noticed too.
    int releases = 0;
};

TEST_F(NativeLayerInput, ACardTakesEveryTapAStripOnlyThoseInsideIt) {
    auto strip = std::make_shared<Patch>(100, 250, 200, 50, 0xFFCC00);
    NativeLayer::main().add(strip);
    host.tap(150, 260);  // on the strip
    host.step();
    EXPECT_EQ(strip->log, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(clicks.empty());
    host.tap(150, 100);  // beside it
    host.step();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(strip->log.size(), 2u);

    auto card = std::make_shared<Patch>(0, 0, 0, 0, 0x101010, true);
    NativeLayer::main().add(card);
    for (auto [x, y] : {std::pair{150.0, 100.0}, {150.0, 260.0}, {1.0, 1.0}}) {
        host.tap(x, y);
        host.step();
    }
    // Three taps, each a down and an up, make six entries. The second tap falls on the strip,
    // whose log stays at two because the card comes first.
    EXPECT_EQ(card->log.size(), 6u);
    EXPECT_EQ(strip->log.size(), 2u);
    EXPECT_EQ(clicks.size(), 1u);

    // A window's click goes the same way: press and release apart by a frame.
    host.pointerDown(20, 20);
    host.pointerUp(20, 20);
    host.step();
    EXPECT_EQ(card->log.size(), 8u);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(NativeLayerInput, APressKeepsItsOwnerUntilItsRelease) {
    auto strip = std::make_shared<Patch>(100, 250, 200, 50, 0xFFCC00);
    NativeLayer::main().add(strip);
    // Pressed on the stage, released on the strip: the stage's release (and its click).
    host.drag({150, 100}, {150, 260}, 2);
    host.step(3);
    EXPECT_TRUE(strip->log.empty());
    EXPECT_EQ(clicks.size(), 1u);
    // Pressed on the strip, released on the stage: the strip's.
    host.drag({150, 260}, {150, 100}, 2);
    host.step(3);
    EXPECT_EQ(strip->log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks.size(), 1u);
    // The one release is from the first drag; the second ended over the button but went to the
    // strip, which had the press.
    EXPECT_EQ(releases, 1);
    // An overlay that goes while pressed: its release is swallowed, not handed to the stage.
    strip->log.clear();
    host.drag({150, 260}, {150, 100}, 2);
    // Only the first of the drag's three steps runs with the strip in the layer, so it goes after
    // the press and before the release.
    host.step();
    NativeLayer::main().remove(strip.get());
    // Watches the strip without owning it: once the test's pointer is reset, expired() shows that
    // neither the layer nor the host still keeps the pressed overlay alive.
    std::weak_ptr<Patch> gone = strip;
    strip.reset();
    host.step(2);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(NativeLayerInput, ATapByNameIsRefusedWhileAnOverlayLiesOverTheObject) {
    // The button's middle is (200, 150).
    struct Case {
        const char* name;
        std::shared_ptr<Patch> overlay;
        bool taken;
    };
    const Case cases[] = {
        {"nothing over it", nullptr, true},
        {"a strip elsewhere", std::make_shared<Patch>(100, 250, 200, 50, 0xFFCC00), true},
        {"a strip over its middle", std::make_shared<Patch>(150, 140, 100, 20, 0xFFCC00), false},
        {"a card", std::make_shared<Patch>(0, 0, 0, 0, 0x101010, true), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NativeLayer::main().clear();
        // The host and button serve all four cases, so clicks from the case before must not count.
        clicks.clear();
        if (c.overlay) NativeLayer::main().add(c.overlay);
        // The strip at (150, 140), 100 by 20, contains the middle (200, 150), while the one
        // starting at y 250 misses it. A refused tap returns false and is not passed to the
        // overlay either, so its log stays empty.
        EXPECT_EQ(host.tap("button"), c.taken);
        host.step();
        EXPECT_EQ(clicks.size(), c.taken ? 1u : 0u);
        if (c.overlay) {
            EXPECT_TRUE(c.overlay->log.empty());
        }
        if (!c.taken) {
            // A refusal also leaves its mark as the newest trace entry.
            EXPECT_EQ(host.traceEntries().back()["type"], "tapMissed");
        }
    }
}

}  // namespace
}  // namespace lobwick::platform
