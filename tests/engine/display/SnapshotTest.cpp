/*
 * Checks that convertDisplayObjectToBitmap gives pictures of the right size, offset and content,
 * and covers two neighbours: the cached flat tints of getColourTransform and drawing through a
 * matrix with drawWithQuality. Most tests draw plain rectangles and read back single pixels,
 * chosen well inside a coloured area so that edge smoothing cannot affect them. An offset is where
 * the picture's top-left corner lies relative to the registration point, so offset plus pixel
 * position gives the place in the scaled art.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayTestSupport.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/display/drawWithQuality.h"
#include "engine/display/getColourTransform.h"
#include "platform/display/Sprite.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::rect;

namespace {

struct SnapshotCase {
    const char* name;
    Rectangle content;  // empty: no content at all
    double scaleX, scaleY;
    int width, height;
    double offsetX, offsetY;
};

TEST(Snapshot, SizeAndOffsetsFollowTheScaledBounds) {
    // Each expected size is the whole part of the scaled length plus one: 100.3 * 2 = 200.6 gives
    // 201, 50 * 2 = 100 gives 101, and 0.2 gives 1. With a negative scale the offset comes from
    // the opposite edge: y from -40 to 10 at scale -1 becomes -10 to 40, so the offset is -10.
    const SnapshotCase cases[] = {
        {"no content", {}, 1, 1, 1, 1, 0, 0},
        {"fractional bounds at scale 2", {-50.15, -25, 100.3, 50}, 2, 2, 201, 101, -100.3, -50},
        {"below a pixel", {3, 4, 0.2, 0.3}, 1, 1, 1, 1, 3, 4},
        // Mirrored: as wide as the plain snapshot, its top-left at the far edge's mirror image.
        {"negative horizontal scale", {-50.15, -25, 100.3, 50}, -2, 2, 201, 101, -100.3, -50},
        {"negative vertical scale", {-10, -40, 20, 50}, 1, -1, 21, 51, -10, -10},
        {"uneven scales", {0, 0, 10, 10}, 0.5, 3, 6, 31, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = std::make_shared<Sprite>();
        // An empty rectangle leaves the sprite without children, which is a different case from a
        // child of no size.
        if (!c.content.isEmpty())
            source->addChild(rect(c.content.x, c.content.y, c.content.width, c.content.height, 0x336699));
        const BitmapFrame f = convertDisplayObjectToBitmap(*source, c.scaleX, c.scaleY);
        ASSERT_TRUE(f.bitmapData);
        EXPECT_EQ(f.bitmapData->width(), c.width);
        EXPECT_EQ(f.bitmapData->height(), c.height);
        EXPECT_NEAR(f.offsetX, c.offsetX, 1e-9);
        EXPECT_NEAR(f.offsetY, c.offsetY, 1e-9);
        EXPECT_EQ(f.time, 0);
    }
}

TEST(Snapshot, EmptySourceGivesOneTransparentPixel) {
    auto empty = std::make_shared<Sprite>();
    const BitmapFrame f = convertDisplayObjectToBitmap(*empty);
    // The picture is 1 by 1, so this is its only pixel.
    EXPECT_EQ(f.bitmapData->getPixel32(0, 0), 0u);
}

// Red left of the registration point, blue right of it.
std::shared_ptr<Sprite> twoTone() {
    auto s = std::make_shared<Sprite>();
    s->addChild(rect(-20, 0, 20, 10, 0xFF0000));
    s->addChild(rect(0, 0, 30, 10, 0x0000FF));
    return s;
}

TEST(Snapshot, PictureLandsWhereTheArtStood) {
    auto s = twoTone();
    const BitmapFrame plain = convertDisplayObjectToBitmap(*s, 1, 1);
    EXPECT_EQ(plain.offsetX, -20);
    // Pixel 5 stands at -20 + 5 = -15, in the red part; pixel 45 stands at 25, in the blue part.
    EXPECT_EQ(plain.bitmapData->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(plain.bitmapData->getPixel32(45, 5), 0xFF0000FFu);

    // Mirrored: blue now stands left of the registration point, 30 px wide, red right of it.
    const BitmapFrame mirrored = convertDisplayObjectToBitmap(*s, -1, 1);
    EXPECT_EQ(mirrored.offsetX, -30);
    EXPECT_EQ(mirrored.bitmapData->width(), 51);
    // Pixel 5 stands at -30 + 5 = -25, which is 25 in the unmirrored art and so blue; pixel 45
    // stands at 15, which is -15 there and so red.
    EXPECT_EQ(mirrored.bitmapData->getPixel32(5, 5), 0xFF0000FFu);
    EXPECT_EQ(mirrored.bitmapData->getPixel32(45, 5), 0xFFFF0000u);
}

TEST(Snapshot, SourceOwnTransformIsLeftOutButChildrenTransformsApply) {
    auto s = twoTone();
    const BitmapFrame before = convertDisplayObjectToBitmap(*s, 1, 1);
    // All of these sit on the source itself. None may change the picture or its offset; the same
    // kind of change on a child, further down, does count.
    s->setX(300);
    s->setScale(4);
    s->setRotation(30);
    s->setColorTransform(getColourTransform(0x00FF00));
    const BitmapFrame after = convertDisplayObjectToBitmap(*s, 1, 1);
    EXPECT_EQ(after.bitmapData->compare(*before.bitmapData), BitmapData::CompareResult::Equal);
    EXPECT_EQ(after.offsetX, before.offsetX);

    s->getChildAt(1)->setX(10);
    const BitmapFrame moved = convertDisplayObjectToBitmap(*s, 1, 1);
    // Blue now reaches from 10 to 40, so the content spans -20 to 40: 60 units, 61 pixels.
    EXPECT_EQ(moved.bitmapData->width(), 61);
}

TEST(ColourTransform, FlatTintIsSharedAndPaintsOneColourKeepingAlpha) {
    const ColorTransform& red = getColourTransform(0xFF0000);
    // Addresses are compared, not values: asking again for a colour has to return the same object,
    // and a colour one step away a different one.
    EXPECT_EQ(&red, &getColourTransform(0xFF0000));
    EXPECT_NE(&red, &getColourTransform(0xFF0001));
    const ColorTransform& c = getColourTransform(0x123456);
    EXPECT_EQ(c.redMultiplier, 0);
    EXPECT_EQ(c.greenMultiplier, 0);
    EXPECT_EQ(c.blueMultiplier, 0);
    EXPECT_EQ(c.alphaMultiplier, 1);
    EXPECT_EQ(c.redOffset, 0x12);
    EXPECT_EQ(c.greenOffset, 0x34);
    EXPECT_EQ(c.blueOffset, 0x56);
    EXPECT_EQ(c.alphaOffset, 0);

    auto art = std::make_shared<Sprite>();
    auto part = rect(0, 0, 4, 4, 0xFFFFFF, 0.5);
    art->addChild(part);
    part->setColorTransform(getColourTransform(0x00FF00));
    const BitmapFrame f = convertDisplayObjectToBitmap(*art);
    const std::uint32_t px = f.bitmapData->getPixel32(2, 2);
    // Half of 255 is 127.5, so 128 give or take one. The tint multiplies alpha by 1 and adds 0,
    // while the white is multiplied away and replaced by the green offset.
    EXPECT_NEAR(static_cast<int>(px >> 24), 128, 1);
    EXPECT_EQ(px & 0xFFFFFF, 0x00FF00u);
}

TEST(DrawWithQuality, DrawsThroughTheMatrixIgnoringTheSourceTint) {
    auto art = rect(0, 0, 10, 10, 0x0000FF);
    art->setColorTransform(getColourTransform(0xFF0000));
    BitmapData target(40, 40);
    drawWithQuality(target, *art, Matrix::translation(20, 20), Quality::Best);
    // The matrix moves the square to 20..30 on both axes, so (25, 25) is inside it and (5, 5)
    // still has the clear background. Blue shows that the red tint on the art itself was not
    // applied.
    EXPECT_EQ(target.getPixel32(25, 25), 0xFF0000FFu);
    EXPECT_EQ(target.getPixel32(5, 5), 0u);

    BitmapData small(2, 2, 0xFF00FF00);
    // A bitmap can be the source as well: 2 pixels scaled by 5 cover 0 to 10, which takes in (4,
    // 4).
    drawWithQuality(target, small, Matrix::scaling(5, 5), Quality::Best);
    EXPECT_EQ(target.getPixel32(4, 4), 0xFF00FF00u);
}

TEST(Snapshot, FreeingTheFrameFreesItsPicture) {
    LiveCount live;
    {
        // The inner block ends the life of the frame, and with it the last hold on the picture,
        // before the second count.
        auto s = twoTone();
        BitmapFrame f = convertDisplayObjectToBitmap(*s, 2, 2);
        EXPECT_EQ(live.leaked(), 1);
    }
    EXPECT_EQ(live.leaked(), 0);
}

}  // namespace
