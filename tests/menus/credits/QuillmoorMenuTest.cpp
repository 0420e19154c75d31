/*
 * Drives the maker's menu as a user would and checks what it shows and logs. A test prepares the
 * credits or the scripted game service, opens the screen through the app, then taps children by
 * path or dispatches the service's signals, and reads the widgets, the recorded events and the
 * current view. The fixture keeps one event sink for the whole test, so it is cleared before a
 * step whose events are compared as a full list. Rules held in static functions, such as the clip
 * name, the version text and the link filter, are also called directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreditsFixture.h"
#include "data/config/AppConfig.h"
#include "engine/display/BitmapButton.h"
#include "menus/credits/CreditItemRenderer.h"
#include "platform/host/LinkOpener.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"
#include "widgets/VScroll.h"

namespace lobwick::menus::test {
namespace {

// Path prefix for taps. It starts with the name the fixture gives the root sprite, so renaming
// that sprite breaks every tap here.
constexpr const char* kScreen = "app/quillmoorMenu/";

// Gives null for an index past the end or a renderer of another type, so callers check before use.
// The index must not be negative.
CreditItemRenderer* page(QuillmoorMenu& menu, int i) {
    const auto& items = menu.carousel()->itemRenderers;
    return i < static_cast<int>(items.size()) ? dynamic_cast<CreditItemRenderer*>(items[i].get()) : nullptr;
}

// People per page as the renderers drew them: "2", "1", or "D" for the disclaimer.
std::vector<std::string> layout(QuillmoorMenu& menu) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < menu.carousel()->itemRenderers.size(); ++i) {
        auto* p = page(menu, static_cast<int>(i));
        // No expected layout holds "?", so a page that was not drawn shows up as a readable
        // mismatch instead of a null dereference.
        if (!p || !p->page()) {
            out.push_back("?");
        } else if (p->page()->isDisclaimer) {
            // The longer text matches no case either, so a disclaimer that lost its scroller fails
            // and names the reason.
            out.push_back(p->scroller() ? "D" : "D without scroller");
        } else {
            // Each non-empty class name counts as one: two people give "2", a person alone gives
            // "1".
            out.push_back(std::to_string(!p->characterClass(1).empty() + !p->characterClass(2).empty()));
        }
    }
    return out;
}

// Five people make pages of 2, 2 and 1, and the disclaimer brings the dots to four. With no
// people, or no readable credits, the disclaimer is the only page.
TEST_F(CreditsTest, CreditsComeTwoAPageThenTheDisclaimerWithOneDotAPage) {
    struct Case {
        const char* what;
        int people;  // -1: a missing file, -2: a file that is no database
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"five", 5, {"2", "2", "1", "D"}}, {"four", 4, {"2", "2", "D"}}, {"one", 1, {"1", "D"}},
        {"empty table", 0, {"D"}},         {"missing file", -1, {"D"}},  {"unreadable file", -2, {"D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the front event checked below the first one of this case, not of the case before
        // it.
        sink->clear();
        if (c.people >= 0) {
            installCast(c.people);
        } else if (c.people == -1) {
            readFrom(dir / "absent.db");
        } else {
            data::test::writeBytes(dir / "junk.db",
                                   "not a database, only text long enough to be read as one");
            readFrom(dir / "junk.db");
        }
        auto& m = open();
        EXPECT_EQ(layout(m), c.pages);
        EXPECT_EQ(m.pageIndicator()->pageCount(), static_cast<int>(c.pages.size()));
        EXPECT_EQ(m.carousel()->currentItem, 0);
        // The missing file is checked for its pages alone. The unreadable one must also leave
        // exactly one error report.
        if (c.people == -2) {
            ASSERT_EQ(reports().size(), 1u);
            EXPECT_EQ(reports()[0].first, "CreditsStore.init");
        }
        // A working screen whatever the credits: it logs its visit and its back button leads home.
        EXPECT_EQ(events().front(), "Menu - Quillmoor");
        ASSERT_TRUE(host->tap(std::string(kScreen) + "backBtn"));
        settle();
        EXPECT_EQ(app->viewClass(), "MainMenu");
        // open() builds an app only when there is none. Closing here gives the next case a new
        // menu and leaves no screen alive while the credits store is replaced.
        closeAll();
    }
}

TEST_F(CreditsTest, ThePageDotsFollowTheCarousel) {
    installCast(5);
    auto& m = open();
    // Five people give pages 0 to 3, so this is the last one. Going back to 1 afterwards shows
    // that the dots follow in both directions.
    m.carousel()->scrollToIndexInstantly(3);
    host->step();
    EXPECT_EQ(m.pageIndicator()->currentPage(), 3);
    m.carousel()->scrollToIndexInstantly(1);
    host->step();
    EXPECT_EQ(m.pageIndicator()->currentPage(), 1);
}

TEST_F(CreditsTest, EachPersonIsDrawnInTheClipOfTheirHandOnTheLeftAndTheOtherHandOnTheRight) {
    struct Case {
        bool female, leftHanded, second;
        const char* clip;
    };
    const Case cases[] = {
        {true, true, false, "CharacterFemaleLeft"}, {true, false, false, "CharacterFemaleRight"},
        {false, true, false, "CharacterMaleLeft"},  {false, false, false, "CharacterMaleRight"},
        {true, true, true, "CharacterFemaleRight"}, {true, false, true, "CharacterFemaleLeft"},
        {false, true, true, "CharacterMaleRight"},  {false, false, true, "CharacterMaleLeft"},
    };
    // The table holds all eight combinations. The clip's side is the person's hand in first place
    // and the opposite in second: left-handed and second gives Right.
    for (const auto& c : cases) {
        data::CreditConfig credit;
        credit.female = c.female;
        credit.leftHanded = c.leftHanded;
        EXPECT_EQ(CreditItemRenderer::characterClassName(credit, c.second), c.clip)
            << c.female << c.leftHanded << c.second;
    }
    // On the screen: a left-handed woman second on her page.
    install({{"Rory Finch", false, false}, {"Mae Lorne", true, true}});
    auto& m = open();
    auto* first = page(m, 0);
    ASSERT_TRUE(first);
    // Both come out as Right for different reasons: the first is right-handed in first place, the
    // second left-handed in second place.
    EXPECT_EQ(first->characterClass(1), "CharacterMaleRight");
    EXPECT_EQ(first->characterClass(2), "CharacterFemaleRight");
}

TEST_F(CreditsTest, OnlyTheButtonForWhatTheUserCanDoNextShows) {
    // Set before opening, so the menu has to pick the right button from the state it finds,
    // without any signal.
    games->signedIn = true;
    auto& m = open();
    EXPECT_TRUE(shows(m.signOutButton()));
    EXPECT_FALSE(shows(m.signInButton()));

    sink->clear();
    ASSERT_TRUE(host->tap(std::string(kScreen) + "signOutBtn"));
    host->step();
    EXPECT_EQ(events(), (std::vector<std::string>{"Google clicked logout", "Google logout"}));
    // Clearing the sink does not clear this list, so it also shows that opening the menu recorded
    // no call to the service.
    EXPECT_EQ(games->calls, std::vector<std::string>{"signOut"});
    EXPECT_TRUE(shows(m.signInButton()));
    EXPECT_FALSE(shows(m.signOutButton()));

    // A failed sign-in leaves the sign-in button.
    sink->clear();
    games->signInAnswer = nativeExtensions::ScriptedPlayGames::Answer::no;
    ASSERT_TRUE(host->tap(std::string(kScreen) + "signInBtn"));
    host->step();
    EXPECT_EQ(events(), (std::vector<std::string>{"Google clicked login", "Google login failed"}));
    EXPECT_TRUE(shows(m.signInButton()));
    EXPECT_FALSE(shows(m.signOutButton()));

    // A sign-in answered later: the button stays until the service reports success.
    sink->clear();
    games->signInAnswer = nativeExtensions::ScriptedPlayGames::Answer::none;
    ASSERT_TRUE(host->tap(std::string(kScreen) + "signInBtn"));
    host->step();
    EXPECT_EQ(events(), std::vector<std::string>{"Google clicked login"});
    EXPECT_TRUE(shows(m.signInButton()));
    // The flag goes first, so that a handler reading it during the dispatch finds the user signed
    // in.
    games->signedIn = true;
    games->signInSucceeded.dispatch();
    // No frame is stepped after the dispatch, so the menu must log and swap its buttons inside the
    // signal itself. The click is still listed because the sink was not cleared.
    EXPECT_EQ(events(), (std::vector<std::string>{"Google clicked login", "Google login"}));
    EXPECT_TRUE(shows(m.signOutButton()));
    EXPECT_FALSE(shows(m.signInButton()));
}

TEST_F(CreditsTest, TheGameServiceIsNotHeardOnceTheScreenHasStopped) {
    auto& m = open();
    ASSERT_TRUE(shows(m.signInButton()));
    app->showMainMenu();
    host->step();  // the fade has begun: the menu is stopped, not yet disposed
    ASSERT_FALSE(m.started());
    sink->clear();
    // With the flag true, a refresh would swap the buttons. The sign-in button still showing is
    // what proves that none ran.
    games->signedIn = true;
    games->signInSucceeded.dispatch();
    games->signInFailed.dispatch();
    games->signedOut.dispatch();
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(shows(m.signInButton())) << "no refresh while stopped";
    // The fade ends here and the menu may be gone, so m must not be used from this point on.
    settle();
    EXPECT_EQ(app->viewClass(), "MainMenu");
    // Sent once more with the hub showing, to catch a handler that outlived the screen.
    games->signInSucceeded.dispatch();
    EXPECT_TRUE(events().empty());
}

TEST_F(CreditsTest, BackKeyAndBackButtonLeadToTheHub) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "Back key" : "back button");
        // The app is kept between the passes, so the second one reopens the menu from the hub.
        open();
        if (key)
            host->pressBack();
        else
            ASSERT_TRUE(host->tap(std::string(kScreen) + "backBtn"));
        // settle() waits only while a screen change is under way, so the press first gets a frame
        // to start it.
        host->step();
        settle();
        EXPECT_EQ(app->viewClass(), "MainMenu");
    }
}

TEST_F(CreditsTest, MoreGamesLogsAndOpensTheMakersListOutsideTheApp) {
    std::vector<std::string> opened;
    // Collects the links instead of opening them while it is in scope. The vector is declared
    // first so that it outlives the opener that writes to it.
    platform::ScopedLinkOpener opener([&](const std::string& url) { opened.push_back(url); });
    open();
    sink->clear();
    ASSERT_TRUE(host->tap(std::string(kScreen) + "moreGamesBtn"));
    host->step();
    EXPECT_EQ(events(), std::vector<std::string>{"Menu - Quillmoor - More Games"});
    EXPECT_EQ(opened, std::vector<std::string>{std::string(data::AppConfig::moreGamesUrl)});

    // Only web links leave the app.
    opened.clear();
    struct Case {
        const char* url;
        bool opens;
    };
    for (const auto& c : {Case{"https://example.com/games", true}, Case{"HTTP://example.com", true},
                          Case{"market://search?q=x", false}, Case{"javascript:alert(1)", false},
                          Case{"example.com", false}, Case{"", false}})
        EXPECT_EQ(QuillmoorMenu::openOutside(c.url), c.opens) << c.url;
    // The scheme is matched without regard to case, but the link is passed on as written. Refused
    // links must not reach the opener at all.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/games", "HTTP://example.com"}));
}

TEST_F(CreditsTest, TheVersionCarriesTheBuildNumberInADebugBuildOnly) {
    EXPECT_EQ(QuillmoorMenu::versionText("2.7.0", "427.0.1", false), "2.7.0");
    EXPECT_EQ(QuillmoorMenu::versionText("2.7.0", "427.0.1", true), "2.7.0#427.0.1");
}

TEST_F(CreditsTest, TheDisclaimerScrollsWhenDragged) {
    installCast(2);
    auto& m = open();
    // Two people fill page 0, which puts the disclaimer at index 1.
    m.carousel()->scrollToIndexInstantly(1);
    host->step();
    auto* disclaimer = page(m, 1);
    ASSERT_TRUE(disclaimer && disclaimer->scroller());
    auto* scroller = disclaimer->scroller().get();
    // With nothing to scroll the drag could not move the text, and the check below would fail for
    // the wrong reason.
    ASSERT_GT(scroller->endOffset(), 0) << "the message is longer than its frame";
    // Taken in stage coordinates, because the drag's points are built from it.
    const auto box = scroller->getBounds(&host->stage());
    const platform::Point from{box.x + box.width / 2, box.y + box.height * 0.8};
    host->drag(from, {from.x, box.y + box.height * 0.2}, 10);
    host->step(12);
    // The finger travels 60% of the box's height and at least half of that must arrive as
    // scrolling: in a box 300 high, a drag of 180 has to scroll more than 90.
    EXPECT_GT(scroller->scrollPos(), box.height * 0.3);
    EXPECT_EQ(m.carousel()->currentItem, 1) << "a vertical drag leaves the page where it is";
}

}  // namespace
}  // namespace lobwick::menus::test
