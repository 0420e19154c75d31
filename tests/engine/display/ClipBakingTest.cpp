/*
 * Builds small clips from letter codes, bakes them with convertClipToBitmaps and checks which
 * frames stay, when each starts, which of them share a picture and how long the whole lasts.
 * clipOf makes the clip, a BakeCase row states the expected result, and a LiveCount taken before
 * the bake shows whether dispose gives every picture back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "engine/display/convertClipToBitmaps.h"
#include "platform/display/MovieClip.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::rect;

namespace {

// Frames described by letter: the same letter is the same shape at the same place; a digit after
// it moves that shape right by so many units (same pixels, another offset).
std::shared_ptr<MovieClip> clipOf(const std::vector<std::string>& frames) {
    std::map<char, std::uint32_t> colours = {{'A', 0xFF0000}, {'B', 0x00FF00}, {'C', 0x0000FF}};
    auto clip = std::make_shared<MovieClip>();
    for (const std::string& f : frames) {
        // A letter that is not in the map would be inserted with colour 0 and drawn black.
        auto shape = rect(0, 0, 10, 10, colours[f[0]]);
        if (f.size() > 1) shape->setX(f[1] - '0');
        clip->addFrame({shape});
    }
    return clip;
}

struct BakeCase {
    const char* name;
    std::vector<std::string> frames;
    // Start time in seconds of each kept frame; the length of this list is also the expected
    // number of kept frames.
    std::vector<double> times;
    // Index of the kept frame whose picture each kept frame shows.
    std::vector<int> pictureOf;
    double duration;
};

TEST(ConvertClipToBitmaps, DropsRepeatsSharesMovedPicturesAndKeepsTheLastFrame) {
    const double f = 1.0 / 30;
    // In the first row the run of A keeps only its first frame, so B starts at 3/30 = 0.1 s and
    // the duration is still 5/30 s: dropped frames give up their picture, not their time.
    const BakeCase cases[] = {
        {"five frames, first three the same", {"A", "A", "A", "B", "C"}, {0, 3 * f, 4 * f}, {0, 1, 2}, 5 * f},
        {"same pixels, another place", {"A", "A5", "B"}, {0, f, 2 * f}, {0, 0, 2}, 3 * f},
        {"last two the same", {"A", "B", "B"}, {0, f, 2 * f}, {0, 1, 2}, 3 * f},
        {"one frame", {"A"}, {0}, {0}, f},
        {"a run collapses into its first", {"A", "A", "A", "A"}, {0, 3 * f}, {0, 1}, 4 * f},
        {"back to an earlier picture is new",
         {"A", "B", "A", "C"},
         {0, f, 2 * f, 3 * f},
         {0, 1, 2, 3},
         4 * f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveCount live;
        auto baked = convertClipToBitmaps(*clipOf(c.frames), 30);
        ASSERT_EQ(baked->frames.size(), c.times.size());
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_NEAR(baked->frames[i].time, c.times[i], 1e-12) << i;
            EXPECT_EQ(baked->frames[i].bitmapData,
                      baked->frames[static_cast<std::size_t>(c.pictureOf[i])].bitmapData)
                << i;
        }
        for (std::size_t i = 1; i < c.times.size(); ++i)
            if (c.pictureOf[i] == static_cast<int>(i)) {
                EXPECT_NE(baked->frames[i].bitmapData, baked->frames[i - 1].bitmapData) << i;
            }
        EXPECT_NEAR(baked->duration, c.duration, 1e-12);
        baked->dispose();
        EXPECT_EQ(live.leaked(), 0);
    }
}

TEST(ConvertClipToBitmaps, ScaleAndFrameRateApply) {
    auto clip = clipOf({"A", "B"});
    auto baked = convertClipToBitmaps(*clip, 12, 2);
    ASSERT_EQ(baked->frames.size(), 2u);
    // 10 units at scale 2 are 20, and the picture is one pixel wider: 21.
    EXPECT_EQ(baked->frames[0].bitmapData->width(), 21);
    EXPECT_NEAR(baked->frames[1].time, 1.0 / 12, 1e-12);
    EXPECT_NEAR(baked->duration, 2.0 / 12, 1e-12);
}

TEST(BitmapFrames, DisposeFreesASharedPictureOnceAndEmptiesTheList) {
    LiveCount live;
    auto baked = convertClipToBitmaps(*clipOf({"A", "A5", "A7", "B"}), 30);
    ASSERT_EQ(baked->frames.size(), 4u);
    // Four frames but two pictures: A, A5 and A7 share the red one, B has the green one.
    EXPECT_EQ(live.leaked(), 2);
    // This copy of the pointer outlives the emptied list, so the picture can still be asked
    // whether it was disposed.
    const auto shared = baked->frames[0].bitmapData;
    baked->dispose();
    EXPECT_TRUE(shared->disposed());
    EXPECT_TRUE(baked->frames.empty());
    EXPECT_EQ(live.leaked(), 0);
    baked->dispose();
    EXPECT_EQ(live.leaked(), 0);
}

}  // namespace
