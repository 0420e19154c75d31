/*
 * Runs a whole App against fake screens, adverts and dialogs and checks where its navigation
 * requests lead. Shell registers a factory per screen name, and the fakes write their calls into
 * one shared journal, so a test can compare the exact order of stop, dispose, prepare and start.
 * Nothing moves by itself: a screen change goes on only when the tick signal is dispatched, and
 * timer work such as the rewind's fade only when advanceMs moves the clock. A test typically
 * brings the app to a starting screen with show, makes its request, settles it and compares the
 * journal and the names of the current and back screens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "shell/ShellFakes.h"
#include "shell/TutorialManager.h"
#include "shell/transitions/BlackFadeTransition.h"

namespace lobwick::shell::test {
namespace {

constexpr double kTick = 0.25;  // ends a fade half at once

// Every screen class the navigator makes, each as a fake under its own name.
const char* const kScreens[] = {"MainMenu",
                                "WorldDomMenu",
                                "QuillmoorMenu",
                                "DailyChallengeMenu",
                                "DailyChallengeHistory",
                                "SlamsMenu",
                                "SlamMenu2012",
                                "SlamIntro2013",
                                "SlamMenu2013",
                                "SlamIntro2014",
                                "SlamMenu2014",
                                "FriendChallengeInstructions",
                                "FaceBookLoginFailed",
                                "FriendChallengeMenu",
                                "FriendChallengeSelectFriendMenu",
                                "QuickChallengeSelectChallenge",
                                "QuickChallengeSelectPlayer",
                                "FriendChallengeResultMenu",
                                "FriendChallengeHistoryPanelsMenu",
                                "TutorialView",
                                "GameView",
                                "RestartGameView"};

// One running application over a manual UI clock and its own timers.
struct Shell {
    // The lambdas given to the app capture this, so a Shell must stay where it was built; shell()
    // therefore hands it out by unique_ptr. The stores and timers belong to the fixture and
    // outlive it.
    explicit Shell(data::StoreManager* stores, platform::TimerQueue& timers)
        : app(App::Parts{root, nullptr, &tick, stores,
                         [this](App&, std::shared_ptr<platform::DisplayObjectContainer>, HostessMessage m) {
                             // Only the latest message is kept; each new card overwrites it.
                             message = std::move(m);
                             return std::make_shared<FakeCard>(journal);
                         },
                         &timers}) {
        app.setAdverts(adverts);
        for (const char* name : kScreens)
            add<FakeScreen>(name);
        // These three have fake classes of their own, so they are registered apart from the plain
        // names in kScreens.
        add<ClubMenu>("ClubMenu");
        add<WorldDomMenu>("WorldDomMenu");
        add<SlamDraw>("SlamDraw");
        app.screenChanged().add([this](const std::string& s) { changes.push_back(s); });
    }

    // Registers a factory that builds an S under the given name. Registering a name again replaces
    // its factory, which is how a test swaps in a special screen or, with an empty function, takes
    // a screen away.
    template <class S>
    void add(const std::string& name) {
        app.setScreenFactory(name, [this, name](App& a, const ScreenArgs& args) {
            auto s = std::make_shared<S>(name, a, args, journal);
            // Holding a reference to each screen built keeps it alive after the app lets go of it.
            // Raw pointers that tests saved stay valid, and a new screen can't get the address of
            // an old one, so unequal pointers do prove a new screen.
            made.push_back(s);
            return s;
        });
    }
    // Ticks until the screen change (and any that waited for it) has ended.
    void settle() {
        // The limit of 40 ticks, 10 seconds at kTick, keeps a change that never ends from hanging
        // the test. In that case settle returns quietly with isChangingScreen still true, which
        // the rate dialog test relies on.
        for (int i = 0; i < 40 && app.isChangingScreen(); ++i)
            tick.dispatch(kTick);
    }
    // The current screen after a change, with the journal cleared.
    void show(const std::function<void()>& op) {
        // Only the journal is cleared. The lists of made screens and of change names go on
        // growing, so their indexes count from the start of the Shell.
        op();
        settle();
        journal.clear();
    }
    // Gives null both when there is no current view and when the view is not a FakeScreen;
    // currentName turns either case into "none".
    FakeScreen* current() const { return dynamic_cast<FakeScreen*>(app.currentView()); }
    FakeScreen* back() const { return dynamic_cast<FakeScreen*>(app.backView()); }
    std::string currentName() const { return current() ? current()->name : "none"; }
    std::string backName() const { return back() ? back()->name : "none"; }
    // The newest screen that a registered factory built, which need not be the one on show: a
    // screen passed straight to showView or setOldView isn't counted.
    std::shared_ptr<FakeScreen> last() const { return made.empty() ? nullptr : made.back(); }

    // Declared before adverts, whose initialiser takes a reference to it; members are initialised
    // in the order of their declaration.
    Journal journal;
    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>(journal);
    std::vector<std::shared_ptr<FakeScreen>> made;
    std::vector<std::string> changes;
    HostessMessage message;
    // Must stay the last member. Its constructor is handed the root, the tick signal and callbacks
    // into this Shell, so those have to exist before it, and being last it is also destroyed
    // first, while they are still there.
    App app;
};

class AppNavigationTest : public data::test::DataTest {
  protected:
    // The base class sets up first; the settings store is then created on top of that, before a
    // test builds its Shell.
    void SetUp() override {
        DataTest::SetUp();
        stores.settingsStore = std::make_unique<data::SettingsStore>();
    }
    // Each call gives an independent application, but all of them in one test share the same
    // stores and timer queue.
    std::unique_ptr<Shell> shell() { return std::make_unique<Shell>(&stores, timers); }
    // Moves time on and fires the timers that fell due.
    void advanceMs(double ms) {
        // The clock counts in seconds while timers work in milliseconds, so 40 ms moves the clock
        // by 0.04.
        clock.advance(ms / 1000);
        timers.runDue(platform::monotonicMs());
    }
    // Keeps just the names of records of kind Event, in the order they were logged; other kinds
    // and the events' parameters are left out.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }

    data::StoreManager stores;
    platform::TimerQueue timers;
};

// Pins down which tick of a change does what. Entry 0 is the journal right after the request,
// before any tick; entries 1 to 5 follow one tick each.
TEST_F(AppNavigationTest, AScreenChangeStopsDisposesPreparesAndStartsOnItsTicks) {
    auto s = shell();
    s->show([&] { s->app.showClub(); });
    // A fatal check, because the expectations below make sense only if the change starts from the
    // club.
    ASSERT_EQ(s->currentName(), "ClubMenu");

    s->app.showWorldDom();
    std::vector<Journal> ticks{s->journal};
    for (int i = 0; i < 5; ++i) {
        // Cleared before each tick, so that every entry holds only what that one tick caused.
        s->journal.clear();
        s->tick.dispatch(kTick);
        ticks.push_back(s->journal);
    }
    // The old screen stops at once on the request, but is disposed only on the second tick, just
    // before the new one is prepared. The new screen starts on the fifth tick, after its banner
    // call, when the change is over.
    const std::vector<Journal> expected{
        {"ClubMenu stop"},
        {},
        {"ClubMenu dispose", "WorldDomMenu prepare"},
        {},
        {},
        {"banner WorldDomMenu", "WorldDomMenu start"},
    };
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(s->changes, (std::vector<std::string>{"ClubMenu", "WorldDomMenu"}))
        << "each change names its new screen at its begin";
    EXPECT_EQ(s->backName(), "ClubMenu");
    EXPECT_FALSE(s->app.isChangingScreen());

    // The back screen shown again is built afresh.
    s->show([&] { s->app.showView(s->made[0]); });
    s->app.showView(s->made[1]);
    s->settle();
    EXPECT_EQ(s->journal, (Journal{"ClubMenu stop", "ClubMenu dispose", "WorldDomMenu prepare",
                                   "banner WorldDomMenu", "WorldDomMenu start"}));

    // A screen that is not built stays away: the current screen remains.
    s->journal.clear();
    // An empty function stands for a screen that can't be built. The request must then leave no
    // half-begun change behind.
    s->app.setScreenFactory("SlamsMenu", {});
    s->app.showSlams();
    EXPECT_FALSE(s->app.isChangingScreen());
    EXPECT_EQ(s->currentName(), "WorldDomMenu");
    // An app with no stores, no card factory and no screen factories at all: the request must do
    // nothing, and the current view stays null.
    App bare{App::Parts{std::make_shared<platform::Sprite>(), nullptr, &s->tick, nullptr, {}, &timers}};
    bare.showSlams();
    EXPECT_FALSE(bare.isChangingScreen());
    EXPECT_EQ(bare.currentView(), nullptr);
}

// A screen whose prepare is three pieces of work, each of which can be done ahead.
class StagedScreen : public FakeScreen {
  public:
    using FakeScreen::FakeScreen;
    // Does one piece per call and tells whether it did any: three calls return true, the fourth
    // false. The caller can therefore spread the work over frames without knowing how many pieces
    // there are.
    bool prepareAhead() override {
        if (done == 3) return false;
        note("piece " + std::to_string(++done));
        return true;
    }
    void prepare() override {
        // The count is noted before the loop, so the journal shows how much had been done ahead.
        // After two pieces it reads "prepare after 2" followed by "piece 3".
        note("prepare after " + std::to_string(done));
        while (prepareAhead()) {
        }
    }
    void dispose() override {
        FakeScreen::dispose();
        // Disposal throws the prepared work away, so the next prepare has to do all three pieces
        // again.
        done = 0;
    }
    int done = 0;
};

// Checks that the new screen's work is spread over the fade to black and that whatever is left is
// caught up when the cover is black, at a short and at a long frame time.
TEST_F(AppNavigationTest, TheNewScreensWorkIsDoneAPieceAFrameWhileTheFadeGoesToBlack) {
    struct Case {
        const char* name;
        double tick;
        std::vector<Journal> ticks;  // from the request on
    };
    // In the first case three ticks of 1/60 s, 50 ms in all, do one piece each with the old screen
    // still up. In the second the fade half ends after two ticks: piece 2 is done ahead, then the
    // old screen is disposed and prepare does piece 3.
    const Case cases[] = {
        {"frames of a 60 Hz display",
         1.0 / 60,
         {{"ClubMenu stop"},
          {"QuillmoorMenu piece 1"},
          {"QuillmoorMenu piece 2"},
          {"QuillmoorMenu piece 3"}}},
        // The fade to black over in one tick: what is left is done at the middle.
        {"a long frame",
         0.25,
         {{"ClubMenu stop"},
          {"QuillmoorMenu piece 1"},
          {"QuillmoorMenu piece 2", "ClubMenu dispose", "QuillmoorMenu prepare after 2",
           "QuillmoorMenu piece 3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = shell();
        // Replaces the plain fake that the Shell's constructor registered under this name.
        s->add<StagedScreen>("QuillmoorMenu");
        s->show([&] { s->app.showClub(); });
        s->app.showQuillmoor();
        std::vector<Journal> ticks{s->journal};
        // Starts at 1 because entry 0 was taken before any tick; the length of the expected list
        // sets how many ticks are run.
        for (std::size_t i = 1; i < c.ticks.size(); ++i) {
            s->journal.clear();
            s->tick.dispatch(c.tick);
            ticks.push_back(s->journal);
        }
        EXPECT_EQ(ticks, c.ticks);
        // Picks out the 60 Hz case. In the long-frame case the old screen has already been
        // disposed by now.
        if (c.tick < 0.1) {
            EXPECT_TRUE(s->made[0]->parent()) << "the screen that goes shows until the cover is black";
        }
        s->journal.clear();
        // settle would tick by kTick and change the frame length, so the rest of the change is run
        // here at the case's own rate. Sixty ticks of 1/60 s give it one more second.
        for (int i = 0; i < 60 && s->app.isChangingScreen(); ++i)
            s->tick.dispatch(c.tick);
        // With short frames the middle of the fade is still to come, so disposal and prepare
        // belong to the rest; with long frames they are already in the last compared tick, and
        // only the start remains.
        const Journal rest = c.tick < 0.1 ? Journal{"ClubMenu dispose", "QuillmoorMenu prepare after 3",
                                                    "banner QuillmoorMenu", "QuillmoorMenu start"}
                                          : Journal{"banner QuillmoorMenu", "QuillmoorMenu start"};
        EXPECT_EQ(s->journal, rest) << "nothing is done ahead once the screen is placed";

        // Shown again over itself, it is disposed before any of its work is done again.
        s->journal.clear();
        // The screen going and the screen coming are one object here. Doing work ahead would be
        // lost when it is disposed, so nothing may come between stop and dispose, and "prepare
        // after 0" shows that the count was put back.
        s->app.showView(s->made[1]);
        s->settle();
        EXPECT_EQ(s->journal,
                  (Journal{"QuillmoorMenu stop", "QuillmoorMenu dispose", "QuillmoorMenu prepare after 0",
                           "QuillmoorMenu piece 1", "QuillmoorMenu piece 2", "QuillmoorMenu piece 3",
                           "banner QuillmoorMenu", "QuillmoorMenu start"}));
    }
}

// Takes each show operation in turn and checks both the name of the screen it makes and the
// arguments that reach the screen.
TEST_F(AppNavigationTest, EveryShowOperationMakesItsScreenWithItsArguments) {
    auto seed = std::make_shared<data::SeedConfig>();
    auto challenge = std::make_shared<data::QuickChallenge>();
    auto config = std::make_shared<engine::MatchConfig>();
    struct Case {
        const char* screen;
        std::function<void(App&)> op;
        std::function<void(const ScreenArgs&)> check;
    };
    // For operations that pass nothing on; the screen's name is then the whole check.
    const auto none = [](const ScreenArgs&) {};
    const Case cases[] = {
        {"MainMenu", [](App& a) { a.showMainMenu(); }, none},
        {"ClubMenu", [](App& a) { a.showClub(); }, none},
        {"WorldDomMenu", [](App& a) { a.showWorldDom(); }, none},
        {"QuillmoorMenu", [](App& a) { a.showQuillmoor(); }, none},
        {"DailyChallengeMenu", [](App& a) { a.showDailyChallenge(); }, none},
        {"DailyChallengeHistory", [](App& a) { a.showDailyChallengeHistory(); }, none},
        {"SlamsMenu", [](App& a) { a.showSlams(); }, none},
        {"SlamMenu2012", [](App& a) { a.showSlam2012("au2012"); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.slamId, "au2012"); }},
        {"SlamIntro2013", [](App& a) { a.showSlamIntro2013("fr2013"); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.slamId, "fr2013"); }},
        {"SlamMenu2013", [](App& a) { a.showSlam2013("fr2013", "women"); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.slamId + g.gender, "fr2013women"); }},
        {"SlamIntro2014", [](App& a) { a.showSlamIntro2014("en2014"); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.slamId, "en2014"); }},
        {"SlamMenu2014", [](App& a) { a.showSlam2014("us2019", "men"); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.slamId + g.gender, "us2019men"); }},
        {"SlamDraw", [&](App& a) { a.showSlamDraw(seed); },
         [&](const ScreenArgs& g) { EXPECT_EQ(g.seed, seed); }},
        {"FriendChallengeInstructions", [](App& a) { a.showFacebookLogin(7); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.challengeId, 7); }},
        {"FaceBookLoginFailed", [](App& a) { a.showFacebookLoginFailed(); }, none},
        {"FriendChallengeMenu", [](App& a) { a.showFriendChallengeMenu(3); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.challengeId, 3); }},
        {"FriendChallengeSelectFriendMenu", [](App& a) { a.showChallengeFriendSelect(); }, none},
        {"QuickChallengeSelectChallenge", [&](App& a) { a.showSelectQuickChallenge(challenge, true); },
         [&](const ScreenArgs& g) {
             EXPECT_EQ(g.challenge, challenge);
             EXPECT_TRUE(g.flag);
         }},
        {"QuickChallengeSelectPlayer", [](App& a) { a.playQuickChallenge(9); },
         [](const ScreenArgs& g) { EXPECT_EQ(g.challengeId, 9); }},
        {"FriendChallengeResultMenu", [&](App& a) { a.showFriendChallengeResult(challenge); },
         [&](const ScreenArgs& g) { EXPECT_EQ(g.challenge, challenge); }},
        {"FriendChallengeHistoryPanelsMenu", [](App& a) { a.showFriendChallengeHistory(); }, none},
        {"TutorialView", [](App& a) { a.showTutorial(); }, none},
        {"GameView", [&](App& a) { a.startMatch(config, challenge); },
         [&](const ScreenArgs& g) {
             EXPECT_EQ(g.config, config);
             // any_cast throws unless the stored type is exactly this shared_ptr, so the line
             // checks the type of the extra as well as its value.
             EXPECT_EQ(std::any_cast<std::shared_ptr<data::QuickChallenge>>(g.extra), challenge);
             // A first attempt is not a replay; restartGameMatchView is the operation that sets
             // this flag.
             EXPECT_FALSE(g.flag);
         }},
    };
    // One Shell serves the whole table, so each screen replaces that of the case before it, and
    // the advert count at the end covers all of them.
    auto s = shell();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        s->show([&] { c.op(s->app); });
        EXPECT_EQ(s->currentName(), c.screen);
        // The name check above does not stop the test, so a missing screen must not be
        // dereferenced here.
        if (s->current()) c.check(s->current()->args);
    }
    // The table starts exactly one match, hence exactly one prepare; none of the plain menus may
    // ask for adverts.
    EXPECT_EQ(s->adverts->prepares, 1) << "a match's adverts are prepared before it";
}

// Covers the order of choice at a match end. A due rating wins and drops the advert, next comes a
// ready interstitial, and otherwise the back screen is shown.
TEST_F(AppNavigationTest, AMatchEndShowsTheRatingTheInterstitialOrTheBackScreen) {
    const engine::Score two{.sets = 2}, one{.sets = 1};
    // The five flags set up the case. The rest is the outcome: the screen shown, the analytics
    // events, how often the advert was killed, and whether the advert manager still holds it.
    struct Case {
        const char* name;
        bool ad, ready, late, ratingDue, forfeited;
        const char* shown;
        std::vector<std::string> events;
        int kills;
        bool adKept;
    };
    // An advert that is not ready is logged as unavailable and killed, unless it may come late:
    // then it is kept with no kill. When the rating comes first, a ready advert is killed without
    // any event.
    const Case cases[] = {
        {"no interstitial", false, false, false, false, false, "ClubMenu", {}, 0, false},
        {"a ready interstitial",
         true,
         true,
         false,
         false,
         false,
         "interstitial",
         {"Interstitial shown"},
         0,
         true},
        {"a forfeit may be followed by one",
         true,
         true,
         false,
         false,
         true,
         "interstitial",
         {"Interstitial shown"},
         0,
         true},
        {"not ready", true, false, false, false, false, "ClubMenu", {"Interstitial not available"}, 1, false},
        {"not ready, kept for later",
         true,
         false,
         true,
         false,
         false,
         "ClubMenu",
         {"Interstitial not available"},
         0,
         true},
        {"the rating comes first", true, true, false, true, false, "ClubMenu", {}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink belongs to the fixture, so events of the previous case would otherwise be
        // counted in this one.
        sink->clear();
        auto s = shell();
        // Needs the app and the journal, so it is declared after the Shell and is destroyed before
        // it.
        FakeRatingPrompt prompt(s->app, s->journal);
        prompt.due = c.ratingDue;
        s->app.ratingPromptManager = &prompt;
        s->show([&] { s->app.showClub(); });
        s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
        // The advert is set only once the match is on. Had a ready, late one been there before,
        // startMatch would have shown it in front of the match, as the next test does.
        if (c.ad)
            s->adverts->ad =
                std::make_shared<InterstitialAdView>("interstitial", s->app, ScreenArgs{}, s->journal);
        s->adverts->ready = c.ready;
        s->adverts->late = c.late;
        // A forfeited match has no scores, so endMatch must cope with null for both.
        s->app.endMatch(c.forfeited ? nullptr : &two, c.forfeited ? nullptr : &one, c.forfeited);
        s->settle();
        EXPECT_EQ(s->currentName(), c.shown);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(s->adverts->kills, c.kills);
        EXPECT_EQ(s->adverts->ad != nullptr, c.adKept);
        // A list of exactly one entry: the prompt is asked once per match end, whether or not a
        // rating is due. Two sets to one counts as won, a forfeit as not won.
        EXPECT_EQ(prompt.asked, std::vector<bool>{!c.forfeited}) << "won: more sets, never a forfeit";
        if (std::string(c.shown) == "interstitial") {
            EXPECT_EQ(s->backName(), "ClubMenu") << "the back screen follows the advert";
            s->app.endInterstitialAd();
            s->settle();
            EXPECT_EQ(s->currentName(), "ClubMenu");
        }
        // The app holds a plain pointer to the local prompt, which goes out of scope before the
        // Shell does, so it is taken back first.
        s->app.ratingPromptManager = nullptr;
    }
}

// Follows a late advert through its whole life: shown instead of the requested match, then
// replaced by the match, and finally passed over when the match is left.
TEST_F(AppNavigationTest, ALateInterstitialComesFirstAndThenGivesWayToTheScreenBeforeIt) {
    struct Case {
        const char* name;
        std::function<void(App&)> leave;
        const char* shown;
        bool sameClub;
    };
    // The back screen is by now the spent advert, which must not be shown again. Cancelling
    // therefore makes a new main menu, while ending the match returns to the very club instance
    // that stood before the advert.
    const Case cases[] = {
        {"cancelled: a new main menu", [](App& a) { a.cancelMatch(); }, "MainMenu", false},
        {"ended: the screen before the advert", [](App& a) { a.endMatch(nullptr, nullptr, true); },
         "ClubMenu", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink->clear();
        auto s = shell();
        s->show([&] { s->app.showClub(); });
        auto* club = s->current();
        // All three are set before startMatch, since the late advert is looked for when the match
        // is requested.
        s->adverts->late = true;
        s->adverts->ready = true;
        s->adverts->ad =
            std::make_shared<InterstitialAdView>("interstitial", s->app, ScreenArgs{}, s->journal);
        s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
        EXPECT_EQ(s->currentName(), "interstitial");
        EXPECT_EQ(s->backName(), "GameView") << "the requested screen follows the advert";
        EXPECT_EQ(events(), std::vector<std::string>{"Interstitial showed late"});

        s->show([&] { s->app.endInterstitialAd(); });
        EXPECT_EQ(s->currentName(), "GameView");
        EXPECT_EQ(s->backName(), "interstitial") << "the spent advert stands as the back screen";

        s->show([&] { c.leave(s->app); });
        EXPECT_EQ(s->currentName(), c.shown);
        // Compares instances, not names: a club menu built anew would fail the second case.
        EXPECT_EQ(s->current() == club, c.sameClub);
    }
}

// With a rating due, the change stops halfway: the back screen is placed and prepared, but gets
// its banner and start only when the dialog closes.
TEST_F(AppNavigationTest, TheRateDialogStartsFirstAndTheScreenWhenItCloses) {
    auto s = shell();
    FakeRatingPrompt prompt(s->app, s->journal);
    prompt.due = true;
    s->app.ratingPromptManager = &prompt;
    s->show([&] { s->app.showClub(); });
    s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
    const engine::Score two{.sets = 2}, one{.sets = 1};
    s->app.endMatch(&two, &one, false);
    // Uses up all its ticks here, because the open dialog keeps the change from ending.
    s->settle();
    EXPECT_EQ(s->journal, (Journal{"GameView stop", "GameView dispose", "ClubMenu prepare", "dialog start"}));
    ASSERT_TRUE(prompt.dialog);
    // Directly above the screen it covers, with nothing in between.
    EXPECT_EQ(s->root->getChildIndex(prompt.dialog.get()), s->root->getChildIndex(s->current()) + 1);
    EXPECT_TRUE(s->app.isChangingScreen()) << "the change ends with the dialog";

    s->journal.clear();
    // The screen starts within this dispatch; no further tick is needed.
    prompt.dialog->closing.dispatch();
    EXPECT_EQ(s->journal, (Journal{"banner ClubMenu", "ClubMenu start"}));
    EXPECT_EQ(prompt.rateView, nullptr);
    EXPECT_FALSE(s->app.isChangingScreen());
    s->app.ratingPromptManager = nullptr;
}

// A running change is never cut short. At most one request waits, and a later one takes its place.
TEST_F(AppNavigationTest, ARequestDuringAFadeWaitsAndOnlyTheLatestRuns) {
    auto s = shell();
    s->show([&] { s->app.showClub(); });
    s->app.showWorldDom();
    s->tick.dispatch(kTick);
    // This request is replaced by showSlams before the fade ends, so MainMenu must not turn up in
    // the journal at all.
    s->app.showMainMenu();
    s->tick.dispatch(kTick);
    s->app.showSlams();
    EXPECT_EQ(s->currentName(), "WorldDomMenu") << "the running change is left alone";
    // A single call runs both changes, because isChangingScreen stays true until the waiting one
    // has ended too.
    s->settle();
    EXPECT_EQ(s->journal,
              (Journal{"ClubMenu stop", "ClubMenu dispose", "WorldDomMenu prepare", "banner WorldDomMenu",
                       "WorldDomMenu start", "WorldDomMenu stop", "WorldDomMenu dispose", "SlamsMenu prepare",
                       "banner SlamsMenu", "SlamsMenu start"}));
    EXPECT_EQ(s->currentName(), "SlamsMenu");
    EXPECT_EQ(s->backName(), "WorldDomMenu");

    // A match end during a fade is routed once the fade is over, to the back screen of then.
    s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
    // Cancelling begins a fade back to SlamsMenu, and the match end has to wait for it. By the
    // time it runs, the match view has become the back screen, so it leads to GameView and not to
    // SlamsMenu, which was the back screen when it was called.
    s->app.cancelMatch();
    s->app.endMatch(nullptr, nullptr, true);
    s->settle();
    EXPECT_EQ(s->currentName(), "GameView");
    EXPECT_EQ(s->backName(), "SlamsMenu");
}

// The challenge's status alone decides: a finished or cancelled one goes to its result with the
// whole challenge, any other to the hub with only the id.
TEST_F(AppNavigationTest, AQuickChallengeEndReturnsToItsResultOrToTheHub) {
    struct Case {
        const char* status;
        const char* shown;
    };
    const Case cases[] = {
        {"complete", "FriendChallengeResultMenu"},
        {"cancelled", "FriendChallengeResultMenu"},
        {"inProgress", "FriendChallengeMenu"},
        {"pending", "FriendChallengeMenu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto s = shell();
        s->show([&] { s->app.showClub(); });
        s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
        auto challenge = std::make_shared<data::QuickChallenge>();
        // A value set just for this test, so that the hub's argument can be recognised as this
        // challenge's id.
        challenge->id = 12;
        challenge->status = c.status;
        s->show([&] { s->app.endQuickChallengeMatch(challenge, nullptr, nullptr, true); });
        // Fatal, since the lines below dereference the current screen.
        ASSERT_EQ(s->currentName(), c.shown);
        if (std::string(c.shown) == "FriendChallengeMenu")
            EXPECT_EQ(s->current()->args.challengeId, 12);
        else
            EXPECT_EQ(s->current()->args.challenge, challenge);
    }
}

// After a draw has been played from, going back should lead to the menu of its edition. The 2012
// menu is made without a gender, the later ones keep that of the draw.
TEST_F(AppNavigationTest, ASlamDrawBackScreenBecomesItsEditionsMenu) {
    struct Case {
        const char* slam;
        const char* gender;
        const char* back;  // the back screen afterwards
        const char* gender2;
    };
    // Editions from 2014 on share SlamMenu2014, so fr2015, au2017 and us2019 all end there. The id
    // "club" names no edition with a menu, so that draw stays as it is, gender included.
    const Case cases[] = {
        {"au2012", "men", "SlamMenu2012", ""},        {"us2012", "women", "SlamMenu2012", ""},
        {"fr2013", "women", "SlamMenu2013", "women"}, {"en2014", "men", "SlamMenu2014", "men"},
        {"fr2015", "women", "SlamMenu2014", "women"}, {"au2017", "men", "SlamMenu2014", "men"},
        {"us2019", "women", "SlamMenu2014", "women"}, {"club", "men", "SlamDraw", "men"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slam);
        auto s = shell();
        ScreenArgs args;
        args.slamId = c.slam;
        args.gender = c.gender;
        // Puts the draw straight into the back position, with no screen change and no current
        // screen.
        s->app.setOldView(std::make_shared<SlamDraw>("SlamDraw", s->app, args, s->journal));
        s->app.replaceSlamDrawWithMenu("m1");
        // Stops a case whose back screen is missing before the next lines dereference it.
        ASSERT_EQ(s->backName(), c.back);
        EXPECT_EQ(s->back()->args.slamId, c.slam);
        EXPECT_EQ(s->back()->args.gender, c.gender2);
    }
    auto s = shell();
    s->show([&] { s->app.showClub(); });
    s->show([&] { s->app.showWorldDom(); });
    s->app.replaceSlamDrawWithMenu("m1");
    EXPECT_EQ(s->backName(), "ClubMenu") << "a back screen that is no draw stays";
}

// A restart puts a new match view in place of the old one. The old attempt must not become the
// back screen, or leaving the second match would lead into the first.
TEST_F(AppNavigationTest, ARestartedMatchKeepsTheBackScreenOfTheFirstAttempt) {
    auto s = shell();
    s->show([&] { s->app.showClub(); });
    s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
    auto first = s->last();
    // Set after the match has started, so that the restart has a leftover advert to kill before it
    // prepares a new one.
    s->adverts->ad = std::make_shared<InterstitialAdView>("interstitial", s->app, ScreenArgs{}, s->journal);
    auto again = std::make_shared<engine::MatchConfig>();
    s->app.restartGameMatchView(again, 5);
    // While the fade runs, the back screen is still the attempt being replaced; only the end of
    // the change puts the club back.
    EXPECT_EQ(s->app.backView(), first.get()) << "during the fade";
    s->settle();
    EXPECT_EQ(s->currentName(), "GameView");
    EXPECT_NE(s->current(), first.get());
    EXPECT_EQ(s->current()->args.config, again);
    EXPECT_EQ(std::any_cast<int>(s->current()->args.extra), 5);
    EXPECT_TRUE(s->current()->args.flag) << "played again: a replay";
    EXPECT_EQ(s->backName(), "ClubMenu");
    EXPECT_EQ(s->adverts->kills, 1);
    // One for the first start and one for the restart.
    EXPECT_EQ(s->adverts->prepares, 2);

    // The next change keeps its own back screen.
    s->show([&] { s->app.cancelMatch(); });
    EXPECT_EQ(s->currentName(), "ClubMenu");
    EXPECT_EQ(s->backName(), "GameView");
}

// Goes through the ways in which no match view can be made and checks that the player still lands
// on a screen: the back screen if there is one, otherwise a new main menu.
TEST_F(AppNavigationTest, AReplayWithoutARestorableMatchGoesBackRatherThanNowhere) {
    auto s = shell();
    s->show([&] { s->app.showClub(); });
    s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
    s->app.replayGameView();
    s->settle();
    EXPECT_EQ(s->currentName(), "ClubMenu");
    // The clip fades on timers, and settle dispatches only the tick signal, so it is still there
    // however long the change took.
    EXPECT_NE(s->app.rewindClip(), nullptr) << "the rewind still plays";

    // A restart whose match view cannot be made goes back as well.
    s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
    // Taken away only now, because the first match still had to be built with it.
    s->app.setScreenFactory("GameView", {});
    s->show([&] { s->app.restartGameMatchView(std::make_shared<engine::MatchConfig>()); });
    EXPECT_EQ(s->currentName(), "ClubMenu");

    // With no back screen at all, a new main menu.
    auto lone = shell();
    lone->show([&] { lone->app.startMatch(std::make_shared<engine::MatchConfig>()); });
    // Makes sure that there is no back screen, whatever the start of the match left there.
    lone->app.setOldView(nullptr);
    lone->show([&] { lone->app.endMatch(nullptr, nullptr, true); });
    EXPECT_EQ(lone->currentName(), "MainMenu");
}

// The rewind clip runs on its own timers, independent of the screen change. It must stay topmost
// while the cover and the dialog are added, then fade out and leave neither a child nor a timer
// behind.
TEST_F(AppNavigationTest, TheRewindFadesIn37StepsAboveTheCoverAndTheRateDialog) {
    auto s = shell();
    FakeRatingPrompt prompt(s->app, s->journal);
    s->app.ratingPromptManager = &prompt;
    s->show([&] { s->app.showClub(); });
    s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });

    // Later children are drawn over earlier ones, so the last index means nothing covers the clip.
    // A missing clip counts as not on top.
    const auto onTop = [&] {
        auto* clip = s->app.rewindClip();
        return clip && s->root->getChildIndex(clip) == s->root->numChildren() - 1;
    };
    s->app.restartGameMatchView(std::make_shared<engine::MatchConfig>());
    ASSERT_NE(s->app.rewindClip(), nullptr);
    EXPECT_EQ(s->app.rewindClip()->alpha(), 1);
    EXPECT_TRUE(onTop()) << "above the cover from the fade's begin";
    // Five ticks are a full change, as in the first test. No timer time passes meanwhile, so the
    // clip doesn't fade yet.
    for (int i = 0; i < 5; ++i) {
        s->tick.dispatch(kTick);
        EXPECT_TRUE(onTop()) << "tick " << i + 1;
    }
    EXPECT_FALSE(s->app.isChangingScreen());

    // A match end while it still fades: the dialog lies below it.
    prompt.due = true;
    s->app.endMatch(nullptr, nullptr, true);
    for (int i = 0; i < 5; ++i) {
        s->tick.dispatch(kTick);
        EXPECT_TRUE(onTop()) << "tick " << i + 1;
    }
    ASSERT_TRUE(prompt.dialog);
    EXPECT_LT(s->root->getChildIndex(prompt.dialog.get()), s->root->getChildIndex(s->app.rewindClip()));

    const platform::DisplayObject* clip = s->app.rewindClip();
    // Time moves one step at a time, so the alpha can be checked just before the end. Each step
    // takes off 1/37, which leaves 1 - 36/37, about 0.027, after 1440 ms.
    for (int step = 1; step <= 36; ++step)
        advanceMs(App::rewindStepTime);
    ASSERT_NE(s->app.rewindClip(), nullptr) << "36 steps: still there";
    EXPECT_NEAR(s->app.rewindClip()->alpha(), 1.0 / 37, 1e-9);
    advanceMs(App::rewindStepTime);
    EXPECT_EQ(s->app.rewindClip(), nullptr) << "gone after the 37th step, at 1480 ms";
    // The fade must not leave a timer running once the clip is gone.
    EXPECT_EQ(timers.scheduled(), 0u);
    EXPECT_EQ(s->root->getChildIndex(clip), -1);
    s->app.ratingPromptManager = nullptr;
}

// The overlay is hidden as soon as a screen outside its list is requested; the last check comes
// before any tick of that change.
TEST_F(AppNavigationTest, TheCrossPromotionOverlayStaysOnlyOverItsScreens) {
    auto s = shell();
    s->adverts->crossPromoScreens = {"ClubMenu"};
    s->adverts->crossPromoExists = true;
    s->app.showClub();
    EXPECT_EQ(s->adverts->crossPromoHides, 0);
    s->settle();
    s->app.showWorldDom();
    EXPECT_EQ(s->adverts->crossPromoHides, 1);
}

// Checks what the end of a daily match leaves behind: the day played in the settings, local
// notifications scheduled unless the player is to be asked for permission first, and a freshly
// built menu.
TEST_F(AppNavigationTest, ADailyMatchEndRecordsTheDayAndReturnsToANewDailyMenu) {
    struct Notifications : NotificationsManager {
        using NotificationsManager::NotificationsManager;
        bool shouldAskForPermissionAfterDC() const override { return ask; }
        void scheduleLocalNotifications() override { ++scheduled; }
        bool ask = false;
        int scheduled = 0;
    };
    for (bool ask : {false, true}) {
        SCOPED_TRACE(ask ? "asking first" : "scheduling");
        auto s = shell();
        auto n = std::make_unique<Notifications>(s->app);
        n->ask = ask;
        // Ownership passes to the app on the next line, so a plain pointer is kept for reading the
        // count later.
        auto* notifications = n.get();
        s->app.notifications = std::move(n);
        s->show([&] { s->app.showDailyChallenge(); });
        auto* before = s->current();
        s->show([&] { s->app.startMatch(std::make_shared<engine::MatchConfig>()); });
        // The stored value drops the fraction: 12.75 s after the start is saved as 12, where
        // rounding would give 13.
        clock.set(12.75);
        s->show([&] { s->app.endDailyChallengeMatch(nullptr, nullptr, true); });
        EXPECT_EQ(stores.settingsStore->retrieve(data::Id::lastDailyChallengePlayedDate), kStartSeconds + 12)
            << "whole seconds";
        EXPECT_EQ(notifications->scheduled, ask ? 0 : 1);
        EXPECT_EQ(s->currentName(), "DailyChallengeMenu");
        // The first menu is still held by made, so a different address means a different object.
        EXPECT_NE(s->current(), before) << "a new menu, refreshed";
    }
    // The notifications manager is optional: without one the match end must still reach the menu.
    auto s = shell();  // no notifications manager
    s->show([&] { s->app.endDailyChallengeMatch(nullptr, nullptr, true); });
    EXPECT_EQ(s->currentName(), "DailyChallengeMenu");
}

// An unfinished tutorial passes control to the tutorial manager, a completed one goes to the club.
TEST_F(AppNavigationTest, TheTutorialEndGoesOnWithOnboardingOrToTheClub) {
    struct Tutorial : TutorialManager {
        using TutorialManager::TutorialManager;
        bool isTutorialCompleted() const override { return completed; }
        void onTutorialScriptedEnded() override { ++ended; }
        bool completed = false;
        int ended = 0;
    };
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        auto s = shell();
        auto t = std::make_unique<Tutorial>(s->app);
        t->completed = completed;
        auto* tutorial = t.get();
        s->app.tutorialManager = std::move(t);
        s->show([&] { s->app.endTutorial(); });
        EXPECT_EQ(tutorial->ended, completed ? 0 : 1);
        // The fake manager only counts the call and shows nothing, so "none" proves that the app
        // itself chose no screen in that case.
        EXPECT_EQ(s->currentName(), completed ? "ClubMenu" : "none");
    }
}

// At most one card is open at a time, and automatic play answers without opening any.
TEST_F(AppNavigationTest, HostessCardsOpenCloseAndAnswerAtOnceInAutomaticPlay) {
    auto s = shell();
    std::vector<bool> visible;
    s->app.hostessOverlayVisibilityChanged().add([&](bool v) { visible.push_back(v); });
    s->app.hideHostessOverlay();
    EXPECT_TRUE(visible.empty()) << "nothing open: nothing dispatched";

    s->app.showHostessOverlay("t", "x");
    s->app.showHostessOverlay("t2", "x2");
    // The second card closes the first before it starts, and listeners see the overlay go and come
    // again.
    EXPECT_EQ(s->journal, (Journal{"card start", "card close", "card start"}));
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
    s->app.hideHostessOverlay();
    EXPECT_FALSE(s->app.isOverlayVisible());

    // This setting is static and so shared by every test in the program. The old value is put back
    // before the expectations that follow.
    const bool was = data::AppConfig::aiAutoPlay;
    data::AppConfig::aiAutoPlay = true;
    s->journal.clear();
    std::string answered;
    // With both answers on offer, automatic play takes the second, "no"; the next call offers only
    // the first, so that one is run. Together they give "no+yes".
    s->app.showHostessOverlay(
        "t", "x", [&] { answered += "yes"; }, [&] { answered += "no"; });
    s->app.showHostessOverlay("t", "x", [&] { answered += "+yes"; });
    data::AppConfig::aiAutoPlay = was;
    EXPECT_EQ(answered, "no+yes");
    EXPECT_TRUE(s->journal.empty()) << "no card in automatic play";
    EXPECT_FALSE(s->app.isOverlayVisible());
}

// Checks that the quit event is logged before the exit callback runs, and that the error log's
// pointer to the app lasts only as long as the app.
TEST_F(AppNavigationTest, QuittingLogsFirstAndTheErrorLogKnowsTheApplication) {
    std::vector<std::string> seen;
    {
        auto s = shell();
        EXPECT_EQ(data::ErrorLog::app, &s->app);
        // Takes the events at the moment of exit. Reading them after exitApp would not show
        // whether the logging came first.
        s->app.onExit = [&] { seen = events(); };
        s->app.exitApp();
    }
    EXPECT_EQ(seen, std::vector<std::string>{"Quit pressed"});
    // The inner block has ended and destroyed the app, which must have withdrawn its pointer.
    EXPECT_EQ(data::ErrorLog::app, nullptr);
}

}  // namespace
}  // namespace lobwick::shell::test

namespace lobwick::shell::test {
namespace {

// Covers the last two resorts at a match end without a back screen: a main menu if one can be
// made, otherwise a new screen from firstScreenFallback.
TEST_F(AppNavigationTest, AMatchEndWithNoBackScreenShowsTheMainMenuOrElseTheFirstScreenAgain) {
    for (bool mainMenu : {true, false}) {
        SCOPED_TRACE(mainMenu ? "a main menu exists" : "no main menu yet");
        auto s = shell();
        // An empty factory, so that the request for a main menu yields no screen.
        if (!mainMenu) s->app.setScreenFactory("MainMenu", {});
        s->app.firstScreenFallback = [&s](App& a, const ScreenArgs& args) {
            auto screen = std::make_shared<FakeScreen>("GameView", a, args, s->journal);
            // The fallback is not a registered factory, so it adds its screens to made itself.
            // That keeps the finished one alive and makes the pointer comparison at the end
            // reliable.
            s->made.push_back(screen);
            return screen;
        };
        // The first screen comes from the fallback too, so in the second case the match end shows
        // another of the same name, and only the address tells them apart.
        s->show([&] { s->app.showView(s->app.firstScreenFallback(s->app, {})); });
        ViewContainer* finished = s->app.currentView();
        s->app.setOldView(nullptr);
        s->app.endMatch(nullptr, nullptr, true);
        s->settle();
        EXPECT_EQ(s->currentName(), mainMenu ? "MainMenu" : "GameView");
        EXPECT_NE(s->app.currentView(), finished) << "never left on the finished match";
    }
}

}  // namespace
}  // namespace lobwick::shell::test
