/*
 * Checks bitmap snapshots of display objects: where they stand, when they are drawn and whether
 * they match a picture made in one go. A snapshot carries the offset from the source's
 * registration point to its top-left corner, and a sprite keeps its x and y at that point by
 * adding the offset to the underlying DisplayObject position. Deferred, banded and stepped drawing
 * are held against an eager sprite or the result of convertDisplayObjectToBitmap. Sizes follow the
 * screen scale, so ScopedScreen comes first wherever a snapshot is taken. LiveCount confirms that
 * dispose and redraws free the old pictures.
 */
#include <gtest/gtest.h>

#include <future>

#include "DisplayTestSupport.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/CenteredBitmap.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::rect;
using lobwick::tests::display::ScopedScreen;

namespace {

TEST(BitmapSprite, PositionIsTheRegistrationPointAtTheUiScale) {
    ScopedScreen screen(2, 1386, 768);
    auto sprite = std::make_shared<BitmapSprite>(rect(-10, -5, 20, 10, 0xFF0000));
    ASSERT_TRUE(sprite->image());
    // The left edge lies at -10 in the source, so at scale 2 the offset is -20. The width is 20 *
    // 2 plus one extra pixel, 41.
    EXPECT_EQ(sprite->image()->offsetX, -20);
    EXPECT_EQ(sprite->bitmapData()->width(), 41);
    // A new sprite has its registration point at the parent's origin.
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(sprite->DisplayObject::x(), -20);

    sprite->setX(10);
    sprite->setY(20);
    // The underlying position is the registration point plus the scaled offset: 10 - 20 = -10
    // across and 20 - 10 = 10 down.
    EXPECT_EQ(sprite->DisplayObject::x(), -10);
    EXPECT_EQ(sprite->DisplayObject::y(), 10);
    EXPECT_FALSE(sprite->smoothing());
    EXPECT_EQ(sprite->pixelSnapping(), PixelSnapping::Auto);
}

TEST(BitmapSprite, TakenAgainFromABiggerSourceKeepsItsRegistrationPoint) {
    ScopedScreen screen(1, 1386, 768);
    LiveCount live;
    {
        auto sprite = std::make_shared<BitmapSprite>(rect(-10, -10, 20, 20, 0xFF0000));
        sprite->setX(10);
        sprite->setY(20);
        // Frees the first picture before init takes the next, so one picture is live afterwards.
        // The registration point set above outlives both calls.
        sprite->dispose();
        sprite->init(rect(-50, -30, 100, 60, 0x00FF00));
        EXPECT_EQ(sprite->x(), 10);
        EXPECT_EQ(sprite->y(), 20);
        // The new offsets are -50 and -30, so the corner moves to 10 - 50 = -40 and 20 - 30 = -10
        // while x and y still read 10 and 20.
        EXPECT_EQ(sprite->DisplayObject::x(), -40);
        EXPECT_EQ(sprite->DisplayObject::y(), -10);
        EXPECT_EQ(live.leaked(), 1);
        sprite->dispose();
        EXPECT_EQ(live.leaked(), 0);
    }
}

TEST(BitmapSprite, WithoutAnImageShowsNothingAndPositionsPlainly) {
    // With no image there is no offset to add, so both views of the position agree.
    auto sprite = std::make_shared<BitmapSprite>();
    EXPECT_FALSE(sprite->image());
    sprite->setX(7);
    EXPECT_EQ(sprite->x(), 7);
    EXPECT_EQ(sprite->DisplayObject::x(), 7);
    sprite->dispose();
}

TEST(UpdateableBitmapSprite, UpdateRedrawsTheChangedSourceInPlace) {
    ScopedScreen screen(1, 1386, 768);
    LiveCount live;
    auto source = std::make_shared<Sprite>();
    source->addChild(rect(-10, -10, 20, 20, 0xFF0000));
    auto extra = rect(10, -10, 30, 20, 0x0000FF);
    extra->setVisible(false);
    source->addChild(extra);
    {
        // The sprite keeps the source and the scale, which is what lets update take the picture
        // again without being handed anything.
        auto sprite = std::make_shared<UpdateableBitmapSprite>(source, 0.5);
        EXPECT_EQ(sprite->source, source);
        EXPECT_EQ(sprite->scale, 0.5);
        sprite->setX(100);
        // A copy of the pointer, not a reference, so that the old picture can still be asked
        // whether it was disposed after update has replaced it.
        const auto first = sprite->bitmapData();
        // Column width - 2 steps over the extra last pixel and lands on the right edge of the art.
        // Once the hidden blue part is shown, that spot must be opaque blue.
        const std::uint32_t before = first->getPixel32(first->width() - 2, 5);

        extra->setVisible(true);
        sprite->update();
        EXPECT_TRUE(first->disposed());
        EXPECT_EQ(sprite->x(), 100);
        EXPECT_EQ(sprite->bitmapData()->getPixel32(sprite->bitmapData()->width() - 2, 5), 0xFF0000FFu);
        EXPECT_NE(before, 0xFF0000FFu);
        // The redraw swaps one picture for another, so the count stays at 1.
        EXPECT_EQ(live.leaked(), 1);
        sprite->dispose();
    }
    EXPECT_EQ(live.leaked(), 0);
}

TEST(UpdateableBitmapSprite, ARedrawIsMeasuredAtOnceAndDrawnOnlyWhenLookedAt) {
    ScopedScreen screen(2, 1386, 768);
    auto source = std::make_shared<Sprite>();
    source->addChild(rect(-10, -10, 20, 20, 0xFF0000));
    auto sprite = std::make_shared<UpdateableBitmapSprite>(source);
    sprite->setX(30);
    source->addChild(rect(10, -10, 30, 20, 0x00FF00));
    sprite->update();
    sprite->update();  // taken again before anyone looked: only the last is ever drawn
    // Fetching the picture does not draw it, and neither does asking for its size. The source now
    // spans -10 to 40, so at scale 2 the picture is 50 * 2 + 1 = 101 wide, and the columns read
    // below are 2, 50 and 99: one in the red part and two in the green.
    const auto& picture = sprite->bitmapData();
    ASSERT_TRUE(picture->owesDrawing());
    // Size and registration are right before the drawing.
    const BitmapSprite eager(source);
    EXPECT_EQ(picture->width(), eager.bitmapData()->width());
    EXPECT_EQ(picture->height(), eager.bitmapData()->height());
    EXPECT_EQ(sprite->x(), 30);
    // The left edge is still -10, giving an offset of -20, so the sprite stands at 30 - 20 = 10.
    EXPECT_EQ(sprite->DisplayObject::x(), 30 + eager.image()->offsetX);
    // The first look draws it, as an eager snapshot would be.
    for (int x : {2, picture->width() / 2, picture->width() - 2})
        EXPECT_EQ(picture->getPixel32(x, 10), eager.bitmapData()->getPixel32(x, 10)) << x;
    EXPECT_FALSE(picture->owesDrawing());
    sprite->dispose();
}

// A rarely shown picture (the forfeit dialog) costs nothing to draw until it is shown, even as a
// button's states, and is then the eager snapshot.
TEST(BitmapSprite, DrawnWhenUsedIsMeasuredNowAndDrawnAsTheSnapshotWhenFirstUsed) {
    ScopedScreen screen(2, 1386, 768);
    auto source = std::make_shared<Sprite>();
    source->addChild(rect(-10, -6, 25, 12, 0x3366CC));
    source->addChild(rect(5, -2, 10, 30, 0xFFAA00));
    auto sprite = BitmapSprite::drawnWhenUsed(source);
    // The button takes the sprite as it is for its states. Neither this nor moving the sprite may
    // draw the picture, which the check on owesDrawing confirms.
    auto button = std::make_shared<BitmapButton>(sprite);
    EXPECT_EQ(button->upState(), sprite);
    EXPECT_EQ(button->hitTestState(), sprite);
    sprite->setX(40);
    const auto& picture = sprite->bitmapData();
    ASSERT_TRUE(picture->owesDrawing());
    const BitmapSprite eager(source);
    EXPECT_EQ(picture->width(), eager.bitmapData()->width());
    EXPECT_EQ(picture->height(), eager.bitmapData()->height());
    // Together the two parts reach from -10 across and -6 down, so at scale 2 the offsets are -20
    // and -12, known before a pixel is drawn.
    EXPECT_EQ(sprite->image()->offsetX, eager.image()->offsetX);
    EXPECT_EQ(sprite->image()->offsetY, eager.image()->offsetY);
    EXPECT_EQ(sprite->x(), 40);
    // Comparing reads the pixels, so this is the first use that makes the picture draw itself.
    EXPECT_EQ(picture->compare(*eager.bitmapData()), BitmapData::CompareResult::Equal);
    EXPECT_FALSE(picture->owesDrawing());
    sprite->dispose();
}

TEST(BandedBitmap, DrawnBandByBandItIsTheOnePieceSnapshot) {
    ScopedScreen screen(1.5, 1386, 768);
    auto source = std::make_shared<Sprite>();
    source->addChild(rect(-40, -30, 80, 61, 0x336699));
    // Antialiased edges cross every band boundary.
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFFCC00, 0.8);
    disc->graphics().drawCircle(5, 3, 27.3);
    disc->graphics().endFill();
    source->addChild(disc);
    const double s = lobwick::engine::ScreenSize::scale;
    // The one-piece picture that the result for each band count has to equal.
    const BitmapFrame whole = convertDisplayObjectToBitmap(*source, s, s);
    // The source is 61 high, about 92 rows at scale 1.5, so 200 asks for more bands than there are
    // rows. The number of steps still has to be 200.
    for (int bands : {1, 3, 7, 200}) {
        BandedBitmap banded(source, s, s, bands);
        // Starts at 1 because the step that finishes the picture returns true and ends the loop
        // without being counted.
        int steps = 1;
        while (!banded.step())
            ++steps;
        EXPECT_EQ(steps, bands);
        const BitmapFrame frame = banded.finish();
        EXPECT_EQ(frame.offsetX, whole.offsetX);
        EXPECT_EQ(frame.offsetY, whole.offsetY);
        EXPECT_EQ(frame.bitmapData->compare(*whole.bitmapData), BitmapData::CompareResult::Equal)
            << bands << " bands";
    }
    // Adopted, it stands where a sprite baked from the source would.
    auto adopted = std::make_shared<BitmapSprite>();
    adopted->setX(12);
    // Adopting keeps the x set beforehand and shifts the underlying position by the new offset:
    // -40 * 1.5 = -60, so it stands at 12 - 60 = -48.
    adopted->adopt(BandedBitmap(source, s, s, 2).finish());
    const BitmapSprite eager(source);
    EXPECT_EQ(adopted->x(), 12);
    EXPECT_EQ(adopted->DisplayObject::x(), 12 + eager.image()->offsetX);
}

// Part by part over one picture: a gradient backdrop (which a band of rows draws differently),
// groups opened into their children, a faded group and a hidden child kept as they are.
TEST(SteppedBitmap, DrawnPartByPartItIsTheOnePieceSnapshot) {
    ScopedScreen screen(1.5, 1386, 768);
    auto source = std::make_shared<Sprite>();
    auto backdrop = std::make_shared<Shape>();
    backdrop->graphics().beginGradientFill(
        Gradient::radial(0, 0, 90, 10, 0, {{0, 0x204080, 1}, {0.6, 0x80C0FF, 0.9}, {1, 0x102030, 1}}));
    backdrop->graphics().drawRect(-60, -45, 121, 91);
    backdrop->graphics().endFill();
    source->addChild(backdrop);
    auto group = std::make_shared<Sprite>();
    // A fractional shift and an uneven scale, so that opening the group goes wrong unless its
    // transform is carried over to the children exactly.
    group->setX(3.25);
    group->setScaleX(1.3);
    auto inner = std::make_shared<Sprite>();
    inner->setY(-2.5);
    // Neighbours are 9 apart across and 3 down but 14 by 12 in size, so they overlap and drawing
    // them out of order would show.
    for (int i = 0; i < 6; ++i)
        inner->addChild(rect(-30 + 9 * i, -10 + 3 * i, 14, 12, (0x113355 * (i + 1)) & 0xFFFFFF));
    group->addChild(inner);
    auto hidden = rect(-5, -5, 20, 20, 0xFF0000);
    hidden->setVisible(false);
    group->addChild(hidden);
    source->addChild(group);
    // The two children overlap from x -5 to 10 and y 10 to 30. Fading them one at a time would let
    // the green shine through the blue there, so this group has to be drawn as a whole.
    auto faded = std::make_shared<Sprite>();
    faded->setAlpha(0.55);
    faded->addChild(rect(-20, 0, 30, 30, 0x00FF00));
    faded->addChild(rect(-5, 10, 30, 30, 0x0000FF));
    source->addChild(faded);
    // Half-transparent and on top of the rest, so its pixels depend on the parts below having been
    // drawn first.
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFFCC00, 0.8);
    disc->graphics().drawCircle(5, 3, 27.3);
    disc->graphics().endFill();
    source->addChild(disc);

    const double s = lobwick::engine::ScreenSize::scale;
    const BitmapFrame whole = convertDisplayObjectToBitmap(*source, s, s);
    // The source opens into nine parts: backdrop, six rectangles, the faded group and the disc.
    // Asking for 100 steps goes well past that, and the count must still come out as asked.
    for (int steps : {1, 2, 3, 5, 100}) {
        // Every pass works on the same source, so a part left hidden by one pass would be missing
        // from the next.
        SteppedBitmap stepped(source, s, s, steps);
        int taken = 1;
        while (!stepped.step())
            ++taken;
        EXPECT_EQ(taken, steps);
        const BitmapFrame frame = stepped.finish();
        EXPECT_EQ(frame.offsetX, whole.offsetX);
        EXPECT_EQ(frame.offsetY, whole.offsetY);
        EXPECT_EQ(frame.bitmapData->compare(*whole.bitmapData), BitmapData::CompareResult::Equal)
            << steps << " steps";
        // Every part is shown again, and what was hidden stays hidden.
        EXPECT_TRUE(backdrop->visible() && group->visible() && inner->visible() && faded->visible());
        for (const auto& child : inner->displayChildren())
            EXPECT_TRUE(child->visible());
        EXPECT_FALSE(hidden->visible());
    }
}

// The first part drawn on another thread, from a tree of that thread's own, and taken by the steps
// in place of drawing it: the picture ends as the one-piece snapshot, also for a first part inside
// groups drawn through copies of them. A picture of another size or place, or one offered after a
// step, is refused, and the steps then draw every part themselves.
TEST(SteppedBitmap, AFirstPartDrawnOnAWorkerEndsAsTheOnePieceSnapshot) {
    ScopedScreen screen(1.5, 1386, 768);
    // Builds a new shape on every call, so the worker's tree shares no object with the source
    // being stepped.
    auto backdrop = [] {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginGradientFill(
            Gradient::radial(0, 0, 90, 10, 0, {{0, 0x204080, 1}, {0.6, 0x80C0FF, 0.9}, {1, 0x102030, 1}}));
        shape->graphics().drawRect(-60, -45, 121, 91);
        shape->graphics().endFill();
        return shape;
    };
    auto sourceWith = [](DisplayObjectPtr first) {
        auto source = std::make_shared<Sprite>();
        source->addChild(std::move(first));
        // The backdrop spans -60 to 61 by -45 to 46 and these rectangles stay inside it, so a
        // picture of the backdrop alone has the size and offset of the whole. The mask keeps the
        // colour to 24 bits, which the product exceeds from i = 3 on.
        for (int i = 0; i < 5; ++i)
            source->addChild(rect(-50 + 17 * i, -30 + 11 * i, 24, 18, (0x336699 * (i + 2)) & 0xFFFFFF));
        return source;
    };
    const double s = lobwick::engine::ScreenSize::scale;
    // The async policy forces a separate thread, where the default could run the work inside get.
    // Waiting at once keeps the test in order. The part is put into a plain Sprite, so that its
    // own position counts towards the offset.
    auto onWorker = [s](DisplayObjectPtr first) {
        return std::async(std::launch::async,
                          [s, first] {
                              auto own = std::make_shared<Sprite>();
                              own->addChild(first);
                              return convertDisplayObjectToBitmap(*own, s, s);
                          })
            .get();
    };
    auto source = sourceWith(backdrop());
    const BitmapFrame whole = convertDisplayObjectToBitmap(*source, s, s);

    SteppedBitmap stepped(source, s, s, 3);
    ASSERT_TRUE(stepped.takeFirstPart(onWorker(backdrop())));
    EXPECT_FALSE(stepped.takeFirstPart(onWorker(backdrop()))) << "taken twice";
    // No step was called, so finish draws whatever remains on top of the picture taken.
    const BitmapFrame frame = stepped.finish();
    EXPECT_EQ(frame.offsetX, whole.offsetX);
    EXPECT_EQ(frame.offsetY, whole.offsetY);
    EXPECT_EQ(frame.bitmapData->compare(*whole.bitmapData), BitmapData::CompareResult::Equal);

    {
        auto inGroups = [&backdrop] {
            auto outer = std::make_shared<Sprite>();
            auto inner = std::make_shared<Sprite>();
            // Moves the backdrop to -51 to 70, which still encloses the rectangles, so the
            // worker's picture fits the whole here too.
            inner->setX(9);
            inner->addChild(backdrop());
            outer->addChild(inner);
            return outer;
        };
        auto src = sourceWith(inGroups());
        const BitmapFrame want = convertDisplayObjectToBitmap(*src, s, s);
        SteppedBitmap grouped(src, s, s, 3);
        ASSERT_TRUE(grouped.takeFirstPart(onWorker(inGroups())));
        EXPECT_EQ(grouped.finish().bitmapData->compare(*want.bitmapData), BitmapData::CompareResult::Equal);
    }

    // Shifted by 7, the picture has the right size but the wrong offset, -67 * 1.5 = -100.5
    // instead of -90 before rounding. The 50 by 30 rectangle is the reverse: the right corner with
    // the wrong size.
    auto moved = backdrop();
    moved->setX(-7);
    const struct {
        const char* what;
        bool stepFirst;
        DisplayObjectPtr first;  // in the source, the backdrop itself when null
        DisplayObjectPtr drawn;  // on the worker
    } refused[] = {
        {"after a step", true, nullptr, backdrop()},
        {"of another place", false, nullptr, moved},
        {"of another size", false, nullptr, rect(-60, -45, 50, 30, 0x102030)},
    };
    for (const auto& c : refused) {
        auto src = c.first ? sourceWith(c.first) : source;
        const BitmapFrame want = convertDisplayObjectToBitmap(*src, s, s);
        SteppedBitmap again(src, s, s, 3);
        // Once a step has been taken, drawing has begun and even a fitting picture comes too late.
        if (c.stepFirst) again.step();
        EXPECT_FALSE(again.takeFirstPart(onWorker(c.drawn))) << c.what;
        // A refusal must leave the stepped picture untouched, so finishing it still gives the full
        // result.
        EXPECT_EQ(again.finish().bitmapData->compare(*want.bitmapData), BitmapData::CompareResult::Equal)
            << c.what;
    }
}

TEST(CenteredBitmap, PositionIsThePictureCentre) {
    auto picture = BitmapData::create(11, 6);
    auto b = std::make_shared<CenteredBitmap>(picture);
    b->setX(100);
    b->setY(50);
    // Half the size is taken off without rounding: 100 - 11 / 2 = 94.5 and 50 - 6 / 2 = 47.
    EXPECT_EQ(b->DisplayObject::x(), 94.5);
    EXPECT_EQ(b->DisplayObject::y(), 47);
    EXPECT_EQ(b->x(), 100);
    EXPECT_EQ(b->y(), 50);
    b->dispose();
    // The bitmap disposes the picture it was given, so a caller must not go on using it.
    EXPECT_TRUE(picture->disposed());
}

TEST(RegPointBitmap, LeftEdgeIsRegistrationPointPlusOffsetWhicheverIsSetLast) {
    auto b = std::make_shared<RegPointBitmap>(BitmapData::create(4, 4), PixelSnapping::Always);
    b->setX(100);
    b->setY(200);
    b->setOffsetX(-12.5);
    b->setOffsetY(-30);
    EXPECT_EQ(b->DisplayObject::x(), 87.5);
    EXPECT_EQ(b->DisplayObject::y(), 170);
    // The offset is stored apart from the registration point, so moving the point applies it
    // afresh: 10 - 12.5 = -2.5, and x still reads 10.
    b->setX(10);
    EXPECT_EQ(b->DisplayObject::x(), -2.5);
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(b->y(), 200);
    EXPECT_EQ(b->offsetX(), -12.5);
    EXPECT_EQ(b->offsetY(), -30);
}

}  // namespace
