#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/ConfigStore.h"
#include "data/db/Database.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "engine/components/finish/FinishTutorial.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "platform/display/Sprite.h"
#include "platform/files/SqliteFiles.h"
#include "shell/App.h"
#include "shell/HostessCard.h"
#include "shell/NotificationsManager.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialStates.h"
#include "shell/ViewContainer.h"

namespace lobwick::shell {
namespace {

namespace S = TutorialStates;

// Texts read as their ids, so the journal names the messages.
class IdStrings : public engine::StringsStore {
  public:
    std::string retrieve(const std::string& id) override { return id; }
};

// A screen that remembers what it was made with.
class Probe : public ViewContainer {
  public:
    // The parameters are taken by value and moved, so a probe keeps its own arguments after the
    // call that made it.
    Probe(std::string cls, App& app, ScreenArgs args)
        : ViewContainer(&app.uiTick(), &app, app.storeManager()),
          cls(std::move(cls)),
          args(std::move(args)) {}
    std::string cls;
    ScreenArgs args;
};

// A hostess card that answers yes as soon as it is closed.
class Card : public HostessCard {
  public:
    explicit Card(HostessMessage m) : message(std::move(m)) {}
    void start() override {}
    // Marks itself closed before it calls the answer, so that if the answer closes the card again,
    // it isn't given twice. A message without an answer just closes.
    void stopAndInvokeCallback() override {
        if (_closed) return;
        _closed = true;
        if (message.yes) message.yes();
    }
    bool closed() const override { return _closed; }
    HostessMessage message;

  private:
    bool _closed = false;
};

// Lets a test decide whether the reminders may be offered, in place of the real conditions.
class Notifications : public NotificationsManager {
  public:
    using NotificationsManager::NotificationsManager;
    bool shouldAskForPermissionAfterDC() const override { return ask; }
    bool ask = true;
};

class TutorialManagerTest : public data::test::DataTest {
  protected:
    // The base goes first, as the stores need the directory it provides.
    void SetUp() override {
        DataTest::SetUp();
        useStores();
    }
    // The App goes first, while the stores and the directory it works on still stand.
    void TearDown() override {
        app.reset();
        DataTest::TearDown();
    }

    static std::filesystem::path shippedPackage() {
        return std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
    }

    // The stores over the shipped package, or over a copy of its players edited first.
    void useStores(const std::string& playersEdit = "") {
        // The App points at the stores replaced below, so it has to go before them.
        app.reset();
        std::filesystem::path package = shippedPackage();
        // An edit is made on a copy in the test's directory, because the shipped package is shared
        // with other tests and must stay unchanged.
        if (!playersEdit.empty()) {
            package = dir / "package";
            std::filesystem::create_directories(package);
            // Both databases are copied, although just the players are edited, since the
            // configuration is read from the same package.
            for (const char* db : {"players.db", "config.db"})
                std::filesystem::copy_file(shippedPackage() / db, package / db,
                                           std::filesystem::copy_options::overwrite_existing);
            // The connection is a temporary and closes at the end of the statement, before the
            // stores open the edited copy.
            data::Database(package / "players.db", data::OpenMode::ReadWrite).exec(playersEdit);
        }
        // The two stores that hold a pointer to the settings store are dropped before it, and made
        // again after it below.
        stores.configStore.reset();
        stores.playersStore.reset();
        stores.settingsStore.reset();
        // The stores install their database from the package only when none is there.
        if (!playersEdit.empty()) platform::files::removeDatabase(dir / "players.db");
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        stores.playersStore = std::make_unique<data::PlayersStore>(stores.settingsStore.get(), package);
        stores.configStore = std::make_unique<data::ConfigStore>(stores.settingsStore.get(), package);
        makeApp();
    }

    // Builds the App with factories that write to the journal, then gives it the notifications and
    // a manager. Called by useStores, so the members that point into the App are renewed along
    // with it.
    void makeApp() {
        App::Parts parts;
        parts.root = root;
        parts.uiTick = &tick;
        parts.storeManager = &stores;
        parts.cards = [this](App&, std::shared_ptr<platform::DisplayObjectContainer>, HostessMessage m) {
            // The title is read before the message is moved into the card on the next line.
            journal.push_back("message " + m.title);
            card = std::make_shared<Card>(std::move(m));
            return card;
        };
        app = std::make_unique<App>(std::move(parts));
        data::ErrorLog::app = nullptr;
        for (const char* cls : {"TutorialView", "GameView", "ClubMenu", "MainMenu"})
            app->setScreenFactory(cls, [this, cls](App& a, const ScreenArgs& args) {
                // A guided match adds its id, as in "GameView tutorial1"; a screen without a match
                // is journalled by its class alone.
                journal.push_back(cls + (args.config ? " " + args.config->id : std::string()));
                return std::make_shared<Probe>(cls, a, args);
            });
        auto n = std::make_unique<Notifications>(*app);
        // The App takes ownership on the next line; this pointer is good until the App is
        // replaced.
        notifications = n.get();
        app->notifications = std::move(n);
        restartManager();
    }
    // A new manager, as at a start-up: nothing read yet.
    void restartManager() {
        // Replaces the manager but not the App or the stores, so what survives is just what was
        // stored.
        app->tutorialManager = std::make_unique<TutorialManager>(*app);
        manager = app->tutorialManager.get();
    }

    Probe* probe() const { return dynamic_cast<Probe*>(app->currentView()); }
    // Ticks until the App has finished changing screens, for 6 s at the longest, so that a change
    // that never ends fails a check instead of hanging.
    void settle() {
        for (int i = 0; i < 60 && app->isChangingScreen(); ++i)
            tick.dispatch(0.1);
    }

    // One step of a user's road: "init", "swipe" (the swipe tutorial ended), "yes" (the open
    // message dismissed), "won"/"lost" (the shown guided match ended), "club4 won" (a casual set),
    // "restart" (a new start-up showing the screen of the stored state), "replay" (the swipe
    // tutorial from the club's tile, played to its end).
    void run(const std::string& step) {
        // Splits a step into its first word and an optional second; for a single word the second
        // stays empty.
        std::istringstream in(step);
        std::string a, b;
        in >> a >> b;
        if (a == "init") {
            manager->init();
        } else if (a == "swipe") {
            // Tells the App and not the manager, so the way from the one to the other is tested
            // too.
            app->endTutorial();
        } else if (a == "yes") {
            // A failed assertion leaves this step only; the steps after it still run.
            ASSERT_TRUE(app->isOverlayVisible()) << "a message is open";
            app->hideHostessOverlay();
        } else if (a == "won" || a == "lost") {
            auto* p = probe();
            // The match that ends is the one the shown screen was made with, so a wrong screen is
            // noticed here.
            ASSERT_TRUE(p && p->cls == "GameView" && p->args.config) << "a guided match is shown";
            manager->onTutorialMatchEnded(*p->args.config, a == "won");
        } else if (a == "restart") {
            restartManager();
            // Initialising must not touch a state that is already stored; the view is then asked
            // for by that state.
            manager->init();
            app->showView(manager->getViewForCurrentState());
        } else if (a == "replay") {
            app->showTutorial();
            // The swipe tutorial has to be fully shown before it can be ended.
            settle();
            app->endTutorial();
        } else {
            // Any other first word is the id of a match in the shipped players, as in "club4 won".
            auto match = stores.playersStore->retrieveMatch(a);
            ASSERT_TRUE(match) << a;
            manager->onTutorialMatchEnded(*match, b == "won");
        }
        settle();
    }
    // Adds the step's name to a failure, so the place in the road can be seen.
    void runAll(const std::vector<std::string>& steps) {
        for (const auto& s : steps) {
            SCOPED_TRACE(s);
            run(s);
        }
    }

    // Tells a state that was never stored, "none", from one stored as an empty text.
    std::string state() const {
        return stores.settingsStore->retrieveString(data::Id::tutorialState).value_or("none");
    }
    double setting(std::string_view key) const { return stores.settingsStore->retrieve(key); }
    // Reads the states from analytics in the order they were reported, so a state set twice
    // without a change shows just once.
    std::vector<std::string> statesLogged() const {
        std::vector<std::string> out;
        for (const auto& e : sink->events("Tutorial state"))
            out.push_back(e.params.at("state").text());
        return out;
    }

    IdStrings strings;
    data::StoreManager stores;
    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    // Declared after the stores, the tick and the root, so it is destroyed before them.
    std::unique_ptr<App> app;
    TutorialManager* manager = nullptr;
    Notifications* notifications = nullptr;
    std::shared_ptr<Card> card;
    std::vector<std::string> journal;
};

// Checks each road from three sides: what the user saw, the state left in the store and the states
// reported on the way.
TEST_F(TutorialManagerTest, AUsersRoadThroughOnboarding) {
    struct Case {
        const char* name;
        std::string given;      // stored state before the steps; empty: none
        std::string lastMatch;  // the guided match last played; empty: none
        bool completed = false;
        std::vector<std::string> steps;
        std::vector<std::string> journal;
        std::string state;
        std::vector<std::string> statesLogged;
    };
    // Dismissing a message sets the next state and opens the next guided match, or the club when
    // none is left. In the casual sets club4 is the level: a first loss gives the lost state, a
    // second changes nothing, a win at club2 or club3 changes nothing, and a win at club4 or above
    // finishes. A replayed swipe tutorial starts the guided states again while onboarding is open,
    // but goes straight to the club once it is completed.
    const Case cases[] = {
        {"won both guided matches",
         "",
         "",
         false,
         {"init", "swipe", "yes", "won", "yes", "won", "yes"},
         {"message HostessFirstMatchTitle", "GameView tutorial1", "message HostessFirstMatchWinTitle",
          "GameView tutorial2", "message HostessSecondMatchWinTitle", "ClubMenu"},
         S::CASUAL_SETS_START,
         {S::SWIPE, S::TOURNAMENT_START, S::TOURNAMENT_FIRST, S::TOURNAMENT_FIRST_WON, S::TOURNAMENT_SECOND,
          S::TOURNAMENT_SECOND_WON, S::CASUAL_SETS_START}},
        {"lost the first, won the second",
         S::SWIPE,
         "",
         false,
         {"swipe", "yes", "lost", "yes", "won", "yes"},
         {"message HostessFirstMatchTitle", "GameView tutorial1", "message HostessFirstMatchLossTitle",
          "GameView tutorial2", "message HostessSecondMatchWinTitle", "ClubMenu"},
         S::CASUAL_SETS_START,
         {S::TOURNAMENT_START, S::TOURNAMENT_FIRST, S::TOURNAMENT_FIRST_LOST, S::TOURNAMENT_SECOND,
          S::TOURNAMENT_SECOND_WON, S::CASUAL_SETS_START}},
        {"lost the second",
         S::TOURNAMENT_SECOND,
         "tutorial1",
         false,
         {"restart", "lost", "yes"},
         {"GameView tutorial2", "message HostessSecondMatchLossTitle", "ClubMenu"},
         S::CASUAL_SETS_START,
         {S::TOURNAMENT_SECOND_LOST, S::CASUAL_SETS_START}},
        {"restarted while the first match's message was open",
         S::TOURNAMENT_FIRST_WON,
         "tutorial1",
         false,
         {"restart", "won", "yes"},
         // The second match at once; its end leaves the state, so the first match's message
         // follows, and no guided match is left after it.
         {"GameView tutorial2", "message HostessFirstMatchWinTitle", "ClubMenu"},
         S::TOURNAMENT_SECOND,
         {S::TOURNAMENT_SECOND}},
        {"casual sets: lost, lost, below the level, then the level",
         S::CASUAL_SETS_PLAYING,
         "tutorial2",
         false,
         {"club1 lost", "club2 lost", "club3 won", "club4 won"},
         {"ClubMenu", "ClubMenu", "ClubMenu", "ClubMenu"},
         S::CASUAL_SETS_FINISHED,
         {S::CASUAL_SETS_LOST, S::CASUAL_SETS_FINISHED}},
        {"a casual set won below the level changes nothing",
         S::CASUAL_SETS_PLAYING,
         "tutorial2",
         false,
         {"club2 won", "club3 won"},
         {"ClubMenu", "ClubMenu"},
         S::CASUAL_SETS_PLAYING,
         {}},
        {"a casual set won above the level (the level won in a run killed before its end) completes",
         S::CASUAL_SETS_PLAYING,
         "tutorial2",
         false,
         {"club5 won"},
         {"ClubMenu"},
         S::CASUAL_SETS_FINISHED,
         {S::CASUAL_SETS_FINISHED}},
        {"the swipe tutorial replayed during the casual sets",
         S::CASUAL_SETS_LOST,
         "tutorial2",
         false,
         {"replay", "yes", "club1 lost"},
         // The last guided match is the stored one: back to the club without a match.
         {"TutorialView", "message HostessFirstMatchTitle", "ClubMenu", "ClubMenu"},
         S::CASUAL_SETS_LOST,
         {S::TOURNAMENT_START, S::TOURNAMENT_FIRST, S::CASUAL_SETS_LOST}},
        {"the swipe tutorial replayed after onboarding",
         S::CASUAL_SETS_FINISHED,
         "tutorial2",
         true,
         {"init", "replay"},
         {"TutorialView", "ClubMenu"},
         S::CASUAL_SETS_FINISHED,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one directory, so the settings of the last one are removed before
        // useStores opens new ones.
        std::filesystem::remove(dir / "settings.db");
        useStores();
        // Emptied once the stores and the App are made, so that nothing from the set-up is
        // counted.
        sink->clear();
        journal.clear();
        // Written straight to the store and not through the manager, so it isn't reported as a
        // state.
        if (!c.given.empty()) stores.settingsStore->storeString(data::Id::tutorialState, c.given);
        if (!c.lastMatch.empty()) stores.settingsStore->storeString(data::Id::tutorialMatch, c.lastMatch);
        if (c.completed) stores.settingsStore->store(data::Id::tutorialCompleted, 1);
        runAll(c.steps);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(statesLogged(), c.statesLogged);
        // The last step of each road has to leave no card open.
        EXPECT_FALSE(app->isOverlayVisible());
    }
}

// Being new and having to show the swipe tutorial are two separate answers: before init the first
// is true and the second false, afterwards the other way round.
TEST_F(TutorialManagerTest, ANewInstallStartsWithTheSwipeTutorialOnce) {
    EXPECT_TRUE(manager->isInitialState());
    EXPECT_FALSE(manager->shouldShowSwipeTutorial());
    manager->init();
    // Neither the second init nor setting the same state again may report anything, as the counts
    // below show.
    manager->init();
    manager->setTutorialState(std::string(S::SWIPE));
    EXPECT_EQ(state(), S::SWIPE);
    EXPECT_EQ(sink->events("On-boarding started").size(), 1u);
    EXPECT_EQ(statesLogged(), std::vector<std::string>{S::SWIPE});
    EXPECT_FALSE(manager->isInitialState());
    EXPECT_TRUE(manager->shouldShowSwipeTutorial());

    // An empty stored state counts as none.
    stores.settingsStore->storeString(data::Id::tutorialState, "");
    EXPECT_TRUE(manager->isInitialState());
    // Setting no state or an empty one leaves the stored text empty.
    manager->setTutorialState(std::nullopt);
    manager->setTutorialState(std::string());
    EXPECT_EQ(state(), "");
}

// Starts from the lost state to show that one win at the level is enough, whatever came before.
TEST_F(TutorialManagerTest, WinningTheConfiguredLevelCompletesOnboarding) {
    stores.settingsStore->storeString(data::Id::tutorialState, S::CASUAL_SETS_LOST);
    run("club4 won");
    EXPECT_EQ(state(), S::CASUAL_SETS_FINISHED);
    EXPECT_EQ(setting(data::Id::tutorialCompleted), 1);
    // This flag tells the present onboarding from an older one, which left only the general
    // completed flag.
    EXPECT_EQ(setting(data::Id::tutorial2017Completed), 1);
    EXPECT_EQ(setting(data::Id::tutorialShowWorldDomUnlockAnim), 1);
    EXPECT_TRUE(sink->hasEvent("On-boarding completed"));
    // Both ways of ending set the completed flags; just the event tells a win from a skip.
    EXPECT_FALSE(sink->hasEvent("On-boarding skipped"));
    EXPECT_EQ(journal, std::vector<std::string>{"ClubMenu"});
    EXPECT_TRUE(manager->isTutorialCompleted());
    EXPECT_FALSE(manager->hasCompletedOldTutorial());
    EXPECT_FALSE(manager->isInitialState());

    // Completed by an earlier onboarding: no year flag.
    std::filesystem::remove(dir / "settings.db");
    useStores();
    stores.settingsStore->store(data::Id::tutorialCompleted, 1);
    // A leftover swipe state must not bring the tutorial back once onboarding counts as completed.
    stores.settingsStore->storeString(data::Id::tutorialState, S::SWIPE);
    EXPECT_TRUE(manager->hasCompletedOldTutorial());
    EXPECT_FALSE(manager->shouldShowSwipeTutorial());
    EXPECT_FALSE(manager->isInitialState());
}

TEST_F(TutorialManagerTest, EachStateHasItsHostessMessage) {
    struct Case {
        const char* state;
        // Empty where the state has nothing to say; otherwise a title, a text and the state that
        // follows the dismissal.
        std::optional<TutorialManager::OverlayContent> message;
    };
    using C = TutorialManager::OverlayContent;
    // Winning and losing a guided match have different texts but the same next state, so a loss
    // never holds the user back. The message for a lost casual set has no next state, so the user
    // stays in that state after closing it.
    const Case cases[] = {
        {S::SWIPE, std::nullopt},
        {S::TOURNAMENT_START,
         C{"HostessFirstMatchTitle", "HostessFirstMatchDescription", S::TOURNAMENT_FIRST}},
        {S::TOURNAMENT_FIRST, std::nullopt},
        {S::TOURNAMENT_FIRST_WON,
         C{"HostessFirstMatchWinTitle", "HostessFirstMatchWinDescription", S::TOURNAMENT_SECOND}},
        {S::TOURNAMENT_FIRST_LOST,
         C{"HostessFirstMatchLossTitle", "HostessFirstMatchLossDescription", S::TOURNAMENT_SECOND}},
        {S::TOURNAMENT_SECOND, std::nullopt},
        {S::TOURNAMENT_SECOND_WON,
         C{"HostessSecondMatchWinTitle", "HostessSecondMatchWinDescription", S::CASUAL_SETS_START}},
        {S::TOURNAMENT_SECOND_LOST,
         C{"HostessSecondMatchLossTitle", "HostessSecondMatchLossDescription", S::CASUAL_SETS_START}},
        {S::CASUAL_SETS_START,
         C{"HostessCasualSetsWelcomeTitle", "HostessCasualSetsWelcomeDescription", S::CASUAL_SETS_PLAYING}},
        {S::CASUAL_SETS_PLAYING, std::nullopt},
        {S::CASUAL_SETS_LOST,
         C{"HostessCasualSetsLossTitle", "HostessCasualSetsLossDescription", std::nullopt}},
        {S::CASUAL_SETS_FINISHED, std::nullopt},
        {"CLUB_1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        stores.settingsStore->storeString(data::Id::tutorialState, c.state);
        // The same manager is asked each time, so it has to read the state from the store anew.
        const auto got = manager->getOverlayContent();
        // Stops the test before one side is read while the other is empty.
        ASSERT_EQ(got.has_value(), c.message.has_value());
        if (!got) continue;
        EXPECT_EQ(got->title, c.message->title);
        EXPECT_EQ(got->text, c.message->text);
        EXPECT_EQ(got->nextState, c.message->nextState);
    }
    // The casual-set loss message was given above: never again on this install.
    stores.settingsStore->storeString(data::Id::tutorialState, S::CASUAL_SETS_LOST);
    EXPECT_FALSE(manager->getOverlayContent());
    restartManager();
    // A new manager stays silent too, so the mark is kept in the store and not in the manager.
    EXPECT_FALSE(manager->getOverlayContent());
}

// Each dismissal sets the state the next message is taken from: the second win leads to the
// welcome, the welcome to playing, and playing has no message, which ends the loop.
TEST_F(TutorialManagerTest, TheClubsMessagesLeadFromTheCasualSetsStartToPlaying) {
    stores.settingsStore->storeString(data::Id::tutorialState, S::TOURNAMENT_SECOND_WON);
    std::vector<std::string> titles;
    // As the club does: each message, then its dismissal, until there is none.
    for (auto m = manager->getOverlayContent(); m; m = manager->getOverlayContent()) {
        titles.push_back(m->title);
        manager->onDismissedGameOverlay(m->nextState);
        // Ends the loop if a dismissal ever leads back to a state with a message.
        ASSERT_LT(titles.size(), 5u);
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"HostessSecondMatchWinTitle", "HostessCasualSetsWelcomeTitle"}));
    EXPECT_EQ(state(), S::CASUAL_SETS_PLAYING);
    EXPECT_EQ(sink->events("OB_Casual_Sets_Welcome_Continue_Button_Pressed").size(), 1u);
    // A dismissal without a next state changes nothing.
    manager->onDismissedGameOverlay(std::nullopt);
    EXPECT_EQ(state(), S::CASUAL_SETS_PLAYING);
}

// Covers a start-up in the middle of onboarding, where the stored state and the guided match last
// played decide the screen together.
TEST_F(TutorialManagerTest, TheFirstScreenOfEachState) {
    struct Case {
        std::string state;  // empty: none
        std::string lastMatch;
        std::string screen;
        bool skipped;
    };
    // The guided match is the one after the last played: none gives tutorial1, and tutorial1 gives
    // tutorial2. After tutorial2, or after an id that isn't found, there is none; a state that
    // needs one then completes onboarding as skipped and opens the club. The states after the
    // second match go to the club without a skip.
    const Case cases[] = {
        {"", "", "ClubMenu", false},
        {S::SWIPE, "", "TutorialView", false},
        {S::TOURNAMENT_START, "", "GameView tutorial1", false},
        {S::TOURNAMENT_FIRST, "", "GameView tutorial1", false},
        {S::TOURNAMENT_FIRST_WON, "tutorial1", "GameView tutorial2", false},
        {S::TOURNAMENT_FIRST_LOST, "tutorial1", "GameView tutorial2", false},
        {S::TOURNAMENT_SECOND, "tutorial1", "GameView tutorial2", false},
        // No guided match left: onboarding is completed as skipped.
        {S::TOURNAMENT_SECOND, "tutorial2", "ClubMenu", true},
        {S::TOURNAMENT_FIRST, "a match that is gone", "ClubMenu", true},
        {S::TOURNAMENT_SECOND_WON, "tutorial2", "ClubMenu", false},
        {S::CASUAL_SETS_START, "tutorial2", "ClubMenu", false},
        {S::CASUAL_SETS_LOST, "tutorial2", "ClubMenu", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state + " after " + c.lastMatch);
        std::filesystem::remove(dir / "settings.db");
        useStores();
        sink->clear();
        journal.clear();
        if (!c.state.empty()) stores.settingsStore->storeString(data::Id::tutorialState, c.state);
        if (!c.lastMatch.empty()) stores.settingsStore->storeString(data::Id::tutorialMatch, c.lastMatch);
        auto screen = manager->getViewForCurrentState();
        ASSERT_TRUE(screen);
        EXPECT_EQ(journal, std::vector<std::string>{c.screen});
        EXPECT_EQ(sink->hasEvent("On-boarding skipped"), c.skipped);
        EXPECT_EQ(manager->isTutorialCompleted(), c.skipped);
        EXPECT_EQ(setting(data::Id::tutorial2017Completed) == 1, c.skipped);
        EXPECT_FALSE(app->isOverlayVisible()) << "no message with the first screen";
        // Choosing the screen leaves the state as it was, even when onboarding is completed as
        // skipped.
        EXPECT_EQ(state(), c.state.empty() ? "none" : c.state);
        // Goes on just for the guided matches; the club and the swipe tutorial are made without a
        // configuration.
        if (auto* p = dynamic_cast<Probe*>(screen.get()); p && p->args.config) {
            const auto& m = *p->args.config;
            EXPECT_EQ(m.celebrationLevel, 1);
            EXPECT_TRUE(m.pracometer);
            EXPECT_TRUE(m.finishSystem);
            EXPECT_TRUE(m.postMatchScoreHandler);
            // The finish component must be the tutorial's own type, as that is the one that
            // carries the final level.
            const auto* finish = m.finishComponent.as<engine::FinishTutorial>();
            ASSERT_TRUE(finish);
            EXPECT_EQ(finish->finalLevel, 2) << "the configuration's tutorialFinalMatchLevel";
        }
    }
}

// With no guided match in the database a dismissal just goes to the club and leaves onboarding
// open; the skip comes with the next start, when a screen is asked for by state.
TEST_F(TutorialManagerTest, WithoutGuidedMatchesTheSwipeTutorialLeadsToTheClub) {
    // Runs the edit on a copy of the package and builds the App anew over it.
    useStores("DELETE FROM matches WHERE gameMode = 'tutorial'");
    stores.settingsStore->storeString(data::Id::tutorialState, S::SWIPE);
    runAll({"swipe", "yes"});
    EXPECT_EQ(journal, (std::vector<std::string>{"message HostessFirstMatchTitle", "ClubMenu"}));
    EXPECT_EQ(state(), S::TOURNAMENT_FIRST);
    EXPECT_FALSE(manager->isTutorialCompleted());
    // The next start-up in a guided-match state completes onboarding as skipped.
    journal.clear();
    run("restart");
    EXPECT_EQ(journal, std::vector<std::string>{"ClubMenu"});
    EXPECT_TRUE(manager->isTutorialCompleted());
    EXPECT_TRUE(sink->hasEvent("On-boarding skipped"));
}

// The setting goes from 0 to 1 when the reminders are to be offered; a value already past 0 is
// left alone.
TEST_F(TutorialManagerTest, AFirstDailyChallengeAfterOnboardingOffersTheReminders) {
    struct Case {
        const char* name;
        std::string mode;
        std::optional<double> stored;  // none: never stored
        bool ask;
        double after;
    };
    const Case cases[] = {
        {"first daily match", "daily", 0, true, 1},
        {"the notifications say not to ask", "daily", 0, false, 0},
        {"already asked", "daily", 2, true, 2},
        {"not a daily match", "club", 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own starting value, so one store serves the whole table.
        if (c.stored) stores.settingsStore->store(data::Id::tutorialDCFirstPlayedMsg, *c.stored);
        notifications->ask = c.ask;
        engine::MatchConfig match;
        match.id = "dc";
        match.gameMode = c.mode;
        // Reports a loss and then a win before the value is read, so the second match must not
        // move it on from 1.
        for (bool won : {false, true})
            manager->onMatchEnded(match, won);
        EXPECT_EQ(setting(data::Id::tutorialDCFirstPlayedMsg), c.after);
    }
}

}  // namespace
}  // namespace lobwick::shell
