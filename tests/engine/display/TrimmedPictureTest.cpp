#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/display/TrimmedPicture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

using namespace lobwick::engine;
using namespace lobwick::platform;

namespace {

constexpr auto kEqual = BitmapData::CompareResult::Equal;

std::shared_ptr<BitmapData> picture(int w, int h, const std::function<void(BitmapData&)>& paint) {
    auto p = BitmapData::create(w, h);
    paint(*p);
    return p;
}

// A pose-like picture: rows with transparent ends, a hole inside a row, translucent edge pixels,
// and empty rows at the top and bottom.
std::shared_ptr<BitmapData> figure() {
    return picture(13, 9, [](BitmapData& p) {
        for (int y = 1; y < 8; ++y)
            for (int x = 6 - y / 2; x <= 6 + y / 2 + (y % 3); ++x)
                p.setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 19 + y * 7));
        p.setPixel32(6, 4, 0);  // a hole in the middle of a row is kept as it is
        p.setPixel32(1, 5, 0x80FF8000u);
        p.setPixel32(12, 6, 0x01000001u);
    });
}

TEST(TrimmedPicture, UnpacksToTheVeryPixelsItWasMadeFrom) {
    const struct {
        const char* name;
        std::shared_ptr<BitmapData> whole;
    } cases[] = {
        {"transparent", picture(7, 5, [](BitmapData&) {})},
        {"opaque", picture(6, 4, [](BitmapData& p) { p.fillRect(p.rect(), 0xFF336699u); })},
        {"figure", figure()},
        {"a corner pixel", picture(9, 9, [](BitmapData& p) { p.setPixel32(8, 8, 0xFFFFFFFFu); })},
        {"one pixel", picture(1, 1, [](BitmapData& p) { p.setPixel32(0, 0, 0x40102030u); })},
        // Transparent runs inside rows, short and long, one of them exactly at the split length.
        {"gaps", picture(40, 3,
                         [](BitmapData& p) {
                             for (int x : {0, 5, 20, 39})
                                 p.setPixel32(x, 0, 0xFF00AA00u | static_cast<std::uint32_t>(x));
                             p.fillRect({2, 1, 3, 1}, 0xFF112233u);
                             p.fillRect({13, 1, 2, 1}, 0x80445566u);
                             p.fillRect({23, 1, 17, 1}, 0xFF778899u);
                             p.setPixel32(30, 1, 0);
                             p.setPixel32(7, 2, 0x02000000u);
                         })},
    };
    for (const auto& c : cases) {
        for (const bool deflate : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (deflate ? ", deflated" : ""));
            const auto trimmed = TrimmedPicture::of(*c.whole, deflate);
            ASSERT_TRUE(trimmed);
            // A picture with no pixel to keep has nothing to deflate.
            EXPECT_EQ(trimmed->deflated(), deflate && std::string_view(c.name) != "transparent");
            EXPECT_EQ(trimmed->width(), c.whole->width());
            EXPECT_EQ(trimmed->height(), c.whole->height());
            const auto back = trimmed->unpack();
            EXPECT_EQ(back->compare(*c.whole), kEqual);
            // Unpacked twice, two pictures of their own, the same again.
            const auto again = trimmed->unpack();
            EXPECT_NE(again, back);
            EXPECT_EQ(again->compare(*c.whole), kEqual);
        }
    }
    // What it saves: the figure's transparent row ends, and deflated, a flat picture's runs.
    const auto whole = figure();
    EXPECT_LT(TrimmedPicture::of(*whole)->bytes(), static_cast<std::size_t>(13 * 9 * 4));
    const auto flat = picture(64, 64, [](BitmapData& p) { p.fillRect(p.rect(), 0xFF336699u); });
    EXPECT_LT(TrimmedPicture::of(*flat, true)->bytes() * 4, TrimmedPicture::of(*flat)->bytes());

    auto gone = figure();
    gone->dispose();
    EXPECT_EQ(TrimmedPicture::of(*gone), nullptr);
    // Rows that stop coming (a short read) give nothing rather than a part of a picture.
    const std::uint32_t row[4] = {0, 0xFF000000u, 0, 0};
    EXPECT_EQ(TrimmedPicture::fromRows(4, 3, [&](int y) { return y < 2 ? row : nullptr; }), nullptr);
    EXPECT_TRUE(TrimmedPicture::fromRows(4, 3, [&](int) { return row; }));
    EXPECT_EQ(TrimmedPicture::fromRows(
                  4, 3, [&](int y) { return y < 2 ? row : nullptr; }, true),
              nullptr);
}

TEST(TrimmedPicture, TrimmedFramesKeepTheirTimesOffsetsAndSharing) {
    for (const bool deflate : {false, true}) {
        SCOPED_TRACE(deflate ? "deflated" : "plain");
        const auto a = figure();
        const auto b = picture(13, 9, [](BitmapData& p) { p.fillRect({2, 2, 5, 5}, 0xFF00FF00u); });
        BitmapFrames frames({{0, a, -6.5, -9}, {0.1, a, -5.5, -9}, {0.2, b, -6.25, -8}}, 0.3);
        frames.trim(deflate);
        ASSERT_EQ(frames.frames.size(), 3u);
        for (const BitmapFrame& f : frames.frames) {
            EXPECT_FALSE(f.bitmapData);
            ASSERT_TRUE(f.trimmed);
            EXPECT_EQ(f.trimmed->deflated(), deflate);
        }
        EXPECT_EQ(frames.frames[0].trimmed, frames.frames[1].trimmed);
        EXPECT_NE(frames.frames[1].trimmed, frames.frames[2].trimmed);
        EXPECT_EQ(frames.frames[1].offsetX, -5.5);
        EXPECT_EQ(frames.frames[2].time, 0.2);
        EXPECT_EQ(frames.duration, 0.3);
        EXPECT_EQ(frames.frames[0].picture()->compare(*a), kEqual);
        EXPECT_EQ(frames.frames[2].picture()->compare(*b), kEqual);
        // A picture shown elsewhere is let go, not blanked.
        EXPECT_FALSE(a->disposed());
    }
}

// The player's sprite draws a trimmed frame exactly as the whole one, wherever it stands, and a
// later frame replaces the earlier one's pixels.
TEST(TrimmedPicture, TheSpriteDrawsATrimmedFrameAsTheWholeOne) {
    for (const bool deflate : {false, true}) {
        SCOPED_TRACE(deflate ? "deflated" : "plain");
        const auto a = figure();
        const auto b = picture(10, 12, [](BitmapData& p) {
            p.fillRect({3, 0, 4, 12}, 0xFFCC2200u);
            p.setPixel32(9, 11, 0x80FFFFFFu);
        });
        BitmapFrames whole({{0, a, -6.5, -8.25}, {0.1, b, -4.75, -11.5}}, 0.2);
        BitmapFrames trimmed({{0, a, -6.5, -8.25}, {0.1, b, -4.75, -11.5}}, 0.2);
        trimmed.trim(deflate);

        auto draw = [](const BitmapFrame& frame, double x, double y, RegPointBitmap* reuse = nullptr) {
            auto stage = std::make_shared<Sprite>();
            auto shown = reuse ? std::shared_ptr<RegPointBitmap>(reuse, [](RegPointBitmap*) {})
                               : std::make_shared<RegPointBitmap>(nullptr, PixelSnapping::Always, false);
            shown->setX(x);
            shown->setY(y);
            shown->show(frame);
            EXPECT_TRUE(shown->shows(frame));
            EXPECT_EQ(shown->getBounds(stage.get()).width, frame.picture()->width());
            stage->addChild(shown);
            auto out = BitmapData::create(40, 30, 0xFF202020u);
            out->draw(*stage);
            stage->removeChild(shown.get());
            return out;
        };
        for (const auto& [x, y] : {std::pair{20.0, 15.0}, std::pair{17.3, 14.6}, std::pair{9.5, 20.49}}) {
            for (std::size_t i = 0; i < 2; ++i) {
                SCOPED_TRACE(testing::Message() << "at " << x << ", " << y << ", frame " << i);
                EXPECT_EQ(draw(trimmed.frames[i], x, y)->compare(*draw(whole.frames[i], x, y)), kEqual);
            }
        }

        RegPointBitmap sprite(nullptr, PixelSnapping::Always, false);
        draw(trimmed.frames[0], 20, 15, &sprite);
        EXPECT_FALSE(sprite.shows(trimmed.frames[1]));
        EXPECT_EQ(draw(trimmed.frames[1], 20, 15, &sprite)->compare(*draw(whole.frames[1], 20, 15)), kEqual);
        // Back to a whole frame, the trimmed one is no longer shown.
        sprite.show(whole.frames[0]);
        EXPECT_TRUE(sprite.shows(whole.frames[0]));
        EXPECT_FALSE(sprite.shows(trimmed.frames[0]));
        EXPECT_EQ(sprite.bitmapData(), a);
    }
}

}  // namespace
