#include "match/utils/blurredCourt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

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

// The backdrop built a piece a call (a court with text drawn here a few parts a call, its ground
// and the rest on its worker) is the one drawn at once, pixel for pixel, whether its steps ran out or it was
// finished straight away, and so is the court it kept in the cache.
TEST(BlurredCourt, TheBackdropBuiltInStepsIsTheOneDrawnAtOnce) {
    Fixture fx;
    const char* const withText = R"svg(<rect width="1386" height="768" fill="#00aa00"/>
        <rect x="181" y="300" width="512" height="168" fill="#ffffff"/>
        <rect x="700" y="100" width="300" height="60" fill="#aa0000"/>
        <text data-name="sponsor" data-width="200" data-height="40">Lobwick</text>)svg";
    fx.art.write("TextCourt", "0 0 1386 768", withText);
    fx.art.write("TextCourtCopy", "0 0 1386 768", withText);
    // The ground inside groups, one of them moved: the worker draws it through copies of the groups.
    const char* const grouped = R"svg(<g><g transform="translate(12,-7)">
        <rect width="1386" height="768" fill="#00aa00"/>
        <rect x="181" y="300" width="512" height="168" fill="#ffffff"/></g>
        <rect x="700" y="100" width="300" height="60" fill="#aa0000" fill-opacity="0.5"/></g>
        <text data-name="sponsor" data-width="200" data-height="40">Lobwick</text>)svg";
    fx.art.write("GroupedCourt", "0 0 1386 768", grouped);
    fx.art.write("GroupedCourtCopy", "0 0 1386 768", grouped);
    fx.art.write("PlainCourtCopy", "0 0 1386 768",
                 R"svg(<rect width="1386" height="768" fill="#00aa00"/>
                        <rect x="181" y="300" width="512" height="168" fill="#ffffff"/>)svg");
    struct Case {
        const char* court;
        // The same art under another name, drawn at once before anything is cached for `court`.
        const char* twin;
        bool stepped;
    };
    const Case cases[] = {
        {"FixtureCourt", "PlainCourtCopy", true},
        {"FixtureCourt", "PlainCourtCopy", false},
        {"TextCourt", "TextCourtCopy", true},
        {"TextCourt", "TextCourtCopy", false},
        {"GroupedCourt", "GroupedCourtCopy", true},
        {"GroupedCourt", "GroupedCourtCopy", false},
        {"", "", true},
    };
    std::vector<std::shared_ptr<BitmapData>> expected;
    for (const auto& c : cases)
        expected.push_back(match::blurredCourt(c.twin));
    for (int round = 0; round < 2; ++round) {
        // The second round reads the courts the first one kept.
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(std::string(c.court) + (c.stepped ? " in steps" : " at once") +
                         (round ? ", cached" : ""));
            match::BlurredCourtSteps steps(c.court, 3);
            int calls = 0;
            while (c.stepped && !steps.step(std::chrono::milliseconds(0)) && calls < 100000)
                ++calls;
            const auto picture = steps.finish();
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->compare(*expected[i]), BitmapData::CompareResult::Equal);
        }
    }
}

}  // namespace
