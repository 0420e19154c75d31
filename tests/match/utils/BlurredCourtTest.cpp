#include "match/utils/blurredCourt.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "../../engine/display/DisplayTestSupport.h"
#include "engine/display/BakeCache.h"
#include "support/TempDir.h"

using namespace lobwick;
using lobwick::tests::display::ScopedArtRoot;
using lobwick::tests::display::ScopedScreen;
using platform::BitmapData;

namespace {

struct Fixture {
    ScopedArtRoot art{"blurred-court"};
    test::TempDir cache{"blurred-court-cache"};
    ScopedScreen screen{1, 1024, 768};
    Fixture() {
        art.write("FixtureCourt", "0 0 1386 768",
                  R"svg(<rect width="1386" height="768" fill="#00aa00"/>
                        <rect x="181" y="300" width="512" height="168" fill="#ffffff"/>)svg");
        art.write("Net", "-400 -20 800 40",
                  R"svg(<rect x="-400" y="-20" width="800" height="40" fill="#222222"/>)svg");
        art.write(
            "Vignette", "-512 -384 1024 768",
            R"svg(<rect x="-512" y="-384" width="1024" height="768" fill="#000000" fill-opacity="0.3"/>)svg");
        engine::BakeCache::useDirectory(cache.path());
    }
    ~Fixture() { engine::BakeCache::useDirectory(""); }
};

// The backdrop drawn on a worker is the one drawn on the main thread, pixel for pixel: a court not
// drawn before, the same court read back from the cache, and no court at all.
TEST(BlurredCourt, TheWorkersPictureIsTheMainThreadsOne) {
    Fixture fx;
    for (const std::string court : {"FixtureCourt", "FixtureCourt", ""}) {
        SCOPED_TRACE(court.empty() ? "no court" : court);
        auto job = match::blurredCourtJob(court);
        ASSERT_TRUE(job);
        auto onWorker = std::async(std::launch::async, job).get();
        ASSERT_TRUE(onWorker);
        const auto here = match::blurredCourt(court);
        ASSERT_EQ(onWorker->width(), here->width());
        ASSERT_EQ(onWorker->height(), here->height());
        EXPECT_EQ(onWorker->compare(*here), BitmapData::CompareResult::Equal);
    }
}

TEST(BlurredCourt, ArtWithTextIsDrawnOnlyOnTheMainThread) {
    Fixture fx;
    fx.art.write("Vignette", "-512 -384 1024 768",
                 R"svg(<text data-name="caption" data-width="20" data-height="10">x</text>)svg");
    EXPECT_FALSE(match::blurredCourtJob("FixtureCourt"));
}

}  // namespace
