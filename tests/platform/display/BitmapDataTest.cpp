#include <gtest/gtest.h>

#include <unistd.h>
#include "support/TempDir.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace lobwick::platform {
namespace {

using CR = BitmapData::CompareResult;

TEST(BitmapData, CreatedTransparentAndPixelsRoundTrip) {
    const std::size_t before = BitmapData::liveCount();
    {
        BitmapData bd(4, 3);
        EXPECT_EQ(BitmapData::liveCount(), before + 1);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(bd.getPixel32(x, y), 0u);
        bd.setPixel32(1, 1, 0xFF123456);
        bd.setPixel32(2, 1, 0x80FF0000);
        EXPECT_EQ(bd.getPixel32(1, 1), 0xFF123456u);
        EXPECT_EQ(bd.getPixel32(2, 1), 0x80FF0000u);
        EXPECT_EQ(bd.getPixel32(-1, 0), 0u);
        EXPECT_EQ(bd.getPixel32(4, 0), 0u);
        bd.dispose();
        EXPECT_EQ(BitmapData::liveCount(), before);
        bd.dispose();
        EXPECT_EQ(BitmapData::liveCount(), before);
    }
    EXPECT_EQ(BitmapData::liveCount(), before);
    BitmapData tiny(0, -3);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
}

TEST(BitmapData, CompareIsExactInSizeColourAndAlpha) {
    struct Case {
        const char* name;
        int w, h;
        int px, py;
        std::uint32_t value;
        CR expected;
    };
    const std::vector<Case> cases = {
        {"same", 8, 8, -1, -1, 0, CR::Equal},
        {"wider", 9, 8, -1, -1, 0, CR::DifferentWidth},
        {"taller", 8, 9, -1, -1, 0, CR::DifferentHeight},
        {"one blue step", 8, 8, 7, 7, 0xFF102031, CR::DifferentPixels},
        {"one alpha step", 8, 8, 0, 0, 0xFE102030, CR::DifferentPixels},
    };
    BitmapData base(8, 8, 0xFF102030);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapData other(c.w, c.h, 0xFF102030);
        if (c.px >= 0) other.setPixel32(c.px, c.py, c.value);
        EXPECT_EQ(base.compare(other), c.expected);
    }
    EXPECT_EQ(base.compare(*base.clone()), CR::Equal);
}

TEST(BitmapData, PngWriteAndReadBack) {
    BitmapData bd(5, 4);
    bd.fillRect({0, 0, 5, 2}, 0xFFFF8000);
    bd.setPixel32(4, 3, 0xFF0000FF);
    bd.setPixel32(0, 3, 0x80FFFFFF);
    const lobwick::test::TempDir dir("png");
    const std::string path = (dir / "roundtrip.png").string();
    ASSERT_TRUE(bd.encodePng(path));
    auto back = BitmapData::decodePng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(bd.compare(*back), CR::Equal);

    const auto bytes = bd.encodePng();
    auto fromBytes = BitmapData::decodePng(bytes.data(), bytes.size());
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(bd.compare(*fromBytes), CR::Equal);

    LogCapture log;
    const unsigned char junk[] = {1, 2, 3, 4};
    EXPECT_EQ(BitmapData::decodePng(junk, sizeof junk), nullptr);
    EXPECT_EQ(BitmapData::decodePng("/nonexistent/lobwick.png"), nullptr);
    EXPECT_TRUE(log.contains("PNG", LogLevel::Error));
}

TEST(BitmapData, CopyFillAndScroll) {
    BitmapData src(4, 4);
    src.fillRect({1, 1, 2, 2}, 0xFF00FF00);
    BitmapData dst(4, 4, 0xFFFFFFFF);
    dst.copyPixels(src, {0, 0, 2, 2}, {2, 2});
    EXPECT_EQ(dst.getPixel32(2, 2), 0u);  // replaced, not blended
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFF00FF00u);
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFFFFFFFFu);

    BitmapData s(4, 1);
    s.setPixel32(0, 0, 0xFF0000FF);
    s.scroll(2, 0);
    EXPECT_EQ(s.getPixel32(2, 0), 0xFF0000FFu);
    EXPECT_EQ(s.getPixel32(0, 0), 0xFF0000FFu);  // uncovered pixels keep their values
    s.scroll(-3, 0);
    EXPECT_EQ(s.getPixel32(0, 0), 0u);
}

// Scrolling moves a picture over itself: every direction must read each row before overwriting it.
TEST(BitmapData, ScrollInEveryDirectionMovesEveryPixelOnce) {
    const int w = 7, h = 5;
    auto pixel = [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x + 1); };
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{
             {2, 1}, {-2, 1}, {2, -1}, {-2, -1}, {0, 3}, {0, -3}, {3, 0}, {-3, 0}, {6, 4}, {-7, 0}}) {
        BitmapData s(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s.setPixel32(x, y, pixel(x, y));
        s.scroll(dx, dy);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int fx = x - dx, fy = y - dy;
                const bool moved = fx >= 0 && fy >= 0 && fx < w && fy < h;
                ASSERT_EQ(s.getPixel32(x, y), moved ? pixel(fx, fy) : pixel(x, y))
                    << dx << "," << dy << " at " << x << "," << y;
            }
    }
}

TEST(BitmapData, DeferredDrawingRunsOnceBeforeThePixelsAreNextUsed) {
    BitmapData bd(4, 4);
    int runs = 0;
    auto owe = [&] {
        bd.setDeferredDrawing([&] {
            ++runs;
            bd.setPixel32(1, 1, 0xFF112233);  // drawing on itself does not run it again
        });
    };
    owe();
    EXPECT_TRUE(bd.owesDrawing());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(bd.getPixel32(1, 1), 0xFF112233u);
    EXPECT_EQ(bd.getPixel32(1, 1), 0xFF112233u);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(bd.owesDrawing());

    // Every way in reaches the owed pixels: a copy, a compare, direct access, a write.
    BitmapData expected(4, 4);
    expected.setPixel32(1, 1, 0xFF112233);
    bd.fillRect(bd.rect(), 0);
    owe();
    BitmapData copy(4, 4);
    copy.copyPixels(bd, bd.rect(), {0, 0});
    EXPECT_EQ(copy.compare(expected), BitmapData::CompareResult::Equal);
    bd.fillRect(bd.rect(), 0);
    owe();
    EXPECT_EQ(bd.compare(expected), BitmapData::CompareResult::Equal);
    bd.fillRect(bd.rect(), 0);
    owe();
    ASSERT_NE(bd.surface(), nullptr);
    EXPECT_FALSE(bd.owesDrawing());
    owe();
    bd.setPixel32(2, 2, 0xFF445566);  // written after what was owed, not under it
    EXPECT_EQ(bd.getPixel32(2, 2), 0xFF445566u);
    EXPECT_EQ(runs, 5);

    // Cancelled, or the picture freed: it never runs.
    owe();
    bd.setDeferredDrawing(nullptr);
    bd.fillRect(bd.rect(), 0);
    EXPECT_EQ(bd.getPixel32(1, 1), 0u);
    owe();
    bd.dispose();
    EXPECT_EQ(bd.getPixel32(1, 1), 0u);
    EXPECT_EQ(runs, 5);
}

TEST(BitmapData, PackedPicturesComeBackByteForByte) {
    // Noise does not deflate, flat colour deflates to almost nothing; odd sizes end rows mid-chunk.
    struct Case {
        const char* name;
        int width, height;
        bool noise;
    };
    // Heights that split into fewer bands than usual, or an uneven last band.
    const Case cases[] = {{"noise", 301, 97, true},   {"flat", 640, 360, false}, {"one pixel", 1, 1, true},
                          {"tall", 3, 2000, true},    {"two rows", 9, 2, true},  {"six rows", 9, 6, true},
                          {"seven rows", 9, 7, false}};
    // Bands inflated side by side, also from a job of the very pool that helps (as a court's worker does).
    WorkerPool pool(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto original = BitmapData::create(c.width, c.height, 0xFF3366CC);
        if (c.noise) {
            std::mt19937 noise(static_cast<unsigned>(c.width * 7 + c.height));
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    original->setPixel32(x, y, static_cast<std::uint32_t>(noise()));
        }
        auto picture = original->clone();
        ASSERT_EQ(picture->compare(*original), CR::Equal);
        const std::size_t live = BitmapData::liveCount();
        ASSERT_TRUE(picture->pack());
        EXPECT_TRUE(picture->packed());
        EXPECT_TRUE(picture->disposed());
        EXPECT_EQ(BitmapData::liveCount(), live - 1);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        EXPECT_EQ(picture->getPixel32(0, 0), 0u);
        // A copy leaves the picture packed.
        auto copy = picture->unpacked();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->compare(*original), CR::Equal);
        EXPECT_TRUE(picture->packed());
        auto helped = picture->unpacked(&pool);
        ASSERT_TRUE(helped);
        EXPECT_EQ(helped->compare(*original), CR::Equal);
        auto fromJob = pool.submit([&] { return picture->unpacked(&pool); }).get();
        ASSERT_TRUE(fromJob);
        EXPECT_EQ(fromJob->compare(*original), CR::Equal);
        helped.reset();
        fromJob.reset();
        ASSERT_TRUE(picture->unpack(&pool));
        EXPECT_FALSE(picture->packed());
        EXPECT_EQ(picture->compare(*original), CR::Equal);
        EXPECT_EQ(BitmapData::liveCount(), live + 1);  // the copy
        // Made packed straight from its rows, it comes back the same.
        int y = 0;
        auto streamed = BitmapData::packedFrom(c.width, c.height, [&](unsigned char* row) {
            std::memcpy(
                row, std::as_const(*original).data() + static_cast<std::ptrdiff_t>(y++) * original->stride(),
                static_cast<std::size_t>(c.width) * 4);
            return true;
        });
        ASSERT_TRUE(streamed);
        ASSERT_TRUE(streamed->unpack(&pool));
        EXPECT_EQ(streamed->compare(*original), CR::Equal);
        streamed.reset();
        // Packed again and disposed, nothing is left to unpack.
        ASSERT_TRUE(picture->pack());
        picture->dispose();
        EXPECT_FALSE(picture->packed());
        EXPECT_FALSE(picture->unpack());
        EXPECT_FALSE(picture->unpacked());
    }
}

// An unpacked picture keeps its deflated rows for a quick pack again; any change of its pixels, by
// whatever writer, must make the next pack deflate what it holds now.
TEST(BitmapData, PackingAgainKeepsEveryChangeMadeSinceTheUnpack) {
    struct Case {
        const char* name;
        std::function<void(BitmapData&)> change;
        std::uint32_t expected;  // at (2, 1)
        std::uint32_t corner;    // at (6, 4)
    };
    const std::vector<Case> cases = {
        {"unchanged", [](BitmapData&) {}, 0xFF3366CC, 0xFF3366CC},
        {"setPixel32", [](BitmapData& p) { p.setPixel32(2, 1, 0xFF00FF00); }, 0xFF00FF00, 0xFF3366CC},
        {"fillRect",
         [](BitmapData& p) {
             p.fillRect({2, 1, 1, 1}, 0xFFFF0000);
         },
         0xFFFF0000, 0xFF3366CC},
        {"written through data()",
         [](BitmapData& p) {
             auto* row = reinterpret_cast<std::uint32_t*>(p.data() + p.stride());
             row[2] = 0xFF0000FF;
             p.markDirty();
         },
         0xFF0000FF, 0xFF3366CC},
        {"drawn on by a deferred drawing",
         [](BitmapData& p) { p.setDeferredDrawing([&p] { p.fillRect(p.rect(), 0xFFFFFFFF); }); }, 0xFFFFFFFF,
         0xFFFFFFFF},
    };
    // Unpacked in place, or from a copy made off the picture (as a worker does while it is on screen).
    for (const bool fromCopy : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromCopy ? ", from a copy" : ""));
            auto picture = BitmapData::create(7, 5, 0xFF3366CC);
            ASSERT_TRUE(picture->pack());
            if (fromCopy) {
                auto copy = picture->unpacked();
                ASSERT_TRUE(copy);
                ASSERT_TRUE(picture->unpackFrom(*copy));
                EXPECT_TRUE(copy->disposed());
                EXPECT_FALSE(copy->packed());
            } else {
                ASSERT_TRUE(picture->unpack());
            }
            c.change(*picture);
            ASSERT_TRUE(picture->pack());
            ASSERT_TRUE(picture->unpack());
            EXPECT_EQ(picture->getPixel32(2, 1), c.expected);
            EXPECT_EQ(picture->getPixel32(6, 4), c.corner);
        }

    // A copy of another size, or a picture that is not packed, changes nothing.
    {
        auto picture = BitmapData::create(7, 5, 0xFF3366CC);
        auto other = BitmapData::create(5, 7, 0xFF00FF00);
        EXPECT_FALSE(picture->unpackFrom(*other));
        ASSERT_TRUE(picture->pack());
        EXPECT_FALSE(picture->unpackFrom(*other));
        EXPECT_TRUE(picture->packed());
        EXPECT_EQ(other->getPixel32(1, 1), 0xFF00FF00u);
    }

    // The kept rows go with the pixels they were made from.
    auto a = BitmapData::create(3, 2, 0xFFFF0000);
    auto b = BitmapData::create(3, 2, 0xFF00FF00);
    ASSERT_TRUE(a->pack());
    ASSERT_TRUE(a->unpack());
    a->swapPixels(*b);
    ASSERT_TRUE(a->pack());
    ASSERT_TRUE(b->pack());
    ASSERT_TRUE(a->unpack());
    ASSERT_TRUE(b->unpack());
    EXPECT_EQ(a->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(b->getPixel32(1, 1), 0xFFFF0000u);
}

TEST(BitmapData, SwapPixelsKeepsEachPicturesIdentity) {
    auto a = BitmapData::create(3, 2, 0xFFFF0000);
    auto b = BitmapData::create(5, 4, 0xFF00FF00);
    ASSERT_TRUE(b->pack());
    a->swapPixels(*b);
    EXPECT_TRUE(a->packed());
    EXPECT_EQ(a->width(), 5);
    EXPECT_EQ(b->width(), 3);
    EXPECT_EQ(b->getPixel32(2, 1), 0xFFFF0000u);
    ASSERT_TRUE(a->unpack());
    EXPECT_EQ(a->getPixel32(4, 3), 0xFF00FF00u);
}

// A picture opaque but for its top-left pixel; the answer for a part is kept until the pixels change.
TEST(BitmapData, OpaqueWithinLooksOnlyAtThePartAsked) {
    struct Case {
        const char* name;
        int x, y, w, h;
        bool opaque;
    };
    const std::vector<Case> cases = {
        {"whole picture", 0, 0, 6, 4, false},
        {"part past the translucent pixel", 1, 0, 5, 4, true},
        {"part below it", 0, 1, 6, 3, true},
        {"part hanging over the top-left edge", -3, -3, 4, 4, false},
        {"part hanging past the far edges", 2, 2, 100, 100, true},
        {"part off the picture", 10, 10, 2, 2, true},
    };
    auto picture = BitmapData::create(6, 4, 0xFF2040A0);
    picture->setPixel32(0, 0, 0x80FFFFFF);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture->opaqueWithin(c.x, c.y, c.w, c.h), c.opaque);
        // Asked again, from the kept answer.
        EXPECT_EQ(picture->opaqueWithin(c.x, c.y, c.w, c.h), c.opaque);
    }
    EXPECT_TRUE(picture->opaqueWithin(1, 1, 5, 3));
    picture->setPixel32(3, 2, 0x00000000);
    EXPECT_FALSE(picture->opaqueWithin(1, 1, 5, 3));
    picture->fillRect({0, 0, 6, 4}, 0xFF000000);
    EXPECT_TRUE(picture->opaqueWithin(1, 1, 5, 3));
    // Pixels taken from another picture bring its opacity, not the part's kept answer.
    auto translucent = BitmapData::create(6, 4, 0x40000000);
    picture->swapPixels(*translucent);
    EXPECT_FALSE(picture->opaqueWithin(1, 1, 5, 3));
    EXPECT_TRUE(translucent->opaqueWithin(1, 1, 5, 3));
}

TEST(BlurFilter, APictureFilteredOntoItselfMatchesOneFilteredIntoAnother) {
    auto source = BitmapData::create(200, 120);
    std::mt19937 noise(5);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            source->setPixel32(x, y, static_cast<std::uint32_t>(noise()));
    const BlurFilter blur(12, 12, 2, BlurFilter::Edges::Clamp);
    auto into = BitmapData::create(200, 120);
    into->applyFilter(*source, source->rect(), {0, 0}, blur);
    auto self = source->clone();
    self->applyFilter(*self, self->rect(), {0, 0}, blur);
    EXPECT_EQ(self->compare(*into), CR::Equal);
    // A part of itself still goes through a copy.
    auto part = source->clone();
    part->applyFilter(*part, {10, 10, 50, 50}, {20, 20}, blur);
    auto expected = source->clone();
    expected->applyFilter(*source, {10, 10, 50, 50}, {20, 20}, blur);
    EXPECT_EQ(part->compare(*expected), CR::Equal);
}

TEST(ColorTransform, FlatTintKeepsAlpha) {
    struct Case {
        std::uint32_t tint;
        std::uint32_t pixel;
        std::uint32_t expected;
    };
    const std::vector<Case> cases = {
        {0xFF0000, 0xFF00FF00, 0xFFFF0000},
        {0x123456, 0x80FFFFFF, 0x80123456},
        {0x00FF00, 0x00000000, 0x0000FF00},
        {0xFFFFFF, 0x40000000, 0x40FFFFFF},
    };
    for (const auto& c : cases) {
        const ColorTransform t = ColorTransform::tint(c.tint);
        EXPECT_EQ(t.redMultiplier, 0);
        EXPECT_EQ(t.alphaMultiplier, 1);
        EXPECT_EQ(t.apply(c.pixel), c.expected);
        BitmapData bd(1, 1, c.pixel);
        bd.colorTransform(bd.rect(), t);
        const std::uint32_t got = bd.getPixel32(0, 0);
        EXPECT_EQ(got >> 24, c.expected >> 24);
        if ((c.expected >> 24) == 0xFF) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(ColorTransform, TintDrawnThroughTheTreeKeepsShapeAlpha) {
    auto clip = std::make_shared<Sprite>();
    auto part = std::make_shared<Shape>();
    part->graphics().beginFill(0x00FF00, 0.5);
    part->graphics().drawRect(0, 0, 4, 4);
    clip->addChild(part);
    part->setColorTransform(ColorTransform::tint(0xFF0000));
    BitmapData bd(6, 6);
    bd.draw(*clip);
    const std::uint32_t p = bd.getPixel32(1, 1);
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(bd.getPixel32(5, 5), 0u);
}

TEST(BlurFilter, KnownPictureSpreadsAsRepeatedBox) {
    // One opaque white pixel in the middle of a 9x1 line; blur 2 (one neighbour each side).
    struct Case {
        int quality;
        std::vector<int> alphas;  // expected alpha of x = 0..8
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0, 255, 0, 0, 0, 0}},
        {1, {0, 0, 0, 85, 85, 85, 0, 0, 0}},
        {2, {0, 0, 28, 57, 85, 57, 28, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        BitmapData bd(9, 1);
        bd.setPixel32(4, 0, 0xFFFFFFFF);
        bd.applyFilter(bd, bd.rect(), {0, 0}, BlurFilter(2, 0, c.quality));
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(static_cast<int>(bd.getPixel32(x, 0) >> 24), c.alphas[static_cast<std::size_t>(x)])
                << x;
    }
    BlurFilter f(16, 16, 2);
    EXPECT_EQ(f.paddingX(), 16);
}

// One box pass, along rows or down columns, is each window's sum rounded to the nearest: checked
// against plain sums and division, for boxes narrow and wide (past 4096 the filter divides).
TEST(BlurFilter, OneBoxPassRoundsEachWindowLikeADivision) {
    constexpr int n = 61;
    for (const int radius : {1, 5, 30, 63, 2100})
        for (const bool rows : {true, false})
            for (const bool noise : {true, false}) {
                SCOPED_TRACE(std::to_string(radius) + (rows ? " along a row" : " down a column") +
                             (noise ? ", noise" : ", all 255"));
                std::mt19937 draw(static_cast<unsigned>(radius));
                std::vector<std::uint8_t> line(n * 4);
                for (auto& byte : line)
                    byte = noise ? static_cast<std::uint8_t>(draw()) : 255;
                std::vector<std::uint8_t> blurred = line;
                const BlurFilter box(rows ? 2.0 * radius : 0, rows ? 0 : 2.0 * radius, 1);
                box.apply(blurred.data(), rows ? n : 1, rows ? 1 : n, rows ? n * 4 : 4);
                const int div = 2 * radius + 1;
                for (int i = 0; i < n; ++i)
                    for (int k = 0; k < 4; ++k) {
                        int sum = 0;
                        for (int j = std::max(0, i - radius); j <= std::min(n - 1, i + radius); ++j)
                            sum += line[static_cast<std::size_t>(j) * 4 + k];
                        ASSERT_EQ(blurred[static_cast<std::size_t>(i) * 4 + k], (sum + div / 2) / div)
                            << "pixel " << i << ", byte " << k;
                    }
            }
}

TEST(BlurFilter, ClampedEdgesKeepAPictureThatFillsItsFrameFromFadingAtTheBorder) {
    // An opaque picture, dark green with one white column at the left edge.
    auto picture = [] {
        auto bd = std::make_shared<BitmapData>(12, 6, 0xFF205020);
        for (int y = 0; y < 6; ++y)
            bd->setPixel32(0, y, 0xFFFFFFFF);
        return bd;
    };
    auto clamped = picture();
    clamped->applyFilter(*clamped, clamped->rect(), {0, 0}, BlurFilter(4, 4, 2, BlurFilter::Edges::Clamp));
    auto open = picture();
    open->applyFilter(*open, open->rect(), {0, 0}, BlurFilter(4, 4, 2));
    for (int x : {0, 11})
        for (int y : {0, 5}) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            EXPECT_EQ(clamped->getPixel32(x, y) >> 24, 255u);
            EXPECT_LT(open->getPixel32(x, y) >> 24, 255u);
        }
    // Far from the white column the clamped blur keeps the picture's own colour to the corner.
    EXPECT_EQ(clamped->getPixel32(11, 5), 0xFF205020u);
    // The white column still spreads inwards, and stays the lightest at its own edge.
    EXPECT_GT(clamped->getPixel(0, 3) & 0xFF, clamped->getPixel(3, 3) & 0xFF);
    EXPECT_GT(clamped->getPixel(3, 3) & 0xFF, 0x20u);
}

TEST(BlurFilter, BandsOnAPoolGiveTheBytesOfOneThread) {
    // Noise in every channel, with a row stride wider than the picture so that a band that strayed
    // into the padding or a neighbour's rows would show.
    struct Case {
        int width, height;
        double blurX, blurY;
        int quality;
        BlurFilter::Edges edges;
    };
    const Case cases[] = {
        {600, 500, 16, 16, 2, BlurFilter::Edges::Clamp},       // four bands
        {1031, 257, 9, 0, 1, BlurFilter::Edges::Transparent},  // rows that do not split evenly
        {257, 1031, 0, 7, 3, BlurFilter::Edges::Clamp},
        {300, 250, 4, 4, 1, BlurFilter::Edges::Transparent},  // too small to split
    };
    WorkerPool pool(3);
    WorkerPool single(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        const int stride = c.width * 4 + 12;
        std::vector<std::uint8_t> original(static_cast<std::size_t>(stride) * c.height);
        std::mt19937 noise(static_cast<unsigned>(c.width * 31 + c.height));
        for (auto& b : original)
            b = static_cast<std::uint8_t>(noise());
        BlurFilter alone(c.blurX, c.blurY, c.quality, c.edges);
        std::vector<std::uint8_t> expected = original;
        alone.apply(expected.data(), c.width, c.height, stride);

        BlurFilter pooled = alone;
        pooled.pool = &pool;
        std::vector<std::uint8_t> onPool = original;
        pooled.apply(onPool.data(), c.width, c.height, stride);
        EXPECT_TRUE(onPool == expected);

        // From a job of the pool it names, as a court is blurred: with its only worker busy the
        // caller runs every band itself instead of waiting on queued helpers.
        pooled.pool = &single;
        std::vector<std::uint8_t> inJob = original;
        single.submit([&] { pooled.apply(inJob.data(), c.width, c.height, stride); }).get();
        EXPECT_TRUE(inJob == expected);
    }
}

TEST(ColorMatrixFilter, AlphaFadeLeavesColour) {
    ColorMatrixFilter::Coefficients m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.75, 0};
    BitmapData bd(2, 1);
    bd.setPixel32(0, 0, 0xFFFF0000);
    bd.setPixel32(1, 0, 0x80FFFFFF);
    bd.applyFilter(bd, bd.rect(), {0, 0}, ColorMatrixFilter(m));
    EXPECT_EQ(bd.getPixel32(0, 0) >> 24, 191u);
    EXPECT_EQ(bd.getPixel32(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(bd.getPixel32(1, 0) >> 24, 96u);
}

TEST(BitmapData, DrawAtEachQualityIsDeterministic) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x3366CC);
    s->graphics().drawCircle(10, 10, 7.3);
    s->graphics().lineStyle(1.5, 0xFFFFFF);
    s->graphics().curveTo(20, 0, 20, 20);
    std::vector<std::shared_ptr<BitmapData>> low;
    for (Quality q : {Quality::Low, Quality::Medium, Quality::High, Quality::Best}) {
        BitmapData a(24, 24), b(24, 24);
        const Matrix m = Matrix::scaling(1.1, 0.9).translate(0.3, 0.7);
        a.draw(*s, m, nullptr, q);
        b.draw(*s, m, nullptr, q);
        EXPECT_EQ(a.compare(b), CR::Equal);
        EXPECT_NE(a.getPixel32(11, 10), 0u);
    }
    // Low draws without antialiasing: only fully opaque or empty pixels.
    BitmapData lowPic(24, 24);
    lowPic.draw(*s, {}, nullptr, Quality::Low);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const auto a = lowPic.getPixel32(x, y) >> 24;
            EXPECT_TRUE(a == 0 || a == 255) << x << "," << y;
        }
}

TEST(BitmapData, DrawUsesMatrixNotTheSourcesOwnTransform) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 2, 2);
    s->setX(50);
    s->setAlpha(0.1);
    BitmapData bd(8, 8);
    bd.draw(*s, Matrix::translation(3, 3));
    EXPECT_EQ(bd.getPixel32(3, 3), 0xFFFF0000u);
    EXPECT_EQ(bd.getPixel32(4, 4), 0xFFFF0000u);
    EXPECT_EQ(bd.getPixel32(5, 5), 0u);

    // Pictures into pictures, scaled with and without smoothing.
    BitmapData src(2, 1);
    src.setPixel32(0, 0, 0xFF000000);
    src.setPixel32(1, 0, 0xFFFFFFFF);
    BitmapData nearest(4, 1);
    nearest.draw(src, Matrix::scaling(2, 1));
    EXPECT_EQ(nearest.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(nearest.getPixel32(2, 0), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace lobwick::platform
