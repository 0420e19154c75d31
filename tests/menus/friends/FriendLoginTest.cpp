// The social login screens as a user meets them: the instructions' login on the desktop and on a
// phone, online, offline and where the network cannot be told; the login-failed screen's retries,
// its no-network message and its way out; Back on each; answers that come after a screen has gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "FriendLoginFixture.h"
#include "data/config/Id.h"
#include "menus/friends/FriendMessageDialog.h"
#include "widgets/ProfilePic.h"

namespace lobwick::menus::test {
namespace {

using Login = nativeExtensions::DesktopFacebook::Login;
using nativeExtensions::Facebook;

// What the screens learn about the network: connected, not connected, or no information to be had.
enum class Net { online, offline, unsupported };

class FriendLoginFlow : public FriendLoginTest {
  protected:
    void setNetwork(Net net) {
        online(net == Net::online);
        if (net == Net::unsupported) unsupportedNetwork();
    }
    // Reads the parameter from the latest event of that name. The two bracketed results keep
    // "never sent" apart from "sent without a text parameter", so one comparison checks both the
    // event and its value.
    std::string fromSplash(const char* event) const {
        auto events = sink->events(event);
        if (events.empty()) return "(none)";
        auto it = events.back().params.find("fromSplash");
        return it == events.back().params.end() || !it->second.isText() ? "(no text)" : it->second.text();
    }
    // The result is -1 when no fake screen has been shown, which differs from 0, the id the hub
    // gets when it is opened without a challenge.
    int hubChallengeId() const { return lastShown() ? lastShown()->challengeId : -1; }
};

// Each row runs the whole way in an app of its own: instructions opened for challenge 7, a tap on
// the login button, then the screen, the session calls, the setting and the event are compared.
TEST_F(FriendLoginFlow, TheInstructionsLoginGoesWhereItsAnswerLeads) {
    struct Case {
        const char* what;
        const char* platform;
        Net net;
        Login login;
        const char* screen;
        int sessionCalls;
        // A value of -1 means that the hub is not expected, and the id is then not compared.
        int hubId;  // the challenge id the hub is opened at
        // The expected value of quickTutorialShown, which each row first sets back to 0. Only the
        // desktop row, which skips the login, expects 1.
        double tutorialShown;
    } cases[] = {
        {"desktop: no social network, the hub at once", "desktop", Net::offline, Login::refuse,
         "FriendChallengeMenu", 0, 0, 1},
        {"accepted", "android", Net::online, Login::accept, "FriendChallengeMenu", 1, 7, 0},
        {"refused", "android", Net::online, Login::refuse, "FaceBookLoginFailed", 1, -1, 0},
        {"failed", "android", Net::online, Login::fail, "FaceBookLoginFailed", 1, -1, 0},
        {"offline: the wrapper is not asked", "android", Net::offline, Login::accept, "FaceBookLoginFailed",
         0, -1, 0},
        {"offline where the network cannot be told: tried as if online", "android", Net::unsupported,
         Login::accept, "FriendChallengeMenu", 1, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::AppConfig::platform = c.platform;
        settings().store(data::Id::quickTutorialShown, 0);
        // Drops the replaced answers an unsupported row leaves behind, so the rows can stand in
        // any order.
        FriendLogin::resetNetwork();
        setNetwork(c.net);
        facebook->setLogin(c.login);
        // The events, shown screens and native calls are collected outside the app and would
        // otherwise carry over from the row before.
        sink->clear();
        shown.clear();
        platform::native::NativeBridge::main().clearCalls();
        makeApp();
        // The hub's id tells the ways apart: an accepted login passes this 7 on, while the
        // desktop's direct way opens the hub at 0.
        openInstructions(7);
        tapAndSettle("loginBtn");
        EXPECT_EQ(current(), c.screen);
        EXPECT_EQ(openSessionCalls(), c.sessionCalls);
        if (c.sessionCalls > 0) {
            const auto& calls = platform::native::NativeBridge::main().calls();
            for (const auto& call : calls)
                if (call.method == Facebook::NativeMethods::openSession) {
                    // The app id is the only argument the wrapper is given.
                    ASSERT_EQ(call.args.size(), 1u);
                    ASSERT_TRUE(call.args[0].asText());
                    EXPECT_EQ(*call.args[0].asText(), std::string(data::AppConfig::facebookAppId));
                }
        }
        if (c.hubId >= 0) {
            EXPECT_EQ(hubChallengeId(), c.hubId);
        }
        EXPECT_EQ(setting(data::Id::quickTutorialShown), c.tutorialShown);
        // Only a session that opened is a login.
        const bool sessionOpened = c.sessionCalls > 0 && c.hubId >= 0;
        EXPECT_EQ(fromSplash("Facebook login"), sessionOpened ? "no" : "(none)");
        closeApp();
    }
}

TEST_F(FriendLoginFlow, RefusedTwiceTheFailedScreenStaysThenALoginOpensTheHubWithoutTheChallenge) {
    facebook->setLogin(Login::refuse);
    openInstructions(7);
    tapAndSettle("loginBtn");
    ASSERT_EQ(current(), "FaceBookLoginFailed");
    // Kept to compare identity later: the name of the current screen would be the same if a second
    // failed screen had replaced this one.
    auto* failed = screen<FaceBookLoginFailed>();

    tapAndSettle("tryAgainBtn");
    EXPECT_EQ(current(), "FaceBookLoginFailed");
    EXPECT_EQ(screen<FaceBookLoginFailed>(), failed) << "a refusal shows no new screen";
    // A change still under way would also leave the old screen current for now, so it is ruled out
    // as well.
    EXPECT_FALSE(app->isChangingScreen());
    EXPECT_EQ(openSessionCalls(), 2);

    facebook->setLogin(Login::accept);
    tapAndSettle("tryAgainBtn");
    EXPECT_EQ(current(), "FriendChallengeMenu");
    // The 7 given to the instructions is not carried through the failed screen, so the hub opens
    // at 0.
    EXPECT_EQ(hubChallengeId(), 0);
    // The calls are not cleared in this test: one from the instructions, one from the refused
    // retry and one from the accepted retry.
    EXPECT_EQ(openSessionCalls(), 3);
    EXPECT_EQ(fromSplash("Facebook login"), "no");
}

// The login itself is never refused here, so the network alone decides each row. Only a network
// known to be offline brings the message; one that cannot be told is tried like an online one.
TEST_F(FriendLoginFlow, TheFailedScreensRetryByNetwork) {
    struct Case {
        const char* what;
        Net net;
        bool dialog;
        int sessionCalls;
        const char* screen;
    } cases[] = {
        {"online", Net::online, false, 1, "FriendChallengeMenu"},
        {"offline: the message, no login", Net::offline, true, 0, "FaceBookLoginFailed"},
        {"network cannot be told: tried", Net::unsupported, false, 1, "FriendChallengeMenu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FriendLogin::resetNetwork();
        setNetwork(c.net);
        // Makes the session count that of this row alone.
        platform::native::NativeBridge::main().clearCalls();
        makeApp();
        openFailed();
        tapAndSettle("tryAgainBtn");
        EXPECT_EQ(current(), c.screen);
        EXPECT_EQ(openSessionCalls(), c.sessionCalls);
        // The pointer may be null once the hub has taken over, and the comparison below then reads
        // that as no dialog.
        auto* failed = screen<FaceBookLoginFailed>();
        EXPECT_EQ(failed && failed->dialog(), c.dialog);
        // The screen's own pointer and what is really shown are checked separately, as either
        // could be left behind without the other.
        EXPECT_EQ(lobwick::test::findShown(*host, "messageDialog") != nullptr, c.dialog);
        closeApp();
    }
}

// Taps a button near its left end, whatever lies over it (the message's own button stands over
// the middle of the try-again button); false when nothing covers the button there.
bool tapCovered(platform::HeadlessHost& host, platform::DisplayObject& target) {
    const auto b = target.getBounds(nullptr);
    // The point is 12 percent in from the left at half height: a button from x 100 that is 200
    // wide is tapped at x 124.
    const double x = b.x + b.width * 0.12, y = b.y + b.height / 2;
    bool covered = true;
    // The hit object may be a part deep inside the button, so its parents are walked too. Meeting
    // the target on the way up means that the tap would reach it. This is worked out before the
    // tap, which may change what is shown.
    for (const platform::DisplayObject* o = host.stage().hitTest(x, y); o; o = o->parent())
        if (o == &target) covered = false;
    host.tap(x, y);
    host.step(3);
    return covered;
}

TEST_F(FriendLoginFlow, TheNoNetworkMessageSwallowsTapsUntilItIsDismissed) {
    online(false);
    openFailed();
    tapAndSettle("tryAgainBtn");
    auto* failed = screen<FaceBookLoginFailed>();
    ASSERT_TRUE(failed && failed->dialog());
    // The last child is drawn over the others, so the message has to hold the highest index.
    EXPECT_EQ(failed->getChildIndex(failed->dialog()), failed->numChildren() - 1) << "on top";

    // Both buttons would have a visible effect if the tap got through: one a retry, the other the
    // way to the main menu.
    for (const char* below : {"tryAgainBtn", "noLoginBtn"}) {
        SCOPED_TRACE(below);
        auto* button = find(below);
        ASSERT_TRUE(button);
        EXPECT_TRUE(tapCovered(*host, *button));
        settle();
        EXPECT_EQ(current(), "FaceBookLoginFailed");
        EXPECT_EQ(screen<FaceBookLoginFailed>(), failed);
        EXPECT_TRUE(failed->dialog());
    }
    // The tap on noLoginBtn would have sent this event, as it does when no message is open.
    EXPECT_FALSE(sink->hasEvent("Facebook login skip"));

    EXPECT_TRUE(tap("dismissBtn"));
    EXPECT_FALSE(failed->dialog());
    EXPECT_EQ(find("messageDialog"), nullptr);
    EXPECT_EQ(current(), "FaceBookLoginFailed");

    // As before: the buttons answer again.
    online(true);
    tapAndSettle("tryAgainBtn");
    // The count covers the whole test, so 1 also shows that neither the offline try nor the
    // swallowed taps asked for a session.
    EXPECT_EQ(openSessionCalls(), 1);
    EXPECT_EQ(current(), "FriendChallengeMenu");
}

// Declining the login sends its own event and opens no session.
TEST_F(FriendLoginFlow, PlayingWithoutLoginGoesToTheMainMenu) {
    openFailed();
    tapAndSettle("noLoginBtn");
    EXPECT_EQ(current(), "MainMenu");
    EXPECT_EQ(fromSplash("Facebook login skip"), "no");
    EXPECT_EQ(openSessionCalls(), 0);
}

// The failed screen does not react to the Back key; its way out is the noLoginBtn button. The
// instructions go to the main menu by the key and by their own button alike.
TEST_F(FriendLoginFlow, BackOnEachScreen) {
    struct Case {
        const char* what;
        bool instructions;
        const char* button;  // tapped; Back key when null
        const char* screen;
    } cases[] = {
        {"instructions, Back key", true, nullptr, "MainMenu"},
        {"instructions, back button", true, "backBtn", "MainMenu"},
        {"login failed, Back key: nothing", false, nullptr, "FaceBookLoginFailed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeApp();
        if (c.instructions)
            openInstructions();
        else
            openFailed();
        if (c.button)
            tapAndSettle(c.button);
        else
            back();
        EXPECT_EQ(current(), c.screen);
        closeApp();
    }
}

// A screen that has gone hears no answer to what it asked.
TEST_F(FriendLoginFlow, ALateSessionAnswerFindsNoScreenListening) {
    struct Case {
        const char* what;
        bool instructions;
        Login login;
    } cases[] = {
        {"instructions left by Back before the session opened", true, Login::accept},
        {"instructions left by Back before the refusal", true, Login::refuse},
        {"login failed left before the session opened", false, Login::accept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        facebook->setLogin(c.login);
        // The answer has to be still on its way when the screen is left, so it is held back for
        // 600 ms.
        facebook->setDelayMs(600);
        sink->clear();
        makeApp();
        if (c.instructions) {
            openInstructions(7);
            // A bare tap, not tapAndSettle, so that the screen is left without first waiting for
            // the answer.
            EXPECT_TRUE(tap("loginBtn"));
            back();
        } else {
            openFailed();
            EXPECT_TRUE(tap("tryAgainBtn"));
            tapAndSettle("noLoginBtn");
        }
        ASSERT_EQ(current(), "MainMenu");
        // Runs well past the 600 ms, so the answer has come by the time the checks are made.
        stepMs(1500);
        settle();
        EXPECT_EQ(current(), "MainMenu");
        EXPECT_FALSE(sink->hasEvent("Facebook login"));
        // A login nobody heard must not leave a follow-up waiting for the user's record either.
        EXPECT_FALSE(quickService().waitingUntilRecord());
        closeApp();
    }
}

TEST_F(FriendLoginFlow, TheInstructionsShowTheUsersPicture) {
    struct Case {
        const char* what;
        std::optional<nlohmann::json> user;
        std::string url;
    } cases[] = {
        // Only a session that is open answers the user's record.
        {"a record",
         nlohmann::json{{"id", kUserId}, {"name", "Robin Hale"}, {"picture", "http://127.0.0.1:9/r.png"}},
         "http://127.0.0.1:9/r.png"},
        {"no record: empty", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        facebook->setUser(c.user);
        // The session has to match the record, because a record set while no session is open would
        // not be answered.
        facebook->setSession(c.user.has_value());
        makeApp();
        openInstructions();
        // Gives the record time to arrive and the pictures time to take its address.
        host->step(3);
        auto* instructions = screen<FriendChallengeInstructions>();
        ASSERT_TRUE(instructions);
        ASSERT_TRUE(instructions->profilePic() && instructions->profilePicSmall());
        EXPECT_EQ(instructions->profilePic()->url(), c.url);
        EXPECT_EQ(instructions->profilePicSmall()->url(), c.url);
        // Both pictures have the same address, so the sizes are what tells them apart.
        EXPECT_GT(instructions->profilePic()->targetWidth(), instructions->profilePicSmall()->targetWidth());
        closeApp();
    }
}

// The steps after a login wait for the user's record beyond the screen's life, and a failed
// record leaves them waiting for whoever asks next.
TEST_F(FriendLoginFlow, TheFollowUpOfALoginOutlivesTheScreen) {
    struct Case {
        const char* what;
        bool fromInstructions;
        bool recordAtLogin;
    } cases[] = {
        {"instructions, record at once", true, true},
        {"instructions, record failed", true, false},
        {"login failed, record failed", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The login of the row before opened the session, and each row has to start without one.
        facebook->setSession(false);
        if (c.recordAtLogin)
            facebook->setUser(nlohmann::json{{"id", kUserId}, {"name", "Robin Hale"}, {"picture", ""}});
        else
            facebook->setUser(std::nullopt);
        makeApp();
        if (c.fromInstructions) {
            openInstructions(3);
            tapAndSettle("loginBtn");
        } else {
            openFailed();
            tapAndSettle("tryAgainBtn");
        }
        ASSERT_EQ(current(), "FriendChallengeMenu") << "the hub opens whatever the record";
        // With a record at login the follow-up is already done; without one it is still waiting.
        EXPECT_EQ(quickService().waitingUntilRecord(), !c.recordAtLogin);
        // Every screen is freed before the record comes.
        closeApp();
        facebook->setUser(nlohmann::json{{"id", kUserId}, {"name", "Robin Hale"}, {"picture", ""}});
        // Stands for whoever asks next. No screen is left, so only a follow-up kept outside the
        // screens can be finished by this answer.
        Facebook::getUserInfo("me");
        host->step(3);
        EXPECT_FALSE(quickService().waitingUntilRecord());
    }
}

// Two logins whose records both failed leave one follow-up, so the next record fetches once.
TEST_F(FriendLoginFlow, ASecondLoginReplacesAWaitingFollowUp) {
    facebook->setUser(std::nullopt);
    // Others (the challenge store, the service) follow the records too: what the first login
    // left is counted once everything else has answered, and the second login must add nothing.
    std::size_t afterFirst = 0;
    // Both passes are the same. The first sets the number of listeners to compare with, and the
    // second must end at that number, where a follow-up added beside the old one would make it one
    // more.
    for (int login = 0; login < 2; ++login) {
        SCOPED_TRACE(login);
        // The first login left a session open, and the second has to log in again.
        facebook->setSession(false);
        makeApp();
        openInstructions();
        tapAndSettle("loginBtn");
        ASSERT_EQ(current(), "FriendChallengeMenu");
        closeApp();
        host->step(3);  // the other listeners' answers land
        if (login == 0) afterFirst = Facebook::userInfoLoadComplete.numListeners();
    }
    // Shows that a follow-up is still there, so the equal counts do not come from both having
    // gone.
    EXPECT_TRUE(quickService().waitingUntilRecord());
    EXPECT_EQ(Facebook::userInfoLoadComplete.numListeners(), afterFirst);
}

}  // namespace
}  // namespace lobwick::menus::test
