// The daily challenge menu as a user meets it, with the game server unreachable or silent: the
// week on its tiles, the fetch test, the badge, the two hostess prompts, today's match, Back and
// the cabinet's history.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DailyChallengeMenuFixture.h"
#include "data/config/GameModes.h"
#include "data/config/Trophy.h"
#include "data/postMatch/PostDailyChallengeScoreHandler.h"
#include "engine/components/finish/FinishDailyChallenge.h"
#include "engine/utils/ScreenSize.h"
#include "engine/vo/MatchConfig.h"
#include "menus/daily/DailyChallengeItemRenderer.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "shell/NotificationsManager.h"
#include "support/net/LoopbackServer.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {
namespace {

// Both strings are matched whole against the fixture's recorded `messages`, so a change of wording
// in the menu has to be made here too.
const char* const kWelcome = "The Daily Challenge";
const char* const kCompleted = "Challenge complete!";

using Tile = DailyChallengeTileData;

// One fixture serves two passes, and each makes and closes its own app. Both kinds of failure must
// end alike: the spinner stops, the sync button returns and no tile stays marked as syncing.
TEST_F(DailyMenuTest, AFirstOpeningWithNothingStoredSyncsEveryTileThenShowsThemUnavailable) {
    // The server is down in two ways: nothing listens, or it answers an error after a while.
    lobwick::test::LoopbackServer slow;
    // The 400 ms stall has to outlast the settling inside `open()`. With a quicker answer the pass
    // would be over before the checks on the waiting tiles run.
    slow.get("/api/tennis/daily/challenges", [&](const httplib::Request&, httplib::Response& res) {
        slow.stall(std::chrono::milliseconds(400));
        res.status = 503;
    });
    for (const bool closedPort : {true, false}) {
        SCOPED_TRACE(closedPort ? "closed port" : "503 after a wait");
        // The first pass leaves the fixture's own server address in place; the second points the
        // menu at the slow server, before `makeApp()` builds the app.
        if (!closedPort) serverAt(slow.url(""));
        welcomed();
        makeApp();
        open();
        // A refused connection can fail before `open()` returns, so the syncing state is checked
        // just for the slow server, which holds its answer back.
        if (!closedPort) {
            // While the fetch runs every tile waits and the sync button is out of reach.
            ASSERT_TRUE(spinning());
            EXPECT_FALSE(syncShown());
            // Indexed by tile, so the order matters: the history comes first, then yesterday,
            // today and tomorrow, and tiles 4 to 7 share one type. A larger `tileCount` needs more
            // entries here, or the loop reads past the end.
            const int kinds[] = {Tile::history, Tile::yesterday, Tile::today,  Tile::tomorrow,
                                 Tile::future,  Tile::future,    Tile::future, Tile::future};
            for (int i = 0; i < DailyChallengeMenu::tileCount; ++i) {
                ASSERT_TRUE(tile(i)) << i;
                EXPECT_EQ(tile(i)->type, kinds[i]) << i;
                EXPECT_TRUE(tile(i)->syncing) << i;
                EXPECT_FALSE(tile(i)->match) << i;
            }
            EXPECT_EQ(tile(0)->goldTrophyCount + tile(0)->silverTrophyCount + tile(0)->bronzeTrophyCount, 0);
        }
        // The failed fetch ends the pass and clears the marks, even though nothing arrived to put
        // on the tiles.
        ASSERT_TRUE(until([&] { return !spinning(); }));
        EXPECT_TRUE(syncShown());
        for (int i = 0; i < DailyChallengeMenu::tileCount; ++i)
            EXPECT_FALSE(tile(i)->syncing) << i;
        // Tile 2 is today's. The carousel rests there although the tile has no match, and the page
        // indicator has to agree with it.
        EXPECT_EQ(menu()->menu()->currentItem, 2);
        EXPECT_EQ(menu()->pageIndicator()->currentPage(), 2);
        closeApp();
    }
}

// The tiles in view are baked when the menu shows and on every frame of a quick long drag; a tile
// baked after the sync answered shows what the answer gave it, never the syncing tile it waited
// with, and every tile is baked once the carousel rests.
TEST_F(DailyMenuTest, TheTilesInViewAreAlwaysBakedAndEachShowsItsLatestData) {
    welcomed();
    auto& m = open();
    // Gives null for an index outside the list and for an item of another class, so callers must
    // test the result before using it.
    auto renderer = [&](int i) {
        const auto& all = m.menu()->itemRenderers;
        return i >= 0 && i < static_cast<int>(all.size())
                   ? dynamic_cast<DailyChallengeItemRenderer*>(all[static_cast<std::size_t>(i)].get())
                   : nullptr;
    };
    // In view means the middle tile and one neighbour on either side. Neighbours beyond the ends
    // are skipped: with tile 0 in the middle, just tiles 0 and 1 are checked.
    auto inViewBaked = [&] {
        const int middle = m.menu()->middleItem();
        for (int i = middle - 1; i <= middle + 1; ++i)
            if (i >= 0 && i < DailyChallengeMenu::tileCount && !(renderer(i) && renderer(i)->built()))
                return false;
        return true;
    };
    // Checked before waiting for the pass to end, so the tiles must be built as the menu shows,
    // whether or not the server has answered.
    EXPECT_TRUE(inViewBaked());
    ASSERT_TRUE(until([&] { return !spinning(); }));

    // The drag length is multiplied by the screen scale, so the same gesture covers a matching
    // distance at another stage size.
    const double s = engine::ScreenSize::scale;
    const platform::Point from{host->stage().stageWidth() / 2.0, host->stage().stageHeight() / 2.0};
    host->drag(from, {from.x - 2000 * s, from.y}, 20);

    // The check runs after each single frame while the carousel moves on from the drag. Stepping
    // several frames at once could hide a frame in which a tile in view was not yet built.
    for (int frame = 0; frame < 120; ++frame) {
        host->step();
        ASSERT_TRUE(inViewBaked()) << "frame " << frame << ", tile " << m.menu()->middleItem();
    }
    // Guards the loop above: from today's tile 2 the carousel must have moved at least two tiles
    // on, or those checks would have passed on a carousel that stood still.
    EXPECT_GE(m.menu()->middleItem(), 4);
    stepMs(1000);
    for (int i = 0; i < DailyChallengeMenu::tileCount; ++i) {
        ASSERT_TRUE(renderer(i) && renderer(i)->built()) << i;
        ASSERT_TRUE(tile(i)) << i;
        EXPECT_FALSE(tile(i)->syncing) << i;
        // The data's flag and the drawn children are checked separately, because a tile can hold
        // new data while its built art still shows the syncing picture. One child named
        // `DCTileSyncing` is enough to fail.
        bool syncingShown = false;
        for (int c = 0; c < renderer(i)->numChildren(); ++c)
            syncingShown |= renderer(i)->getChildAt(c)->name() == "DCTileSyncing";
        EXPECT_FALSE(syncingShown) << i;
    }
}

TEST_F(DailyMenuTest, AWholeStoredWeekWithNothingToSendMakesNoRequestAndNeverSpins) {
    lobwick::test::LoopbackServer server;
    serverAt(server.url(""));
    // The ids run from 1000 for yesterday to 1006 for five days ahead, so tile 1 shows 1000 and
    // tile 7 shows 1006.
    storeWeek(1000);
    welcomed();
    makeApp();
    // Opened without the fixture's `open()`, which settles the screen before it returns: a spinner
    // that came and went during those frames would be missed. Here it is sampled after each of 200
    // frames.
    app->showDailyChallenge();
    bool spun = false;
    for (int i = 0; i < 200; ++i) {
        host->step();
        spun = spun || spinning();
    }
    ASSERT_TRUE(menu());
    EXPECT_FALSE(spun);
    EXPECT_TRUE(syncShown());
    EXPECT_TRUE(server.requests().empty());
    // Yesterday to five days ahead, each on its own tile.
    for (int i = 1; i < DailyChallengeMenu::tileCount; ++i)
        EXPECT_EQ(tileMatchId(i), 1000 + i - 1) << i;
    for (int i = 0; i < DailyChallengeMenu::tileCount; ++i)
        EXPECT_FALSE(tile(i)->syncing) << i;
}

TEST_F(DailyMenuTest, TheFetchTestAsksForTheWeekWhenOneOfItsFirstThreeDaysIsNotPlayable) {
    lobwick::test::LoopbackServer server;
    server.get("/api/tennis/daily/challenges", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[]", "application/json");
    });
    serverAt(server.url(""));
    welcomed();
    const struct {
        const char* what;
        int themeOnlyDay;  // -1 yesterday ... 5; 9 none
        int missingDay;    // 9 none
        // The cases tell two rules apart. A day announced by its theme alone causes a fetch if it
        // is yesterday, today or tomorrow, but not later on; a day with no row causes one even at
        // the far end of the week.
        bool fetches;
    } cases[] = {
        {"yesterday announced by its theme", -1, 9, true},
        {"today announced by its theme", 0, 9, true},
        {"tomorrow announced by its theme", 1, 9, true},
        {"a later day announced by its theme", 2, 9, false},
        {"the last day missing", 9, 5, true},
        {"every day whole", 9, 9, false},
    };
    // Ids are `first + d + 1`: in the first case yesterday is 100 and five days ahead is 106. The
    // next case starts at 200, so ids of different cases do not meet.
    std::int32_t first = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int d = -1; d <= 5; ++d)
            if (d != c.missingDay)
                daily().storeMatch(challenge(first + d + 1, d, "monday", d != c.themeOnlyDay));
        // The server lives through the whole test and its request list keeps growing, so each case
        // counts from where the last one ended.
        const auto before = server.requests().size();
        makeApp();
        // Every opening tests again: a day that stays incomplete is asked for each time.
        for (int opening = 0; opening < 2; ++opening) {
            open();
            ASSERT_TRUE(until([&] { return !spinning(); }));
            back();
            settle();
        }
        // Two openings with one request each make 2. The empty list the server answers stores no
        // day, so the second opening finds the same gap as the first.
        EXPECT_EQ(server.requests().size() - before, c.fetches ? 2u : 0u);
        closeApp();
        // The next case's week lies ten days on: this one's rows fall out of its window.
        tenDaysLater();
        first += 100;
    }
    // No result is stored in this test, so a pass has nothing to submit or confirm and must stop
    // after its fetch.
    for (const auto& r : server.requests())
        EXPECT_EQ(r.method + " " + r.path, "GET /api/tennis/daily/challenges");
}

// The tiles are bands one day wide, and the index is 3 plus the offset in days rounded down: -1 s
// gives 2, and `-kDay - 1` gives 1. A start exactly now therefore belongs to tomorrow's tile. The
// far end is the exception: `5 * kDay` would give 8 but still counts as tile 7.
TEST_F(DailyMenuTest, EachStartGoesOnItsTileAtTheExactBoundaries) {
    welcomed();
    const struct {
        std::int64_t offset;  // s from now
        int index;
    } cases[] = {
        {0, 3},        {-1, 2},           {-kDay, 2},    {-kDay - 1, 1}, {-2 * kDay, 1},    {kDay - 1, 3},
        {kDay, 4},     {2 * kDay - 1, 4}, {2 * kDay, 5}, {3 * kDay, 6},  {4 * kDay - 1, 6}, {4 * kDay, 7},
        {5 * kDay, 7},
    };
    std::int32_t id = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        makeApp();
        open();
        // The opening's own pass must end first, so that what is read on the return comes from a
        // new pass and not from one still running.
        ASSERT_TRUE(until([&] { return !spinning(); }));
        // The re-read on the app's return reads the window with that frame's now.
        backgroundAndReturn([&](std::int64_t now) {
            // The helper's times are replaced by whole seconds counted from `now`. One second
            // decides the tile in these cases, so a start placed from any other moment could fall
            // on the wrong side of a boundary.
            auto ch = challenge(id, 0);
            ch.startTime = data::Date::fromSeconds(static_cast<double>(now + c.offset));
            ch.endTime = data::Date::fromSeconds(static_cast<double>(now + c.offset + kDay));
            daily().storeMatch(ch);
        });
        // No frame is stepped between the return and this check, so the tiles must already be
        // redrawn when `returnFromBackground()` comes back.
        EXPECT_EQ(tileMatchId(c.index), id);
        for (int i = 1; i < DailyChallengeMenu::tileCount; ++i)
            if (i != c.index) {
                EXPECT_NE(tileMatchId(i), id) << i;
            }
        ASSERT_TRUE(tile(c.index));
        // The types of yesterday, today and tomorrow are expected to be -1, 0 and 1, so for tiles
        // 1 to 3 the type is the index minus 2.
        EXPECT_EQ(tile(c.index)->type, c.index >= 4 ? Tile::future : c.index - 2);
        closeApp();
        tenDaysLater();
        ++id;
    }
}

TEST_F(DailyMenuTest, TwoChallengesOnOneDayShowTheLaterOne) {
    welcomed();
    storeWeek(1000);
    // Both start within today's day; the second starts later.
    daily().storeMatch(challenge(2001, 0, "monday", true, 7200));
    // The last argument is how many seconds ago the day began: 1800 here against 7200 above. The
    // week's own 1001 also lies on today, so 2002 has to win over two others.
    daily().storeMatch(challenge(2002, 0, "monday", true, 1800));
    open();
    EXPECT_EQ(tileMatchId(2), 2002);
    // The surplus rows must not push the neighbouring days onto other tiles.
    EXPECT_EQ(tileMatchId(1), 1000);
    EXPECT_EQ(tileMatchId(3), 1002);
}

TEST_F(DailyMenuTest, TheBadgeNamesOneOrMoreNewTrophiesWithTheBestAndIsGoneOnceLeft) {
    welcomed();
    storeWeek(1000);
    // The count alone decides whether a badge shows: a count of 0 hides it even with gold stored,
    // while a count of 1 with no best trophy shows the label without a cup. NaN in both counts as
    // nothing new.
    const struct {
        double count;
        double best;
        const char* label;  // nullptr: no badge
        const char* cup;
    } cases[] = {
        {0, data::Trophy::gold, nullptr, nullptr},
        {1, data::Trophy::gold, "NEW TROPHY!", "gold"},
        {2, data::Trophy::silver, "NEW TROPHIES!", "silver"},
        {5, data::Trophy::bronze, "NEW TROPHIES!", "bronze"},
        {1, data::Trophy::none, "NEW TROPHY!", nullptr},
        {NAN, NAN, nullptr, nullptr},
    };
    makeApp();
    // One app serves all the cases, so the two settings have to be read at each opening and not
    // once when the app is made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        settings().store(data::Id::dailyNewTrophyCount, c.count);
        settings().store(data::Id::dailyNewTrophyBest, c.best);
        open();
        auto art = badge();
        if (!c.label) {
            EXPECT_FALSE(art);
        } else {
            ASSERT_TRUE(art);
            auto label = platform::ArtLibrary::textField(*art, "label");
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), c.label);
            // Exactly the named cup may be visible. With a null `cup` all three must be hidden,
            // and the null test comes first because a string cannot be compared with a null
            // pointer.
            for (const char* cup : {"gold", "silver", "bronze"})
                EXPECT_EQ(art->getChildByName(cup)->visible(), c.cup && std::string(cup) == c.cup) << cup;
        }
        back();
        settle();
        // Leaving clears both: the next opening shows no badge unless a trophy came meanwhile.
        EXPECT_EQ(setting(data::Id::dailyNewTrophyCount), 0);
        EXPECT_EQ(setting(data::Id::dailyNewTrophyBest), data::Trophy::none);
        open();
        EXPECT_FALSE(badge());
        back();
        settle();
    }
}

TEST_F(DailyMenuTest, TheFirstVisitMessageComesOnceAndNeverToAnOldTutorialUser) {
    storeWeek(1000);
    // Asked for after a match too, the notification question waits for the next visit.
    settings().store(data::Id::tutorialDCFirstPlayedMsg, 1);
    // Both prompts are due at this opening, but just one is shown. The welcome goes first and is
    // marked as seen, while the other setting stays at 1 and so is still due next time.
    open();
    EXPECT_EQ(messages, std::vector<std::string>{kWelcome});
    EXPECT_EQ(setting(data::Id::tutorialDCFirstMsg), 1);
    EXPECT_EQ(setting(data::Id::tutorialDCFirstPlayedMsg), 1);
    // The card is taken down and given time to go before Back, since Back pressed while a card is
    // up can answer the card instead of leaving the menu.
    app->hideHostessOverlay();
    stepMs(800);
    back();
    settle();
    open();
    // `messages` was not cleared in between, so the list also proves that the welcome did not come
    // a second time.
    EXPECT_EQ(messages, (std::vector<std::string>{kWelcome, kCompleted}));
    closeApp();

    messages.clear();
    settings().store(data::Id::tutorialDCFirstMsg, NAN);
    settings().store(data::Id::tutorialDCFirstPlayedMsg, 0);
    oldTutorialUser();
    open();
    // The extra second gives a delayed prompt the chance to appear, so that an empty list means
    // something.
    stepMs(1000);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(app->isOverlayVisible());
}

// Notes the permission request instead of asking the system.
class RecordingNotifications : public shell::NotificationsManager {
  public:
    using NotificationsManager::NotificationsManager;
    // Replaces the call that would reach the system, so the test can count requests without a
    // permission dialog.
    void askForPermissionAndScheduleNotifications() override { ++asked; }
    int asked = 0;
};

TEST_F(DailyMenuTest, TheNotificationQuestionComesOnceAndLogsItsAnswer) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    welcomed();
    storeWeek(1000);
    // Back counts as a refusal: it logs the same event as the No button, with `accepted` false,
    // and asks the system for nothing.
    const struct {
        const char* answer;  // a button's name, or "back"
        bool accepted;
    } cases[] = {{"yesButton", true}, {"noButton", false}, {"back", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        sink->clear();
        messages.clear();
        settings().store(data::Id::tutorialDCFirstPlayedMsg, 1);
        settings().store(data::Id::askedNotificationPermissionDCCount, NAN);
        makeApp();
        // The replacement must be in place before the menu opens. The app takes ownership, so
        // `recorded` is a plain pointer that may be used until `closeApp()`.
        auto notifications = std::make_unique<RecordingNotifications>(*app);
        auto* recorded = notifications.get();
        app->notifications = std::move(notifications);
        open();
        EXPECT_EQ(messages, std::vector<std::string>{kCompleted});
        // Stored before the answer, so a kill while the card shows does not ask again.
        EXPECT_EQ(setting(data::Id::tutorialDCFirstPlayedMsg), 2);
        EXPECT_EQ(setting(data::Id::askedNotificationPermissionDCCount), 1);
        stepMs(600);
        if (std::string(c.answer) == "back")
            back();
        else
            ASSERT_TRUE(tap(c.answer));
        stepMs(800);
        const auto logged = sink->events("Notification offered");
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].params.at("accepted"), platform::AnalyticsValue(c.accepted));
        EXPECT_EQ(logged[0].params.at("feature"), platform::AnalyticsValue(std::string("dc")));
        EXPECT_EQ(recorded->asked, c.accepted ? 1 : 0);
        // Back closed the card and nothing more; it takes the second Back below to leave the menu.
        EXPECT_EQ(current(), "DailyChallengeMenu");

        back();
        settle();
        open();
        // Still the one message from the first opening: the stored 2 keeps the question from
        // coming again, whichever answer was given.
        EXPECT_EQ(messages.size(), 1u);
        closeApp();
    }
}

TEST_F(DailyMenuTest, BackAndTheBackButtonLeadToTheHub) {
    welcomed();
    storeWeek(1000);
    for (const bool button : {false, true}) {
        SCOPED_TRACE(button ? "back button" : "Back key");
        open();
        if (button)
            ASSERT_TRUE(tap("backBtn"));
        else
            back();
        settle();
        EXPECT_EQ(current(), "MainMenu");
    }
}

TEST_F(DailyMenuTest, TheSyncButtonReadsTheWeekAgainAndFetchesWhatIsMissing) {
    lobwick::test::LoopbackServer server;
    server.get("/api/tennis/daily/challenges", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[]", "application/json");
    });
    serverAt(server.url(""));
    welcomed();
    storeWeek(1000);
    open();
    EXPECT_TRUE(server.requests().empty());
    // A day stored meanwhile shows at once; a day gone from the store keeps what it showed.
    daily().storeMatch(challenge(3003, 1, "friday"));
    // The tiles are checked straight after the tap, without waiting for a pass to end, because
    // stored days are shown without the server's help.
    ASSERT_TRUE(tap("syncBtn"));
    EXPECT_EQ(tileMatchId(3), 3003);
    EXPECT_EQ(tileMatchId(2), 1001);
    EXPECT_TRUE(server.requests().empty());
    // Today is now announced by its theme alone, which makes the week incomplete, so the same
    // button that sent nothing before must now fetch.
    daily().storeMatch(challenge(3004, 0, "tuesday", false));
    ASSERT_TRUE(tap("syncBtn"));
    // Waiting for the spinner alone could succeed before the request has gone out, so the wait
    // also needs a request to have arrived.
    ASSERT_TRUE(until([&] { return !server.requests().empty() && !spinning(); }));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(syncShown());
}

TEST_F(DailyMenuTest, TodaysPlayButtonStartsItsMatchEvenOnceItsDayHasEnded) {
    welcomed();
    storeWeek(1000);
    // Today's day ends two seconds after the menu opens.
    daily().storeMatch(challenge(1001, 0, "monday", true, kDay - 2));
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "after the end" : "during the day");
        started.clear();
        makeApp();
        open();
        // Three seconds outlast the two that remain of the day. The open menu must keep the match
        // on today's tile, and its button must still work.
        if (late) stepMs(3000);
        EXPECT_EQ(tileMatchId(2), 1001);
        ASSERT_TRUE(tap("playBtn"));
        settle();
        EXPECT_EQ(current(), "GameView");
        ASSERT_EQ(started.size(), 1u);
        const auto& config = *started[0];
        // The match id reaches the config twice, as the text `id` and as the number `gameLevel`,
        // and both must name the challenge on the tile.
        EXPECT_EQ(config.id, "1001");
        EXPECT_EQ(config.gameMode, data::GameModes::daily);
        EXPECT_EQ(config.gameLevel, 1001);
        EXPECT_EQ(config.celebrationLevel, 1);
        EXPECT_EQ(config.numberOfSets(), 1);
        ASSERT_TRUE(config.venue);
        EXPECT_EQ(config.venue->id, "wimbledon");
        ASSERT_TRUE(config.player && config.opponent);
        EXPECT_TRUE(config.player->userControlled);
        EXPECT_FALSE(config.opponent->userControlled);
        EXPECT_TRUE(config.finishSystem);
        // The finish component and the score handler must be the daily challenge's own, since the
        // handler is what takes the result once the match is over.
        EXPECT_TRUE(config.finishComponent.as<engine::FinishDailyChallenge>());
        EXPECT_TRUE(
            std::dynamic_pointer_cast<data::PostDailyChallengeScoreHandler>(config.postMatchScoreHandler));
        closeApp();
    }
}

TEST_F(DailyMenuTest, TheCabinetsHistoryButtonOpensTheHistory) {
    welcomed();
    storeWeek(1000);
    auto& m = open();
    // The menu opens on today's tile, so the cabinet at index 0 is brought into view first, and
    // two frames let it be drawn before its button is tapped.
    m.menu()->scrollToIndexInstantly(0);
    host->step(2);
    ASSERT_TRUE(tap("historyBtn"));
    settle();
    EXPECT_EQ(current(), "DailyChallengeHistory");
}

}  // namespace
}  // namespace lobwick::menus::test
