/*
 * Checks what follows when a match is exited, finished or forfeited: the screen shown next, what
 * is stored or cleared, what is logged and what is sent to the server. Tests bring a match to its
 * start, then either dispatch on the match's message bus or set a flag on its scorecard and run
 * one frame. After that, settle lets the screen change finish before the current screen is read.
 * Replacing the view would leave a plain reference dangling, so most tests hold the view by shared
 * pointer.
 */
#include "data/config/GameModes.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/db/DailyStore.h"
#include "data/db/QuickStore.h"
#include "data/services/QuickService.h"
#include "data/services/QuickServiceFixture.h"
#include "data/vo/QuickChallenge.h"
#include "engine/components/finish/FinishSlam.h"
#include "engine/components/match/Scorecard.h"
#include "engine/core/MessageBus.h"
#include "engine/nodes/ScorecardNode.h"
#include "menus/matchView/GameViewFixture.h"
#include "platform/ecs/AnyObject.h"
#include "shell/Adverts.h"

namespace lobwick::menus::test {
namespace {

// Onboarding's two ends of a match, recorded; the stand-in's own behaviour follows.
class RecordingTutorial : public shell::TutorialManager {
  public:
    using TutorialManager::TutorialManager;
    // The call is noted before the base method runs, so it is on record whatever the base then
    // does.
    void onTutorialMatchEnded(const engine::MatchConfig& config, bool won) override {
        calls.push_back(std::string("onboarding ") + (won ? "won" : "lost"));
        TutorialManager::onTutorialMatchEnded(config, won);
    }
    // Only records: unlike the method above, it does not go on to the base class.
    void onMatchEnded(const engine::MatchConfig&, bool won) override {
        calls.push_back(std::string("ended ") + (won ? "won" : "lost"));
    }
    std::vector<std::string> calls;
};

class GameViewRoutingTest : public GameViewTest {
  protected:
    void SetUp() override {
        GameViewTest::SetUp();
        auto recorder = std::make_unique<RecordingTutorial>(*app);
        // The raw pointer is taken before ownership moves to the app, and stays good while the app
        // keeps this manager.
        tutorial = recorder.get();
        app->tutorialManager = std::move(recorder);
        for (const char* name : {"DailyChallengeMenu", "FriendChallengeResultMenu", "SlamMenu2014"})
            fake(name);
        app->setScreenFactory("SlamDraw", [this](shell::App& a, const shell::ScreenArgs& args) {
            return std::make_shared<shell::test::SlamDraw>("SlamDraw", a, args, journal);
        });
    }
    void fake(const std::string& name) {
        // The name is captured by value because the factory is called long after this function has
        // returned.
        app->setScreenFactory(name, [this, name](shell::App& a, const shell::ScreenArgs& args) {
            return std::make_shared<FakeScreen>(name, a, args, journal);
        });
    }
    // A stored friend challenge that the friend has or has not played yet.
    std::shared_ptr<data::QuickChallenge> storedChallenge(bool friendPlayed) {
        auto c = std::make_shared<data::QuickChallenge>();
        c->status = data::QuickChallengeStatus::inProgress;
        c->venue = "park";
        c->you = std::make_shared<data::QuickChallengePlayer>();
        c->friend_ = std::make_shared<data::QuickChallengePlayer>();
        if (friendPlayed) c->friend_->status = data::QuickChallengePlayerStatus::played;
        // The id is read from the same object afterwards, so storing has to fill it in; later
        // lookups in the store depend on it.
        stores->quickStore->storeNewChallenge(*c);
        EXPECT_GT(c->id, 0);
        return c;
    }
    bool reported(const std::string& message) const {
        // Looks for the message anywhere in a report's text; the title is not considered.
        for (const auto& [title, text] : reports())
            if (text.find(message) != std::string::npos) return true;
        return false;
    }
    // The match started, with its view kept for reading after it has gone.
    std::shared_ptr<GameView> playedMatch(std::shared_ptr<engine::MatchConfig> config, std::any extra = {}) {
        show([&] { app->startMatch(config, extra); });
        // Shares ownership with the app, so the view and its game can still be read once another
        // screen has replaced it.
        auto view = std::dynamic_pointer_cast<GameView>(gameView()->shared_from_this());
        // Onboarding's racquet message would keep the card; it is answered.
        if (app->isOverlayVisible()) app->hideHostessOverlay();
        playToStart(*view);
        EXPECT_TRUE(view->matchHasStarted());
        // A saved match must exist from the start, or the later checks that it was cleared would
        // pass without proving anything.
        EXPECT_TRUE(configurator().hasStoredMatch());
        return view;
    }

    RecordingTutorial* tutorial = nullptr;
};

// Each row is one match, left through exitMatch without being played out. Mode, level, slam
// result, onboarding and the friend data decide the next screen. For example, au2014 with won = 1
// leads to SlamMenu2014 at level 4 but back to SlamDraw at level 2, and with won = 0 at level 2 it
// leads to SlamMenu2014.
TEST_F(GameViewRoutingTest, TheEndOfAMatchGoesWhereItsModeAndOnboardingSay) {
    struct Case {
        const char* name;
        std::string mode;
        int level;
        int slam;  // -1: no FinishSlam; else its `won`
        bool onboarded;
        bool challenge;
        // Whether the app has a working factory for FriendChallengeMenu; without one, the friend
        // match falls back to ClubMenu.
        bool friendsHub;
        const char* from;
        const char* to;
        // Expected calls in order. The won here is separate from the slam's: the slam match won
        // before the final still expects "ended lost". An empty list means neither method may be
        // called.
        std::vector<std::string> tutorialCalls;
    } cases[] = {
        {"a club match", "club", 1, -1, true, false, true, "ClubMenu", "ClubMenu", {"ended lost"}},
        {"a daily match",
         "daily",
         1,
         -1,
         true,
         false,
         true,
         "ClubMenu",
         "DailyChallengeMenu",
         {"ended lost"}},
        {"a friend match",
         "quick",
         1,
         -1,
         true,
         true,
         true,
         "ClubMenu",
         "FriendChallengeMenu",
         {"ended lost"}},
        {"a friend match without its challenge",
         "quick",
         1,
         -1,
         true,
         false,
         true,
         "ClubMenu",
         "FriendChallengeMenu",
         {"ended lost"}},
        {"neither challenge nor hub",
         "quick",
         1,
         -1,
         true,
         false,
         false,
         "ClubMenu",
         "ClubMenu",
         {"ended lost"}},
        {"during onboarding", "club", 1, -1, false, false, true, "ClubMenu", "ClubMenu", {"onboarding lost"}},
        {"a slam final won", "au2014", 4, 1, true, false, true, "SlamDraw", "SlamMenu2014", {}},
        {"a slam match lost", "au2014", 2, 0, true, false, true, "SlamDraw", "SlamMenu2014", {}},
        {"a slam match won before the final",
         "au2014",
         2,
         1,
         true,
         false,
         true,
         "SlamDraw",
         "SlamDraw",
         {"ended lost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder, the sink and the error log outlive a case, so all three are emptied;
        // otherwise an error reported by one row would count against the next.
        tutorial->calls.clear();
        sink->clear();
        data::ErrorLog::resetSession();
        completeOnboarding(c.onboarded);
        if (c.friendsHub)
            fake("FriendChallengeMenu");
        else
            app->setScreenFactory("FriendChallengeMenu", {});
        shell::ScreenArgs from;
        // Filled in for every row, though only the slam rows start from SlamDraw.
        from.slamId = c.mode;
        from.gender = "male";
        show([&] { app->showView(app->makeScreen(c.from, from)); });
        auto config = clubMatch();
        config->gameMode = c.mode;
        config->gameLevel = c.level;
        // A value of -1 leaves the config without a FinishSlam; 0 attaches one that is lost and 1
        // one that is won.
        if (c.slam >= 0) {
            auto slam = std::make_shared<engine::FinishSlam>();
            slam->won = c.slam == 1;
            config->finishComponent = platform::ecs::AnyObject::of(slam);
        }
        // Stays empty when the row has no challenge, which is how a friend match arrives without
        // its data.
        std::any extra;
        if (c.challenge) extra = storedChallenge(false);
        auto view = playedMatch(config, extra);
        view->game()->messageBus().exitMatch.dispatch();
        settle();
        EXPECT_EQ(current(), c.to);
        EXPECT_EQ(tutorial->calls, c.tutorialCalls);
        EXPECT_FALSE(configurator().hasStoredMatch());
        // The error is expected in just the two quick rows without a challenge, and its absence is
        // checked in all the others.
        EXPECT_EQ(reported("ERROR: The additionalData is not a QuickChallenge"),
                  c.mode == "quick" && !c.challenge);
    }
}

// Records the interstitial's preparation.
class RecordingAdverts : public shell::Adverts {
  public:
    // Counts the request and prepares nothing.
    void prepareInterstitial() override { ++prepared; }
    int prepared = 0;
};

TEST_F(GameViewRoutingTest, TheFinishedMatchIsClearedLoggedAndPreparesTheInterstitialUnlessReplayed) {
    struct Case {
        const char* name;
        double trigger;
        bool replay;
        int prepared;
    } cases[] = {
        {"triggered at the end", 1, false, 1},
        {"a replay", 1, true, 0},
        {"not triggered", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink->clear();
        auto adverts = std::make_shared<RecordingAdverts>();
        // A new recorder for each case, so its count starts at 0.
        app->setAdverts(adverts);
        setConfig({{"isInterstitialTriggerAtMatchEnd", c.trigger}});
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
        auto config = clubMatch();
        config->isReplay = c.replay;
        show([&] { app->startMatch(config); });
        auto view = std::dynamic_pointer_cast<GameView>(gameView()->shared_from_this());
        // A replay gets no press on Play, yet the same five ticks must bring it to its start.
        if (!c.replay) view->tip()->dispatchPlay();
        step(5);
        ASSERT_TRUE(view->matchHasStarted());
        view->game()->messageBus().matchComplete.dispatch();
        EXPECT_FALSE(view->playing());
        EXPECT_FALSE(configurator().hasStoredMatch());
        // Both conditions matter: trigger 1 gives one preparation for an ordinary match and none
        // for a replay, and trigger 0 gives none.
        EXPECT_EQ(adverts->prepared, c.prepared);
        const auto* completed = lastEvent("Match completed");
        ASSERT_TRUE(completed);
        EXPECT_EQ(completed->params.at("usedReplay"), platform::AnalyticsValue(c.replay));
        EXPECT_EQ(completed->params.at("won"), platform::AnalyticsValue(false));
        // The score's last change comes after the end: nothing is saved again.
        view->pauseGame();
        EXPECT_FALSE(configurator().hasStoredMatch());
    }
    EXPECT_EQ(settings().retrieve(data::Id::firstMatchFinished), 1);
}

TEST_F(GameViewRoutingTest, AForfeitIsCountedClearedLoggedAndEndsThroughTheApp) {
    struct Case {
        const char* name;
        std::string mode;
        const char* to;
    } cases[] = {
        {"a club match", "club", "ClubMenu"},
        // Not the daily menu: a forfeited daily match ends as any other does.
        {"a daily match", "daily", "ClubMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so one forfeit must always give 2 + 1 = 3.
        settings().store(data::Id::matchesLost, 2);
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
        auto config = clubMatch();
        config->gameMode = c.mode;
        auto view = playedMatch(config);
        view->game()->messageBus().forfeitMatch.dispatch();
        settle();
        EXPECT_EQ(current(), c.to);
        EXPECT_EQ(settings().retrieve(data::Id::matchesLost), 3);
        EXPECT_FALSE(configurator().hasStoredMatch());
        EXPECT_FALSE(configurator().isBackupEnabled());
        // NaN is what an unset value reads as, so a forfeited daily match must not have stored a
        // played date. It needs isnan because NaN is not equal even to itself.
        EXPECT_TRUE(std::isnan(settings().retrieve(data::Id::lastDailyChallengePlayedDate)));
        const auto* forfeited = lastEvent("Match forfeited");
        ASSERT_TRUE(forfeited);
        EXPECT_EQ(forfeited->params.at("won"), platform::AnalyticsValue(false));
        EXPECT_EQ(forfeited->params.at("gameMode"), platform::AnalyticsValue(c.mode));
    }
}

// Takes the player's route to a forfeit: the answer is set on the scorecard, and the world has to
// pick it up in its next frame and pass it on, where the test above dispatches the message itself.
TEST_F(GameViewRoutingTest, YesOnTheForfeitQuestionEndsTheMatchThroughTheApplication) {
    auto view = playedMatch(clubMatch());
    // Pausing builds the scorecard, so without this the node list below would be empty; resuming
    // lets the match go on.
    view->pauseGame();
    view->resumeGame();
    auto& cards = view->game()->gameEngine().getNodeList<engine::ScorecardNode>();
    ASSERT_FALSE(cards.empty());
    for (engine::ScorecardNode& node : cards)
        node.scorecard->forfeitConfirmed = true;
    clock.advance(0.02);
    // The frame makes the world act on the flag; the settle after it runs on UI ticks and finishes
    // the screen change.
    platform::frameSignal().dispatch(clock.monotonicSeconds());
    settle();
    EXPECT_EQ(current(), "ClubMenu");
    EXPECT_EQ(count("Match forfeited"), 1);
    EXPECT_FALSE(configurator().hasStoredMatch());
}

TEST_F(GameViewRoutingTest, TheScorecardsSoundSwitchAndForfeitAnswerAreStoredAndLogged) {
    auto challenge = storedChallenge(true);
    auto config = clubMatch();
    config->gameMode = "quick";
    auto view = playedMatch(config, challenge);
    view->pauseGame();
    view->resumeGame();
    auto& cards = view->game()->gameEngine().getNodeList<engine::ScorecardNode>();
    ASSERT_FALSE(cards.empty());
    // A reference to the live component, so setting a flag on it is the same as pressing that
    // button.
    engine::Scorecard& card = *cards.begin()->scorecard;
    // Each flag needs a frame of its own after it, since the world reads the scorecard when it
    // updates.
    auto frame = [&] {
        clock.advance(0.02);
        platform::frameSignal().dispatch(clock.monotonicSeconds());
    };
    card.soundOff = true;
    frame();
    EXPECT_EQ(settings().retrieve(data::Id::soundVolume), 0);
    EXPECT_EQ(lastEvent("Sound toggled")->params.at("muted"), platform::AnalyticsValue("yes"));
    card.soundOn = true;
    frame();
    EXPECT_EQ(settings().retrieve(data::Id::soundVolume), 1);
    EXPECT_EQ(lastEvent("Sound toggled")->params.at("muted"), platform::AnalyticsValue("no"));
    card.forfeitCancelled = true;
    frame();
    const auto* chicken = lastEvent("Quick Challenge chicken displayed");
    ASSERT_TRUE(chicken);
    EXPECT_EQ(chicken->params.at("match"), platform::AnalyticsValue(2));
    EXPECT_EQ(chicken->params.at("select"), platform::AnalyticsValue("no"));
    // Declining the forfeit must leave the player in the match.
    EXPECT_EQ(current(), "GameView");
}

TEST_F(GameViewRoutingTest, AForfeitedFriendMatchIsCancelledInTheStoreAndShowsItsResult) {
    for (bool friendPlayed : {false, true}) {
        SCOPED_TRACE(friendPlayed ? "the friend has played" : "a new challenge");
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
        auto challenge = storedChallenge(friendPlayed);
        auto config = clubMatch();
        config->gameMode = "quick";
        // The server id decides the request expected below: 5 means the server knows the
        // challenge, so it is updated with PUT; 0 means it does not, so it is created with POST.
        challenge->serverId = friendPlayed ? 5 : 0;
        data::test::QuickServerStub server;
        // Set up before the match starts and kept to the end of the pass. It is declared after the
        // server whose address it uses, so it is also taken down first.
        data::test::QuickWorld world(server.url(), "100", false);
        auto view = playedMatch(config, challenge);
        view->game()->messageBus().forfeitMatch.dispatch();
        settle();
        EXPECT_EQ(current(), "FriendChallengeResultMenu");
        // The match was given this very object, so the change shows here; the lookup by id further
        // down proves that it reached the store as well.
        EXPECT_EQ(challenge->status, data::QuickChallengeStatus::cancelled);
        EXPECT_EQ(challenge->you->status, data::QuickChallengeStatus::cancelled);
        EXPECT_EQ(challenge->you->racquetHighlightColour, config->playerRacquet()->highlightColour);
        auto stored = stores->quickStore->retrieveChallenge(challenge->id);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->status, data::QuickChallengeStatus::cancelled);
        for (const auto& shown : stores->quickStore->retrieveMenu())
            EXPECT_NE(shown->id, challenge->id);
        // Sending goes on after the screen has changed, so the service must come to rest before
        // the stub's calls are read.
        ASSERT_TRUE(data::test::QuickWorld::settle(*stores->quickService));
        // Stored first, then sent: as a create while the server does not know it yet.
        EXPECT_EQ(server.calls(),
                  std::vector<std::string>{friendPlayed ? "PUT /api/tennis/quick/challenge/5"
                                                        : "POST /api/tennis/quick/challenge"});
        EXPECT_EQ(server.seen()[0].json()["status"], "cancelled");
    }
}

TEST_F(GameViewRoutingTest, AStartedDailyMatchIsMarkedForfeitedUntilItsResultIsRecorded) {
    auto& db = *stores->dailyStore->connection;
    db.exec("INSERT INTO matches (id) VALUES (7)");
    auto forfeited = [&] {
        // Prepared anew on each call, so it reads the row as it is now; a missing row counts as
        // not forfeited.
        auto st = db.prepare("SELECT forfeited FROM matches WHERE id = 7");
        return st.step() && st.getBool("forfeited");
    };
    auto config = clubMatch();
    config->gameMode = "daily";
    // Must match the id of the row inserted above, which is how the match finds its record.
    config->id = "7";
    show([&] { app->startMatch(config); });
    gameView()->tip()->dispatchPlay();
    // The five ticks of playToStart are split into 4 + 1 to catch the exact moment: the mark must
    // be missing after the fourth and present after the fifth, when the match starts.
    step(4);
    EXPECT_FALSE(forfeited());  // not before the match starts
    step(1);
    EXPECT_TRUE(gameView()->matchHasStarted());
    EXPECT_TRUE(forfeited());
}

}  // namespace
}  // namespace lobwick::menus::test
