/*
 * Drives a real App and AdvertPolicy through screen changes and matches, and checks what reaches
 * the fake controllers, the analytics events and the error reports. The fixture builds the stores,
 * a tick signal under the test's control and a set of empty screens; a test then sets
 * configuration and settings, shows screens by name and reads the fakes. The policy remembers
 * things between screens, such as whether the banner draw was made, so table tests replace both
 * fakes and policy in each pass. The order there matters: clear the fakes, shape them, then make
 * the policy and hand it to the app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/ConfigStore.h"
#include "data/db/Database.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "engine/utils/ScreenSize.h"
#include "platform/random/RandomSource.h"
#include "platform/time/TimerQueue.h"
#include "shell/AdvertFakes.h"
#include "shell/AdvertPolicy.h"
#include "shell/App.h"
#include "shell/ScreenRoles.h"
#include "shell/ShellFakes.h"
#include "shell/TutorialManager.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::shell::test::ads {
namespace {

constexpr double kTick = 0.25;  // ends a fade half at once

// Screens named as the policy reads their classes.
class Screen : public ViewContainer {
  public:
    explicit Screen(App& app) : ViewContainer(&app.uiTick(), &app, app.storeManager()) {}
};
// Is both a view and a MatchScreen, with fixed answers and empty pause and resume: the tests look
// at what the policy does around a match, not at play.
class MatchView : public Screen, public MatchScreen {
  public:
    using Screen::Screen;
    void pauseGame() override {}
    void resumeGame() override {}
    std::string matchId() const override { return "m"; }
    bool isNewMatch() const override { return true; }
};
// Each class is nothing but its name and the inherited constructors. The name has to match the
// string it is registered under, because show() compares that string with app.viewClass().
#define LOBWICK_TEST_SCREEN(Name, Base) \
    class Name : public Base {          \
      public:                           \
        using Base::Base;               \
    };
LOBWICK_TEST_SCREEN(MainMenu, Screen)
LOBWICK_TEST_SCREEN(ClubMenu, Screen)
LOBWICK_TEST_SCREEN(SlamsMenu, Screen)
LOBWICK_TEST_SCREEN(SlamMenu2013, Screen)
LOBWICK_TEST_SCREEN(SlamMenu2014, Screen)
LOBWICK_TEST_SCREEN(WorldDomMenu, Screen)
LOBWICK_TEST_SCREEN(DailyChallengeMenu, Screen)
LOBWICK_TEST_SCREEN(QuillmoorMenu, Screen)
LOBWICK_TEST_SCREEN(SlamDraw, Screen)
LOBWICK_TEST_SCREEN(TutorialView, Screen)
LOBWICK_TEST_SCREEN(GameView, MatchView)
LOBWICK_TEST_SCREEN(RestartGameView, MatchView)
#undef LOBWICK_TEST_SCREEN

// Answers the numbers it was given in turn, the last one for good; counts the draws.
class ListRandom : public platform::RandomSource {
  public:
    // Needs at least one value, since the last one is repeated.
    explicit ListRandom(std::vector<double> values) : _values(std::move(values)) {}
    double next() override {
        // With {0.9, 0.9, 0.1} the third draw and those after it all give 0.1.
        const double v = _values[std::min(_draws, _values.size() - 1)];
        ++_draws;
        return v;
    }
    std::size_t draws() const { return _draws; }

  private:
    std::vector<double> _values;
    std::size_t _draws = 0;
};

// Restores a test switch of the build.
class ScopedSwitch {
  public:
    // The old value is saved in the initialiser list, before the body overwrites the flag. It
    // comes back at the end of the scope even when a failed ASSERT leaves the test early.
    ScopedSwitch(bool& flag, bool value) : _flag(flag), _saved(flag) { flag = value; }
    ~ScopedSwitch() { _flag = _saved; }

  private:
    bool& _flag;
    bool _saved;
};

// The shipped configuration in the storage directory, editable by constant SQL; real settings; an
// application on a manual clock with the policy over recording controllers.
class AdvertPolicyTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        const auto package = dir / "package";
        std::filesystem::create_directories(package);
        // The test edits a copy in its own directory, so the built package keeps its values.
        std::filesystem::copy_file(std::filesystem::path(LOBWICK_BINARY_DIR) / "package" / "config.db",
                                   package / "config.db");
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        // Made after the settings store, whose pointer it takes.
        stores.configStore = std::make_unique<data::ConfigStore>(stores.settingsStore.get(), package);
        // Neutral switches: each test sets those it is about.
        configure({{"isInterstitialDisabled", 0},
                   {"isInterstitialTriggerAtMatchEnd", 0},
                   {"isInterstitialAllowedLate", 0},
                   {"matchesToStartShowMenuBanner", 5},
                   {"matchesToAlwaysShowMenuBanner", 10}});
        set(data::Id::tutorialCompleted, 1);
        // No finished matches, which is below the start of 5 set above, so a test that wants a
        // banner must raise the count itself.
        played(0);
        app.tutorialManager = std::make_unique<TutorialManager>(app);
        app.setAdverts(makePolicy());
        addScreen<MainMenu>("MainMenu");
        addScreen<ClubMenu>("ClubMenu");
        addScreen<SlamsMenu>("SlamsMenu");
        addScreen<SlamMenu2013>("SlamMenu2013");
        addScreen<SlamMenu2014>("SlamMenu2014");
        addScreen<WorldDomMenu>("WorldDomMenu");
        addScreen<DailyChallengeMenu>("DailyChallengeMenu");
        addScreen<QuillmoorMenu>("QuillmoorMenu");
        addScreen<SlamDraw>("SlamDraw");
        addScreen<TutorialView>("TutorialView");
        addScreen<GameView>("GameView");
        addScreen<RestartGameView>("RestartGameView");
    }

    // A new policy has made no draw and holds no banner, interstitial or card. It is built over
    // the fakes as they stand now, so replace or shape those first.
    std::shared_ptr<AdvertPolicy> makePolicy() {
        policy = std::make_shared<AdvertPolicy>(app, fakes.parts());
        return policy;
    }
    template <class S>
    void addScreen(const std::string& name) {
        // Makes a new screen at each request; showing the same name twice gives two objects.
        app.setScreenFactory(name, [](App& a, const ScreenArgs&) { return std::make_shared<S>(a); });
    }

    // Configuration values, a NaN one removed, written into the live copy and read again.
    void configure(const std::vector<std::pair<std::string, double>>& values) {
        {
            // The inner block closes this connection before primeCache() below reads the values
            // again.
            data::Database db(dir / "config.db", data::OpenMode::ReadWrite);
            for (const auto& [id, value] : values) {
                // Deleting the row tests a missing value, which is not the same case as a stored
                // 0.
                auto st =
                    db.prepare(std::isnan(value) ? "DELETE FROM config WHERE id = :id"
                                                 : "REPLACE INTO config (id, value) VALUES (:id, :value)");
                st.bind(":id", id);
                if (!std::isnan(value)) st.bind(":value", value);
                st.run();
            }
        }
        stores.configStore->primeCache();
    }
    void set(std::string_view key, double value) { stores.settingsStore->store(key, value); }
    // Finished matches, split between won and lost: the ramp counts both.
    void played(int matches) {
        set(data::Id::matchesWon, matches / 2);
        set(data::Id::matchesLost, matches - matches / 2);
    }
    // Ticks until the screen change is over. The limit of 40 ticks turns a change that never ends
    // into a failed check instead of a test that hangs.
    void settle() {
        for (int i = 0; i < 40 && app.isChangingScreen(); ++i)
            tick.dispatch(kTick);
    }
    // Goes through the whole change, so the new screen has started on return. A failing ASSERT_EQ
    // leaves only this helper, and the calling test runs on.
    void show(const std::string& screen) {
        app.showView(app.makeScreen(screen));
        settle();
        ASSERT_EQ(app.viewClass(), screen);
    }
    // False both when no banner was made and when one exists but is hidden; tests that care check
    // the list of banners as well.
    bool bannerShown() const { return fakes.banner() && fakes.banner()->shown; }
    // Names of the recorded analytics events, oldest first; records of other kinds are left out.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }
    // Counts by title alone, whatever the message says.
    int reportsUnder(const std::string& title) const {
        int n = 0;
        for (const auto& [t, message] : reports())
            n += t == title;
        return n;
    }

    // Exactly 16:9, no notch (1334 x 750 is a little wider).
    engine::testing::ScopedScreen screen{1920, 1080, 401};
    // These members come before app because it is given pointers to them: they are built first and
    // destroyed after it.
    data::StoreManager stores;
    platform::TimerQueue timers;
    platform::Signal<double> tick;
    Journal journal;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    App app{App::Parts{root, nullptr, &tick, &stores,
                       [this](App&, std::shared_ptr<platform::DisplayObjectContainer>, HostessMessage) {
                           return std::make_shared<FakeCard>(journal);
                       },
                       &timers}};
    FakeAdvertParts fakes;
    std::shared_ptr<AdvertPolicy> policy;
};

// The cases fit a chance of (matches - start + 1) / (always - start + 1), with a banner when the
// draw is below it. For 5 to 10, five matches give 1/6, seven give 3/6 and ten give 6/6. Being
// below the start is decided first: 4 matches with start 5 and always 3 get no banner even on a
// draw of 0.0. From the start on, an always value at or below it means a sure banner. Without a
// start there is none, however many matches were played.
TEST_F(AdvertPolicyTest, TheMenuBannerRampDrawsByFinishedMatchesAndTheChanceBetween) {
    struct Case {
        const char* name;
        int matches;
        double start, always, draw;
        bool banner;
    } cases[] = {
        {"below the start", 4, 5, 10, 0.0, false},
        {"at the start, drawn just under 1/6", 5, 5, 10, 1.0 / 6 - 1e-9, true},
        {"at the start, drawn at 1/6", 5, 5, 10, 1.0 / 6, false},
        {"between, drawn just under 3/6", 7, 5, 10, 0.5 - 1e-9, true},
        {"between, drawn at 3/6", 7, 5, 10, 0.5, false},
        {"at the always value", 10, 5, 10, 0.999, true},
        {"above the always value", 40, 5, 10, 0.999, true},
        {"always below the start, at the start", 5, 5, 3, 0.999, true},
        {"always at the start", 5, 5, 5, 0.999, true},
        {"always below the start, below the start", 4, 5, 3, 0.0, false},
        {"the start missing", 40, NAN, 10, 0.0, false},
        {"both missing", 40, NAN, NAN, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListRandom random({c.draw});
        // Declared after the list it points to, so the source is taken out of use before the list
        // is destroyed.
        platform::ScopedRandomSource scoped(random);
        played(c.matches);
        configure({{"matchesToStartShowMenuBanner", c.start}, {"matchesToAlwaysShowMenuBanner", c.always}});
        fakes = {};
        // A policy keeps its draw for the whole run of menus, so without a new one the later cases
        // would repeat the first answer.
        app.setAdverts(makePolicy());
        show("MainMenu");
        EXPECT_EQ(bannerShown(), c.banner);
        EXPECT_EQ(fakes.banners.size(), c.banner ? 1u : 0u);
        if (c.banner) {
            EXPECT_EQ(fakes.banner()->offCentre, false);
        }
        EXPECT_TRUE(policy->showMenuBannerAdTested()) << "a draw was made either way";
    }
}

// The limit is exactly 16:9, about 1.7778. 1334 x 750 is about 1.7787 and already counts as too
// wide. Forcing banners skips the count of matches, as the case with 0 matches shows, but not the
// check of the screen's shape.
TEST_F(AdvertPolicyTest, ANotchedScreenNeverGetsTheMenuBannerEvenWhenBannersAreForced) {
    struct Case {
        const char* name;
        int width, height;
        bool always;
        int matches;
        bool banner;
    } cases[] = {
        {"16:9, counts say always", 1920, 1080, false, 10, true},
        {"a little wider than 16:9", 1334, 750, false, 10, false},
        {"19.5:9, counts say always", 2436, 1125, false, 10, false},
        {"16:9, forced with no matches", 1920, 1080, true, 0, true},
        {"19.5:9, forced", 2436, 1125, true, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of the fixture's 1920 x 1080 for this pass, and is set before the policy
        // and the menu are made.
        engine::testing::ScopedScreen device(c.width, c.height);
        ScopedSwitch always(data::AppConfig::shouldAlwaysShowBanners, c.always);
        played(c.matches);
        fakes = {};
        app.setAdverts(makePolicy());
        show("ClubMenu");
        EXPECT_EQ(bannerShown(), c.banner);
    }
}

TEST_F(AdvertPolicyTest, DuringOnboardingNoBannerIsDrawnAndNoInterstitialPrepared) {
    set(data::Id::tutorialCompleted, 0);
    // Far above the always value of 10, so only the unfinished tutorial can be what keeps the
    // banner away.
    played(40);
    show("ClubMenu");
    EXPECT_TRUE(fakes.banners.empty());
    // Nothing counts as drawn during onboarding. That is why the same policy can still draw once
    // the tutorial is completed, as the end of this test needs.
    EXPECT_FALSE(policy->showMenuBannerAdTested());
    app.startMatch(std::make_shared<engine::MatchConfig>());
    settle();
    app.endMatch(nullptr, nullptr, true);
    settle();
    // Asked directly as well, so the refusal is shown to be in the policy's method and not only in
    // the flow of the match.
    policy->prepareInterstitial();
    EXPECT_TRUE(fakes.interstitials.empty());
    EXPECT_EQ(events(), std::vector<std::string>{}) << "no interstitial shown or missed";

    // Completed: the next menu draws.
    set(data::Id::tutorialCompleted, 1);
    show("ClubMenu");
    EXPECT_TRUE(bannerShown());
}

TEST_F(AdvertPolicyTest, APositiveDrawShowsTheBannerOnTheMenusOfTheRunAndAMatchViewDisposesIt) {
    played(10);
    ListRandom random({0.0});
    platform::ScopedRandomSource scoped(random);
    // The steps build on each other and cannot be reordered: SlamMenu2014 is centred as the first
    // screen but off centre when it comes again. SlamDraw hides the banner without placing it, so
    // its false is what SlamsMenu left.
    struct Step {
        const char* screen;
        bool shown;
        std::optional<bool> offCentre;  // of the latest placement
    } steps[] = {
        {"SlamMenu2014", true, false},  // the first draw keeps it centred
        {"WorldDomMenu", true, true},  {"DailyChallengeMenu", true, true}, {"SlamMenu2014", true, true},
        {"SlamsMenu", true, false},    {"SlamDraw", false, false},  // not a banner screen: hidden, kept
        {"MainMenu", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.screen);
        show(s.screen);
        ASSERT_EQ(fakes.banners.size(), 1u) << "one banner for the whole run";
        EXPECT_EQ(fakes.banner()->shown, s.shown);
        EXPECT_EQ(fakes.banner()->offCentre, s.offCentre);
    }
    EXPECT_EQ(fakes.banner()->creates, 1);

    // A screen change hides it at once; the next banner screen shows it again when it starts.
    app.showClub();
    EXPECT_FALSE(bannerShown()) << "not over the screen that comes";
    settle();
    EXPECT_TRUE(bannerShown());

    show("GameView");
    // The policy has already dropped this banner; it can be read because the fakes hold it too.
    // The draw is forgotten with it, so the next menu draws again.
    EXPECT_TRUE(fakes.banners[0]->disposed);
    EXPECT_EQ(policy->menuBannerAd(), nullptr);
    EXPECT_FALSE(policy->showMenuBannerAdTested());
    show("ClubMenu");
    ASSERT_EQ(fakes.banners.size(), 2u) << "drawn and made again after the match";
    EXPECT_TRUE(fakes.banners[1]->shown);
}

TEST_F(AdvertPolicyTest, ANegativeDrawKeepsMenusFreeUntilTheNextMatchOrTutorial) {
    played(7);  // a chance of 3/6
    // Against a chance of 0.5 the two 0.9 refuse and 0.1 accepts. Draws after the third repeat 0.1
    // and accept as well.
    ListRandom random({0.9, 0.9, 0.1});
    platform::ScopedRandomSource scoped(random);
    for (const char* menu : {"MainMenu", "ClubMenu", "WorldDomMenu", "MainMenu"}) {
        SCOPED_TRACE(menu);
        show(menu);
        EXPECT_TRUE(fakes.banners.empty());
    }
    EXPECT_EQ(random.draws(), 1u) << "one draw for the run of menus";
    // A match view ends the run, so the menu after it draws again. The second 0.9 refuses once
    // more, and only the count of draws tells this from a kept refusal.
    show("RestartGameView");
    show("ClubMenu");
    EXPECT_EQ(random.draws(), 2u);
    EXPECT_TRUE(fakes.banners.empty());
    // The tutorial screen ends the run just as a match does, and the third draw gives the banner.
    show("TutorialView");
    show("ClubMenu");
    EXPECT_EQ(random.draws(), 3u);
    EXPECT_TRUE(bannerShown());

    // The tutorial hides the banner but keeps it: the next draw shows the same one.
    show("TutorialView");
    EXPECT_FALSE(bannerShown());
    show("MainMenu");
    EXPECT_EQ(fakes.banners.size(), 1u);
    EXPECT_TRUE(bannerShown());
}

TEST_F(AdvertPolicyTest, AHostessCardHidesTheBannerUntilTheNextScreenStarts) {
    played(10);
    show("MainMenu");
    // Without a banner on show here, the checks that it is hidden would pass for nothing.
    ASSERT_TRUE(bannerShown());
    app.showHostessOverlay("Title", "Text");
    EXPECT_FALSE(bannerShown());
    app.hideHostessOverlay();
    EXPECT_FALSE(bannerShown()) << "stays hidden after the card closes";
    show("ClubMenu");
    EXPECT_TRUE(bannerShown());

    // A card open as a screen starts keeps it hidden there too.
    app.showHostessOverlay("Title", "Text");
    show("MainMenu");
    EXPECT_FALSE(bannerShown());
}

// An exception from create() is reported once under the rule's title; a create() that merely
// yields no advert passes without a report. In both cases the policy holds no banner afterwards,
// and the draw still counts for the run.
TEST_F(AdvertPolicyTest, TheBannerThatCannotBeMadeIsLoggedAndNotKept) {
    played(10);
    struct Case {
        const char* name;
        std::function<void(FakeMenuBanner&)> shape;
        int reports;
    } cases[] = {
        {"create throws", [](FakeMenuBanner& b) { b.createThrows = true; }, 1},
        {"create makes no advert", [](FakeMenuBanner& b) { b.createFails = true; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and reports start afresh in each case, so the counts below belong to it alone.
        sink->clear();
        data::ErrorLog::resetSession();
        fakes = {};
        fakes.shapeBanner = c.shape;
        app.setAdverts(makePolicy());
        show("MainMenu");
        EXPECT_TRUE(app.currentView()->started()) << "the screen starts all the same";
        EXPECT_EQ(policy->menuBannerAd(), nullptr);
        EXPECT_EQ(reportsUnder("App.setMenuBannerAdVisibility"), c.reports);
        show("ClubMenu");
        EXPECT_EQ(fakes.banners.size(), 1u) << "not asked for again in the same run";
    }

    // A failure after the banner exists ends the rule, logged; the screen still starts.
    sink->clear();
    data::ErrorLog::resetSession();
    fakes = {};
    app.setAdverts(makePolicy());
    show("MainMenu");
    // Set only after MainMenu has shown the banner, so creation has succeeded and it is the second
    // show() that throws.
    fakes.banner()->showThrows = true;
    show("ClubMenu");
    EXPECT_TRUE(app.currentView()->started());
    EXPECT_EQ(reportsUnder("App.setMenuBannerAdVisibility"), 1);
}

// Only a value of exactly 1 switches something on; 0, 2 and a missing row all leave it off. The
// expected numbers are running totals on one screen: 1 then 2 means it was prepared at the start
// and again at the end, 0 then 1 means only at the end. Disabling wins over the trigger at match
// end.
TEST_F(AdvertPolicyTest, TheInterstitialSwitchesCountOnlyAtOne) {
    struct Case {
        const char* name;
        double disabled, atEnd;
        bool autoPlay;
        int atStart, atEndOfMatch;  // screens prepared by prepareForMatch, then by the match's end
    } cases[] = {
        {"switches missing", NAN, NAN, false, 1, 2},
        {"at the start", 0, 0, false, 1, 2},
        {"disabled", 1, 0, false, 0, 0},
        {"disabled by 2 is not disabled", 2, 0, false, 1, 2},
        {"triggered at match end", 0, 1, false, 0, 1},
        {"disabled and triggered at match end", 1, 1, false, 0, 0},
        {"the computer plays", 0, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedSwitch autoPlay(data::AppConfig::aiAutoPlay, c.autoPlay);
        configure({{"isInterstitialDisabled", c.disabled}, {"isInterstitialTriggerAtMatchEnd", c.atEnd}});
        fakes = {};
        app.setAdverts(makePolicy());
        policy->prepareForMatch();
        // When the policy never asked for a screen there is none to read, and that counts as 0
        // preparations.
        EXPECT_EQ(fakes.interstitial() ? fakes.interstitial()->prepares : 0, c.atStart);
        policy->prepareInterstitial();
        EXPECT_EQ(fakes.interstitial() ? fakes.interstitial()->prepares : 0, c.atEndOfMatch);
        EXPECT_LE(fakes.interstitials.size(), 1u) << "one screen, prepared again";
        // A missing switch is NaN here, and NaN == 1 is false, so the missing case expects false
        // too.
        EXPECT_EQ(app.isInterstitialTriggerAtMatchEnd(), c.atEnd == 1);
    }
    // The policy of the last case is still in use: the switch is read from the current
    // configuration, not kept from when the policy was made.
    configure({{"isInterstitialAllowedLate", 1}});
    EXPECT_TRUE(policy->isInterstitialAllowedLate());
    configure({{"isInterstitialAllowedLate", NAN}});
    EXPECT_FALSE(policy->isInterstitialAllowedLate());
}

TEST_F(AdvertPolicyTest, AReadyInterstitialFollowsTheMatchAndTheBackScreenFollowsIt) {
    // Ready as soon as it is prepared, so the advert is there when the match ends.
    fakes.shapeInterstitial = [](InterstitialAdView& ad) { ad.readyAtOnce = true; };
    show("ClubMenu");
    app.startMatch(std::make_shared<engine::MatchConfig>());
    settle();
    // A forfeit has no win, so no rating is due: the interstitial follows it.
    app.endMatch(nullptr, nullptr, true);
    settle();
    ASSERT_NE(fakes.interstitial(), nullptr);
    EXPECT_EQ(app.currentView(), fakes.interstitial());
    EXPECT_EQ(fakes.interstitial()->starts, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"Interstitial shown"});
    app.endInterstitialAd();
    settle();
    EXPECT_EQ(app.viewClass(), "ClubMenu");
    // The policy lets the screen go while the app still has it as the back screen, so
    // isInterstitialScreen() must recognise it without the policy holding it.
    EXPECT_EQ(policy->interstitial(), nullptr) << "spent and forgotten";
    EXPECT_TRUE(policy->isInterstitialScreen(app.backView())) << "the spent one stands as the back screen";
}

// No shape is set, so the interstitial is prepared but never ready when the match ends. Both
// passes record it as not available and return to the club menu; the switch decides only whether
// the policy keeps the screen for later.
TEST_F(AdvertPolicyTest, AnInterstitialNotReadyAtTheEndIsKilledOrKeptAndShownLate) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "allowed late" : "not allowed late");
        sink->clear();
        configure({{"isInterstitialAllowedLate", late ? 1.0 : 0.0}});
        fakes = {};
        app.setAdverts(makePolicy());
        show("ClubMenu");
        app.startMatch(std::make_shared<engine::MatchConfig>());
        settle();
        app.endMatch(nullptr, nullptr, true);
        settle();
        EXPECT_EQ(app.viewClass(), "ClubMenu");
        ASSERT_EQ(fakes.interstitials.size(), 1u);
        // The reference outlives the kill, because the fakes hold the screen as well.
        InterstitialAdView& ad = *fakes.interstitial();
        EXPECT_EQ(events(), std::vector<std::string>{"Interstitial not available"});
        EXPECT_EQ(policy->interstitial() != nullptr, late);
        // One stopPrepareAd(), one stop() and one dispose() make the 3; a kept screen has had none
        // of them.
        EXPECT_EQ(ad.stopPrepares + ad.stops + ad.disposes, late ? 0 : 3) << "killed: stopped and disposed";
        if (!late) continue;

        // It loads later: the next screen change shows it first, the requested screen after it.
        ad.load();
        app.showMainMenu();
        settle();
        EXPECT_EQ(app.currentView(), &ad);
        // Only the last event is compared, since the one recorded at the match's end comes before
        // it.
        EXPECT_EQ(events().back(), "Interstitial showed late");
        app.endInterstitialAd();
        settle();
        EXPECT_EQ(app.viewClass(), "MainMenu");
    }
}

// With the late switch on, a loaded interstitial would come before the next screen. The match
// start prepares it again first, which sets its readiness back to false, so the game view comes up
// instead.
TEST_F(AdvertPolicyTest, AMatchStartedWhileInterstitialsArePreparedAtTheStartDropsAKeptOne) {
    configure({{"isInterstitialAllowedLate", 1}});
    show("ClubMenu");
    policy->prepareForMatch();
    // Taken now, because the policy gives the screen up at the kill below and the counts are read
    // after that.
    InterstitialAdView& ad = *fakes.interstitial();
    ad.load();
    app.startMatch(std::make_shared<engine::MatchConfig>());
    settle();
    EXPECT_EQ(app.viewClass(), "GameView") << "not shown late: its loading started again";
    EXPECT_EQ(ad.prepares, 2);

    policy->killInterstitial();
    EXPECT_EQ(policy->interstitial(), nullptr);
    EXPECT_EQ(ad.stopPrepares, 1);
    EXPECT_EQ(ad.stops, 1);
    EXPECT_EQ(ad.disposes, 1);
    // A second kill finds no screen and does nothing, so it may be called at any time.
    policy->killInterstitial();
    EXPECT_EQ(ad.disposes, 1) << "nothing left to kill";
}

TEST_F(AdvertPolicyTest, AnInterstitialThatCannotBePreparedIsLoggedAndDropped) {
    // The exception comes at the match start, since the fixture leaves the trigger at match end
    // off.
    fakes.shapeInterstitial = [](InterstitialAdView& ad) { ad.prepareThrows = true; };
    show("ClubMenu");
    app.startMatch(std::make_shared<engine::MatchConfig>());
    settle();
    EXPECT_EQ(app.viewClass(), "GameView") << "the match starts all the same";
    EXPECT_EQ(policy->interstitial(), nullptr);
    EXPECT_EQ(reportsUnder("App.prepareInterstitial"), 1);
}

TEST_F(AdvertPolicyTest, TheRewardedVideoControllerIsMadeOnceStartedOnceAndLoadedWhenItHasNone) {
    // The one call comes from setting up the policy in SetUp(); nothing in this test has asked for
    // the videos yet.
    EXPECT_EQ(fakes.videoFactoryCalls, 1);
    EXPECT_EQ(&app.rewardedVideos(), fakes.videos.get());
    policy->loadRewardedVideo();
    EXPECT_EQ(fakes.videos->loads, 0) << "not started yet";
    app.initRewardedVideos();
    // The second call must not start the controller again.
    app.initRewardedVideos();
    EXPECT_EQ(fakes.videos->starts, 1);

    struct Case {
        const char* name;
        bool started, available;
        int loads;
    } cases[] = {
        {"started, none available", true, false, 1},
        {"started, one available", true, true, 0},
        {"the start failed", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes = {};
        // Set on the new videos object before the policy takes it. A load needs a controller that
        // is enabled and has no video: a failed start gives 0 loads, and so does a video already
        // available.
        fakes.videos->startSucceeds = c.started;
        fakes.videos->available = c.available;
        app.setAdverts(makePolicy());
        app.initRewardedVideos();
        // Preparing for a match also loads a video, which is what this loop counts.
        policy->prepareForMatch();
        EXPECT_EQ(fakes.videos->loads, c.loads);
    }
}

// The banner goes when the card becomes visible, not when it is made: between
// showCrossPromoOverlay() and load() both checks still find the banner on show. Taking the card
// away does not bring the banner back; the next screen that starts does.
TEST_F(AdvertPolicyTest, TheCrossPromotionCardHidesTheBannerAndGoesOffTheScreensNotAllowed) {
    played(10);
    show("MainMenu");
    ASSERT_TRUE(bannerShown());
    app.showCrossPromoOverlay();
    ASSERT_EQ(fakes.crossPromos.size(), 1u);
    FakeCrossPromo& card = *fakes.crossPromo();
    EXPECT_EQ(card.inits, 1);
    EXPECT_EQ(card.root, root);
    EXPECT_TRUE(policy->crossPromoOverlayExists());
    EXPECT_FALSE(app.isCrossPromoOverlayVisible()) << "loading off screen";
    EXPECT_TRUE(bannerShown());
    // Announces the visibility change, and the banner has to be hidden within this call.
    card.load();
    EXPECT_TRUE(app.isCrossPromoOverlayVisible());
    EXPECT_FALSE(bannerShown());

    // A screen that keeps the card: the banner stays hidden under it.
    show("QuillmoorMenu");
    EXPECT_TRUE(app.isCrossPromoOverlayVisible());
    show("ClubMenu");
    EXPECT_FALSE(bannerShown());
    app.hideCrossPromoOverlay();
    EXPECT_EQ(card.disposes, 1);
    EXPECT_FALSE(policy->crossPromoOverlayExists());
    EXPECT_FALSE(bannerShown()) << "until the next screen starts";
    show("MainMenu");
    EXPECT_TRUE(bannerShown());

    // Once per run.
    app.showCrossPromoOverlay();
    EXPECT_EQ(fakes.crossPromos.size(), 1u);
}

// The card is taken down when a change to a screen outside the list is asked for, before the fade
// runs. The last case asks for the club menu, which keeps the card, but a late interstitial comes
// first and is not on the list, so the card goes.
TEST_F(AdvertPolicyTest, TheCrossPromotionCardNeverStaysOverAScreenOutsideItsList) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool kept;
    } cases[] = {
        {"the 2014 slam menu", [&] { app.showSlam2014("us2019", "men"); }, true},
        {"the 2013 slam menu", [&] { app.showSlam2013("fr2013", "men"); }, false},
        {"a match", [&] { app.startMatch(std::make_shared<engine::MatchConfig>()); }, false},
        {"a late interstitial before a kept screen",
         [&] {
             configure({{"isInterstitialAllowedLate", 1}});
             policy->prepareInterstitial();
             fakes.interstitial()->load();
             app.showClub();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes = {};
        app.setAdverts(makePolicy());
        show("MainMenu");
        app.showCrossPromoOverlay();
        fakes.crossPromo()->load();
        c.change();
        // Checked before settle(), while the change is still under way.
        EXPECT_EQ(app.isCrossPromoOverlayVisible(), c.kept) << "hidden as the change is asked";
        settle();
        EXPECT_EQ(fakes.crossPromo()->disposes, c.kept ? 0 : 1);
        // True only where the late interstitial came up. It is closed so that the app ends the
        // pass on an ordinary screen.
        if (app.currentView() == fakes.interstitial()) {
            app.endInterstitialAd();
            settle();
        }
        // The configuration lasts from pass to pass, unlike the fakes and the policy, so the
        // switch is put back.
        configure({{"isInterstitialAllowedLate", 0}});
    }
}

// Level 20 is refused and 21 accepted. Where no level is known the card is allowed, whether the
// service answers with nothing or there is no service to ask.
TEST_F(AdvertPolicyTest, TheCrossPromotionCardRunsFromApiLevel21OrWhereNoLevelIsKnown) {
    struct Case {
        const char* name;
        std::optional<int> level;
        bool noLevelService;
        bool made;
    } cases[] = {
        {"level 19", 19, false, false},          {"level 20", 20, false, false},
        {"level 21", 21, false, true},           {"level 30", 30, false, true},
        {"no level", std::nullopt, false, true}, {"no platform information", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes = {};
        fakes.apiLevel = [level = c.level] { return level; };
        // Built by hand instead of through makePolicy(), so that the level factory can be taken
        // out before the policy gets the parts.
        AdvertParts parts = fakes.parts();
        if (c.noLevelService) parts.androidApiLevel = nullptr;
        policy = std::make_shared<AdvertPolicy>(app, std::move(parts));
        app.setAdverts(policy);
        app.showCrossPromoOverlay();
        EXPECT_EQ(fakes.crossPromos.size(), c.made ? 1u : 0u);
        // Asking again must not add a second card, whether the first request made one or was
        // refused.
        app.showCrossPromoOverlay();
        EXPECT_LE(fakes.crossPromos.size(), 1u);
    }

    // A card that cannot reach the ad network is logged and dropped.
    fakes = {};
    fakes.crossPromoInitThrows = true;
    // The policy is made after the flag is set, and its factory copies the flag into the card
    // before init() can throw.
    app.setAdverts(makePolicy());
    app.showCrossPromoOverlay();
    EXPECT_FALSE(policy->crossPromoOverlayExists());
    EXPECT_EQ(reportsUnder("App.showCrossPromoOverlay"), 1);
}

TEST_F(AdvertPolicyTest, TheScorecardBannerComesFromItsFactory) {
    // Goes straight to the policy, with no screen shown: each call runs the factory once, so two
    // calls give two different banners.
    auto banner = policy->createScorecardBanner();
    ASSERT_EQ(fakes.scorecards.size(), 1u);
    EXPECT_EQ(banner, fakes.scorecards[0]);
    EXPECT_NE(policy->createScorecardBanner(), banner) << "a new one for each match view";
}

}  // namespace
}  // namespace lobwick::shell::test::ads
