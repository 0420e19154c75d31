#include "nativeExtensions/facebook/DesktopFacebook.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nativeExtensions/facebook/FacebookFixture.h"
#include "platform/time/TimeSource.h"

namespace lobwick::nativeExtensions::test {

namespace {

using nlohmann::json;
using Login = DesktopFacebook::Login;
using M = Facebook::InternalMessages;

const json kScenario = json::parse(R"({
    "session": false, "login": "accept",
    "user": {"id": "100", "name": "Ann", "picture": "https://p.example/ann.png"},
    "friends": [{"id": "200", "name": "Bo", "picture": "https://p.example/bo.png", "installed": true},
                {"id": "300", "name": "Cy"}],
    "requestDialog": "complete", "delayMs": 0})");

// What the wrapper raised, each signal by name with what it carried.
struct Heard {
    std::vector<std::string> raised;
    // The slots capture this, so a Heard must stay where it was built: a copy or move would leave
    // them writing to the old object.
    platform::ConnectionSet listening;

    Heard() {
        auto note = [this](FBSignal0& s, const char* name) {
            listening += s.add([this, name] { raised.push_back(name); });
        };
        note(Facebook::activeSessionOpen, "activeSessionOpen");
        note(Facebook::activeSessionNotOpen, "activeSessionNotOpen");
        note(Facebook::friendListLoadFailed, "friendListLoadFailed");
        note(Facebook::userInfoLoadFailed, "userInfoLoadFailed");
        note(Facebook::requestDialogComplete, "requestDialogComplete");
        note(Facebook::requestDialogFailed, "requestDialogFailed");
        listening += Facebook::userInfoLoadComplete.add([this](const FBFriend& f) {
            raised.push_back("user " + f.id + " " + f.name + " " + f.profilePicUrl);
        });
        // One entry for the whole list, with + for installed and - for not. A friend without a
        // picture ends at the sign, as in "friends 200+<url> 300-".
        listening += Facebook::friendListLoadComplete.add([this](const std::vector<FBFriend>& list) {
            std::string s = "friends";
            for (const FBFriend& f : list)
                s += " " + f.id + (f.installed ? "+" : "-") + f.profilePicUrl;
            raised.push_back(s);
        });
    }
    // Empties the record as it returns it, so the next check sees later signals only.
    std::vector<std::string> take() { return std::exchange(raised, {}); }
};

}  // namespace

TEST_F(FacebookTest, TheStandInAnswersALoginAsThePhoneWould) {
    struct Case {
        Login login;
        std::vector<std::string> afterLogin;
        bool open;
        std::vector<std::string> afterRequests;  // user, then friends
    };
    // Only an accepted login leads to data. A refused and a failed one raise the same signal, and
    // none raises nothing at all, yet the two requests after it still fail.
    const std::vector<Case> cases = {
        {Login::accept,
         {"activeSessionOpen"},
         true,
         {"user 100 Ann https://p.example/ann.png", "friends 200+https://p.example/bo.png 300-"}},
        {Login::refuse, {"activeSessionNotOpen"}, false, {"userInfoLoadFailed", "friendListLoadFailed"}},
        {Login::fail, {"activeSessionNotOpen"}, false, {"userInfoLoadFailed", "friendListLoadFailed"}},
        {Login::none, {}, false, {"userInfoLoadFailed", "friendListLoadFailed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.login));
        // GoogleTest sets the fixture up once per test, not per row. Without a renewal here the
        // session opened by the first row would still be open in the next ones.
        TearDown();
        SetUp();
        std::string why;
        ASSERT_TRUE(side->configure(kScenario, why)) << why;
        // After configure(), because the scenario carries a login value of its own that would
        // replace this one.
        side->setLogin(c.login);
        Heard heard;
        Facebook::openActiveSession("123456789012345");
        EXPECT_TRUE(heard.raised.empty());  // never inside the call
        deliver();
        EXPECT_EQ(heard.take(), c.afterLogin);
        EXPECT_EQ(Facebook::isSessionOpen(), c.open);
        Facebook::getUserInfo("me");
        Facebook::getFriendList();
        deliver();
        EXPECT_EQ(heard.take(), c.afterRequests);
    }
    // After a failed login the user and friends stay out of reach even with a session.
    side->setLogin(Login::fail);
    Facebook::openActiveSession("123456789012345");
    deliver();
    side->setSession(true);
    // Built after the failed login was delivered, so that answer is not in the list, but before
    // the message from setSession(true) is, so activeSessionOpen comes first.
    Heard heard;
    Facebook::getUserInfo("me");
    deliver();
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"activeSessionOpen", "userInfoLoadFailed"}));
}

TEST_F(FacebookTest, TheStandInSendsTheFriendListEncodedTwiceAndTheUserAsAnObject) {
    std::string why;
    ASSERT_TRUE(side->configure(kScenario, why)) << why;
    side->setSession(true);
    auto context = ExtensionContext::create(Facebook::extensionId);
    ASSERT_TRUE(context);
    // Declared before the connection and so destroyed after it: the slot writes to this vector by
    // reference.
    std::vector<platform::native::StatusEvent> events;
    platform::ScopedConnection c = context->status.add([&](const auto& e) { events.push_back(e); });
    context->call(Facebook::NativeMethods::getFriendList);
    context->call(Facebook::NativeMethods::getUserInfo, {"me"});
    deliver();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].level, M::loadFriendListComplete);
    const json list = json::parse(events[0].code);
    ASSERT_TRUE(list.is_array());
    ASSERT_EQ(list.size(), 2u);
    // Each element is a string that holds JSON, not an object, hence the second parse. The user
    // below needs only one.
    ASSERT_TRUE(list[0].is_string());
    // The scenario's true arrives as the number 1 and its flat picture as picture.data.url. Parsed
    // values are compared, so key order and spacing do not matter.
    EXPECT_EQ(json::parse(list[0].get<std::string>()), json::parse(R"({"id":"200","name":"Bo","installed":1,
                              "picture":{"data":{"url":"https://p.example/bo.png"}}})"));
    // A missing installed is sent as 0, while a missing picture leaves its key out altogether.
    EXPECT_EQ(json::parse(list[1].get<std::string>()),
              json::parse(R"({"id":"300","name":"Cy","installed":0})"));
    EXPECT_EQ(events[1].level, M::loadUserInfoComplete);
    EXPECT_EQ(
        json::parse(events[1].code),
        json::parse(R"({"id":"100","name":"Ann","picture":{"data":{"url":"https://p.example/ann.png"}}})"));
    context->dispose();
}

TEST_F(FacebookTest, TheStandInsDialogAndRecordedOnlyRequests) {
    struct Case {
        bool session;
        bool completes;
        const char* raised;
    };
    // The dialog completes only when there is a session and it is set to complete; either one
    // missing gives the same failure.
    for (const Case& c : {Case{true, true, "requestDialogComplete"}, Case{true, false, "requestDialogFailed"},
                          Case{false, true, "requestDialogFailed"}}) {
        SCOPED_TRACE(c.raised);
        side->setSession(c.session);
        side->setRequestDialog(c.completes);
        Heard heard;
        Facebook::inviteFriend("200", "fcInviteRequestTitle", "fcInviteRequestMessage");
        deliver();
        std::vector<std::string> got = heard.take();
        // Changing the session between rows can announce itself once a context is open, as the
        // third row does by going from true to false. Those signals are not what is tested here.
        std::erase_if(got, [](const std::string& s) { return s.rfind("activeSession", 0) == 0; });
        EXPECT_EQ(got, std::vector<std::string>{c.raised});
    }
    // Notifications and launch URLs are only recorded; "FB_closeSession" ends the session quietly.
    side->setSession(true);
    // Clears the announcement of the new session, so the pending count below speaks for the
    // notification and the close alone.
    deliver();
    Facebook::sendNotification("200", "t", "m", "d");
    Facebook::closeActiveSession();
    EXPECT_EQ(NativeBridge::main().pending(), 0u);
    EXPECT_FALSE(side->session());
    EXPECT_EQ(callsOf(Facebook::NativeMethods::sendNotification), 1u);
}

TEST_F(FacebookTest, TheStandInAnnouncesASessionChangeToAnOpenContextOnly) {
    Heard heard;
    side->setSession(true);  // nothing open yet: nothing to tell
    EXPECT_EQ(NativeBridge::main().pending(), 0u);
    // This first query opens the wrapper's context, so the later change to false has someone to
    // tell. Repeating true in between is no change and queues nothing.
    EXPECT_TRUE(Facebook::isSessionOpen());
    side->setSession(true);
    EXPECT_EQ(NativeBridge::main().pending(), 0u);
    side->setSession(false);
    deliver();
    EXPECT_EQ(heard.take(), std::vector<std::string>{"activeSessionNotOpen"});
    EXPECT_FALSE(Facebook::isSessionOpen());
    // The wrapper was asked twice but the extension once: the second answer came from the state
    // the wrapper keeps up to date from the messages.
    EXPECT_EQ(callsOf(Facebook::NativeMethods::isSessionOpen), 1u);
    // A bridge reset disposes the wrapper's context without telling the stand-in, and the wrapper
    // then lets it go: the stand-in, installed again, tells only the context opened afterwards.
    NativeBridge::main().reset();
    Facebook::reset();
    NativeBridge::main().install(Facebook::extensionId, side);
    side->setSession(true);
    EXPECT_EQ(NativeBridge::main().pending(), 0u);
    Facebook::init();
    side->setSession(false);
    // Counted while still queued; the change to true made before init() added nothing to it.
    EXPECT_EQ(NativeBridge::main().pending(), 1u);
}

TEST_F(FacebookTest, TheStandInsMessagesWaitForTheScenariosDelay) {
    platform::VirtualTimeSource clock;
    // In place before the login, so that the delay is measured on the virtual clock. That clock
    // counts in seconds: 0.249 is one millisecond short of the 250 and 0.001 completes it.
    platform::ScopedTimeSource scoped(clock);
    std::string why;
    ASSERT_TRUE(side->configure(json{{"login", "accept"}, {"delayMs", 250}}, why)) << why;
    Heard heard;
    Facebook::openActiveSession("123456789012345");
    deliver();
    clock.advance(0.249);
    deliver();
    EXPECT_TRUE(heard.raised.empty());
    clock.advance(0.001);
    deliver();
    EXPECT_EQ(heard.take(), std::vector<std::string>{"activeSessionOpen"});
}

TEST_F(FacebookTest, AScenarioWithBadValuesIsReportedAndTheRestTaken) {
    struct Case {
        const char* section;
        // Part of the expected report, looked for anywhere in the text. An empty one is found in
        // every string, so for the accepted row the returned flag is the real check.
        const char* why;  // empty: accepted
        bool session;     // the session the stand-in then has
    };
    const std::vector<Case> cases = {
        {R"({"session": true, "user": null, "friends": null, "requestDialog": "fail", "delayMs": 0})", "",
         true},
        {R"({"session": "yes", "login": "accept"})", "facebook.session is not true or false", false},
        {R"({"login": "maybe", "session": true})", "facebook.login is not", true},
        {R"({"session": true, "user": 5})", "facebook.user is not an object", true},
        {R"({"session": true, "user": {"id": 5}})", "facebook.user.id is not a text", true},
        {R"({"session": true, "friends": {}})", "facebook.friends is not a list", true},
        {R"({"session": true, "friends": [{"id": "1", "installed": "yes"}]})",
         "facebook.friends[0].installed is not true or false", true},
        {R"({"session": true, "friends": [{"id": "1"}, 7]})", "facebook.friends[1] is not an object", true},
        {R"({"session": true, "requestDialog": true})", "facebook.requestDialog is not", true},
        {R"({"session": true, "delayMs": -1})", "facebook.delayMs is not a whole number", true},
        {R"({"session": true, "delayMs": 1.5})", "facebook.delayMs is not a whole number", true},
        {R"({"session": true, "colour": 1})", "facebook.colour is not a known setting", true},
        {"[]", "facebook: not an object", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        auto standIn = std::make_shared<DesktopFacebook>();
        std::string why;
        const bool ok = standIn->configure(json::parse(c.section), why);
        EXPECT_EQ(ok, std::string(c.why).empty());
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(standIn->session(), c.session);
    }
    // A bad user leaves the one configured before.
    std::string why;
    ASSERT_TRUE(side->configure(kScenario, why));
    // The call reports failure yet takes the session, without which the user request below would
    // fail. No context is open at this point, so no session signal precedes the user.
    EXPECT_FALSE(side->configure(json::parse(R"({"session": true, "user": {"name": []}})"), why));
    Heard heard;
    Facebook::getUserInfo("me");
    deliver();
    EXPECT_EQ(heard.take(), std::vector<std::string>{"user 100 Ann https://p.example/ann.png"});
}

}  // namespace lobwick::nativeExtensions::test
