/*
 * Plays matches through the app with the advert policy working on recording fakes, and checks when
 * an interstitial is prepared and shown, when the menu banner goes and returns, and that a
 * scorecard banner which throws does not stop play. The fixture first writes the advert settings,
 * then installs the policy, then opens a club menu. startedMatch() brings a new, replayed or
 * resumed match to its running state; the tests then finish, forfeit or pause it and read the
 * outcome from the fakes. The last test swaps the policy for adverts of its own.
 */
#include <stdexcept>

#include "data/config/AppConfig.h"
#include "engine/core/MessageBus.h"
#include "engine/utils/ScreenSize.h"
#include "menus/matchView/GameViewFixture.h"
#include "shell/AdvertFakes.h"
#include "shell/AdvertPolicy.h"

namespace lobwick::menus::test {
namespace {

using shell::test::ads::FakeAdvertParts;

// The test switch that has the computer play the user's side, restored after the scope.
class ScopedAutoPlay {
  public:
    // The old value is saved in the initialiser list, before the body overwrites the shared
    // setting.
    explicit ScopedAutoPlay(bool on) : _saved(data::AppConfig::aiAutoPlay) {
        data::AppConfig::aiAutoPlay = on;
    }
    ~ScopedAutoPlay() { data::AppConfig::aiAutoPlay = _saved; }

  private:
    bool _saved;
};

// The real policy over recording controllers, with a club menu named as the banner rule reads it.
class GameViewAdvertsTest : public GameViewTest {
  protected:
    // The settings are in place before the policy is made, and the policy before the first menu
    // opens, so that menu is already subject to both.
    void SetUp() override {
        GameViewTest::SetUp();
        setConfig({{"isInterstitialDisabled", 0},
                   {"isInterstitialTriggerAtMatchEnd", 1},
                   {"isInterstitialAllowedLate", 0},
                   {"matchesToStartShowMenuBanner", 0},
                   {"matchesToAlwaysShowMenuBanner", 0}});
        usePolicy();
        app->setScreenFactory("ClubMenu", [this](shell::App& a, const shell::ScreenArgs& args) {
            return std::make_shared<shell::test::ClubMenu>("ClubMenu", a, args, journal);
        });
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
    }
    // Starts the counts afresh. The fakes are replaced before their parts are handed to the new
    // policy, so anything a test has set on them earlier is lost.
    void usePolicy() {
        fakes = {};
        policy = std::make_shared<shell::AdvertPolicy>(*app, fakes.parts());
        app->setAdverts(policy);
    }
    // As long as the policy has made no interstitial there is nothing to ask, and that counts as
    // zero preparations.
    int interstitialPrepares() const { return fakes.interstitial() ? fakes.interstitial()->prepares : 0; }
    // A club match saved as a killed program leaves it.
    data::RestoredMatchData savedMatch() {
        auto config = clubMatch();
        configurator().configureMatch(*config);
        auto world = std::make_shared<engine::Tennis>(std::make_shared<platform::Sprite>(), nullptr);
        world->initialise(config, false, false);
        EXPECT_TRUE(configurator().storeMatch(*config, *world));
        world->dispose();
        return configurator().getRestartMatchView(false).value_or(data::RestoredMatchData{});
    }
    // The match view of a new, replayed or resumed club match, its match started.
    std::shared_ptr<GameViewBase> startedMatch(const std::string& kind) {
        // A resumed match enters through its own screen with the restored data. The other two
        // start from a configuration, and only a new one has a tip that must be dismissed before
        // play.
        if (kind == "resumed") {
            shell::ScreenArgs args;
            args.restored = savedMatch();
            show([&] { app->showView(app->makeScreen("RestartGameView", args)); });
        } else {
            auto config = clubMatch();
            config->isReplay = kind == "replay";
            show([&] { app->startMatch(config); });
            if (kind == "new") gameView()->tip()->dispatchPlay();
            step(5);
        }
        auto* view = matchView();
        EXPECT_TRUE(view && view->matchHasStarted());
        // Hands out shared ownership, so the view stays valid while the test works with it. It is
        // null when no match view came up, which callers assert on first.
        return view ? std::dynamic_pointer_cast<GameViewBase>(view->shared_from_this()) : nullptr;
    }

    FakeAdvertParts fakes;
    std::shared_ptr<shell::AdvertPolicy> policy;
};

TEST_F(GameViewAdvertsTest, AnInterstitialIsPreparedAtTheEndOfAMatchThatIsNotAReplayOnceOnboardingIsDone) {
    struct Case {
        const char* name;
        const char* kind;
        double atEnd;
        bool onboarded, computerPlays;
        // The second number includes the first. In the last case, 1 and 1 mean that the finish
        // added nothing to the preparation made at the start.
        int atStart, atFinish;  // preparations after the start, and after the finish
    } cases[] = {
        {"a new match", "new", 1, true, false, 0, 1},
        {"a replay", "replay", 1, true, false, 0, 0},
        {"a match resumed at start-up", "resumed", 1, true, false, 0, 1},
        {"during onboarding", "new", 1, false, false, 0, 0},
        {"the computer playing both sides", "new", 1, true, true, 0, 0},
        {"prepared at the start instead", "new", 0, true, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedAutoPlay autoPlay(c.computerPlays);
        setConfig({{"isInterstitialTriggerAtMatchEnd", c.atEnd}});
        completeOnboarding(c.onboarded);
        // A new policy for each case, made once its settings and onboarding are in place, brings
        // the count back to zero.
        usePolicy();
        auto view = startedMatch(c.kind);
        ASSERT_TRUE(view);
        EXPECT_EQ(interstitialPrepares(), c.atStart);
        // The finish is announced on the match's own bus, which spares playing the match out.
        view->game()->messageBus().matchComplete.dispatch();
        EXPECT_FALSE(view->playing());
        EXPECT_EQ(interstitialPrepares(), c.atFinish);
        completeOnboarding(true);
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
    }
}

TEST_F(GameViewAdvertsTest, AForfeitedMatchIsFollowedByAReadyInterstitial) {
    // Has to come after SetUp, because usePolicy() replaces the fakes and would drop this hook.
    fakes.shapeInterstitial = [](shell::test::ads::InterstitialAdView& ad) { ad.readyAtOnce = true; };
    auto view = startedMatch("new");
    ASSERT_TRUE(view);
    view->game()->messageBus().forfeitMatch.dispatch();
    settle();
    ASSERT_NE(fakes.interstitial(), nullptr);
    // The interstitial is a view in its own right and takes the screen. The club menu comes only
    // once the advert has been ended.
    EXPECT_EQ(app->currentView(), fakes.interstitial());
    EXPECT_EQ(count("Interstitial shown"), 1);
    app->endInterstitialAd();
    settle();
    EXPECT_EQ(current(), "ClubMenu");
}

TEST_F(GameViewAdvertsTest, AMatchViewDisposesTheMenuBannerAndTheNextMenuDrawsAgain) {
    // Exactly 16:9: the fixture's 1334 x 750 is a little wider, which counts as a notch.
    engine::ScreenSize::init(1920, 1080, screen.stage.get(), 401);
    usePolicy();
    show([&] { app->showView(app->makeScreen("ClubMenu")); });
    ASSERT_NE(fakes.banner(), nullptr);
    EXPECT_TRUE(fakes.banner()->shown);
    GameView& view = startClubMatch();
    EXPECT_TRUE(fakes.banner()->disposed) << "gone before the pre-match card";
    EXPECT_FALSE(policy->showMenuBannerAdTested());
    playToStart(view);
    show([&] { app->showView(app->makeScreen("ClubMenu")); });
    // The second menu gets a banner of its own; the disposed one is not shown again.
    ASSERT_EQ(fakes.banners.size(), 2u);
    EXPECT_TRUE(fakes.banner()->shown);
}

// A scorecard banner without the ad network: making it throws.
class UnreachableBanner : public shell::ScorecardBanner {
  public:
    void create() override { throw std::runtime_error("the ad network has no native side on this device"); }
};
class UnreachableAdverts : public shell::Adverts {
  public:
    // Counts the requests, which is how the test tells a view that gave up from one that tries
    // again.
    std::shared_ptr<shell::ScorecardBanner> createScorecardBanner() override {
        ++made;
        return std::make_shared<UnreachableBanner>();
    }
    int made = 0;
};

TEST_F(GameViewAdvertsTest, AScorecardBannerThatCannotBeMadeIsLoggedAndTheMatchPlaysOn) {
    setConfig({{"matchesToStartShowMatchBanner", 0}, {"matchesToAlwaysShowMatchBanner", 0}});
    auto adverts = std::make_shared<UnreachableAdverts>();
    app->setAdverts(adverts);
    auto view = startedMatch("new");
    ASSERT_TRUE(view);
    view->pauseGame();  // the pause card is a scorecard
    // The exception is caught inside the view: no banner is kept, and one report names the method
    // it came from.
    EXPECT_FALSE(view->scorecardAdvert());
    EXPECT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().at(0).first, "GameViewBase.showScorecardAdvert");
    view->resumeGame();
    // A second pause brings the scorecard up again, yet the count stays at one, so a failure is
    // remembered for the life of the view.
    view->pauseGame();
    EXPECT_EQ(adverts->made, 1) << "not asked for again in this view";
    EXPECT_TRUE(view->playing());
    EXPECT_TRUE(configurator().hasStoredMatch());
}

}  // namespace
}  // namespace lobwick::menus::test
