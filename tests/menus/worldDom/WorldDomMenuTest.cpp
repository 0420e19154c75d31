// The world-domination ladder as a user meets it through the application: its levels and locks,
// the stars and the counter, the slams hint, the start tile, the two hostess messages with the
// return to the hub, Back, and the match a tapped half starts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldDomFixture.h"
#include "data/postMatch/PostWorldDomScoreHandler.h"
#include "engine/components/finish/FinishWorldDom.h"
#include "engine/display/BitmapButton.h"
#include "engine/utils/StringsStore.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {
namespace {

constexpr const char* kWelcome = "World Domination";
constexpr const char* kCompleted = "The Slams are open!";
// What a level's hint position and the carousel read, levels 1 to 16 of the shipped ladder.
constexpr int kLevels = 16;

class WorldDomMenuTest : public WorldDomTest {
  protected:
    // Closes the open card as the user does and waits for its fade and answer.
    void closeCard() {
        ASSERT_TRUE(tap("yesButton"));
        stepMs(800);
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

TEST_F(WorldDomMenuTest, ANewUserHasLevelOneOpenTheRestLockedAndTheHintAfterThreeLevels) {
    auto& m = open();
    // W = 6 shipped: the hint stands after int(6 / 2) levels.
    EXPECT_EQ(kinds(), "OLLH" + std::string(kLevels - 3, 'L'));
    EXPECT_EQ(m.starsCount(), 0);
    EXPECT_EQ(m.starsTotal(), 6);
    EXPECT_FALSE(m.unlockedSlams());
    EXPECT_EQ(m.menu()->currentItem, 0);
    EXPECT_EQ(m.pageIndicator()->pageCount(), kLevels + 1);
    EXPECT_EQ(m.pageIndicator()->currentPage(), 0);

    // Level 1's two halves are buttons named by their matches; a locked level has none.
    ASSERT_TRUE(tile(0));
    ASSERT_TRUE(tile(0)->match1Btn() && tile(0)->match2Btn());
    EXPECT_EQ(tile(0)->match1Btn()->name(), "worldDom1");
    EXPECT_EQ(tile(0)->match2Btn()->name(), "worldDom2");
    ASSERT_TRUE(tile(1));
    EXPECT_FALSE(tile(1)->match1Btn());
    EXPECT_FALSE(find("worldDom3"));
    EXPECT_EQ(tile(1)->tile()->level, 2);

    // What is out of view is drawn on the frames after, while the carousel rests.
    EXPECT_FALSE(tile(kLevels)->built());
    stepMs(kLevels * kFrame * 1000 + 100);
    for (int i = 0; i <= kLevels; ++i)
        EXPECT_TRUE(tile(i) && tile(i)->built()) << i;
    EXPECT_TRUE(tile(kLevels)->background());

    // The texts a new user reads on them.
    const std::string bestScore = engine::StringsStore::get("menuBestScore");
    EXPECT_EQ(WorldDomItemRenderer::bestScoreMessage(std::nullopt), bestScore + " -");
    EXPECT_EQ(WorldDomItemRenderer::lockedMessage(2), "Win level 1 to unlock");
    auto locked = WorldDomItemRenderer::lockedHalfArt(true, *tile(1)->tile()->match1, 2);
    auto message = std::dynamic_pointer_cast<platform::TextField>(locked->getChildByName("message"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), "Win level 1 to unlock");
}

TEST_F(WorldDomMenuTest, TheWelcomeShowsOnTheFirstVisitOnly) {
    open();
    EXPECT_EQ(messages, std::vector<std::string>{kWelcome});
    // Stored before it shows, so a kill during the message does not bring it back.
    EXPECT_EQ(setting(data::Id::tutorialWorldDomFirstMsg), 1);
    closeCard();
    EXPECT_TRUE(sink->hasEvent("OB_World_Dom_Welcome_Continue_Button_Pressed"));
    EXPECT_EQ(current(), "WorldDomMenu");

    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "MainMenu");
    open();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WorldDomMenuTest, WinsOpenLevelsCountStarsAndMoveTheStartTile) {
    struct Case {
        const char* what;
        std::vector<std::tuple<const char*, bool, int>> bests;
        std::string kinds;
        int stars, total, start;
    };
    const std::string rest(kLevels - 3, 'L');
    const Case cases[] = {
        {"one 3-star win of level 1", {{"worldDom1", true, 3}}, "OLLH" + rest, 3, 6, 0},
        {"a loss stays open and counts nothing", {{"worldDom1", false, 0}}, "OLLH" + rest, 0, 6, 0},
        // The start index comes from the levels alone: level 2 is item 1, before the hint.
        {"level 1 fully won", {{"worldDom1", true, 3}, {"worldDom2", true, 3}}, "OOLH" + rest, 6, 12, 1},
        {"a won match of a locked level still counts its stars",
         {{"worldDom1", true, 1}, {"worldDom5", true, 2}},
         "OLLH" + rest,
         3,
         6,
         0},
        {"a gap stops the chain",
         {{"worldDom1", true, 3},
          {"worldDom2", true, 3},
          {"worldDom4", true, 3},
          {"worldDom5", true, 3},
          {"worldDom6", true, 3}},
         "OOLH" + rest,
         15,
         12,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closeApp();
        messages.clear();
        // A fresh progress table per case.
        {
            data::Database db(dir / "progress.db", data::OpenMode::ReadWrite);
            db.exec("DELETE FROM worldDom");
        }
        welcomed();
        for (const auto& [id, isWon, stars] : c.bests)
            best(id, isWon, stars);
        auto& m = open();
        EXPECT_EQ(kinds(), c.kinds);
        EXPECT_EQ(m.starsCount(), c.stars);
        EXPECT_EQ(m.starsTotal(), c.total);
        EXPECT_EQ(m.menu()->currentItem, c.start);
        EXPECT_EQ(m.pageIndicator()->currentPage(), c.start);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(WorldDomMenuTest, AWonHalfShowsItsStarsAndGreysTheMissingOnes) {
    engine::MatchConfig match;
    match.id = "worldDom1";
    match.venue = std::make_shared<engine::VenueConfig>("wimbledon");
    match.opponent = std::make_shared<engine::PlayerConfig>();
    match.opponent->fullName = "Ada Lane";
    struct Case {
        int stars;
        std::vector<const char*> gold, grey;
    };
    const Case cases[] = {
        {3, {"star1", "star2", "star3"}, {}},
        {2, {"star1", "star2"}, {"star3Disabled"}},
        {1, {"star1"}, {"star2Disabled", "star3Disabled"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        data::BestScoreWorldDom b;
        b.won = true;
        b.stars = c.stars;
        b.scoreText = "6-2";
        for (bool top : {true, false}) {
            auto art = WorldDomItemRenderer::openHalfArt(top, match, b, nullptr);
            for (const char* name : c.gold)
                EXPECT_TRUE(art->getChildByName(name)) << name;
            int grey = 0;
            for (const char* name : {"star2Disabled", "star3Disabled"})
                if (auto g = art->getChildByName(name)) {
                    ++grey;
                    // Where the gold star stood: inside the half, clear of its corner.
                    const auto bounds = g->getBounds(art.get());
                    EXPECT_GT(bounds.x, 100) << name;
                    EXPECT_GT(bounds.y, top ? 0 : 220) << name;
                }
            EXPECT_EQ(grey, static_cast<int>(c.grey.size()));
            EXPECT_EQ(art->getChildByName("star3") != nullptr, c.stars >= 3);
            auto message = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("message"));
            ASSERT_TRUE(message);
            EXPECT_EQ(message->text(), engine::StringsStore::get("menuBestScore") + " 6-2");
            auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("court"));
            ASSERT_TRUE(court);
            EXPECT_EQ(court->currentFrameLabel(), "wimbledon");
        }
    }
    // A venue the court art does not know shows the first court.
    match.venue = std::make_shared<engine::VenueConfig>("moon");
    auto art = WorldDomItemRenderer::openHalfArt(true, match, std::nullopt, nullptr);
    auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("court"));
    ASSERT_TRUE(court);
    EXPECT_EQ(court->currentFrame(), 1);
}

TEST_F(WorldDomMenuTest, ReachingTheUnlockCountAnnouncesTheSlamsThenReturnsToTheHub) {
    welcomed();
    winLevels(3);  // six wins: W
    auto& m = open();
    EXPECT_TRUE(m.unlockedSlams());
    EXPECT_EQ(kinds(), "OOOO" + std::string(kLevels - 4, 'L'));
    EXPECT_EQ(m.menu()->currentItem, 3);
    EXPECT_EQ(messages, std::vector<std::string>{kCompleted});
    EXPECT_EQ(setting(data::Id::tutorialShowSlamsUnlockAnim), 1);

    ASSERT_TRUE(tap("yesButton"));
    stepMs(650 + 200);  // the card has faded out and answered; the wait has begun
    EXPECT_TRUE(m.timerRunning());
    EXPECT_FALSE(app->isChangingScreen());
    stepMs(300);
    EXPECT_TRUE(app->isChangingScreen());
    settle();
    EXPECT_EQ(count("MainMenu prepare"), 1);
    EXPECT_EQ(current(), "MainMenu");

    // Until the hub's tour has run, every visit shows it again; then never.
    open();
    EXPECT_EQ(messages.size(), 2u);
    closeApp();
    settings().store(data::Id::tutorialShowSlamsUnlockAnim, 2);
    open();
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(WorldDomMenuTest, LeavingBeforeTheWaitEndsDropsTheReturnToTheHub) {
    welcomed();
    winLevels(3);
    auto& m = open();
    ASSERT_TRUE(app->isOverlayVisible());
    ASSERT_TRUE(tap("yesButton"));
    stepMs(650 + 100);
    ASSERT_TRUE(m.timerRunning());
    host->pressBack();
    host->step();
    EXPECT_FALSE(m.timerRunning());
    settle();
    stepMs(1000);
    EXPECT_EQ(current(), "MainMenu");
    EXPECT_EQ(count("MainMenu prepare"), 1);
}

TEST_F(WorldDomMenuTest, ACardAnsweredAfterTheLadderStoppedDoesNothing) {
    welcomed();
    winLevels(3);
    open();
    ASSERT_TRUE(app->isOverlayVisible());
    // The ladder is left while the card is still up; the card closes afterwards.
    app->showMainMenu();
    settle();
    app->hideHostessOverlay();
    stepMs(2000);
    EXPECT_EQ(current(), "MainMenu");
    EXPECT_EQ(count("MainMenu prepare"), 1);
}

TEST_F(WorldDomMenuTest, WithoutAnUnlockCountThereIsNoHintAndNoSlamsMessage) {
    for (double w : {0.0, double(NAN)}) {
        SCOPED_TRACE(w);
        closeApp();
        messages.clear();
        setConfig("worldDomLevelToUnlockSlams", w);
        welcomed();
        winLevels(1);
        auto& m = open();
        EXPECT_EQ(kinds(), "OO" + std::string(kLevels - 2, 'L'));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(m.menu()->currentItem, 1);
    }
}

TEST_F(WorldDomMenuTest, AnOldTutorialUserGetsNoHintAndNoMessageButTheLocksHold) {
    oldTutorialUser();
    winLevels(3);
    open();
    EXPECT_EQ(kinds(), "OOOO" + std::string(kLevels - 4, 'L'));
    EXPECT_TRUE(messages.empty());

    closeApp();
    {
        data::Database db(dir / "progress.db", data::OpenMode::ReadWrite);
        db.exec("DELETE FROM worldDom");
    }
    open();
    EXPECT_EQ(kinds(), "OL" + std::string(kLevels - 2, 'L'));
    EXPECT_TRUE(messages.empty());
}

TEST_F(WorldDomMenuTest, WithEveryLevelWonTheLadderStartsWhereTheUserLeftIt) {
    welcomed();
    settings().store(data::Id::tutorialShowSlamsUnlockAnim, 2);
    winLevels(kLevels);
    auto& m = open();
    EXPECT_EQ(m.menu()->currentItem, 0);  // the default position
    EXPECT_EQ(m.starsCount(), 6 * kLevels);
    EXPECT_EQ(m.starsTotal(), 6 * kLevels);
    m.menu()->scrollToIndexInstantly(9);
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(setting(data::Id::worldDomMenuPosition), 9);
    auto& again = open();
    EXPECT_EQ(again.menu()->currentItem, 9);
    EXPECT_EQ(again.pageIndicator()->currentPage(), 9);
}

TEST_F(WorldDomMenuTest, BackWithACardOpenClosesTheCardAndTheLadderStays) {
    open();
    ASSERT_TRUE(app->isOverlayVisible());
    host->pressBack();
    stepMs(800);
    EXPECT_FALSE(app->isOverlayVisible());
    EXPECT_TRUE(sink->hasEvent("OB_World_Dom_Welcome_Continue_Button_Pressed"));
    EXPECT_EQ(current(), "WorldDomMenu");
    host->pressBack();
    host->step();
    settle();
    EXPECT_EQ(current(), "MainMenu");
}

TEST_F(WorldDomMenuTest, ATappedHalfStartsItsMatchWithTheWorldDominationEnding) {
    welcomed();
    open();
    ASSERT_TRUE(tap("worldDom2"));
    settle();
    ASSERT_EQ(started.size(), 1u);
    const auto& config = *started[0];
    EXPECT_EQ(config.id, "worldDom2");
    EXPECT_EQ(config.gameMode, "worldDom");
    EXPECT_EQ(config.gameLevel, 2);
    ASSERT_TRUE(config.opponent);
    EXPECT_EQ(config.opponent->id, "worldDom2");
    ASSERT_TRUE(config.venue);
    EXPECT_EQ(config.venue->id, "park");
    EXPECT_EQ(config.celebrationLevel, 2);
    EXPECT_FALSE(config.pracometer);
    EXPECT_TRUE(config.finishSystem);
    auto finish = config.finishComponent.shared<engine::FinishWorldDom>();
    ASSERT_TRUE(finish);
    auto handler = std::dynamic_pointer_cast<data::PostWorldDomScoreHandler>(config.postMatchScoreHandler);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->finish, finish);
    EXPECT_EQ(current(), "GameView");
}

TEST_F(WorldDomMenuTest, AnOddOrEmptyLadderStillWorks) {
    welcomed();
    setMatches({{"a1", "worldDom1"}, {"a2", "worldDom2"}, {"a3", "worldDom3"}});
    auto& m = open();
    // The unpaired last match is left out, and said so; the hint stands past the one level.
    EXPECT_EQ(kinds(), "OH");
    EXPECT_FALSE(find("a3"));
    bool reported = false;
    for (const auto& [title, message] : reports())
        reported =
            reported || (title == "WorldDomMenu.setMenuData" && message.find("a3") != std::string::npos);
    EXPECT_TRUE(reported);
    EXPECT_EQ(m.starsTotal(), 6);

    closeApp();
    setMatches({});
    auto& empty = open();
    EXPECT_EQ(kinds(), "");
    EXPECT_EQ(empty.starsTotal(), 0);
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "MainMenu");
}

}  // namespace
}  // namespace lobwick::menus::test
