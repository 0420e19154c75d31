#include "nativeExtensions/facebook/Facebook.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "nativeExtensions/facebook/FacebookFixture.h"
#include "platform/host/AppInvoke.h"
#include "platform/signals/Signal.h"

namespace lobwick::nativeExtensions::test {

namespace {

constexpr const char* kAppId = "123456789012345";
using M = Facebook::InternalMessages;
using N = Facebook::NativeMethods;

}  // namespace

TEST_F(FacebookTest, TheSessionAnswerIsHeldUntilAnOpenOrCloseForgetsIt) {
    struct Case {
        const char* name;
        bool nativeSession;  // what the native side answers when asked
        std::function<std::vector<bool>(FacebookTest&)> reads;
        std::vector<bool> expected;
        std::size_t asked;  // "FB_isSessionOpen" calls
    };
    const std::vector<Case> cases = {
        {"two reads before any message ask once",
         true,
         [](FacebookTest&) {
             return std::vector<bool>{Facebook::isSessionOpen(), Facebook::isSessionOpen()};
         },
         {true, true},
         1},
        {"after ActiveSessionNotOpen: false without asking",
         true,
         [](FacebookTest& t) {
             t.message(M::activeSessionNotOpen);
             return std::vector<bool>{Facebook::isSessionOpen()};
         },
         {false},
         0},
        {"after ActiveSessionOpen: true without asking",
         false,
         [](FacebookTest& t) {
             t.message(M::activeSessionOpen);
             return std::vector<bool>{Facebook::isSessionOpen()};
         },
         {true},
         0},
        {"a message replaces a held answer",
         false,
         [](FacebookTest& t) {
             const bool before = Facebook::isSessionOpen();
             t.message(M::activeSessionOpen);
             return std::vector<bool>{before, Facebook::isSessionOpen()};
         },
         {false, true},
         1},
        {"openActiveSession, then a read before the answer asks again",
         false,
         [](FacebookTest&) {
             const bool before = Facebook::isSessionOpen();
             Facebook::openActiveSession(kAppId);
             return std::vector<bool>{before, Facebook::isSessionOpen()};
         },
         {false, false},
         2},
        {"closeActiveSession forgets the answer too",
         true,
         [](FacebookTest&) {
             const bool before = Facebook::isSessionOpen();
             Facebook::closeActiveSession();
             return std::vector<bool>{before, Facebook::isSessionOpen()};
         },
         {true, false},
         2},
        {"openSessionWithoutLogin keeps the held answer",
         false,
         [](FacebookTest&) {
             const bool before = Facebook::isSessionOpen();
             Facebook::openSessionWithoutLogin(kAppId);
             return std::vector<bool>{before, Facebook::isSessionOpen()};
         },
         {false, false},
         1},
        {"an accepted login is held open without asking again",
         false,
         [](FacebookTest& t) {
             t.side->setLogin(DesktopFacebook::Login::accept);
             Facebook::openActiveSession(kAppId);
             deliver();
             return std::vector<bool>{Facebook::isSessionOpen(), Facebook::isSessionOpen()};
         },
         {true, true},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        side->setSession(c.nativeSession);
        EXPECT_EQ(c.reads(*this), c.expected);
        EXPECT_EQ(callsOf(N::isSessionOpen), c.asked);
    }
}

TEST_F(FacebookTest, ASessionAnswerThatIsNoFlagCountsAsClosed) {
    for (const NativeValue& answer : {NativeValue(1), NativeValue("true"), NativeValue()}) {
        SCOPED_TRACE(answer.describe());
        TearDown();
        SetUp();
        side->sessionAnswer = answer;
        EXPECT_FALSE(Facebook::isSessionOpen());
    }
}

TEST_F(FacebookTest, AUserRecordIsReadFromItsPayloadOrFails) {
    struct Case {
        const char* payload;
        std::optional<FBFriend> user;  // none: userInfoLoadFailed
    };
    const std::vector<Case> cases = {
        {R"({"id":"10","name":"Ann","picture":{"data":{"url":"https://p.example/a.png"}},"installed":true})",
         FBFriend{"10", "Ann", "https://p.example/a.png", true}},
        {R"({"id":"10","name":"Ann"})", FBFriend{"10", "Ann", "", false}},
        {R"({"id":"10","picture":{"url":"https://p.example/a.png"}})", FBFriend{"10", "", "", false}},
        {R"({"id":"10","picture":{"data":{}}})", FBFriend{"10", "", "", false}},
        {R"({"id":"10","picture":{"data":{"url":5}}})", FBFriend{"10", "", "", false}},
        {R"({"id":"10","picture":"https://p.example/a.png"})", FBFriend{"10", "", "", false}},
        {R"({"installed":0})", FBFriend{}},
        {R"({"installed":"1"})", FBFriend{"", "", "", true}},
        {R"({"installed":1})", FBFriend{"", "", "", true}},
        {R"({"installed":1.0})", FBFriend{"", "", "", true}},
        {R"({"installed":"true"})", FBFriend{}},
        {R"({"installed":2})", FBFriend{}},
        {R"({"installed":false})", FBFriend{}},
        {R"({"id":1234567890123})", FBFriend{"1234567890123", "", "", false}},
        {R"({"id":"","name":""})", FBFriend{}},
        {R"({"id":0,"name":0})", FBFriend{}},
        {R"({"id":null,"name":true})", FBFriend{}},
        {R"({"id":"7","name":"Bo","email":"x@y","other":{"a":1}})", FBFriend{"7", "Bo", "", false}},
        {"{}", FBFriend{}},
        {"[]", std::nullopt},
        {R"("{\"id\":\"10\"}")", std::nullopt},
        {"12", std::nullopt},
        {"not json", std::nullopt},
        {"", std::nullopt},
    };
    std::vector<FBFriend> got;
    int failed = 0;
    platform::ScopedConnection a =
        Facebook::userInfoLoadComplete.add([&](const FBFriend& f) { got.push_back(f); });
    platform::ScopedConnection b = Facebook::userInfoLoadFailed.add([&] { ++failed; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        got.clear();
        failed = 0;
        message(M::loadUserInfoComplete, c.payload);
        if (c.user) {
            EXPECT_EQ(failed, 0);
            EXPECT_EQ(got, std::vector<FBFriend>{*c.user});
        } else {
            EXPECT_EQ(failed, 1);
            EXPECT_TRUE(got.empty());
        }
    }
}

TEST_F(FacebookTest, AFriendListIsReadFromTextsOfUsersOrFailsWhole) {
    struct Case {
        const char* payload;
        std::optional<std::vector<FBFriend>> friends;  // none: friendListLoadFailed
    };
    const std::vector<Case> cases = {
        {"[]", std::vector<FBFriend>{}},
        {R"({"id":"1"})", std::vector<FBFriend>{}},
        {R"("text")", std::vector<FBFriend>{}},
        {R"(["{\"id\":\"1\",\"name\":\"Ann\",\"installed\":1}","{\"id\":\"2\",\"name\":\"Bo\",\"installed\":0,)"
         R"(\"picture\":{\"data\":{\"url\":\"https://p.example/b.png\"}}}"])",
         std::vector<FBFriend>{{"1", "Ann", "", true}, {"2", "Bo", "https://p.example/b.png", false}}},
        {R"(["{}"])", std::vector<FBFriend>{FBFriend{}}},
        {R"([{"id":"1","name":"Ann"}])", std::nullopt},  // an object, not its text
        {R"(["{\"id\":\"1\"}", "not json"])", std::nullopt},
        {R"(["{\"id\":\"1\"}", "[]"])", std::nullopt},
        {R"(["{\"id\":\"1\"}", 5])", std::nullopt},
        {"[", std::nullopt},
        {"", std::nullopt},
    };
    std::vector<std::vector<FBFriend>> got;
    int failed = 0;
    platform::ScopedConnection a =
        Facebook::friendListLoadComplete.add([&](const std::vector<FBFriend>& l) { got.push_back(l); });
    platform::ScopedConnection b = Facebook::friendListLoadFailed.add([&] { ++failed; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        got.clear();
        failed = 0;
        message(M::loadFriendListComplete, c.payload);
        if (c.friends) {
            EXPECT_EQ(failed, 0);
            EXPECT_EQ(got, std::vector<std::vector<FBFriend>>{*c.friends});
        } else {
            EXPECT_EQ(failed, 1);
            EXPECT_TRUE(got.empty());
        }
    }
}

TEST_F(FacebookTest, EachMessageRaisesItsOwnSignalAndOthersAreIgnored) {
    std::vector<std::string> raised;
    platform::ConnectionSet listening;
    auto note = [&](FBSignal0& s, const char* name) {
        listening += s.add([&raised, name] { raised.push_back(name); });
    };
    note(Facebook::activeSessionOpen, "activeSessionOpen");
    note(Facebook::activeSessionNotOpen, "activeSessionNotOpen");
    note(Facebook::friendListLoadFailed, "friendListLoadFailed");
    note(Facebook::userInfoLoadFailed, "userInfoLoadFailed");
    note(Facebook::requestDialogComplete, "requestDialogComplete");
    note(Facebook::requestDialogFailed, "requestDialogFailed");
    note(Facebook::loadNotificationDataFailed, "loadNotificationDataFailed");
    note(Facebook::notificationURLRecieved, "notificationURLRecieved");
    listening += Facebook::loadNotificationDataComplete.add(
        [&raised](const std::string& data) { raised.push_back("loadNotificationDataComplete " + data); });
    struct Case {
        const char* level;
        const char* code;
        std::vector<std::string> raised;
    };
    for (const Case& c : std::vector<Case>{
             {M::activeSessionOpen, "", {"activeSessionOpen"}},
             {M::activeSessionNotOpen, "", {"activeSessionNotOpen"}},
             {M::loadFriendListFailed, "", {"friendListLoadFailed"}},
             {M::loadUserInfoFailed, "", {"userInfoLoadFailed"}},
             {M::requestDialogComplete, "", {"requestDialogComplete"}},
             {M::requestDialogFailed, "", {"requestDialogFailed"}},
             {M::loadNotificationDataComplete,
              "not a number {",
              {"loadNotificationDataComplete not a number {"}},
             {M::loadNotificationDataFailed, "", {"loadNotificationDataFailed"}},
             {"NotAMessage", "", {}},
             {"activesessionopen", "", {}},
         }) {
        SCOPED_TRACE(c.level);
        raised.clear();
        message(c.level, c.code);
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(FacebookTest, TwoCallersWaitingForTheUserBothReceiveTheOneAnswer) {
    std::vector<std::string> got;
    platform::ScopedConnection first =
        Facebook::userInfoLoadComplete.add([&](const FBFriend& f) { got.push_back("first " + f.id); });
    Facebook::getUserInfo("me");
    platform::ScopedConnection second =
        Facebook::userInfoLoadComplete.add([&](const FBFriend& f) { got.push_back("second " + f.id); });
    Facebook::getUserInfo("me");
    ASSERT_EQ(NativeBridge::main().calls().size(), 2u);
    EXPECT_EQ(NativeBridge::main().calls()[0].describe(),
              std::string(Facebook::extensionId) + " FB_getUserInfo(\"me\") -> none");
    NativeBridge::main().clearCalls();
    side->say(M::loadUserInfoComplete, R"({"id":"42"})");
    deliver();
    EXPECT_EQ(got, (std::vector<std::string>{"first 42", "second 42"}));
}

TEST_F(FacebookTest, TheNativeCallsTakeTheirArgumentsInOrder) {
    Facebook::openActiveSession(kAppId);
    Facebook::openSessionWithoutLogin(kAppId);
    Facebook::closeActiveSession();
    Facebook::getFriendList();
    Facebook::getUserInfo("me");
    Facebook::inviteFriend("", "fcInviteRequestTitle", "fcInviteRequestMessage");
    Facebook::sendNotification("9", "t", "m", "d");
    std::vector<std::string> described;
    for (const auto& c : NativeBridge::main().calls()) {
        EXPECT_EQ(c.extensionId, Facebook::extensionId);
        EXPECT_EQ(c.contextType, "");
        described.push_back(c.method + " " + NativeValue(c.args).describe());
    }
    EXPECT_EQ(described, (std::vector<std::string>{
                             R"(FB_openSession ["123456789012345"])",
                             R"(FB_openSessionWithoutLogin ["123456789012345"])",
                             "FB_closeSession []",
                             "FB_getFriendList []",
                             R"(FB_getUserInfo ["me"])",
                             R"(FB_inviteFriend ["", "fcInviteRequestTitle", "fcInviteRequestMessage"])",
                             R"(FB_sendNotification ["9", "t", "m", "d"])",
                         }));
}

TEST_F(FacebookTest, ALaunchUrlIsHandedToTheNativeSideOnceInitialised) {
    std::vector<std::string> seen;
    platform::ScopedConnection notif = Facebook::notificationURLRecieved.add([&seen] {
        seen.push_back("notificationURLRecieved after " + std::to_string(callsOf(N::handleOpenURL)) +
                       " calls");
    });
    auto invoke = [](std::vector<std::string> args) { platform::AppInvoke::invoked().dispatch(args); };
    // Before init nothing listens.
    invoke({"fb123://notif"});
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(NativeBridge::main().calls().empty());
    Facebook::init();
    struct Case {
        std::vector<std::string> args;
        bool notified;
        std::vector<std::string> handled;  // the args of "FB_handleOpenURL", none when empty
    };
    for (const Case& c : std::vector<Case>{
             {{"fb123://authorize?notif_id=7"}, true, {"fb123://authorize?notif_id=7"}},
             {{"fb123://authorize#token"}, false, {"fb123://authorize#token"}},
             {{"fb123://NOTIF"}, false, {"fb123://NOTIF"}},
             {{"fb123://a", "fb123://notif"}, false, {"fb123://a"}},
             {{}, false, {}},
         }) {
        SCOPED_TRACE(c.args.empty() ? "no args" : c.args.front());
        seen.clear();
        NativeBridge::main().clearCalls();
        invoke(c.args);
        EXPECT_EQ(seen, c.notified ? std::vector<std::string>{"notificationURLRecieved after 0 calls"}
                                   : std::vector<std::string>{});
        if (c.handled.empty()) {
            EXPECT_TRUE(NativeBridge::main().calls().empty());
        } else {
            ASSERT_EQ(NativeBridge::main().calls().size(), 1u);
            EXPECT_EQ(NativeBridge::main().calls()[0].method, N::handleOpenURL);
            EXPECT_EQ(NativeBridge::main().calls()[0].args, (NativeArgs{c.handled.front()}));
        }
    }
    // After dispose launch URLs are no longer handled.
    Facebook::dispose();
    NativeBridge::main().clearCalls();
    invoke({"fb123://notif"});
    EXPECT_TRUE(NativeBridge::main().calls().empty());
}

TEST_F(FacebookTest, DisposeDropsTheUserAndFriendListenersAndTheNextOperationOpensANewContext) {
    int user = 0, friends = 0, sessions = 0;
    platform::ConnectionSet listening;
    listening += Facebook::userInfoLoadComplete.add([&](const FBFriend&) { ++user; });
    listening += Facebook::userInfoLoadFailed.add([&] { ++user; });
    listening += Facebook::friendListLoadComplete.add([&](const std::vector<FBFriend>&) { ++friends; });
    listening += Facebook::friendListLoadFailed.add([&] { ++friends; });
    listening += Facebook::activeSessionNotOpen.add([&] { ++sessions; });
    Facebook::getUserInfo("me");  // answered after the dispose: dropped with its context
    EXPECT_TRUE(Facebook::isSessionOpen() == false);
    const std::uint64_t before = NativeBridge::main().calls().back().context;
    Facebook::dispose();
    deliver();
    EXPECT_EQ(user, 0);
    EXPECT_EQ(Facebook::userInfoLoadComplete.numListeners() + Facebook::userInfoLoadFailed.numListeners() +
                  Facebook::friendListLoadComplete.numListeners() +
                  Facebook::friendListLoadFailed.numListeners(),
              0u);
    // The held answer stays; the next request opens a new context, whose answers still arrive.
    EXPECT_FALSE(Facebook::isSessionOpen());
    EXPECT_EQ(callsOf(N::isSessionOpen), 1u);
    Facebook::getUserInfo("me");
    Facebook::openActiveSession(kAppId);
    EXPECT_NE(NativeBridge::main().calls().back().context, before);
    deliver();
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(user + friends, 0);
}

TEST(FacebookWithoutNativeSide, FailsAtOnceAndNeverOpensASession) {
    NativeBridge::main().reset();
    Facebook::reset();
    std::vector<std::string> raised;
    platform::ConnectionSet listening;
    auto note = [&](FBSignal0& s, const char* name) {
        listening += s.add([&raised, name] { raised.push_back(name); });
    };
    note(Facebook::activeSessionOpen, "activeSessionOpen");
    note(Facebook::activeSessionNotOpen, "activeSessionNotOpen");
    note(Facebook::friendListLoadFailed, "friendListLoadFailed");
    note(Facebook::userInfoLoadFailed, "userInfoLoadFailed");
    note(Facebook::requestDialogComplete, "requestDialogComplete");
    note(Facebook::requestDialogFailed, "requestDialogFailed");
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::vector<std::string> raised;  // before the operation returns
    };
    for (const Case& c : std::vector<Case>{
             {"getUserInfo", [] { Facebook::getUserInfo("me"); }, {"userInfoLoadFailed"}},
             {"openActiveSession", [] { Facebook::openActiveSession(kAppId); }, {"activeSessionNotOpen"}},
             {"getFriendList", [] { Facebook::getFriendList(); }, {"friendListLoadFailed"}},
             {"inviteFriend", [] { Facebook::inviteFriend("", "t", "m"); }, {}},
             {"openSessionWithoutLogin", [] { Facebook::openSessionWithoutLogin(kAppId); }, {}},
             {"closeActiveSession", [] { Facebook::closeActiveSession(); }, {}},
             {"sendNotification", [] { Facebook::sendNotification("1", "t", "m", "d"); }, {}},
             {"init", [] { Facebook::init(); }, {}},
         }) {
        SCOPED_TRACE(c.name);
        raised.clear();
        c.operation();
        EXPECT_EQ(raised, c.raised);
        EXPECT_FALSE(Facebook::isSessionOpen());
    }
    // Its dispose drops the session and friend-list listeners, and keeps the user's.
    Facebook::dispose();
    raised.clear();
    Facebook::openActiveSession(kAppId);
    Facebook::getFriendList();
    Facebook::getUserInfo("me");
    EXPECT_EQ(raised, std::vector<std::string>{"userInfoLoadFailed"});
    EXPECT_TRUE(NativeBridge::main().calls().empty());
    // A stand-in installed later is taken only once the wrapper chooses again.
    NativeBridge::main().install(Facebook::extensionId, std::make_shared<DesktopFacebook>());
    EXPECT_FALSE(Facebook::isSessionOpen());
    EXPECT_TRUE(NativeBridge::main().calls().empty());
    Facebook::reset();
    EXPECT_FALSE(Facebook::isSessionOpen());
    EXPECT_EQ(NativeBridge::main().calls().size(), 1u);
    Facebook::reset();
    NativeBridge::main().reset();
}

}  // namespace lobwick::nativeExtensions::test
