// The club as a user meets it: the ladder's locks, hint and start tile for each kind of progress,
// the match a tap starts, the onboarding messages and the hand-over to the hub, Back, and a
// ladder made of odd or missing content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClubFixture.h"
#include "data/postMatch/PostClubScoreHandler.h"
#include "engine/components/finish/FinishClub.h"
#include "platform/core/Log.h"

namespace lobwick::menus::test {
namespace {

const std::string kLockedPair = "locked,locked";

// The shipped ladder: 20 matches in 10 pairs, world domination opening at level 4, so the hint
// stands at index int(4 / 2) + 1 = 3.
TEST_F(ClubTest, TheLadderOpensPairByPairAndStartsOnTheLastCompletePair) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> bests;  // match id, game difference
        std::vector<std::string> first;                  // the first tiles
        int start;
    };
    // The rows follow two rules. The first match of a pair opens once both matches of the pair
    // before are won; the second opens once the first of its own pair is won. A match's own result
    // does not open it: with only club3 and club4 won, club4 is open through club3, yet club3
    // stays locked because pair 1 is incomplete.
    const Case cases[] = {
        {"a new user", {}, {"tutorialTile", "club1,locked", kLockedPair, "worldDomHint", kLockedPair}, 1},
        {"the first match lost: still only the first open",
         {{"club1", -3}},
         {"tutorialTile", "club1,locked", kLockedPair, "worldDomHint"},
         1},
        {"the first match won opens its second",
         {{"club1", 2}},
         {"tutorialTile", "club1,club2", kLockedPair, "worldDomHint"},
         1},
        {"a pair won opens the next pair's first",
         {{"club1", 2}, {"club2", 1}},
         {"tutorialTile", "club1,club2", "club3,locked", "worldDomHint", kLockedPair},
         1},
        {"level 4 lost: the hint stays",
         {{"club1", 2}, {"club2", 1}, {"club3", 4}, {"club4", -1}},
         {"tutorialTile", "club1,club2", "club3,club4", "worldDomHint", kLockedPair},
         1},
        {"level 4 won: the hint goes and the start moves on",
         {{"club1", 2}, {"club2", 1}, {"club3", 4}, {"club4", 1}},
         {"tutorialTile", "club1,club2", "club3,club4", "club5,locked", kLockedPair},
         2},
        {"a complete pair opens the next though an earlier one is not",
         {{"club3", 2}, {"club4", 2}},
         {"tutorialTile", "club1,locked", "locked,club4", "club5,locked", kLockedPair},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The app holds pointers to the host's stage and clock, so it must be gone before the host
        // is replaced.
        closeAll();
        host.reset();
        host = makeHost(1334, 750);
        // Without this the results of the previous case would still be stored and open further
        // halves.
        freshStorage();
        useStores();
        for (const auto& [id, diff] : c.bests)
            best(id, diff);
        makeApp();
        // Must come after makeApp, which sets it to true, and before open, so the club starts in
        // onboarding.
        onboarding->completed = false;
        open();
        const auto shown = layout();
        // The comparison below copies as many tiles as the case lists, so the layout must be at
        // least that long.
        ASSERT_GE(shown.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + c.first.size()), c.first);
        const bool hint = std::find(shown.begin(), shown.end(), "worldDomHint") != shown.end();
        // One tutorial tile and ten pairs make 11, and the hint adds the twelfth.
        EXPECT_EQ(shown.size(), hint ? 12u : 11u);
        EXPECT_EQ(club()->menu()->currentItem, c.start);
        EXPECT_EQ(club()->menu()->middleItem(), c.start);
        // The indicator counts the tutorial and hint tiles as pages too, so page numbers and
        // carousel indexes stay the same.
        EXPECT_EQ(club()->pageIndicator()->pageCount(), static_cast<int>(shown.size()));
        EXPECT_EQ(club()->pageIndicator()->currentPage(), c.start);
        // During onboarding the way back is the Back key alone.
        EXPECT_FALSE(club()->backButton()->visible());
    }
}

TEST_F(ClubTest, AnOldTutorialUserHasEveryHalfOpenNoHintAndStartsOnTheLastPair) {
    makeApp();
    // Onboarding stays completed from makeApp, which is why the back button is expected below.
    onboarding->oldTutorial = true;
    open();
    const auto shown = layout();
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown[0], "tutorialTile");
    // Tile 0 is the tutorial, so pair k stands at index k: for k = 10 that is club19 and club20.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(shown[k], "club" + std::to_string(2 * k - 1) + ",club" + std::to_string(2 * k));
    EXPECT_EQ(club()->menu()->currentItem, 10);
    EXPECT_TRUE(club()->backButton()->visible());
}

TEST_F(ClubTest, AHintInsertedAtTheStartIndexMakesTheCarouselStartOneTileEarlier) {
    // Pair 3 complete while level 4 is not won: the start index 3 is taken before the hint goes
    // in at index 3, so the carousel starts on the hint, just before that pair.
    best("club5", 2);
    best("club6", 2);
    makeApp();
    onboarding->completed = false;
    open();
    const auto shown = layout();
    ASSERT_GE(shown.size(), 6u);
    // club5 is locked because pair 2 is not complete, club6 is open because club5 was won, and
    // club7 is open because pair 3 is complete.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6),
              (std::vector<std::string>{"tutorialTile", "club1,locked", kLockedPair, "worldDomHint",
                                        "locked,club6", "club7,locked"}));
    EXPECT_EQ(club()->menu()->currentItem, 3);
}

TEST_F(ClubTest, ATappedHalfStartsTheMatchWithTheClubsMatchEnd) {
    // Winning club1 opens club2, which itself has no result yet, so its first selection is still
    // logged.
    best("club1", 3);
    makeApp();
    onboarding->completed = false;
    open();
    ASSERT_TRUE(tap("club2"));
    // Gives the screen change time to finish: 1500 ms at 20 ms a frame is 75 frames.
    stepMs(1500);
    ASSERT_EQ(matchesStarted.size(), 1u);
    const auto& config = *matchesStarted[0];
    EXPECT_EQ(config.id, "club2");
    EXPECT_EQ(config.gameLevel, 2);
    EXPECT_EQ(config.celebrationLevel, 1);
    EXPECT_TRUE(config.pracometer);
    EXPECT_TRUE(config.finishSystem);
    // The typed access gives null for another kind of component, so this checks which match end
    // the club attached.
    auto* finish = config.finishComponent.as<engine::FinishClub>();
    EXPECT_TRUE(finish);
    EXPECT_TRUE(std::dynamic_pointer_cast<data::PostClubScoreHandler>(config.postMatchScoreHandler));
    EXPECT_TRUE(sink->hasEvent("OB_Casual_Sets_Level_2_Selected"));
    EXPECT_FALSE(sink->hasEvent("OB_Casual_Sets_Level_1_Selected"));
}

TEST_F(ClubTest, TheFirstLevelsLogTheirSelectionOnlyWithoutABest) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> bests;
        const char* tapped;
        const char* event;  // null: none
    };
    // A lost match counts as a best as much as a won one, so both silence the event. Level 3 has
    // no event even when it was never played.
    const Case cases[] = {
        {"level 1, never played", {}, "club1", "OB_Casual_Sets_Level_1_Selected"},
        {"level 1, lost before", {{"club1", -2}}, "club1", nullptr},
        {"level 1, won before", {{"club1", 2}}, "club1", nullptr},
        {"level 2, never played", {{"club1", 2}}, "club2", "OB_Casual_Sets_Level_2_Selected"},
        {"level 3, never played", {{"club1", 2}, {"club2", 2}}, "club3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        freshStorage();
        useStores();
        for (const auto& [id, diff] : c.bests)
            best(id, diff);
        // The sink is shared by the cases, so events of the previous one must not count here.
        sink->clear();
        makeApp();
        open();
        // The centred tile is the start pair: bring the tapped match's pair to the middle.
        const int level = std::stoi(std::string(c.tapped).substr(4));
        club()->menu()->scrollToIndexInstantly((level + 1) / 2);
        host->step(2);
        ASSERT_TRUE(tap(c.tapped));
        stepMs(1500);
        ASSERT_EQ(matchesStarted.size(), 1u);
        // closeAll does not empty this list, and the next case expects exactly one match.
        matchesStarted.clear();
        // Both events are checked each time, so logging the wrong level fails as well as logging
        // none.
        for (const char* e : {"OB_Casual_Sets_Level_1_Selected", "OB_Casual_Sets_Level_2_Selected"})
            EXPECT_EQ(sink->hasEvent(e), c.event && std::string(c.event) == e) << e;
    }
}

TEST_F(ClubTest, LockedHalvesAndTheHintTakeNoTapAndTheTutorialTileOpensTheTutorial) {
    makeApp();
    onboarding->completed = false;
    open();
    // The lower half of the first pair is locked: no button of its match.
    EXPECT_FALSE(find("club2"));
    const auto* lower = find("locked");
    ASSERT_TRUE(lower);
    // The club starts on the first pair, so the tutorial tile at index 0 has to be brought to the
    // middle before it is tapped.
    club()->menu()->scrollToIndexInstantly(0);
    host->step(2);
    ASSERT_TRUE(tap("clubTutorialBtn"));
    stepMs(1500);
    EXPECT_EQ(made["TutorialView"], 1);
    EXPECT_TRUE(matchesStarted.empty());
}

TEST_F(ClubTest, CasualSetsCompletedShowsItsMessageThenTheHub400msAfterItCloses) {
    makeApp();
    onboarding->completed = false;
    // This message is due as well, so the test shows which of the two wins when the unlock flag is
    // stored.
    onboarding->messages["casualSets"] = {"HostessCasualSetsWelcomeTitle",
                                          "HostessCasualSetsWelcomeDescription", "playing"};
    onboarding->state = "casualSets";
    // Stored before the club opens, since the card is expected as soon as the screen is up.
    stores.settingsStore->store(data::Id::tutorialShowWorldDomUnlockAnim, 1);
    open();
    ASSERT_TRUE(app->isOverlayVisible());
    // Nothing else is shown: not onboarding's own message.
    ASSERT_EQ(messages, std::vector<std::string>{"Ready to dominate?"});
    ASSERT_TRUE(tap("yesButton"));
    // The answer comes once the card has faded out; the hub 400 ms after.
    for (int i = 0; i < 200 && !sink->hasEvent("OB_Ready_To_Dominate_Continue_Button_Pressed"); ++i)
        host->step(1);
    ASSERT_TRUE(sink->hasEvent("OB_Ready_To_Dominate_Continue_Button_Pressed"));
    // 340 ms are 17 frames, still short of the 20 that make 400 ms. The next 5 frames bring the
    // total to 440 ms, just past it.
    stepMs(340);
    EXPECT_EQ(made["MainMenu"], 0);
    stepMs(100);
    EXPECT_EQ(made["MainMenu"], 1);
    // The card belonged to the club and not to onboarding, so onboarding must not be told that it
    // was dismissed.
    EXPECT_TRUE(onboarding->dismissed.empty());
}

TEST_F(ClubTest, LeavingTheClubFirstDropsTheReturnToTheHubAndALateAnswer) {
    makeApp();
    stores.settingsStore->store(data::Id::tutorialShowWorldDomUnlockAnim, 1);
    open();
    ASSERT_TRUE(tap("yesButton"));
    for (int i = 0; i < 200 && !sink->hasEvent("OB_Ready_To_Dominate_Continue_Button_Pressed"); ++i)
        host->step(1);
    // Within the 400 ms the user starts a match.
    ASSERT_TRUE(tap("club1"));
    // Well past the 400 ms, so a return to the hub that was still pending would show up in the
    // count.
    stepMs(2000);
    EXPECT_EQ(matchesStarted.size(), 1u);
    EXPECT_EQ(made["MainMenu"], 0);

    // A card still open when the club stops never answers it.
    closeAll();
    sink->clear();
    made.clear();
    // The stores are kept, so the stored flag is still there and the card appears again.
    makeApp();
    open();
    ASSERT_TRUE(app->isOverlayVisible());
    app->showWorldDom();  // made by no factory here: the club stops all the same
    // The club has to stop while the card is still open: hiding the overlay afterwards is what
    // would deliver the late answer.
    club()->stop();
    app->hideHostessOverlay();
    stepMs(2000);
    EXPECT_FALSE(sink->hasEvent("OB_Ready_To_Dominate_Continue_Button_Pressed"));
    EXPECT_EQ(made["MainMenu"], 0);
}

TEST_F(ClubTest, OnboardingMessagesFollowOneAnotherUntilNoneIsDue) {
    makeApp();
    onboarding->completed = false;
    // The states form a chain: welcome leads to loss and loss to playing. No message is stored for
    // playing, so the chain ends there.
    onboarding->state = "welcome";
    onboarding->messages["welcome"] = {"HostessCasualSetsWelcomeTitle", "HostessCasualSetsWelcomeDescription",
                                       "loss"};
    onboarding->messages["loss"] = {"HostessCasualSetsLossTitle", "HostessCasualSetsLossDescription",
                                    "playing"};
    open();
    EXPECT_EQ(messages, std::vector<std::string>{"Welcome to the club"});
    ASSERT_TRUE(tap("yesButton"));
    stepMs(1500);
    // The recorded value is the state each message leads to, not the one it was shown for.
    EXPECT_EQ(onboarding->dismissed, std::vector<std::string>{"loss"});
    EXPECT_EQ(messages, (std::vector<std::string>{"Welcome to the club", "Unlucky!"}));
    ASSERT_TRUE(tap("yesButton"));
    stepMs(1500);
    EXPECT_EQ(onboarding->dismissed, (std::vector<std::string>{"loss", "playing"}));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(app->isOverlayVisible());

    // Once onboarding is complete none is asked for.
    closeAll();
    messages.clear();
    // A new app brings a new onboarding object, so its state and messages have to be set again. It
    // starts as completed, and the message that is due must then stay unseen.
    makeApp();
    onboarding->state = "welcome";
    onboarding->messages["welcome"] = {"HostessCasualSetsWelcomeTitle", "HostessCasualSetsWelcomeDescription",
                                       "playing"};
    open();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(club()->backButton()->visible());
}

TEST_F(ClubTest, BackClosesAnOpenMessageFirstThenShowsTheHubAlsoDuringOnboarding) {
    makeApp();
    onboarding->completed = false;
    onboarding->state = "welcome";
    onboarding->messages["welcome"] = {"HostessCasualSetsWelcomeTitle", "HostessCasualSetsWelcomeDescription",
                                       "playing"};
    open();
    ASSERT_TRUE(app->isOverlayVisible());
    // The first press is used up by the card. It counts as a dismissal, so onboarding moves on to
    // playing while the club stays on screen.
    host->pressBack();
    stepMs(1500);
    EXPECT_FALSE(app->isOverlayVisible());
    EXPECT_EQ(onboarding->dismissed, std::vector<std::string>{"playing"});
    EXPECT_TRUE(club());
    EXPECT_EQ(made["MainMenu"], 0);
    // With no card open, the second press leaves the club, even though the back button is hidden
    // during onboarding.
    host->pressBack();
    stepMs(1500);
    EXPECT_EQ(made["MainMenu"], 1);

    // After onboarding the back button leads there too.
    closeAll();
    // The count from the first half would otherwise make the second one read 2.
    made.clear();
    makeApp();
    open();
    ASSERT_TRUE(tap("backBtn"));
    stepMs(1500);
    EXPECT_EQ(made["MainMenu"], 1);
}

TEST_F(ClubTest, OddMissingOrFaultyContentStillGivesAWorkingLadder) {
    struct Case {
        const char* name;
        std::string players;
        std::string config;
        std::vector<std::string> expected;  // the whole layout, or its first tiles when `whole` is false
        bool whole;
        const char* logged;
        bool backButton;
    };
    // Dropping club20 leaves 19 matches, which make 9 pairs; with the tutorial and hint tiles that
    // is 11. Without an unlock level all 10 pairs remain but the hint does not, which is 11 again.
    // With no matches there is nothing to play, so the back button shows even during onboarding.
    const Case cases[] = {
        {"an odd number of matches drops the last",
         "DELETE FROM matches WHERE id = 'club20';",
         "",
         {"tutorialTile", "club1,locked", kLockedPair, "worldDomHint", kLockedPair, kLockedPair, kLockedPair,
          kLockedPair, kLockedPair, kLockedPair, kLockedPair},
         true,
         "club19",
         false},
        {"no club matches: the tutorial tile alone",
         "DELETE FROM matches WHERE gameMode = 'club';",
         "",
         {"tutorialTile"},
         true,
         "no club matches",
         true},
        {"no unlock level: no hint",
         "",
         "DELETE FROM config WHERE id = 'casualSetLevelToUnlockWorldDom';",
         {"tutorialTile", "club1,locked", kLockedPair, kLockedPair, kLockedPair, kLockedPair, kLockedPair,
          kLockedPair, kLockedPair, kLockedPair, kLockedPair},
         true,
         "casualSetLevelToUnlockWorldDom",
         false},
        {"a venue not in the table shows the first court",
         "UPDATE matches SET venueId = 'moon' WHERE id = 'club1';",
         "",
         {"tutorialTile", "club1,locked"},
         false,
         "no court picture for venue",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        host.reset();
        host = makeHost(1334, 750);
        freshStorage();
        // Starts before the stores are opened and the club is built, so a message logged in either
        // step is caught.
        platform::LogCapture logs;
        useStores(c.players, c.config);
        makeApp();
        onboarding->completed = false;
        open();
        const auto shown = layout();
        if (c.whole)
            EXPECT_EQ(shown, c.expected);
        else
            EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + c.expected.size()), c.expected);
        EXPECT_TRUE(logs.contains(c.logged)) << c.logged;
        EXPECT_EQ(club()->backButton()->visible(), c.backButton);
        // Also holds for the ladder with a single tile, where both must name the same index.
        EXPECT_EQ(club()->pageIndicator()->currentPage(), club()->menu()->currentItem);
        // Whatever the content, the user must be able to leave. No onboarding message is set up
        // here, so one press is enough.
        host->pressBack();
        stepMs(1500);
        EXPECT_EQ(made["MainMenu"], 1);
        made.clear();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

namespace lobwick::menus::test {
namespace {

// The tiles are baked lazily: at the first frame only those in view, then each before it comes
// into view, and once settled the screen is the one an eager build draws.
class ClubBaking : public ClubTest {
  protected:
    // Shows the club and steps to the first frame that holds it.
    ClubMenu& firstFrame(int wonUpTo) {
        // Drops the stores, so callers close the app first: it works on these same stores.
        freshStorage();
        useStores();
        winUpTo(wonUpTo);
        makeApp();
        // Does not use open(), which runs 1500 ms and would leave no first frame to look at.
        app->showClub();
        auto* club = dynamic_cast<ClubMenu*>(app->currentView());
        EXPECT_TRUE(club);
        // The club is the current view before it is added to the stage, so frames are stepped
        // until it has a parent, 200 at most.
        for (int i = 0; i < 200 && club && !club->parent(); ++i)
            host->step();
        EXPECT_TRUE(club && club->parent()) << "the club reaches the stage";
        return *club;
    }

    // The tiles any part of which lies on the stage that are not baked, by index.
    std::vector<int> unbakedInView() const {
        std::vector<int> out;
        // A tile is 580 units wide in the design, so it is scaled before it is compared with stage
        // positions.
        const double width = 580 * engine::ScreenSize::scale;
        const auto& renderers = club()->menu()->itemRenderers;
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            auto* tile = dynamic_cast<ClubItemRenderer*>(renderers[i].get());
            const double left = tile->localToGlobal({0, 0}).x;
            // A tile is in view when its left edge is before the right end of the stage and its
            // right edge is past 0. At scale 1 a tile at -579 still counts, one at -580 does not.
            if (left < host->stage().stageWidth() && left + width > 0 && !tile->built())
                out.push_back(static_cast<int>(i));
        }
        return out;
    }

    int bakedCount() const {
        int n = 0;
        for (const auto& r : club()->menu()->itemRenderers)
            n += dynamic_cast<ClubItemRenderer*>(r.get())->built();
        return n;
    }
};

TEST_F(ClubBaking, AtEachStartTheTilesInViewAreBakedFirstAndEveryTileBeforeItShows) {
    struct Case {
        const char* name;
        int wonUpTo;
    };
    // With nothing won the club starts on tile 1. Ten wins complete five pairs and start it on
    // tile 5, and twenty wins start it on tile 10, the last, as the hint is gone by then.
    for (const Case c : {Case{"first pair", 0}, Case{"middle", 10}, Case{"last pair", 20}}) {
        SCOPED_TRACE(c.name);
        closeAll();
        auto& shown = firstFrame(c.wonUpTo);
        const int n = static_cast<int>(shown.menu()->itemRenderers.size());
        ASSERT_GT(n, 4);
        if (c.wonUpTo == 20) {
            EXPECT_EQ(shown.menu()->currentItem, n - 1);
        }
        // Comparing with an empty list, not just asking whether it is empty, makes a failure print
        // the indexes of the tiles that were late.
        EXPECT_EQ(unbakedInView(), std::vector<int>{});
        EXPECT_LT(bakedCount(), n) << "tiles out of view wait for later frames";

        // Swept to each end and back in a third of a second each: no tile shows unbaked.
        for (const int target : {n - 1, 0, shown.menu()->currentItem}) {
            shown.menu()->scrollToIndex(target, 0.3);
            // 150 frames are 3 seconds, ten times the length of the scroll, and each one is
            // checked, so a tile unbaked for a single frame is caught.
            for (int i = 0; i < 150; ++i) {
                host->step();
                ASSERT_EQ(unbakedInView(), std::vector<int>{}) << "towards " << target << ", frame " << i;
            }
        }
        stepMs(1500);
        EXPECT_EQ(bakedCount(), n) << "the rest are baked while the carousel rests";
    }
}

TEST_F(ClubBaking, SettledTheScreenIsTheOneAnEagerBuildDrawsAndEveryHalfTakesItsTap) {
    for (const int wonUpTo : {0, 10, 20}) {
        SCOPED_TRACE(wonUpTo);
        closeAll();
        firstFrame(wonUpTo);
        // The carousel has to rest long enough for the remaining tiles to be baked; both pictures
        // are taken after the same wait.
        stepMs(1500);
        // A copy, because the club is closed and drawn again before the two are compared.
        const auto lazy = host->snapshot()->clone();

        closeAll();
        firstFrame(wonUpTo);
        // Builds the tiles at once on the first frame, which gives the eager version. Building
        // those already baked must not change the picture either.
        for (const auto& r : club()->menu()->itemRenderers)
            dynamic_cast<ClubItemRenderer*>(r.get())->build();
        stepMs(1500);
        EXPECT_EQ(host->snapshot()->compare(*lazy), platform::BitmapData::CompareResult::Equal);
    }

    // Each open half, scrolled to in a freshly opened club, starts its match.
    closeAll();
    // Six wins complete three pairs and so open club7; with the six before it that makes the seven
    // open halves counted at the end. Level 4 is won, so there is no hint.
    firstFrame(6);
    // Taken once, before the first match replaces the club, so the loop keeps walking the same
    // list while the screen is closed and opened again. No results are stored on the way, so the
    // locks stay as they were.
    const auto tiles = club()->tiles();
    int open = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& t = *tiles[i];
        if (t.isTutorial || t.isUnlockWorldDom) continue;
        for (const auto& [match, locked] :
             {std::pair{t.match1, t.match1Locked}, {t.match2, t.match2Locked}}) {
            if (locked) continue;
            SCOPED_TRACE(match->id);
            // The match started in the previous round has replaced the club, so it is opened
            // again.
            if (!club()) {
                app->showClub();
                stepMs(1500);
            }
            ASSERT_TRUE(club());
            // A tile's place in the list is also its index in the carousel.
            club()->menu()->scrollToIndex(static_cast<int>(i), 0.3);
            stepMs(1500);
            ASSERT_TRUE(tap(match->id));
            stepMs(1500);
            ASSERT_FALSE(matchesStarted.empty());
            // The list grows with each match, so the newest entry is the one this tap started.
            EXPECT_EQ(matchesStarted.back()->id, match->id);
            ++open;
        }
    }
    EXPECT_EQ(open, 7) << "club1 to club7";
}

}  // namespace
}  // namespace lobwick::menus::test
