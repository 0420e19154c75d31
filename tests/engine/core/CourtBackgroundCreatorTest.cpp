#include "engine/core/CourtBackgroundCreator.h"

#include <gtest/gtest.h>

#include <utility>

#include "../display/DisplayTestSupport.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/display/BitmapSprite.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::ScopedArtRoot;
using lobwick::tests::display::ScopedScreen;

namespace {

// A native-layout court: green margins of 181 units either side, white between, a one-unit red line
// just inside each margin; dark left half, light right half along a band through the middle.
const char* const kCourt = R"svg(
  <rect x="0" y="0" width="1386" height="768" fill="#00aa00"/>
  <rect x="181" y="0" width="1024" height="768" fill="#ffffff"/>
  <rect x="181" y="0" width="1" height="768" fill="#ff0000"/>
  <rect x="1204" y="0" width="1" height="768" fill="#ff0000"/>
  <rect x="181" y="300" width="512" height="168" fill="#000000"/>)svg";

struct Fixture {
    ScopedArtRoot art{"court-background"};
    Fixture() {
        art.write("FixtureCourtA", "0 0 1386 768", kCourt);
        art.write("FixtureCourtB", "0 0 1386 768",
                  R"svg(<rect width="1386" height="768" fill="#0000ff"/>)svg");
    }
    static VenueConfig venue() { return VenueConfig("fixture", "Hard", "FixtureCourtA", "FixtureCourtB"); }
};

// The pictures as a match starts them: on a pool of its own, the far end packed.
void startAsAMatch(CourtBackgroundCreator& match) {
    WorkerPool pool(2);
    match.startDisplays(pool);
    match.finishDisplays();
}

// A match's pictures beside the same court's drawn all at once, to compare with.
struct MatchBesideAll {
    Fixture fx;
    ScopedScreen screen{1, 1024, 768};
    CourtBackgroundCreator all{Fixture::venue(), nullptr};
    CourtBackgroundCreator match{Fixture::venue(), nullptr};
    MatchBesideAll() {
        all.createDisplays();
        startAsAMatch(match);
    }
};

// The court and its blur as a match's entities hold them.
std::pair<CourtBackground, CourtBlur> entitiesOf(const CourtBackgroundCreator& match) {
    CourtBackground court;
    court.image = match.backgroundBitmap;
    court.data1 = match.data1;
    court.data2 = match.data2;
    court.pictures = match.pictures;
    CourtBlur blur;
    blur.overlay = match.foregroundBitmap;
    blur.overlay2 = match.otherBitmap;
    blur.blur1 = match.blur1;
    blur.blur2 = match.blur2;
    blur.pictures = match.pictures;
    return {court, blur};
}

TEST(CourtBackgroundCreator, PicturesCoverTheDisplayAreaCroppingEqualMargins) {
    struct Case {
        const char* name;
        double scale, width, height;
        int pictureWidth, pictureHeight;
        std::uint32_t leftEdge, rightEdge;  // colour of the first and last column; 0: not checked
    };
    const Case cases[] = {
        {"1024 x 768 crops 181 units each side", 1, 1024, 768, 1024, 768, 0xFFFF0000, 0xFFFF0000},
        {"1386 x 768 is uncropped", 1, 1386, 768, 1386, 768, 0xFF00AA00, 0xFF00AA00},
        {"fractional widths are dropped", 1, 1024.6, 768, 1024, 768, 0, 0},
    };
    Fixture fx;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedScreen screen(c.scale, c.width, c.height);
        CourtBackgroundCreator creator(Fixture::venue(), nullptr);
        creator.createDisplays();
        for (const auto& pic : {creator.data1, creator.data2, creator.blur1, creator.blur2}) {
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->width(), c.pictureWidth);
            EXPECT_EQ(pic->height(), c.pictureHeight);
        }
        if (c.leftEdge != 0) {
            EXPECT_EQ(creator.data1->getPixel32(0, 100), c.leftEdge);
            EXPECT_EQ(creator.data1->getPixel32(c.pictureWidth - 1, 100), c.rightEdge);
        }
        EXPECT_EQ(creator.data2->getPixel32(c.pictureWidth / 2, 10), 0xFF0000FFu);
    }
}

TEST(CourtBackgroundCreator, DisplaysStartOnTheFirstEndCentredOnTheRoot) {
    Fixture fx;
    ScopedScreen screen(1, 1024, 768);
    LiveCount live;
    {
        auto net = std::make_shared<BitmapSprite>();
        CourtBackgroundCreator creator(Fixture::venue(), net);
        creator.createDisplays();
        EXPECT_EQ(creator.backgroundBitmap->bitmapData(), creator.data1);
        EXPECT_EQ(creator.foregroundBitmap->bitmapData(), creator.blur1);
        EXPECT_FALSE(creator.otherBitmap->bitmapData());
        for (const auto& b : {creator.backgroundBitmap, creator.foregroundBitmap, creator.otherBitmap}) {
            EXPECT_EQ(b->x(), -512);
            EXPECT_EQ(b->y(), -384);
            EXPECT_EQ(b->pixelSnapping(), PixelSnapping::Always);
            EXPECT_FALSE(b->smoothing());
        }
        // Nothing is drawn of the net, and it stays the net's.
        EXPECT_EQ(creator.net, net);
        EXPECT_EQ(live.leaked(), 4);
    }
    EXPECT_EQ(live.leaked(), 0);
}

TEST(CourtBackgroundCreator, AMatchKeepsTheFarEndPackedAndGetsTheSamePicturesBack) {
    MatchBesideAll courts;
    CourtBackgroundCreator &all = courts.all, &match = courts.match;
    EXPECT_FALSE(match.data1->packed());
    EXPECT_TRUE(match.data2->packed());
    EXPECT_EQ(match.backgroundBitmap->bitmapData(), match.data1);
    EXPECT_EQ(match.foregroundBitmap->bitmapData(), match.blur1);
    match.pictures->wait();
    EXPECT_FALSE(match.blur1->packed());
    EXPECT_TRUE(match.blur2->packed());

    // The court and its blur at the change of ends.
    auto [court, blur] = entitiesOf(match);
    blur.ready(*blur.overlay);
    EXPECT_EQ(match.blur1->compare(*all.blur1), BitmapData::CompareResult::Equal);

    blur.show(true);
    court.changeEnds();
    EXPECT_EQ(court.image->bitmapData(), match.data2);
    match.pictures->arrive();
    // The end left behind was packed before the other end's pixels were unpacked.
    EXPECT_TRUE(match.data1->packed());
    EXPECT_EQ(match.data2->compare(*all.data2), BitmapData::CompareResult::Equal);
    EXPECT_EQ(match.blur2->compare(*all.blur2), BitmapData::CompareResult::Equal);
    // The end left behind is packed by the worker, and comes back as it was at the next change.
    match.pictures->wait();
    EXPECT_TRUE(match.data1->packed());
    EXPECT_TRUE(match.blur1->packed());
    blur.show(false);
    court.changeEnds();
    EXPECT_EQ(court.image->bitmapData(), match.data1);
    match.pictures->wait();
    EXPECT_EQ(match.data1->compare(*all.data1), BitmapData::CompareResult::Equal);
    EXPECT_EQ(match.blur1->compare(*all.blur1), BitmapData::CompareResult::Equal);
    match.pictures->wait();
    EXPECT_TRUE(match.data2->packed());
    EXPECT_TRUE(match.blur2->packed());
    // Packed again from the rows kept since their unpack: the far end still comes back as it was.
    // Nothing is unpacked while the blur comes in. Once it covers the court, the court is packed
    // before the other end's blur is unpacked; the other end's court follows once the blur shown
    // before is packed, so no more than one picture beyond the pair in play is ever unpacked.
    LiveCount inPlay;
    blur.changeEnds(false);
    match.pictures->wait();
    EXPECT_EQ(inPlay.leaked(), 0);
    blur.covered();
    EXPECT_TRUE(match.data1->packed());
    EXPECT_EQ(court.image->bitmapData(), match.data1);
    match.pictures->wait();
    EXPECT_EQ(inPlay.leaked(), 0);
    EXPECT_FALSE(match.blur2->packed());
    EXPECT_TRUE(match.data2->packed());
    blur.show(true);
    court.changeEnds();
    // The court comes in while the blur covers it: shown still packed, drawing nothing.
    EXPECT_EQ(court.image->bitmapData(), match.data2);
    match.pictures->wait();
    EXPECT_EQ(inPlay.leaked(), 0);
    EXPECT_FALSE(match.data2->packed());
    EXPECT_EQ(match.data2->compare(*all.data2), BitmapData::CompareResult::Equal);
    EXPECT_EQ(match.blur2->compare(*all.blur2), BitmapData::CompareResult::Equal);
    match.pictures->wait();
    EXPECT_TRUE(match.data1->packed());
    EXPECT_TRUE(match.blur1->packed());

    // Disposed while packed or in view, nothing is left alive.
    LiveCount live;
    match.pictures->dispose();
    EXPECT_EQ(live.leaked(), -2);
}

// At a change of ends the court is shown before its pixels have come in, under the blur: every frame
// is the one it would be with the court at hand.
TEST(CourtBackgroundCreator, ACourtComingInUnderTheBlurLeavesEveryFrameAsItWouldBe) {
    Fixture fx;
    ScopedScreen screen(1, 1024, 768);
    CourtBackgroundCreator match(Fixture::venue(), nullptr);
    startAsAMatch(match);
    auto [court, blur] = entitiesOf(match);
    Stage stage(1024, 768);
    auto root = std::make_shared<Sprite>();
    root->setX(512);
    root->setY(384);
    root->addChild(match.backgroundBitmap);
    root->addChild(match.foregroundBitmap);
    stage.addChild(root);
    BitmapData covered(1024, 768), after(1024, 768);
    BitmapData before(1024, 768);
    for (const bool second : {true, false}) {
        SCOPED_TRACE(second ? "to the far end" : "back");
        blur.ready(*blur.overlay);
        blur.changeEnds(false);
        stage.render(before);
        // The first time the court is deflated by the worker while still drawn; then from kept rows.
        blur.covered();
        EXPECT_TRUE(court.image->bitmapData()->packed());
        stage.render(covered);
        EXPECT_EQ(covered.compare(before), BitmapData::CompareResult::Equal);
        blur.show(second);
        court.changeEnds();
        ASSERT_EQ(court.image->bitmapData(), second ? match.data2 : match.data1);
        EXPECT_TRUE(court.image->bitmapData()->packed());
        EXPECT_TRUE(blur.overlay->bitmapData()->opaque());
        stage.render(covered);
        match.pictures->arrive();
        EXPECT_FALSE(court.image->bitmapData()->packed());
        stage.render(after);
        EXPECT_EQ(covered.compare(after), BitmapData::CompareResult::Equal);
    }
}

// A court packed under the blur comes back as it was when the blur goes without a change of ends.
TEST(CourtBackgroundCreator, ACourtPackedUnderTheBlurComesBackWhenUncoveredUnswapped) {
    MatchBesideAll courts;
    CourtBackgroundCreator &all = courts.all, &match = courts.match;
    auto [court, blur] = entitiesOf(match);
    blur.ready(*blur.overlay);
    blur.covered();  // no change of ends coming: nothing packs
    EXPECT_FALSE(match.data1->packed());
    blur.changeEnds(false);
    blur.covered();
    ASSERT_TRUE(match.data1->packed());
    match.pictures->arrive();
    EXPECT_FALSE(match.data1->packed());
    EXPECT_EQ(match.data1->compare(*all.data1), BitmapData::CompareResult::Equal);
    match.pictures->dispose();
}

// How far from the dark-light edge the blurred court differs from the sharp one under the same
// vignette: the reach of the blur, in pixels.
int blurReach(double scale) {
    ScopedScreen screen(scale, 300 * scale, 200 * scale);
    CourtBackgroundCreator creator(Fixture::venue(), nullptr);
    creator.createDisplays();
    auto sharp = creator.data1->clone();
    Matrix vignette = Matrix::scaling(scale, scale);
    vignette.translate(ScreenSize::displayCentre.x, ScreenSize::displayCentre.y);
    sharp->draw(*ArtLibrary::create("Vignette"), vignette);
    // The edge at x = 693 units lies at the centre column of the picture.
    const int row = static_cast<int>(ScreenSize::displayCentre.y);
    const int edge = static_cast<int>(ScreenSize::displayCentre.x);
    int reach = 0;
    // Short of the picture's border, where the blur takes in transparency from outside.
    const int border = static_cast<int>(40 * scale);
    for (int d = 1; edge + d < creator.blur1->width() - border; ++d)
        if (creator.blur1->getPixel32(edge + d, row) != sharp->getPixel32(edge + d, row)) reach = d;
    return reach;
}

TEST(CourtBackgroundCreator, BlurReachGrowsWithTheUiScale) {
    Fixture fx;
    // A 16 px blur run twice at scale 1 spreads up to 16 px; 32 px at scale 2 spreads up to 32.
    const int one = blurReach(1);
    const int two = blurReach(2);
    EXPECT_GE(one, 10);
    EXPECT_LE(one, 17);
    EXPECT_GE(two, 24);
    EXPECT_LE(two, 33);
}

}  // namespace
