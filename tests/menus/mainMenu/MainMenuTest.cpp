// The hub as a user meets it through App on a headless host: its tiles and their order, the
// stored place, the unlock tours, the cards, the promotion, the achievements button, the friend
// tile, Back, and what arrives after the hub has stopped.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "MainMenuFixture.h"
#include "data/io/RedirectUrlFetcher.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace lobwick::menus::test {
namespace {

using data::Id;

// The ids stand in the order the hub lists its tiles. The daily, friends and promo tiles join only
// when their feature is on, so the same tile can sit at different places from test to test.
const std::string club = "menuClub", worldDom = "menuWorldDom", daily = "menuDailyChallenge",
                  slams = "menuSlams", friends = "menuFriendsChallenge", promo = "menuPromo",
                  about = "menuQuillmoor";

// With the daily challenge, the friend challenge and a promotion all absent, four tiles remain,
// and the page indicator has one dot for each. A tour target of -1 stands for no tour.
TEST_F(MainMenuTest, AFreshInstallOpensOnTheClubWithNothingLocked) {
    auto& hub = open();
    EXPECT_EQ(ids(), (std::vector<std::string>{club, worldDom, slams, about}));
    EXPECT_EQ(centredId(), club);
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_EQ(enabledTiles(), std::vector<bool>(4, true));
    EXPECT_EQ(hub.tourTarget(), -1);
    EXPECT_EQ(hub.pageIndicator()->pageCount(), 4);
    EXPECT_EQ(hub.pageIndicator()->currentPage(), 0);
    EXPECT_TRUE(cards.empty());
    // The page dots follow a drag.
    dragCarousel(1, 60);
    // The drag is given two seconds to come to rest, so the asserts read the tile it ended on and
    // not one it was passing.
    stepMs(2000);
    EXPECT_EQ(centredId(), worldDom);
    EXPECT_EQ(hub.pageIndicator()->currentPage(), 1);
}

// The stored place counts from one in the list as it is now, not by tile id. So 3 is slams without
// the daily tile (club, worldDom, slams) and daily with it. A fraction is cut off, so 2.7 becomes
// 2, worldDom. Places outside the list fall back to the club: 0, -1, and 5 when there are only
// four tiles.
TEST_F(MainMenuTest, TheStoredPositionIsAPlaceInTheList) {
    struct Case {
        double stored;
        bool daily;
        std::string centred;
    } cases[] = {
        {3, false, slams}, {3, true, daily}, {4, true, slams}, {2.7, false, worldDom},
        {5, false, club},  {0, false, club}, {-1, true, club}, {5, true, about},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.daily ? " with daily" : ""));
        closeAll();
        settings().store(Id::mainMenuPosition, c.stored);
        settings().store(Id::tutorialShowDCUnlockAnim, 1);  // no tour moves the carousel
        open(c.daily);
        EXPECT_EQ(centredId(), c.centred);
        // Both sides count from zero, so a stored 3 must give dot 2.
        EXPECT_EQ(hub()->pageIndicator()->currentPage(), centred());
    }
}

// The cases follow the order of the five-tile hub, because the index also serves as the stored
// place. Friends and promo are covered by tests of their own, as they need a session or a stored
// promotion.
TEST_F(MainMenuTest, TappingATileStoresItsPlaceAndOpensItsScreen) {
    const std::pair<std::string, std::string> cases[] = {{club, "ClubMenu"},
                                                         {worldDom, "WorldDomMenu"},
                                                         {daily, "DailyChallengeMenu"},
                                                         {slams, "SlamsMenu"},
                                                         {about, "QuillmoorMenu"}};
    // A daily flag of 1 marks that tour as seen. Without it the first open(true) would start the
    // tour, which centres the club and disables the tiles, so the tap would not land.
    settings().store(Id::tutorialShowDCUnlockAnim, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [id, screen] = cases[i];
        SCOPED_TRACE(id);
        closeAll();
        shown.clear();
        // Index plus one gives the stored place: daily is index 2, so 3 is stored and the third
        // tile is centred.
        settings().store(Id::mainMenuPosition, static_cast<double>(i + 1));
        open(true);
        ASSERT_EQ(centredId(), id);
        ASSERT_TRUE(tap(id));
        settle();
        EXPECT_EQ(shown, std::vector<std::string>{screen});
        EXPECT_EQ(setting(Id::mainMenuPosition), static_cast<double>(i + 1));
    }
}

// The checks follow the tour along one clock: at 0.9 s nothing has moved, at 1.6 s the carousel is
// on the target, at 2.45 s the lock is fading, and at 3 s the tour is over. The waits add up (900
// + 700 + 850 + 550), so changing one shifts the checks after it.
TEST_F(MainMenuTest, TheWorldDominationTourWalksToItsTileAndFadesTheLockOnce) {
    settings().store(Id::tutorialShowWorldDomUnlockAnim, 1);
    settings().store(Id::mainMenuPosition, 4);  // the tour starts on the club all the same
    auto& hub = open();
    // The flag is spent as the hub opens, not when the fade ends, so a hub left in mid-tour does
    // not play the tour again.
    EXPECT_EQ(setting(Id::tutorialShowWorldDomUnlockAnim), 0);
    auto* target = tileOf(worldDom);
    EXPECT_EQ(centredId(), club);
    EXPECT_EQ(lockedTiles(), std::vector<std::string>{worldDom});
    EXPECT_EQ(enabledTiles(), std::vector<bool>(4, false));
    EXPECT_DOUBLE_EQ(target->alphaTile(), 0.3);
    EXPECT_DOUBLE_EQ(target->alphaLock(), 1);
    // tap() reports false here because the tiles are disabled for as long as the tour runs.
    EXPECT_FALSE(tap(worldDom));

    stepMs(900);
    EXPECT_EQ(centredId(), club);
    stepMs(700);  // 1.6 s: the first tick has moved one tile
    EXPECT_EQ(centredId(), worldDom);
    EXPECT_EQ(hub.pageIndicator()->currentPage(), 1);
    EXPECT_TRUE(target->isLocked());
    // Arriving on the tile and unlocking it are separate steps: the tile is centred but its lock
    // is still fully opaque.
    EXPECT_DOUBLE_EQ(target->alphaLock(), 1);
    stepMs(850);  // 2.45 s: halfway through the fade
    // Wide bounds are enough, as the point is that both alphas are between their end values: the
    // lock on its way from 1 to 0, the tile from 0.3 to 1.
    EXPECT_GT(target->alphaLock(), 0.2);
    EXPECT_LT(target->alphaLock(), 0.8);
    EXPECT_GT(target->alphaTile(), 0.5);
    EXPECT_EQ(enabledTiles(), std::vector<bool>(4, false));
    stepMs(550);  // 3 s: done
    EXPECT_FALSE(hub.tourRunning());
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_EQ(target->alphaLock(), 0);
    EXPECT_DOUBLE_EQ(target->alphaTile(), 1);
    EXPECT_EQ(enabledTiles(), std::vector<bool>(4, true));
    EXPECT_EQ(centredId(), worldDom);
    ASSERT_TRUE(tap(worldDom));
    settle();
    EXPECT_EQ(shown, std::vector<std::string>{"WorldDomMenu"});

    // No later hub repeats it.
    app->showMainMenu();
    settle();
    // The reference still names the first hub, whose target is back at -1 now that its tour is
    // over. hubs.back() is the one just opened, which must not have started a tour.
    EXPECT_EQ(hub.tourTarget(), -1);
    EXPECT_EQ(hubs.size(), 2u);
    EXPECT_EQ(hubs.back()->tourTarget(), -1);
    EXPECT_TRUE(lockedTiles().empty());
}

// Each case opens a hub with given flags and checks where its tour starts, what it locks and which
// value the flag moves to. The flags differ: world domination goes from 1 to 0, slams from 1 to 2,
// and daily from unseen to 1. When two tours are due only world domination runs, and the slams
// flag stays at 1 for a later hub.
TEST_F(MainMenuTest, EachTourStartsOnItsTileLocksItsTargetAndMovesItsFlagOn) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string_view, double>> stored;
        bool daily;
        std::string start;  // empty: no tour
        std::string target;
        std::vector<std::pair<std::string_view, double>> after;
    };
    const Case cases[] = {
        {"slams",
         {{Id::tutorialShowSlamsUnlockAnim, 1}},
         false,
         worldDom,
         slams,
         {{Id::tutorialShowSlamsUnlockAnim, 2}}},
        {"world domination before slams",
         {{Id::tutorialShowWorldDomUnlockAnim, 1}, {Id::tutorialShowSlamsUnlockAnim, 1}},
         false,
         club,
         worldDom,
         {{Id::tutorialShowWorldDomUnlockAnim, 0}, {Id::tutorialShowSlamsUnlockAnim, 1}}},
        {"daily challenge", {}, true, club, daily, {{Id::tutorialShowDCUnlockAnim, 1}}},
        {"daily challenge seen", {{Id::tutorialShowDCUnlockAnim, 1}}, true, "", "", {}},
        {"old tutorial done", {{Id::tutorialCompleted, 1}}, true, "", "", {}},
        {"slams already toured", {{Id::tutorialShowSlamsUnlockAnim, 2}}, false, "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closeAll();
        // Each case begins from the same flags, whatever the one before left behind. The value -5
        // is none of the 0, 1 and 2 the cases work with, and it counts as not seen: the plain
        // daily case stores nothing and still gets its tour.
        for (const char* key : {"tutorialShowWorldDomUnlockAnim", "tutorialShowSlamsUnlockAnim",
                                "tutorialShowDCUnlockAnim", "tutorialCompleted"})
            settings().store(key, -5);
        // This has to follow the reset above, which would otherwise wipe out the case's own flags.
        for (const auto& [key, value] : c.stored)
            settings().store(key, value);
        settings().store(Id::mainMenuPosition, 4);
        open(c.daily);
        // The flags are read before any tour time passes, because they move on when the tour is
        // set up.
        for (const auto& [key, value] : c.after)
            EXPECT_EQ(setting(key), value) << key;
        // With no tour the stored place 4 holds, which is index 3. The index is compared and not
        // the id, because that place is slams when daily is listed and the last tile when it is
        // not.
        if (c.start.empty()) {
            EXPECT_TRUE(lockedTiles().empty());
            EXPECT_EQ(centred(), 3);
            continue;
        }
        EXPECT_EQ(centredId(), c.start);
        EXPECT_EQ(lockedTiles(), std::vector<std::string>{c.target});
        // Long enough for the longest case, the daily tour, which walks two tiles from the club
        // before its lock fades.
        stepMs(4500);
        EXPECT_EQ(centredId(), c.target);
        EXPECT_TRUE(lockedTiles().empty());
        // The expected length comes from the list itself, which has four tiles or five depending
        // on the case.
        EXPECT_EQ(enabledTiles(), std::vector<bool>(ids().size(), true));
    }
}

// The daily challenge turning available between the hub's prepare and its start, as on the first
// start of a day: the card first, with the list refreshed under it, then the two-step tour.
class NewlyAvailableDaily : public MainMenuTest {
  protected:
    // Stops the hub between its two stages. It is prepared while the daily challenge is off, the
    // challenge is then switched on, and only after that may the hub start. The hub therefore has
    // to notice the change itself and refresh a list it has already built.
    MainMenu& openAsFirstScreenOfTheDay() {
        makeApp();
        app->isDailyChallengeAvailable = false;
        app->showMainMenu();
        for (int i = 0; i < 200 && !(hub() && hub()->menu()); ++i)
            host->step();
        // The state this helper is for: the hub has its menu but has not started. It is an EXPECT
        // because an ASSERT returns without a value, which a function returning a reference cannot
        // do.
        EXPECT_FALSE(hub()->started());
        app->isDailyChallengeAvailable = true;
        // Runs on through the hub's start, which is where the card comes up.
        settle();
        return *hub();
    }
};

// Both tours are due here, one at each stage. The check made during prepare takes the
// world-domination flag, then the start finds the daily challenge newly available and its tour
// replaces the first.
TEST_F(NewlyAvailableDaily, TheCardComesFirstThenTheTourRunsFromTheClub) {
    settings().store(Id::tutorialShowWorldDomUnlockAnim, 1);
    auto& hub = openAsFirstScreenOfTheDay();
    ASSERT_EQ(cards,
              std::vector<std::string>{engine::StringsStore::get("HostessDailyChallengeUnlockedTitle")});
    // The hub was prepared with four tiles, so the fifth tile and the fifth dot show that the list
    // was rebuilt at the start.
    EXPECT_EQ(ids(), (std::vector<std::string>{club, worldDom, daily, slams, about}));
    EXPECT_EQ(hub.pageIndicator()->pageCount(), 5);
    EXPECT_EQ(centredId(), club);
    // Only the daily tour: the world-domination flag was spent by the first check.
    EXPECT_EQ(lockedTiles(), std::vector<std::string>{daily});
    EXPECT_EQ(setting(Id::tutorialShowWorldDomUnlockAnim), 0);
    EXPECT_EQ(setting(Id::tutorialShowDCUnlockAnim), 1);

    stepMs(3000);  // the card waits for its answer
    EXPECT_EQ(centredId(), club);
    EXPECT_FALSE(hub.tourRunning());
    ASSERT_TRUE(tap("yesButton"));
    stepMs(700);  // the card's fade-out, then its answer
    ASSERT_TRUE(hub.tourRunning());
    // From the answer on, the first step has been made by 1.6 s and the second by 2.6 s. The lock
    // is still there on arrival and fades in the time after.
    stepMs(1600);
    EXPECT_EQ(centredId(), worldDom);
    stepMs(1000);
    EXPECT_EQ(centredId(), daily);
    EXPECT_TRUE(tileOf(daily)->isLocked());
    stepMs(1500);
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_EQ(enabledTiles(), std::vector<bool>(5, true));
    EXPECT_FALSE(hub.tourRunning());
}

// The tour disables the tiles, but the carousel still follows a drag. This one starts on worldDom,
// index 1, and runs 1.8 tiles on, beyond daily at index 2. The tour must still finish on its
// target, with the lock gone and the tiles enabled.
TEST_F(NewlyAvailableDaily, ADragPastTheTargetDuringTheTourStillEndsOnTheTarget) {
    auto& hub = openAsFirstScreenOfTheDay();
    ASSERT_TRUE(tap("yesButton"));
    stepMs(700 + 1600);
    ASSERT_EQ(centredId(), worldDom);
    dragCarousel(1.8);  // past the daily tile
    stepMs(400);
    // Makes sure the drag really went past index 2. Had it stopped short, the checks below would
    // show only an ordinary tour.
    ASSERT_GT(centred(), 2);
    stepMs(5000);
    EXPECT_EQ(centredId(), daily);
    EXPECT_FALSE(hub.tourRunning());
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_EQ(enabledTiles(), std::vector<bool>(5, true));
    EXPECT_EQ(hub.pageIndicator()->currentPage(), 2);
}

// Uses a plain open() with no card. The daily flag is stored as seen, so world domination is the
// only tour due. By 2.2 s the walk is over and the fade has begun, so this drag meets a different
// stage of the tour than the one above.
TEST_F(NewlyAvailableDaily, ADragDuringTheFadeIsBroughtBackToTheTarget) {
    settings().store(Id::tutorialShowWorldDomUnlockAnim, 1);
    settings().store(Id::tutorialShowDCUnlockAnim, 1);
    auto& hub = open();
    stepMs(2200);  // the fade has begun on the world-domination tile
    ASSERT_TRUE(tileOf(worldDom)->isLocked());
    dragCarousel(1.8, 5);
    stepMs(300);
    // The drag has to leave the target first, or there would be nothing to bring back.
    ASSERT_NE(centredId(), worldDom);
    stepMs(3000);
    EXPECT_EQ(centredId(), worldDom);
    EXPECT_TRUE(lockedTiles().empty());
    EXPECT_EQ(enabledTiles(), std::vector<bool>(4, true));
    EXPECT_FALSE(hub.tourRunning());
}

// The stored flag brings the card up, and showing it marks a second key, hasSeenAusSlam2019Msg.
// Back is then pressed with the card open: the overlay stays and the app reports the key as not
// handled, which leaves it to the platform.
TEST_F(MainMenuTest, TheReturningPlayerIsGreetedOnceAndBackLeavesTheCardToThePlatform) {
    settings().store(Id::hasSeenWelcomeBackMsg, 1);
    open();
    ASSERT_EQ(cards,
              std::vector<std::string>{engine::StringsStore::get("HostessWelcomeMessageTitleExistingUser")});
    EXPECT_EQ(setting(Id::hasSeenAusSlam2019Msg), 1);
    host->pressBack();
    stepMs(1000);
    EXPECT_TRUE(app->isOverlayVisible());
    const auto& trace = host->traceEntries();
    // Searches from the newest entry backwards to find the press just made. Entries without a type
    // read as an empty string and are passed over.
    auto back = std::find_if(trace.rbegin(), trace.rend(),
                             [](const auto& e) { return e.value("type", "") == "back"; });
    ASSERT_NE(back, trace.rend());
    EXPECT_FALSE((*back)["handled"].get<bool>());

    app->hideHostessOverlay();
    stepMs(1000);
    // Emptied so that the last check sees only what the second hub shows.
    cards.clear();
    app->showMainMenu();
    settle();
    EXPECT_TRUE(cards.empty());
}

// One win is not enough: with worldDom32 alone the logo stays. Each case contains the wins of the
// one before, so results that outlast closeAll() do not disturb the next.
TEST_F(MainMenuTest, TheLogoGoesOnceBothLastWorldDominationMatchesAreWon) {
    const std::vector<std::string> none, one{"worldDom32"}, both{"worldDom31", "worldDom32"};
    for (const auto& [won, logo] : {std::pair{none, true}, std::pair{one, true}, std::pair{both, false}}) {
        SCOPED_TRACE(won.size());
        closeAll();
        for (const auto& id : won)
            winWorldDom(id);
        open();
        auto bg = hub()->backgroundArt();
        // The cast gives null if this child is not a container, and the assert below stops the
        // test before anything is read from it.
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(bg->getChildAt(1));
        ASSERT_TRUE(art && art->getChildByName("logo"));
        // The logo is hidden and not removed, so it can still be looked up by name in the last
        // case.
        EXPECT_EQ(art->getChildByName("logo")->visible(), logo);
        auto subtitle = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("subtitle"));
        ASSERT_TRUE(subtitle);
        EXPECT_EQ(subtitle->text(), engine::StringsStore::get("menuSubtitle"));
    }
}

// The hub looks at the sign-in state once, when it starts. That is why the first half signs in
// before open(), and why in the second half neither the state nor its signal adds the button to a
// hub that is already up.
TEST_F(MainMenuTest, TheAchievementsButtonShowsOnlyWhenSignedInAtTheStart) {
    makeApp();
    playGames->signedIn = true;
    open();
    ASSERT_TRUE(tap("achievementsBtn"));
    EXPECT_EQ(playGames->calls, std::vector<std::string>{"showAchievements"});
    EXPECT_EQ(countEvent("Show achievements"), 1);

    closeAll();
    makeApp();
    open();
    EXPECT_FALSE(findShown("achievementsBtn"));
    playGames->signedIn = true;
    playGames->signInSucceeded.dispatch();
    stepMs(500);
    EXPECT_FALSE(findShown("achievementsBtn"));
}

// One tile has two faces. With a session it shows its subtitle and leads to the challenge menu;
// without one it shows the Facebook logo and text and leads to the instructions. The place stored
// is 4 because the tile follows slams, at index 3.
TEST_F(MainMenuTest, TheFriendTileShowsItsFaceBySessionAndLeadsToTheMenuOrTheLogin) {
    data::AppConfig::IsFriendsChallengeEnabled = true;
    data::AppConfig::platform = "android";
    for (const bool session : {true, false}) {
        SCOPED_TRACE(session ? "session open" : "no session");
        closeAll();
        shown.clear();
        facebook->setSession(session);
        platform::native::NativeBridge::main().deliver();  // a change the wrapper held is announced
        settings().store(Id::mainMenuPosition, 4);
        open();
        ASSERT_EQ(ids(), (std::vector<std::string>{club, worldDom, slams, friends, about}));
        auto art = MainMenuItemRenderer::tileArt(*hub()->tiles()[3]);
        EXPECT_EQ(art->getChildByName("subtitle")->visible(), session);
        EXPECT_EQ(art->getChildByName("facebookLogo")->visible(), !session);
        EXPECT_EQ(art->getChildByName("facebookText")->visible(), !session);
        ASSERT_TRUE(tap(friends));
        settle();
        EXPECT_EQ(shown,
                  std::vector<std::string>{session ? "FriendChallengeMenu" : "FriendChallengeInstructions"});
    }
    // Never on that platform, and never while switched off.
    for (const auto& [enabled, platform] : {std::pair{true, "playbook"}, std::pair{false, "android"}}) {
        closeAll();
        data::AppConfig::IsFriendsChallengeEnabled = enabled;
        data::AppConfig::platform = platform;
        open();
        EXPECT_EQ(ids(), (std::vector<std::string>{club, worldDom, slams, about}));
    }
}

// A resolver the test answers by hand.
struct ManualFetcher : data::RedirectUrlFetcher {
    // Resolvers enter themselves here when built and leave when destroyed; the pointers own
    // nothing. live tells whether a hub still holds its resolver, while made only counts up, so it
    // also tells how many lookups were begun.
    static inline std::vector<ManualFetcher*> live;
    static inline int made = 0;
    std::string url;
    ManualFetcher() {
        live.push_back(this);
        ++made;
    }
    ~ManualFetcher() override { live.erase(std::find(live.begin(), live.end(), this)); }
    // Only records the address. Nothing is reported until the test calls answer(), which lets it
    // act while the lookup is still open.
    void fetch(const std::string& u, const std::string& defaultUrl) override {
        url = u;
        EXPECT_EQ(defaultUrl, "");
    }
};

// Puts the hand-answered resolver in place of the real one for the length of a test, so no
// redirect reaches the network.
class PromoTile : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ManualFetcher::made = 0;
        previous = data::RedirectUrlFetcher::install([] { return std::make_unique<ManualFetcher>(); });
    }
    // The base goes first, so that what it closes still runs under the test's factory. The earlier
    // factory is put back last.
    void TearDown() override {
        MainMenuTest::TearDown();
        data::RedirectUrlFetcher::install(std::move(previous));
    }
    // A hub with the promotion centred; its picture has had time to load.
    MainMenu& openOnPromo() {
        // Without daily or friends the promotion follows slams, which makes it the fourth place.
        settings().store(Id::mainMenuPosition, 4);
        auto& hub = open();
        stepMs(100);
        EXPECT_EQ(centredId(), promo);
        return hub;
    }
    static void answer(const std::string& location) {
        ASSERT_EQ(ManualFetcher::live.size(), 1u);
        // The hub drops its resolver while handling the answer, so the pointer must not be used
        // after this call.
        ManualFetcher::live.front()->complete.dispatch(location);
    }
    data::RedirectUrlFetcher::Factory previous;
};

// The button takes the picture's own size, 400 by 300. A link that is not marked as a redirect
// opens straight away, without a resolver being made.
TEST_F(PromoTile, ShowsItsPictureAtItsOwnSizeAndOpensItsLink) {
    addPromo("promo1.png", "https://games.example/next", false, 400, 300);
    openOnPromo();
    EXPECT_EQ(ids(), (std::vector<std::string>{club, worldDom, slams, promo, about}));
    auto* tile = tileOf(promo);
    ASSERT_TRUE(tile->showsPicture());
    EXPECT_DOUBLE_EQ(tile->button()->width(), 400);
    EXPECT_DOUBLE_EQ(tile->button()->height(), 300);
    ASSERT_TRUE(tap(promo));
    EXPECT_EQ(opened, std::vector<std::string>{"https://games.example/next"});
    EXPECT_EQ(countEvent("Cross-promotion tile pressed"), 1);
    EXPECT_EQ(setting(Id::mainMenuPosition), 4);
    EXPECT_EQ(ManualFetcher::made, 0);
}

// The scheme is checked on the address that would be opened, whatever way it was reached. HTTP in
// capitals passes and is opened as written. For a redirect the answer counts: an https link that
// resolves to a market address opens nothing.
TEST_F(PromoTile, OnlyWebAddressesAreOpenedDirectOrRedirected) {
    struct Case {
        std::string link;
        bool redirects;
        std::optional<std::string> location;  // the resolver's answer
        std::vector<std::string> opens;
    };
    const Case cases[] = {
        {"HTTP://games.example/a", false, {}, {"HTTP://games.example/a"}},
        {"javascript:alert(1)", false, {}, {}},
        {"file:///etc/passwd", false, {}, {}},
        {"https://t.example/r", true, "https://store.example/app", {"https://store.example/app"}},
        {"https://t.example/r", true, "market://details?id=x", {}},
        {"https://t.example/r", true, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link + " -> " + c.location.value_or("(direct)"));
        closeAll();
        opened.clear();
        stores.promoStore->clear();
        addPromo("promo1.png", c.link, c.redirects);
        openOnPromo();
        // Made after the hub is up, so that only messages from the tap onwards are captured.
        platform::LogCapture log;
        ASSERT_TRUE(tap(promo));
        // Asks whether an answer is given, not whether it has text, so the case with an empty
        // location still goes through the resolver.
        if (c.location) {
            EXPECT_EQ(ManualFetcher::live.front()->url, c.link);
            EXPECT_TRUE(opened.empty());
            answer(*c.location);
            EXPECT_TRUE(ManualFetcher::live.empty());
        }
        EXPECT_EQ(opened, c.opens);
        if (c.opens.empty()) {
            EXPECT_TRUE(log.contains("nothing opens", platform::LogLevel::Warning));
        }
    }
}

// The tile still accepts the second tap, but while an answer is awaited it neither begins another
// lookup nor counts another press.
TEST_F(PromoTile, ATapWhileTheLinkIsResolvedDoesNothing) {
    addPromo("promo1.png", "https://t.example/r", true);
    openOnPromo();
    ASSERT_TRUE(tap(promo));
    ASSERT_TRUE(tap(promo));
    EXPECT_EQ(ManualFetcher::made, 1);
    EXPECT_EQ(countEvent("Cross-promotion tile pressed"), 1);
    answer("https://store.example/app");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    // Once answered, a new tap resolves again.
    ASSERT_TRUE(tap(promo));
    EXPECT_EQ(ManualFetcher::made, 2);
}

// A picture that cannot be used costs only the picture: the tile stays blank and its link still
// opens. Only a plain file name directly in the cache directory is accepted.
TEST_F(PromoTile, APictureMissingBrokenOrOutsideTheCacheLeavesTheBlankTileWorking) {
    const auto cache = data::AppConfig::cacheDirectory();
    std::filesystem::create_directories(cache / "sub");
    platform::BitmapData picture(64, 64, 0xFFFF0000);
    // Valid pictures are planted below and above the cache directory, so those cases fail because
    // of their path and not because the file is absent or unreadable.
    ASSERT_TRUE(picture.encodePng((cache / "sub" / "promo1.png").string()));
    ASSERT_TRUE(picture.encodePng((cache.parent_path() / "promo1.png").string()));
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // hub tries to load it.
    std::ofstream(cache / "broken.png") << "not a picture";
    for (const std::string& image :
         std::vector<std::string>{"missing.png", "broken.png", "sub/promo1.png", "../promo1.png",
                                  (cache / "sub" / "promo1.png").string(), ""}) {
        SCOPED_TRACE(image);
        closeAll();
        opened.clear();
        stores.promoStore->clear();
        addPromo(image, "https://games.example/next", false);
        openOnPromo();
        auto* tile = tileOf(promo);
        EXPECT_FALSE(tile->showsPicture());
        // The planted pictures are 64 pixels wide, so a width above 400 can only come from the
        // blank art.
        EXPECT_GT(tile->button()->width(), 400);  // the blank tile's art
        ASSERT_TRUE(tap(promo));
        EXPECT_EQ(opened, std::vector<std::string>{"https://games.example/next"});
    }
}

TEST_F(PromoTile, AnswersArrivingAfterTheHubStoppedDoNothing) {
    // The redirect: the hub is left while the link is resolved.
    addPromo("promo1.png", "https://t.example/r", true, 200, 100);
    openOnPromo();
    ASSERT_TRUE(tap(promo));
    app->showClub();
    settle();
    ASSERT_EQ(ManualFetcher::live.size(), 0u);  // dropped with its hub

    // The picture: the hub stops before the loaded picture is handed over.
    closeAll();
    makeApp();
    // Built by hand rather than through the app, so that start() and stop() follow each other with
    // no host step between them in which the picture could arrive.
    auto hub = std::make_shared<MainMenu>(&app->uiTick(), app.get(), &stores);
    hub->prepare();
    hub->start();
    hub->stop();
    // Twice the time the other tests allow for loading, so the picture has had its chance to
    // arrive at the stopped hub.
    stepMs(200);
    const auto& t = hub->tiles();
    const int at = static_cast<int>(std::find_if(t.begin(), t.end(), [](auto& d) { return d->id == promo; }) -
                                    t.begin());
    EXPECT_FALSE(hub->tile(at)->showsPicture());
    hub->dispose();
}

// Two things can outlive a hub: its tour timer and the answer to its daily card. Each is left
// pending while the app moves to the club, and neither may start or continue a tour afterwards.
TEST_F(MainMenuTest, TheTourAndTheCardAnswerNothingOnceTheHubIsLeft) {
    // The tour timer.
    settings().store(Id::tutorialShowWorldDomUnlockAnim, 1);
    auto& first = open();
    // Half a second falls before the tour's first step, so the timer is still waiting when the hub
    // is left.
    stepMs(500);
    app->showClub();
    settle();
    EXPECT_FALSE(first.tourRunning());
    stepMs(4000);
    EXPECT_FALSE(first.menu());  // released, and not touched since

    // The daily card's answer: the hub is left by a navigation from elsewhere while it shows.
    closeAll();
    shown.clear();
    makeApp();
    app->isDailyChallengeAvailable = false;
    app->showMainMenu();
    // Steps only until the menu exists, as settling here would carry the hub past its start before
    // the daily challenge is switched on.
    for (int i = 0; i < 200 && !(hub() && hub()->menu()); ++i)
        host->step();
    app->isDailyChallengeAvailable = true;
    settle();
    ASSERT_TRUE(app->isOverlayVisible());
    auto* second = hub();
    app->showClub();
    settle();
    // The card goes away after its hub has been left. Any answer that follows must not start the
    // tour or open another screen.
    app->hideHostessOverlay();
    stepMs(3000);
    EXPECT_FALSE(second->tourRunning());
    EXPECT_EQ(shown, std::vector<std::string>{"ClubMenu"});
}

}  // namespace
}  // namespace lobwick::menus::test
