// The slam list as a user meets it: where it opens, the welcome of the first visit, Back, and what
// each kind of tile opens, with the other slam screens as fakes that note their slam id.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SlamsFixture.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/StringsStore.h"
#include "menus/slams/SlamsMenu.h"
#include "menus/slams/SlamsMenuItemRenderer.h"
#include "menus/slams/SlamsMenuTiles.h"
#include "platform/text/TextField.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {
namespace {

const char* const kWelcome = "Welcome to The Slams";

// Only the slam list is real here. The screens it leads to stay fakes, so a test can read which
// one was opened and with which slam id.
class SlamsMenuTest : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("SlamsMenu", [](shell::App& app, const shell::ScreenArgs&) {
            return std::make_shared<SlamsMenu>(&app.uiTick(), &app, app.storeManager());
        });
    }
    // Makes the app on the first call and reuses it afterwards, so settings a test needs at
    // startup go in before. It returns a value, which rules out an ASSERT; the expectation reports
    // the screen that is showing instead. Each call shows the list anew, so take the new
    // reference.
    SlamsMenu& open() {
        if (!app) makeApp();
        app->showSlams();
        settle();
        auto* list = screen<SlamsMenu>();
        EXPECT_TRUE(list) << current();
        return *list;
    }
    // Marks the welcome as already seen. Call it before the list opens, or the overlay covers the
    // tiles and takes the first Back.
    void welcomed() { settings().store(data::Id::tutorialSlamsFirstMsg, 1); }
    // Brings a tile to the middle, as a swipe would, and taps it.
    bool choose(SlamsMenu& list, int index, const std::string& tileId) {
        list.menu()->scrollToIndexInstantly(index);
        // The jump has no animation, but the tiles need frames to reach their new places before
        // the tap looks for one.
        host->step(2);
        return tap(tileId);
    }
};

TEST_F(SlamsMenuTest, ANewUserOpensOnThe2015SeasonWithTheWelcomeOnce) {
    auto& list = open();
    // Positions count from 0 to 23 over the 24 tiles, and 8 is the tile of "menuSlamUsa2015".
    EXPECT_EQ(list.menu()->currentItem, 8);
    EXPECT_EQ(list.pageIndicator()->pageCount(), 24);
    EXPECT_EQ(list.pageIndicator()->currentPage(), 8);
    // The centred tile is the one a tap in the middle of the screen reaches.
    auto* tile = find("menuSlamUsa2015");
    ASSERT_TRUE(tile);
    const auto b = tile->getBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, host->stage().stageWidth() / 2.0, 2);
    EXPECT_EQ(messages, std::vector<std::string>{kWelcome});
    // Stored before it shows, so a kill during the message does not bring it back.
    EXPECT_EQ(setting(data::Id::tutorialSlamsFirstMsg), 1);

    // The overlay has to be gone before Back is pressed, because an open welcome uses up that
    // press and the list would stay.
    app->hideHostessOverlay();
    stepMs(800);
    back();
    settle();
    EXPECT_EQ(current(), "MainMenu");
    auto& again = open();
    // Still one message after the second visit: the stored flag kept the welcome from showing
    // again.
    EXPECT_EQ(messages.size(), 1u);
    // Only choosing a tile moves the start.
    EXPECT_EQ(again.menu()->currentItem, 8);
}

TEST_F(SlamsMenuTest, TheStoredPositionOpensItsTileOrTheFirst) {
    welcomed();
    makeApp();
    const struct {
        double stored;
        // The valid range is 0 to 23, tested at both ends. One step outside it, -1 or 24, opens
        // the first tile, and so does a stored NaN, unlike an untouched setting, which opens tile
        // 8.
        int opens;
    } cases[] = {{0, 0}, {23, 23}, {5, 5}, {-1, 0}, {24, 0}, {NAN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The position is stored before each opening, since the list takes its starting tile from
        // the setting.
        settings().store(data::Id::slamsMenuPosition, c.stored);
        auto& list = open();
        EXPECT_EQ(list.menu()->currentItem, c.opens);
        EXPECT_EQ(list.pageIndicator()->currentPage(), c.opens);
        EXPECT_TRUE(find(slamsMenuTiles()[static_cast<std::size_t>(c.opens)].tileId));
    }
}

TEST_F(SlamsMenuTest, AnOldTutorialUserNeverSeesTheWelcome) {
    oldTutorialUser();
    open();
    // In the other tests the welcome is up within 500 ms, so a full second without it shows that
    // it is not merely late.
    stepMs(1000);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(app->isOverlayVisible());
    // The flag stays unset, which reads as NaN. NaN equals nothing, itself included, hence isnan
    // and not a comparison.
    EXPECT_TRUE(std::isnan(setting(data::Id::tutorialSlamsFirstMsg)));
}

TEST_F(SlamsMenuTest, BackWithTheWelcomeOpenClosesItAndTheListStays) {
    open();
    stepMs(500);
    ASSERT_TRUE(app->isOverlayVisible());
    // The first Back goes to the overlay and the second, below, leaves the list.
    back();
    stepMs(800);
    EXPECT_FALSE(app->isOverlayVisible());
    EXPECT_EQ(current(), "SlamsMenu");
    back();
    settle();
    EXPECT_EQ(current(), "MainMenu");
}

TEST_F(SlamsMenuTest, TheBackButtonReturnsToTheHub) {
    welcomed();
    open();
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "MainMenu");
}

// The edition decides the screen: 2014 and later open the 2014 intro, 2013 its own intro, and 2012
// goes straight to its menu. The slam id carries the exact edition, so "au2019" and "au2014" share
// a screen but not an id.
TEST_F(SlamsMenuTest, EachTileOpensItsEditionAndIsRemembered) {
    welcomed();
    makeApp();
    const struct {
        int index;
        const char* tile;
        const char* screen;
        const char* slamId;
    } cases[] = {
        {0, "menuSlamAus2019", "SlamIntro2014", "au2019"},
        {3, "menuSlamUsa2019", "SlamIntro2014", "us2019"},
        {6, "menuSlamEng2017", "SlamIntro2014", "en2017"},
        {10, "menuSlamFra2015", "SlamIntro2014", "fr2015"},
        {15, "menuSlamAus2014", "SlamIntro2014", "au2014"},
        {16, "menuSlamUsa2013", "SlamIntro2013", "us2013"},
        {17, "menuSlamEng2013", "SlamIntro2013", "en2013"},
        {21, "menuSlamEng2012", "SlamMenu2012", "en2012"},
        {23, "menuSlamAus2012", "SlamMenu2012", "au2012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        auto& list = open();
        ASSERT_TRUE(choose(list, c.index, c.tile));
        settle();
        EXPECT_EQ(current(), c.screen);
        ASSERT_TRUE(lastShown());
        EXPECT_EQ(lastShown()->slamId, c.slamId);
        // Choosing a tile stores its index, which becomes the start of the next visit.
        EXPECT_EQ(setting(data::Id::slamsMenuPosition), c.index);
    }
    // The next visit opens where the last choice was.
    auto& list = open();
    // 23 is the index of the last case in the table, so keep the two in step.
    EXPECT_EQ(list.menu()->currentItem, 23);
}

TEST_F(SlamsMenuTest, TheLaterEditionsOfATournamentShareTheArtAndTitleOf2015WithTheirYear) {
    const char* const countries[] = {"Aus", "Fra", "Eng", "Usa"};
    for (const char* country : countries) {
        const std::string title = engine::StringsStore::get(std::string("menuSlam") + country + "2014");
        ASSERT_FALSE(title.empty());
        for (const char* year : {"2015", "2017", "2019"}) {
            const std::string id = std::string("menuSlam") + country + year;
            SCOPED_TRACE(id);
            auto art = SlamsMenuItemRenderer::tileArt(id);
            ASSERT_TRUE(art);
            auto subtitle = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("subtitle"));
            auto yearField = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("year"));
            ASSERT_TRUE(subtitle && yearField);
            EXPECT_EQ(subtitle->text(), title);
            // The field shows the last two digits only: "2019" gives "19".
            EXPECT_EQ(yearField->text(), std::string(year).substr(2));
            // The same picture: with the digits taken out, the tiles are alike to the pixel.
            auto first = SlamsMenuItemRenderer::tileArt(std::string("menuSlam") + country + "2015");
            // The digits are cleared only after they were checked above, and before the sprites
            // are built, so that the bitmaps can differ in nothing but the picture.
            for (auto* tile : {first.get(), art.get()})
                std::dynamic_pointer_cast<platform::TextField>(tile->getChildByName("year"))->setText("");
            engine::BitmapSprite a(first), b(art);
            ASSERT_TRUE(a.bitmapData() && b.bitmapData());
            EXPECT_EQ(a.bitmapData()->compare(*b.bitmapData()), platform::BitmapData::CompareResult::Equal);
        }
    }
    // An edition that the list does not offer gives null rather than the art of a neighbouring
    // year.
    EXPECT_FALSE(SlamsMenuItemRenderer::tileArt("menuSlamAus2016"));
}

}  // namespace
}  // namespace lobwick::menus::test
