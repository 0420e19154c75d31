/*
 * Checks that a scroll rectangle shows part of a sprite's content through a window that stays at
 * the sprite's position. Drawing, coordinate conversion, bounds and hit testing must agree on one
 * mapping: stage x = window x + content x - rectangle x. Each test builds its own scene, sets the
 * rectangle and then reads pixels or questions the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace lobwick::platform {
namespace {

// stage > window at (50, 20) clipping 100x40 of a strip: red 0..100, green 100..200, blue 200..300.
struct Clipped {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 200);
    std::shared_ptr<Sprite> window = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> cells;

    Clipped() {
        stage->setColor(0x000000);
        stage->addChild(window);
        window->setX(50);
        window->setY(20);
        const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
        for (int i = 0; i < 3; ++i) {
            auto cell = std::make_shared<Sprite>();
            cell->setName("cell" + std::to_string(i));
            cell->graphics().beginFill(colours[i]);
            cell->graphics().drawRect(0, 0, 100, 40);
            cell->setX(100 * i);
            window->addChild(cell);
            cells.push_back(cell);
        }
    }
    // Takes a new snapshot per call, so it shows the scene as it is now; the mask drops the alpha
    // byte.
    std::uint32_t rgbAt(int x, int y) const { return stage->snapshot()->getPixel(x, y) & 0xFFFFFF; }
};

TEST(ScrollRect, ShowsOnlyTheWindowAtTheObjectsPositionAndScrollsByMovingTheRectangle) {
    Clipped t;
    t.window->setScrollRect(Rectangle{150, 0, 100, 40});
    // Content x 150..250 lands at stage x 50..150: green then blue, nothing outside.
    EXPECT_EQ(t.rgbAt(60, 30), 0x00FF00u);
    // Stage x 140 is content 140 - 50 + 150 = 240, in the blue cell. The black probes lie left of
    // 50, right of 150 and below 60, the window's edges.
    EXPECT_EQ(t.rgbAt(140, 30), 0x0000FFu);
    EXPECT_EQ(t.rgbAt(40, 30), 0x000000u);
    EXPECT_EQ(t.rgbAt(160, 30), 0x000000u);
    EXPECT_EQ(t.rgbAt(60, 65), 0x000000u);
    // Children never moved.
    EXPECT_EQ(t.cells[1]->x(), 100);
}

TEST(ScrollRect, LocalCoordinatesAreContentCoordinatesAndBoundsAreTheWindow) {
    Clipped t;
    t.window->setScrollRect(Rectangle{150, 0, 100, 40});
    // 60 - 50 + 150 = 160 across and 30 - 20 + 0 = 10 down.
    const Point local = t.window->globalToLocal({60, 30});
    EXPECT_DOUBLE_EQ(local.x, 160);
    EXPECT_DOUBLE_EQ(local.y, 10);
    // The way back starts from a child, so its parent's scroll offset has to be applied on the way
    // up.
    const Point back = t.cells[2]->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(back.x, 50 + 200 - 150);
    const Rectangle b = t.window->getBounds(t.stage.get());
    EXPECT_EQ(b, (Rectangle{50, 20, 100, 40}));
    EXPECT_DOUBLE_EQ(t.window->width(), 100);
}

TEST(ScrollRect, PointerInputReachesOnlyWhatTheWindowShows) {
    Clipped t;
    t.window->setScrollRect(Rectangle{150, 0, 100, 40});
    EXPECT_EQ(t.stage->hitTest(60, 30), t.cells[1].get());
    EXPECT_EQ(t.stage->hitTest(140, 30), t.cells[2].get());
    // Cell 0 lies under stage x 0..50 unclipped, and cell 2's right part beyond the window.
    EXPECT_EQ(t.stage->hitTest(10, 30), t.stage.get());
    // Stage x 170 would be content 270, inside cell 2, but it is past the window's right edge at
    // 150, so the stage itself is hit.
    EXPECT_EQ(t.stage->hitTest(170, 30), t.stage.get());
    EXPECT_FALSE(t.window->hitTestPoint(170, 30));
    std::vector<double> seen;
    t.cells[1]->addEventListener(MouseEvent::mouseDown,
                                 [&](Event& e) { seen.push_back(e.as<MouseEvent>()->localX); });
    t.stage->pointerDown(60, 30);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(seen[0], 60);  // content x 160 is 60 into cell 1
    EXPECT_EQ(t.stage->pointer(), (Point{60, 30}));
}

TEST(ScrollRect, AWindowBetweenPixelsClipsOnWholePixels) {
    Clipped t;
    // With an edge left at 50.4, column 50 would be partly covered and mix green with black, so
    // exact colours on both sides of an edge show the snapping.
    t.window->setX(50.4);
    t.window->setY(20.4);
    t.window->setScrollRect(Rectangle{150, 0, 100, 40});
    // Edges at 50 and 150, 20 and 60: no pixel half covered.
    EXPECT_EQ(t.rgbAt(50, 30), 0x00FF00u);
    EXPECT_EQ(t.rgbAt(149, 30), 0x0000FFu);
    EXPECT_EQ(t.rgbAt(150, 30), 0x000000u);
    EXPECT_EQ(t.rgbAt(60, 20), 0x00FF00u);
    EXPECT_EQ(t.rgbAt(60, 59), 0x00FF00u);
    EXPECT_EQ(t.rgbAt(60, 60), 0x000000u);
}

TEST(ScrollRect, NoRectangleLeavesTheObjectAsBefore) {
    Clipped t;
    t.window->setScrollRect(Rectangle{150, 0, 100, 40});
    t.window->setScrollRect(std::nullopt);
    // Without the offset, stage x 60 is content 10, in the red cell, and the bounds grow back to
    // the whole 300 wide strip.
    EXPECT_EQ(t.rgbAt(60, 30), 0xFF0000u);
    EXPECT_EQ(t.window->getBounds(t.stage.get()), (Rectangle{50, 20, 300, 40}));
}

}  // namespace
}  // namespace lobwick::platform
