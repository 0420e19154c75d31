/*
 * Checks when RatingPromptManager asks for a rating, what it stores and reports, and how its
 * dialog is laid into a screen change. The first fixture covers reports and answers, the second
 * runs match ends over an editable copy of the shipped configuration, and the third extends the
 * second with a fake dialog and fades ticked by hand. What carries over between match ends sits in
 * the settings store: the number of prompts shown and a countdown, which showing a prompt refills
 * from the configured interval. A switch that turns the prompts off is static and lasts until
 * onLaunch().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/ConfigStore.h"
#include "data/db/Database.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Sprite.h"
#include "platform/files/SqliteFiles.h"
#include "shell/App.h"
#include "shell/RatingPromptManager.h"
#include "shell/ShellFakes.h"
#include "shell/ViewContainer.h"
#include "shell/transitions/BlackFadeTransition.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::shell {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Adds nothing to ViewContainer. The name of the type is what matters, since the reports give it
// as the view.
class ClubMenu : public ViewContainer {
  public:
    using ViewContainer::ViewContainer;
};

class RatingPromptManagerTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        // The reports checked below have to carry this 3 as their times.
        stores.settingsStore->store(data::Id::timesRatingShown, 3);
    }
    // Expects exactly one such event and returns its parameters. They are copied into last because
    // the list of events dies with the call, so the reference holds only until the next call
    // overwrites it.
    const platform::AnalyticsParams& only(const char* event) {
        auto events = sink->events(event);
        EXPECT_EQ(events.size(), 1u) << event;
        static platform::AnalyticsParams none;
        return events.empty() ? none : (last = events.front().params);
    }

    data::StoreManager stores;
    // Has no stores and shows no screen, so it can answer viewClass() for an app without a view.
    App bare{App::Parts{std::make_shared<platform::Sprite>(), nullptr, nullptr, nullptr, {}}};
    App app{App::Parts{std::make_shared<platform::Sprite>(), nullptr, nullptr, &stores, {}}};
    RatingPromptManager prompts{app};
    platform::AnalyticsParams last;
};

TEST_F(RatingPromptManagerTest, EveryReportNamesTheTimesTheScreenAndNoNativePrompt) {
    app.showView(std::make_shared<ClubMenu>(nullptr, &app, &stores));
    prompts.onPromptDisplayed();
    prompts.onPromptUnavailable();
    // A copy, not a reference, because the second call of only() in the loop header overwrites the
    // member behind it.
    const auto shown = only("Rating showed");
    EXPECT_TRUE(shown.at("confirmed").boolean());
    for (const auto& p : {shown, only("Rating unavailable")}) {
        EXPECT_EQ(p.at("times").number(), 3);
        EXPECT_EQ(p.at("view").text(), "ClubMenu");
        EXPECT_FALSE(p.at("nativePrompt").boolean());
    }
    EXPECT_EQ(app.viewClass(), "ClubMenu");
    EXPECT_EQ(bare.viewClass(), std::nullopt);
}

TEST_F(RatingPromptManagerTest, AnswersAreStoredAsTheyWereGiven) {
    struct Case {
        const char* name;
        void (*answer)(RatingPromptManager&);
        bool accepted;
        double ratingComplete;
        double neverShowAgain;  // NaN: never stored
    };
    const Case cases[] = {
        {"rate", [](RatingPromptManager& p) { p.onPromptAccepted(); }, true, 1, kNaN},
        {"not now", [](RatingPromptManager& p) { p.onPromptDenied(false); }, false, 0, kNaN},
        {"never", [](RatingPromptManager& p) { p.onPromptDenied(true); }, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink->clear();
        auto& settings = *stores.settingsStore;
        // Only ratingComplete is put back for each row. The never-again setting keeps its value,
        // so the row that stores 1 has to stay last; a row after it that expects NaN would fail.
        settings.store(data::Id::ratingComplete, 0);
        c.answer(prompts);
        const auto p = only("Rating closed");
        EXPECT_EQ(p.at("accepted").boolean(), c.accepted);
        // The parameter is sent with a refusal, whether true or false, and left out when the
        // prompt was accepted.
        EXPECT_EQ(p.count("neverShowAgain"), c.accepted ? 0u : 1u);
        // No screen was shown in this test, and the report then gives the text null and not a
        // missing parameter.
        EXPECT_EQ(p.at("view").text(), "null");
        EXPECT_EQ(settings.retrieve(data::Id::ratingComplete), c.ratingComplete);
        const double never = settings.retrieve(data::Id::ratingNeverShowAgain);
        // NaN is not equal to itself, so a setting that was never stored needs a check of its own.
        if (std::isnan(c.neverShowAgain))
            EXPECT_TRUE(std::isnan(never));
        else
            EXPECT_EQ(never, c.neverShowAgain);
    }
}

// The decision over the shipped configuration (ratingMaxTimesToAsk 3, ratingMatchesInterval 5),
// edited by constant SQL where a case asks, and real settings, inside an App on a manual clock
// whose hostess card stays open until closed.
class RatingDecisionTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        package = dir / "package";
        std::filesystem::create_directories(package);
        // The cases edit the configuration, so they work on a copy and the package of the build
        // stays as it is for other tests.
        std::filesystem::copy_file(std::filesystem::path(LOBWICK_BINARY_DIR) / "package" / "config.db",
                                   package / "config.db");
        // Opened before the configuration store, which takes its pointer.
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        openConfig();
        app.ratingPromptManager = &prompts;
        // The switch that disables prompts is static, so one test could leave it off for the next.
        // This turns it on again.
        RatingPromptManager::onLaunch();
    }

    // A configuration value set, or removed when none.
    void configure(std::string_view key, std::optional<double> value) {
        // The store is closed and its database in the storage directory removed, so that
        // openConfig() starts again from the edited package and the old value cannot survive.
        stores.configStore.reset();
        platform::files::removeDatabase(dir / "config.db");
        {
            // The block closes this writing connection before the configuration store opens the
            // package again.
            data::Database db(package / "config.db", data::OpenMode::ReadWrite);
            auto st = db.prepare(value ? "REPLACE INTO config (id, value) VALUES (:id, :value)"
                                       : "DELETE FROM config WHERE id = :id");
            st.bind(":id", key);
            // Only the REPLACE statement has a :value parameter; the DELETE has none to bind.
            if (value) st.bind(":value", *value);
            st.run();
        }
        openConfig();
    }
    void openConfig() {
        stores.configStore = std::make_unique<data::ConfigStore>(stores.settingsStore.get(), package);
    }
    double setting(std::string_view key) const { return stores.settingsStore->retrieve(key); }
    void set(std::string_view key, double value) { stores.settingsStore->store(key, value); }
    // A match end as the navigator asks it; a due prompt is shown as it would be.
    bool matchEnds(bool won) {
        // The decision itself lowers the countdown, so it is asked once per match end and its
        // result is kept. Showing the prompt then raises the count and refills the countdown.
        const bool due = prompts.shouldShowRatingAfterMatch(won);
        if (due) prompts.showRating();
        return due;
    }
    void openCard() { app.showHostessOverlay("T", "M"); }

    std::filesystem::path package;
    data::StoreManager stores;
    test::Journal journal;
    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    // Members are initialised in order, so the journal, tick and root have to be declared above.
    // The stores are still empty at this point; the app gets their address and SetUp() fills them
    // in.
    App app{App::Parts{root, nullptr, &tick, &stores,
                       [this](App&, std::shared_ptr<platform::DisplayObjectContainer>, HostessMessage) {
                           return std::make_shared<test::FakeCard>(journal);
                       }}};
    RatingPromptManager prompts{app};
};

// Same-looking NaN-aware comparison for the counters.
bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Before the first prompt a win prompts at once and a loss leaves the countdown alone. After it,
// each match end below the maximum lowers the countdown by one, won or lost, and a win prompts
// when it stands at 0 or less. With an interval of 3 it goes 2, 1, 0, so the third win prompts and
// showing writes 3 again. If the third match is lost, the countdown stays at 0 and the next win
// finds it at -1.
TEST_F(RatingDecisionTest, TheCountersDecideEachMatchEndInTurn) {
    struct End {
        bool won;
        bool card;  // a hostess card is open at the match end
        bool prompts;
        double requestRatingIn;  // after the match end (and the prompt it brought)
        double timesRatingShown;
    };
    struct Case {
        const char* name;
        double times, requestIn;                  // stored before; NaN: no value
        std::optional<double> interval, maximum;  // configuration; none: missing
        std::vector<End> ends;
    };
    // The rows with a missing value rest on NaN. No count reaches a NaN maximum, so 40 prompts do
    // not stop the next one. A NaN countdown stays NaN when lowered and is never at or below 0.
    // With a missing interval the stored 1 still drops to 0 and prompts once, but the refill then
    // writes NaN and no later win prompts.
    const std::vector<Case> cases = {
        {"a fresh install: a lost or forfeited first match does not prompt, a won one does",
         0,
         0,
         3,
         3,
         {{false, false, false, 0, 0}, {false, false, false, 0, 0}, {true, false, true, 3, 1}}},
        {"a first win under an open card waits, untouched",
         0,
         0,
         3,
         3,
         {{true, true, false, 0, 0}, {true, false, true, 3, 1}}},
        {"an interval of 3 counts down and the third win prompts",
         1,
         3,
         3,
         3,
         {{true, false, false, 2, 1}, {true, false, false, 1, 1}, {true, false, true, 3, 2}}},
        {"the third lost, the fourth won prompts at -1",
         1,
         3,
         3,
         3,
         {{false, false, false, 2, 1},
          {false, false, false, 1, 1},
          {false, false, false, 0, 1},
          {true, false, true, 3, 2}}},
        {"an open card blocks the prompt but the counter still drops",
         2,
         1,
         3,
         3,
         {{true, true, false, 0, 2}, {true, false, true, 3, 3}}},
        {"at the maximum nothing prompts and nothing is lowered",
         3,
         0,
         3,
         3,
         {{true, false, false, 0, 3}, {false, false, false, 0, 3}}},
        {"a missing maximum is never reached", 40, 1, 3, std::nullopt, {{true, false, true, 3, 41}}},
        {"a missing interval never comes due",
         1,
         1,
         std::nullopt,
         3,
         {{true, false, true, kNaN, 2}, {true, false, false, kNaN, 2}, {true, false, false, kNaN, 2}}},
        {"a missing count starts at 0 and counts on from there",
         kNaN,
         0,
         3,
         3,
         {{true, false, true, 3, 1}, {true, false, false, 2, 1}}},
        {"a missing countdown never comes due", 1, kNaN, 3, 3, {{true, false, false, kNaN, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both edits reopen the configuration store only. The settings store stays open
        // throughout, so the counters have to be set anew for each row.
        configure(data::Id::ratingMatchesInterval, c.interval);
        configure(data::Id::ratingMaxTimesToAsk, c.maximum);
        set(data::Id::timesRatingShown, c.times);
        set(data::Id::requestRatingIn, c.requestIn);
        int i = 0;
        for (const auto& e : c.ends) {
            SCOPED_TRACE("match end " + std::to_string(++i));
            if (e.card) openCard();
            EXPECT_EQ(matchEnds(e.won), e.prompts);
            // Closes the card of this match end, so that it cannot block the next one or the next
            // row.
            app.hideHostessOverlay();
            EXPECT_PRED2(same, setting(data::Id::requestRatingIn), e.requestRatingIn);
            EXPECT_PRED2(same, setting(data::Id::timesRatingShown), e.timesRatingShown);
        }
    }
}

TEST_F(RatingDecisionTest, AFreshInstallReadsBothCountersAsTheirWrittenZero) {
    // The fixture stores neither counter, so both zeros come with the new settings database.
    EXPECT_EQ(setting(data::Id::timesRatingShown), 0);
    EXPECT_EQ(setting(data::Id::requestRatingIn), 0);
    // Unlike the counters, this setting has no value until the user has answered.
    EXPECT_TRUE(std::isnan(setting(data::Id::ratingNeverShowAgain)));
    EXPECT_TRUE(matchEnds(true));
}

TEST_F(RatingDecisionTest, AnAnswerOfRateOrNeverEndsThePromptsAndNotNowKeepsTheSchedule) {
    struct Case {
        const char* name;
        void (*answer)(RatingPromptManager&);
        bool promptsAgain;
    };
    const Case cases[] = {
        {"rate", [](RatingPromptManager& p) { p.onPromptAccepted(); }, false},
        {"never", [](RatingPromptManager& p) { p.onPromptDenied(true); }, false},
        {"not now", [](RatingPromptManager& p) { p.onPromptDenied(false); }, true},
    };
    // With an interval of 1 the refilled countdown drops to 0 at the very next match end, so that
    // end shows at once whether the schedule goes on.
    configure(data::Id::ratingMatchesInterval, 1);
    // The answers and counters are kept in settings that all rows share, so each row puts the four
    // of them back before its first match end. NaN stands for a question never answered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set(data::Id::ratingComplete, 0);
        set(data::Id::ratingNeverShowAgain, kNaN);
        set(data::Id::timesRatingShown, 0);
        set(data::Id::requestRatingIn, 0);
        ASSERT_TRUE(matchEnds(true));
        c.answer(prompts);
        // Read after the answer and before the next match end, to show that an ended schedule is
        // not lowered any more. If the schedule goes on, the next prompt refills the countdown to
        // 1 instead.
        const double countdown = setting(data::Id::requestRatingIn);
        EXPECT_EQ(matchEnds(true), c.promptsAgain);
        // An ended schedule is left as it stood.
        EXPECT_EQ(setting(data::Id::requestRatingIn), c.promptsAgain ? 1 : countdown);
    }
}

TEST_F(RatingDecisionTest, DisabledByTheConfigurationItStaysOffUntilTheNextLaunch) {
    configure(data::Id::ratingDisabled, 1);
    // This match end finds the prompt disabled and turns the static switch off. Changing the
    // configuration back does not turn it on again; that takes onLaunch().
    EXPECT_FALSE(matchEnds(true));
    EXPECT_FALSE(RatingPromptManager::isRatingPromptEnabled());
    configure(data::Id::ratingDisabled, 0);
    EXPECT_FALSE(matchEnds(true)) << "the configuration changed back during the run";
    // The two refused match ends must not have counted as prompts.
    EXPECT_EQ(setting(data::Id::timesRatingShown), 0);
    RatingPromptManager::onLaunch();
    EXPECT_TRUE(matchEnds(true));
}

TEST_F(RatingDecisionTest, ShowingCountsThePromptAndReportsItUnconfirmed) {
    configure(data::Id::ratingMatchesInterval, 4);
    set(data::Id::timesRatingShown, 1);
    prompts.showRating();
    // The count goes from 1 to 2 before the report is sent, as the report below already gives 2 as
    // its times.
    EXPECT_EQ(setting(data::Id::timesRatingShown), 2);
    EXPECT_EQ(setting(data::Id::requestRatingIn), 4);
    const auto events = sink->events("Rating showed");
    ASSERT_EQ(events.size(), 1u);
    const auto& p = events.front().params;
    // Showing reports the prompt as unconfirmed. The report made by onPromptDisplayed() is the one
    // that carries true.
    EXPECT_FALSE(p.at("confirmed").boolean());
    EXPECT_EQ(p.at("times").number(), 2);
    EXPECT_EQ(p.at("view").text(), "null");
    EXPECT_FALSE(p.at("nativePrompt").boolean());
    EXPECT_EQ(RatingPromptManager::instance(), &prompts);
}

// A dialog that is a screen and the navigator's face, as the toolkit's is.
class FakeDialog : public ViewContainer, public RateDialog {
  public:
    using ViewContainer::ViewContainer;
    void prepare() override { ++prepares; }
    void start() override {
        // The base start has to run too, besides the counting, so that the dialog is started as
        // any other screen is.
        ViewContainer::start();
        ++starts;
    }
    // The manager gets only the listening side. A test dispatches closing itself, in place of a
    // user who closes the dialog.
    platform::Listenable<> closingSignal() const override { return closing.listenable(); }
    platform::Signal<> closing;
    int prepares = 0;
    int starts = 0;
};

// A screen that moves itself off the root when prepared, as one nested in a holder would be.
class NestedScreen : public ViewContainer {
  public:
    NestedScreen(App& app, std::shared_ptr<platform::Sprite> holder)
        : ViewContainer(&app.uiTick(), &app, app.storeManager()), _holder(std::move(holder)) {}
    void prepare() override {
        // shared_from_this() needs the screen to be owned by a shared_ptr already, so it has to be
        // created with make_shared. If the holder is gone, the screen stays where it was.
        if (auto holder = _holder.lock()) holder->addChild(shared_from_this());
    }

  private:
    // Weak: the holder owns the screen once it is its child.
    std::weak_ptr<platform::Sprite> _holder;
};

class RatingDialogTest : public RatingDecisionTest {
  protected:
    void SetUp() override {
        RatingDecisionTest::SetUp();
        // One object fills both places of the pair, as the screen to lay out and as the dialog
        // whose closing is listened for. Until the factory runs, made is null, so the tests use it
        // to tell whether a dialog was created.
        prompts.setDialogFactory([this](App& a) {
            made = std::make_shared<FakeDialog>(&a.uiTick(), &a, a.storeManager());
            return RatingPromptManager::Dialog{made, made};
        });
    }
    // Shows the screen through the fade, asking for the prompt right after the change began as
    // the navigator does, and ticks until the fade is over.
    void showWithPrompt(std::shared_ptr<ViewContainer> screen) {
        // The change has to begin before the prompt is shown, because the manager lays its dialog
        // only into a change that is already under way.
        app.showView(std::move(screen));
        prompts.showRating();
        // The loop also ends once a dialog has started, since the screen then waits for its
        // closing. The bound of 40 ticks keeps a stuck fade from hanging the test.
        for (int i = 0; i < 40 && app.isChangingScreen() && !(made && made->starts); ++i)
            tick.dispatch(0.25);
    }
    engine::testing::ScopedScreen size{1334, 750};
    std::shared_ptr<FakeDialog> made;
};

TEST_F(RatingDialogTest, TheDialogLiesJustAboveTheIncomingScreenAndStartsAtTheFadesEnd) {
    auto club = std::make_shared<ClubMenu>(&tick, &app, &stores);
    app.showView(club);
    prompts.showRating();
    std::shared_ptr<FakeDialog> seenAtPrepared;
    platform::ScopedConnection after =
        app.menuTransition().newViewPrepared().add([&](const std::shared_ptr<platform::DisplayObject>&) {
            // Heard after the manager: the dialog is in place as the screen is announced.
            seenAtPrepared = made;
        });
    // Stops at the first tick that brings the dialog, while the fade is still running, so that its
    // place among the children can be checked before it starts.
    for (int i = 0; i < 40 && !made; ++i)
        tick.dispatch(0.25);
    ASSERT_TRUE(made);
    EXPECT_EQ(seenAtPrepared, made);
    EXPECT_EQ(made->prepares, 1);
    EXPECT_EQ(made->starts, 0) << "started only when the fade completes";
    // A higher child index is drawn on top. The dialog takes the place directly above the new
    // screen, and the last index is left to the cover of the fade.
    EXPECT_EQ(root->getChildIndex(made.get()), root->getChildIndex(club.get()) + 1);
    EXPECT_LT(root->getChildIndex(made.get()), root->numChildren() - 1) << "below the black cover";
    EXPECT_EQ(made->x(), engine::ScreenSize::stageCentre.x);
    EXPECT_EQ(made->y(), engine::ScreenSize::stageCentre.y);
    EXPECT_EQ(prompts.rateView, made);

    // Ticks on from the middle of the fade to its end, which is when the dialog is started.
    for (int i = 0; i < 40 && !made->starts; ++i)
        tick.dispatch(0.25);
    EXPECT_EQ(made->starts, 1);
    EXPECT_FALSE(club->started()) << "the screen waits for the dialog";
    // Closing the dialog is what starts the screen held back behind it and clears rateView.
    made->closing.dispatch();
    EXPECT_TRUE(club->started());
    EXPECT_EQ(prompts.rateView, nullptr);

    // Listened to once: the next change lays no dialog.
    made.reset();
    app.showView(std::make_shared<ClubMenu>(&tick, &app, &stores));
    for (int i = 0; i < 40 && app.isChangingScreen(); ++i)
        tick.dispatch(0.25);
    EXPECT_FALSE(made);
    EXPECT_FALSE(app.isChangingScreen());
}

TEST_F(RatingDialogTest, AScreenOffTheRootOrNoDialogToMakeLeavesTheCountersAdvancedAndTheScreenStarted) {
    struct Case {
        const char* name;
        bool nested;
        bool factory;
    };
    // The second row takes the dialog factory away and nothing puts it back, so a row that needs
    // the factory has to come before it.
    const Case cases[] = {{"the screen is not on the root", true, true}, {"no dialog factory", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        made.reset();
        if (!c.factory) prompts.setDialogFactory({});
        set(data::Id::timesRatingShown, 1);
        auto holder = std::make_shared<platform::Sprite>();
        // The holder hangs on the root, so the nested screen is still displayed, but it is no
        // longer a direct child with an index on the root.
        root->addChild(holder);
        std::shared_ptr<ViewContainer> screen;
        if (c.nested)
            screen = std::make_shared<NestedScreen>(app, holder);
        else
            screen = std::make_shared<ClubMenu>(&tick, &app, &stores);
        showWithPrompt(screen);
        EXPECT_FALSE(made);
        EXPECT_EQ(prompts.rateView, nullptr);
        EXPECT_FALSE(app.isChangingScreen());
        // With no dialog there is no closing signal to come, so a screen that waited for one would
        // never start.
        EXPECT_TRUE(screen->started());
        // The count rises from 1 to 2 although nothing was laid out, because showing counts the
        // prompt whether or not a dialog follows.
        EXPECT_EQ(setting(data::Id::timesRatingShown), 2);
        // The configuration is not edited in this test, so the refill is the shipped interval of
        // 5.
        EXPECT_EQ(setting(data::Id::requestRatingIn), 5);
    }
}

TEST_F(RatingDialogTest, APromptWithNoScreenChangeUnderWayLaysNoDialogOverALaterScreen) {
    // No change is running, so there is no incoming screen to lay a dialog on. If the manager went
    // on waiting for the next one, the dialog would turn up over the club menu shown below.
    prompts.showRating();
    EXPECT_EQ(setting(data::Id::timesRatingShown), 1) << "the prompt still counts";
    auto club = std::make_shared<ClubMenu>(&tick, &app, &stores);
    app.showView(club);
    for (int i = 0; i < 40 && app.isChangingScreen(); ++i)
        tick.dispatch(0.25);
    EXPECT_FALSE(made);
    // The later screen starts by itself at the end of its fade, without waiting for a dialog.
    EXPECT_TRUE(club->started());
}

}  // namespace
}  // namespace lobwick::shell
