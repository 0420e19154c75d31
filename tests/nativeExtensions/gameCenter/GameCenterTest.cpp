/*
 * Drives the static GameCenter wrapper against a scripted native side and checks its guards,
 * native calls, signals and lifetime. The side answers calls from a table and queues messages, and
 * none of them reaches the wrapper until deliver() runs, so a typical test makes a request,
 * delivers, then reads the signal log and the bridge's call log. Wrapper and bridge are
 * process-wide, so the fixture resets both around each test, and the table tests that need a fresh
 * state do so around each row as well. The wrapper chooses its native side at its first use and
 * keeps that choice until a reset, which makes the order of install, reset and first read matter.
 */
#include "nativeExtensions/gameCenter/GameCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/NativeBridge.h"
#include "platform/native/NativeExtension.h"

namespace lobwick::nativeExtensions {
namespace {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeExtension;
using platform::native::NativeValue;

// A native side whose every answer the test sets, and which sends whatever message it is told.
class ScriptedSide : public NativeExtension {
  public:
    // Borrows the context's address, without a copy, so the pointer is good only until the context
    // is disposed. open() reports nothing more than whether such an address is held.
    void contextCreated(const ExtensionContext& context) override { _context = &context; }
    void contextDisposed(const ExtensionContext& context) override {
        // Only the context held here is forgotten, so the disposal of some other context would not
        // make a newer one look closed.
        if (_context == &context) _context = nullptr;
    }
    NativeValue call(const ExtensionContext& context, const std::string& method, const NativeArgs&) override {
        // The answer is sent while the request is still running, yet the wrapper sees it only at
        // the next deliver(). That leaves a stretch in which isAuthenticating() is true. With
        // signIn empty no message is sent, and that stretch lasts until the test sends an answer
        // itself.
        if (method == "GC_authenticateLocalPlayer" && signIn) sendStatus(context, *signIn, "");
        // A method without an entry gets a default NativeValue, so requests whose return value
        // does not matter, such as GC_reportScore, need no entry.
        auto it = answers.find(method);
        return it == answers.end() ? NativeValue() : it->second;
    }
    // Returns void because ASSERT_NE needs that. A failed assertion leaves only this function,
    // before the null pointer is used, and the calling test runs on as failed. The context has to
    // be opened first, by a read of isSupported() or a request.
    void send(const std::string& level, const std::string& code = "") {
        ASSERT_NE(_context, nullptr) << "no context is open";
        sendStatus(*_context, level, code);
    }
    bool open() const { return _context != nullptr; }

    // Starts as a supported device with a valid player, so a test overwrites only the entry it is
    // about. The map is read at each call, so a change takes effect even after the context is
    // open.
    std::map<std::string, NativeValue> answers{
        {"GC_isSupported", true},
        {"GC_getLocalPlayer", NativeValue::record("GCLocalPlayer", {"p-1", "Ada"})},
    };
    // The message a sign-in is answered with; none: no answer.
    std::optional<std::string> signIn = "LocalPlayerAuthenticated";

  private:
    const ExtensionContext* _context = nullptr;
};

// Every signal of the wrapper, by name, with what it last carried.
struct SignalLog {
    // Names in order of arrival, with repeats kept, so comparing the whole list also shows a
    // signal raised twice or one too many.
    std::vector<std::string> raised;
    std::vector<GCPlayer> friends;
    std::vector<GCAchievement> achievements;
    // Shared by the two signals that carry a leaderboard; the names in raised tell which of them
    // set it.
    std::optional<GCLeaderboard> leaderboard;

    // The handlers hold this log's address and stay registered until the wrapper is disposed or
    // reset. Deliver nothing between the end of the log's life and that reset, or a handler would
    // write into a dead object.
    void listen() {
        using G = GameCenter;
        // Keeps the pointer to the name, not a copy of the text, which works because the names
        // passed below are string literals.
        const auto plain = [this](GCSignal0& s, const char* name) {
            s.add([this, name] { raised.push_back(name); });
        };
        plain(G::localPlayerAuthenticated, "localPlayerAuthenticated");
        plain(G::localPlayerNotAuthenticated, "localPlayerNotAuthenticated");
        plain(G::localPlayerFriendsLoadFailed, "localPlayerFriendsLoadFailed");
        plain(G::leaderboardLoadFailed, "leaderboardLoadFailed");
        plain(G::localPlayerScoreLoadFailed, "localPlayerScoreLoadFailed");
        plain(G::localPlayerScoreReported, "localPlayerScoreReported");
        plain(G::localPlayerScoreReportFailed, "localPlayerScoreReportFailed");
        plain(G::localPlayerAchievementReported, "localPlayerAchievementReported");
        plain(G::localPlayerAchievementReportFailed, "localPlayerAchievementReportFailed");
        plain(G::achievementsLoadFailed, "achievementsLoadFailed");
        plain(G::gameCenterViewRemoved, "gameCenterViewRemoved");
        // Signals with a payload need their own handlers. Each one copies what it is given, so the
        // test can look at it after the delivery is over.
        G::localPlayerFriendsLoadComplete.add([this](const std::vector<GCPlayer>& list) {
            raised.push_back("localPlayerFriendsLoadComplete");
            friends = list;
        });
        G::leaderboardLoadComplete.add([this](const GCLeaderboard& b) {
            raised.push_back("leaderboardLoadComplete");
            leaderboard = b;
        });
        G::localPlayerScoreLoadComplete.add([this](const GCLeaderboard& b) {
            raised.push_back("localPlayerScoreLoadComplete");
            leaderboard = b;
        });
        G::achievementsLoadComplete.add([this](const std::vector<GCAchievement>& list) {
            raised.push_back("achievementsLoadComplete");
            achievements = list;
        });
    }
};

// Adds up the listeners of all the signals SignalLog listens to. Counts cannot cancel each other
// out, so a sum of 0 means that each signal is empty. A signal added to the wrapper has to be
// added here and in listen(), or these tests will not notice it.
std::size_t listenersOfAll() {
    using G = GameCenter;
    return G::localPlayerAuthenticated.numListeners() + G::localPlayerNotAuthenticated.numListeners() +
           G::localPlayerFriendsLoadComplete.numListeners() + G::localPlayerFriendsLoadFailed.numListeners() +
           G::leaderboardLoadComplete.numListeners() + G::leaderboardLoadFailed.numListeners() +
           G::localPlayerScoreLoadComplete.numListeners() + G::localPlayerScoreLoadFailed.numListeners() +
           G::localPlayerScoreReported.numListeners() + G::localPlayerScoreReportFailed.numListeners() +
           G::localPlayerAchievementReported.numListeners() +
           G::localPlayerAchievementReportFailed.numListeners() + G::achievementsLoadComplete.numListeners() +
           G::achievementsLoadFailed.numListeners() + G::gameCenterViewRemoved.numListeners();
}

// Table tests call SetUp() and TearDown() by hand for each row, on top of the framework's own
// calls, so both must work when repeated.
class GameCenterTest : public ::testing::Test {
  protected:
    // The handler that SetUp() installs holds this fixture's address, so the earlier one must be
    // back before the fixture is gone. It is saved in the constructor because SetUp() can run many
    // times: a save made there would, from the second row on, store the test's own handler.
    GameCenterTest() : savedHandler(bridge().errorHandler) {}
    ~GameCenterTest() override { bridge().errorHandler = savedHandler; }
    // Also called by the table tests, once per row.
    void SetUp() override {
        // Clears calls and errors left by an earlier row, so that counts start from zero. A new
        // side is made each time for the same reason, since changed answers must not carry over.
        bridge().reset();
        errors.clear();
        bridge().errorHandler = [this](const std::string& message) { errors.push_back(message); };
        side = std::make_shared<ScriptedSide>();
        bridge().install(GameCenter::extensionId, side);
        // Comes after the install, so the wrapper's next use chooses anew and finds the side just
        // put in place.
        GameCenter::reset();
    }
    void TearDown() override {
        // The wrapper goes first, so that it closes its context and drops its listeners before the
        // bridge is emptied.
        GameCenter::reset();
        bridge().reset();
    }
    static NativeBridge& bridge() { return NativeBridge::main(); }
    static void deliver() { bridge().deliver(); }
    // Counts within the bridge's log as it stands, that is, since the last reset() or
    // clearCalls(). Each comparison adds 0 or 1.
    static std::size_t callsOf(const std::string& method) {
        std::size_t n = 0;
        for (const auto& c : bridge().calls())
            n += c.method == method;
        return n;
    }
    // Signs in with the side's answer and delivers it.
    static void answerSignIn() {
        // Static, so the lambdas of the guard table, which capture nothing, can call it. If signIn
        // is empty, the delivery brings nothing and the request stays unanswered.
        GameCenter::authenticateLocalPlayer();
        deliver();
    }

    std::shared_ptr<ScriptedSide> side;
    std::vector<std::string> errors;
    std::function<void(const std::string&)> savedHandler;
};

// The requests with their guard: 0 supported, 1 authentication answered, 2 authenticated.
struct Operation {
    const char* name;
    // Also used as the index into State::texts in the guard test, so it must stay within 0 to 2.
    int guard;
    std::function<void()> run;
};

// The one list from which the guard tests draw their requests; a request missing here is not
// checked for its guard. It is built once and lives on, so the returned reference stays valid.
const std::vector<Operation>& operations() {
    using G = GameCenter;
    static const std::vector<Operation> all{
        {"authenticateLocalPlayer", 0, [] { G::authenticateLocalPlayer(); }},
        {"localPlayer", 1, [] { (void)G::localPlayer(); }},
        {"reportScore", 2, [] { G::reportScore("cat", 10); }},
        {"reportAchievement", 2, [] { G::reportAchievement("ach", 1); }},
        {"showStandardLeaderboard", 2, [] { G::showStandardLeaderboard(); }},
        {"showStandardAchievements", 2, [] { G::showStandardAchievements(); }},
        {"getLocalPlayerFriends", 2, [] { G::getLocalPlayerFriends(); }},
        {"getLocalPlayerScore", 2, [] { G::getLocalPlayerScore("cat"); }},
        {"getLeaderboard", 2, [] { G::getLeaderboard("cat"); }},
        {"getAchievements", 2, [] { G::getAchievements(); }},
    };
    return all;
}

// Turns "did it throw, and what" into one text to compare, with "" for no throw. Only
// GameCenterError is caught; an exception of another type passes through and fails the test.
std::string raisedBy(const std::function<void()>& run) {
    try {
        run();
    } catch (const GameCenterError& e) {
        return e.what();
    }
    return "";
}

// Runs 4 states against 10 requests, each pair from a fresh start. For example, after a refused
// sign-in, getAchievements has guard 2, so texts[2] is expected, notAuthenticatedText. localPlayer
// has guard 1, so texts[1] is "" and it must pass.
TEST_F(GameCenterTest, EachGuardRaisesItsTextAndCallsNothing) {
    struct State {
        const char* name;
        // Run after SetUp(), so it gets the side of the current round and has to build its state
        // from nothing.
        std::function<void(ScriptedSide&)> reach;
        // The text raised by a request of each guard level ("" = passes).
        std::string texts[3];
    };
    // Support has to be answered with a real boolean: the text "true" counts as not supported. In
    // both unsupported rows all three guard levels give the same text, because support is checked
    // before the state of the sign-in.
    const State states[] = {
        {"not supported",
         [](ScriptedSide& s) { s.answers["GC_isSupported"] = false; },
         {GameCenter::notSupportedText, GameCenter::notSupportedText, GameCenter::notSupportedText}},
        {"support answered with a text",
         [](ScriptedSide& s) { s.answers["GC_isSupported"] = "true"; },
         {GameCenter::notSupportedText, GameCenter::notSupportedText, GameCenter::notSupportedText}},
        {"sign-in not yet answered",
         [](ScriptedSide& s) {
             // Without an answer the request goes out and stays pending, which sets "not answered"
             // apart from "refused".
             s.signIn.reset();
             GameCenter::authenticateLocalPlayer();
         },
         {"", GameCenter::notAnsweredText, GameCenter::notAnsweredText}},
        {"sign-in refused",
         [](ScriptedSide& s) {
             s.signIn = "LocalPlayerNotAuthenticated";
             answerSignIn();
         },
         {"", "", GameCenter::notAuthenticatedText}},
    };
    for (const State& state : states) {
        for (const Operation& op : operations()) {
            SCOPED_TRACE(std::string(state.name) + ": " + op.name);
            // Passing requests change the state, authenticateLocalPlayer above all, so each pair
            // starts over instead of inheriting what the previous request did.
            SetUp();
            state.reach(*side);
            (void)GameCenter::isSupported();
            // Support has been asked by this point, so the count taken next already includes that
            // call, and a refused request must not add another. The flag is kept because a refused
            // authenticateLocalPlayer must not start a sign-in.
            const bool authenticating = GameCenter::isAuthenticating();
            const std::size_t before = bridge().calls().size();
            const std::string& expected = state.texts[op.guard];
            EXPECT_EQ(raisedBy(op.run), expected);
            // Only refused requests are held to changing nothing; those that pass are free to call
            // the native side.
            if (!expected.empty()) {
                EXPECT_EQ(bridge().calls().size(), before);
                EXPECT_EQ(GameCenter::isAuthenticating(), authenticating);
            }
            TearDown();
        }
    }
}

TEST_F(GameCenterTest, SupportIsAskedOnceAndItsFirstReadOpensTheWrapper) {
    EXPECT_FALSE(side->open());
    EXPECT_TRUE(GameCenter::isSupported());
    EXPECT_TRUE(side->open());
    // The side would now say no, but the wrapper keeps its first answer, so the next read is still
    // true and the count stays at 1.
    side->answers["GC_isSupported"] = false;
    EXPECT_TRUE(GameCenter::isSupported());
    EXPECT_EQ(callsOf("GC_isSupported"), 1u);
    GameCenter::init();  // open already: nothing more
    // One entry in the whole log: the support question. Opening the context does not show up as a
    // call, and init() on an open wrapper asks nothing again.
    EXPECT_EQ(bridge().calls().size(), 1u);
}

TEST_F(GameCenterTest, TheLocalPlayerIsFetchedOncePerAuthenticationAnswer) {
    answerSignIn();
    // Two reads of the player, one call: the first fetches the record and the second gets the
    // stored one.
    ASSERT_TRUE(GameCenter::localPlayer());
    EXPECT_EQ(*GameCenter::localPlayer(), (GCLocalPlayer{"p-1", "Ada"}));
    EXPECT_EQ(callsOf("GC_getLocalPlayer"), 1u);
    // These requests need a local player too, and they use the stored record instead of fetching
    // it again.
    GameCenter::reportAchievement("a", 1);
    GameCenter::getAchievements();
    EXPECT_EQ(callsOf("GC_getLocalPlayer"), 1u);

    // A repeated answer makes the stored record stale. The side's record is changed only after the
    // delivery and p-2 is still what is read, so the fetch happens at the next read, not when the
    // message arrives.
    side->send("LocalPlayerAuthenticated");
    deliver();
    side->answers["GC_getLocalPlayer"] = NativeValue::record("GCLocalPlayer", {"p-2", "Bo"});
    EXPECT_EQ(GameCenter::localPlayer()->id, "p-2");
    EXPECT_EQ(callsOf("GC_getLocalPlayer"), 2u);

    // Refused later: nothing is fetched, the earlier record is what is known.
    side->send("LocalPlayerNotAuthenticated");
    deliver();
    side->answers["GC_getLocalPlayer"] = NativeValue::record("GCLocalPlayer", {"p-3", "Cy"});
    EXPECT_EQ(GameCenter::localPlayer()->id, "p-2");
    EXPECT_EQ(callsOf("GC_getLocalPlayer"), 2u);
}

TEST_F(GameCenterTest, WithoutALocalPlayerEveryRequestIsDroppedSilently) {
    // Three ways to have no usable player: no value at all, a record of another type that also
    // starts with an id and a name, and a bare text.
    const NativeValue answers[] = {NativeValue(), NativeValue::record("GCPlayer", {"p-1", "Ada", true}),
                                   "p-1"};
    for (const NativeValue& answer : answers) {
        SCOPED_TRACE(answer.describe());
        SetUp();
        side->answers["GC_getLocalPlayer"] = answer;
        answerSignIn();
        SignalLog log;
        log.listen();
        // Taken after the sign-in and before the first request that needs the player. The eight
        // requests with guard 2 then add one call between them: the first one asks for the player,
        // and the useless answer is remembered as well.
        const std::size_t before = bridge().calls().size();
        for (const Operation& op : operations()) {
            if (op.guard == 2) {
                EXPECT_EQ(raisedBy(op.run), "") << op.name;
            }
        }
        // The one fetch of the player, and nothing else.
        EXPECT_EQ(bridge().calls().size(), before + 1);
        EXPECT_EQ(callsOf("GC_getLocalPlayer"), 1u);
        // Shows that the dropped requests left no message waiting: neither a complete nor a failed
        // signal is raised for them.
        deliver();
        EXPECT_TRUE(log.raised.empty());
        TearDown();
    }
}

TEST_F(GameCenterTest, RequestsCallTheirMethodWithTheArgumentsInOrder) {
    using G = GameCenter;
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* method;
        NativeArgs args;
    };
    // The native method for the standard leaderboard depends on which arguments are given. An
    // empty category counts as not given, while the time scope today is sent as 0 and still counts
    // as given: ("", today) calls the Timescope variant with {0}, and ("wins", week) the combined
    // one with {"wins", 1}. The rows named "defaults" pin the values filled in for arguments left
    // out, such as 0, 2, 1, 25 for getLeaderboard.
    const Case cases[] = {
        {"leaderboard, nothing given",
         [] { G::showStandardLeaderboard(); },
         "GC_showStandardLeaderboard",
         {}},
        {"leaderboard, today only",
         [] { G::showStandardLeaderboard("", GCLeaderboardTimeScope::today); },
         "GC_showStandardLeaderboardWithTimescope",
         {0}},
        {"leaderboard, category only",
         [] { G::showStandardLeaderboard("wins"); },
         "GC_showStandardLeaderboardWithCategory",
         {"wins"}},
        {"leaderboard, both",
         [] { G::showStandardLeaderboard("wins", GCLeaderboardTimeScope::week); },
         "GC_showStandardLeaderboardWithCategoryAndTimescope",
         {"wins", 1}},
        {"achievements view", [] { G::showStandardAchievements(); }, "GC_showStandardAchievements", {}},
        {"leaderboard load defaults",
         [] { G::getLeaderboard("wins"); },
         "GC_getLeaderboard",
         {"wins", 0, 2, 1, 25}},
        {"leaderboard load",
         [] { G::getLeaderboard("wins", 1, 0, 11, 5); },
         "GC_getLeaderboard",
         {"wins", 1, 0, 11, 5}},
        {"own score defaults",
         [] { G::getLocalPlayerScore("wins"); },
         "GC_getLocalPlayerScore",
         {"wins", 0, 2}},
        {"own score", [] { G::getLocalPlayerScore("wins", 1, 1); }, "GC_getLocalPlayerScore", {"wins", 1, 1}},
        {"score report", [] { G::reportScore("wins", -7); }, "GC_reportScore", {"wins", -7}},
        {"achievement, no banner by default",
         [] { G::reportAchievement("ace", 1); },
         "GC_reportAchievement",
         {"ace", 1.0, false}},
        {"achievement with banner",
         [] { G::reportAchievement("ace", 0.5, true); },
         "GC_reportAchievement",
         {"ace", 0.5, true}},
        {"friends", [] { G::getLocalPlayerFriends(); }, "GC_getLocalPlayerFriends", {}},
        {"achievements", [] { G::getAchievements(); }, "GC_getAchievements", {}},
    };
    // Sign-in and player fetch are done before the loop, so that each request logs exactly one
    // call. The rows share this state, and only the call log is cleared between them.
    answerSignIn();
    (void)GameCenter::localPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge().clearCalls();
        c.run();
        ASSERT_EQ(bridge().calls().size(), 1u);
        EXPECT_EQ(bridge().calls()[0].method, c.method);
        EXPECT_EQ(bridge().calls()[0].args, c.args);
    }
}

// Sends each message in a fresh state and compares the complete list of raised signals and the
// complete call log, so a second signal or a needless fetch fails the row too.
TEST_F(GameCenterTest, EachMessageRaisesItsOneSignalAndLoadsFetchTheirResultByTheMessagesKey) {
    const NativeValue achievement = NativeValue::record("GCAchievement", {"ace", 0.75});
    const NativeValue friendRecord = NativeValue::record("GCPlayer", {"f-1", "Cy", true});
    const NativeValue score = NativeValue::record(
        "GCScore",
        {"wins", 40, "40 wins", 1.5e12, NativeValue::record("GCPlayer", {"p-1", "Ada", false}), 3});
    // Fields are matched by position: time scope, player scope, category, title, range start,
    // range length, scores, own score, range maximum. The same record serves both the leaderboard
    // and the own-score load.
    const NativeValue board = NativeValue::record(
        "GCLeaderboard", {2, 1, "wins", "Most wins", 1, 25, std::vector<NativeValue>{score}, score, 90});
    struct Case {
        const char* level;
        const char* storedMethod;  // "" for no stored-result call
        NativeValue stored;
        const char* signal;  // "" for none
    };
    // A "Complete" message can still end in a failed signal, because the stored result decides. An
    // empty list is a valid result. No value, a single record in place of the list, a list with
    // one wrong element or a record of another type all count as failed. The last two rows show
    // that names match in full and by case: "localPlayerAuthenticated" with a small l raises
    // nothing.
    const Case cases[] = {
        {"LoadAchievementsComplete", "GC_getStoredAchievements", std::vector<NativeValue>{},
         "achievementsLoadComplete"},
        {"LoadAchievementsComplete", "GC_getStoredAchievements", std::vector<NativeValue>{achievement},
         "achievementsLoadComplete"},
        {"LoadAchievementsComplete", "GC_getStoredAchievements", NativeValue(), "achievementsLoadFailed"},
        {"LoadAchievementsComplete", "GC_getStoredAchievements", achievement, "achievementsLoadFailed"},
        {"LoadAchievementsComplete", "GC_getStoredAchievements", std::vector<NativeValue>{achievement, "ace"},
         "achievementsLoadFailed"},
        {"LoadAchievementsFailed", "", {}, "achievementsLoadFailed"},
        {"LoadFriendsComplete", "GC_getStoredPlayers", std::vector<NativeValue>{friendRecord},
         "localPlayerFriendsLoadComplete"},
        {"LoadFriendsComplete", "GC_getStoredPlayers", "f-1", "localPlayerFriendsLoadFailed"},
        {"LoadFriendsFailed", "", {}, "localPlayerFriendsLoadFailed"},
        {"LoadLeaderboardComplete", "GC_getStoredLeaderboard", board, "leaderboardLoadComplete"},
        {"LoadLeaderboardComplete", "GC_getStoredLeaderboard", score, "leaderboardLoadFailed"},
        {"LoadLeaderboardFailed", "", {}, "leaderboardLoadFailed"},
        {"LoadLocalPlayerScoreComplete", "GC_getStoredLocalPlayerScore", board,
         "localPlayerScoreLoadComplete"},
        {"LoadLocalPlayerScoreComplete", "GC_getStoredLocalPlayerScore", {}, "localPlayerScoreLoadFailed"},
        {"LoadLocalPlayerScoreFailed", "", {}, "localPlayerScoreLoadFailed"},
        {"ScoreReported", "", {}, "localPlayerScoreReported"},
        {"ScoreNotReported", "", {}, "localPlayerScoreReportFailed"},
        {"AchievementReported", "", {}, "localPlayerAchievementReported"},
        {"AchievementNotReported", "", {}, "localPlayerAchievementReportFailed"},
        {"GameCenterViewRemoved", "", {}, "gameCenterViewRemoved"},
        {"LocalPlayerAuthenticated", "", {}, "localPlayerAuthenticated"},
        {"LocalPlayerNotAuthenticated", "", {}, "localPlayerNotAuthenticated"},
        {"localPlayerAuthenticated", "", {}, ""},
        {"LoadAchievements", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " with " + c.stored.describe());
        SetUp();
        (void)GameCenter::isSupported();
        if (*c.storedMethod) side->answers[c.storedMethod] = c.stored;
        SignalLog log;
        log.listen();
        // Needs an open context, which the support read above has provided. The message only waits
        // here.
        side->send(c.level, "key-17");
        // Drops the support question from the log, so what is left after deliver() was called
        // while the message was handled.
        bridge().clearCalls();
        deliver();
        const std::vector<std::string> expected =
            *c.signal ? std::vector<std::string>{c.signal} : std::vector<std::string>{};
        EXPECT_EQ(log.raised, expected);
        if (*c.storedMethod) {
            // Asked within the handling, with the message's code as key, once.
            ASSERT_EQ(bridge().calls().size(), 1u);
            EXPECT_EQ(bridge().calls()[0].method, c.storedMethod);
            EXPECT_EQ(bridge().calls()[0].args, NativeArgs{"key-17"});
        } else {
            EXPECT_TRUE(bridge().calls().empty());
        }
        // Even an unusable stored result must end in a signal and not in an exception reported by
        // the bridge.
        EXPECT_TRUE(errors.empty());
        TearDown();
    }
}

TEST_F(GameCenterTest, LoadedRecordsArriveFieldByField) {
    (void)GameCenter::isSupported();
    SignalLog log;
    log.listen();
    const NativeValue player = NativeValue::record("GCPlayer", {"p-1", "Ada", false});
    const NativeValue score = NativeValue::record("GCScore", {"wins", 40, "40 wins", 1.5e12, player, 3});
    // A field of the wrong kind reads as empty, 0 or none.
    const NativeValue odd = NativeValue::record("GCScore", {7, "40", true, "today", "p-1", 2.5});
    side->answers["GC_getStoredLeaderboard"] = NativeValue::record(
        "GCLeaderboard", {2, 1, "wins", "Most wins", 1, 25, std::vector<NativeValue>{score, odd}, score, 90});
    // The whole number 1 is accepted where a fraction is expected and arrives as 1.0.
    side->answers["GC_getStoredAchievements"] =
        std::vector<NativeValue>{NativeValue::record("GCAchievement", {"ace", 1}),
                                 NativeValue::record("GCAchievement", {"bagel", 0.25})};
    side->answers["GC_getStoredPlayers"] =
        std::vector<NativeValue>{NativeValue::record("GCPlayer", {"f-1", "Cy", true}),
                                 NativeValue::record("GCPlayer", {"f-2", "Di", "yes"})};
    // All three messages wait together and one deliver() hands them over. ScriptedSide ignores the
    // keys, so they need not match anything.
    side->send("LoadLeaderboardComplete", "b");
    side->send("LoadAchievementsComplete", "a");
    side->send("LoadFriendsComplete", "f");
    deliver();

    ASSERT_TRUE(log.leaderboard);
    const GCLeaderboard& b = *log.leaderboard;
    const GCScore ada{"wins", 40, "40 wins", 1.5e12, GCPlayer{"p-1", "Ada", false}, 3};
    EXPECT_EQ(b.timeScope, 2);
    EXPECT_EQ(b.playerScope, 1);
    EXPECT_EQ(b.category, "wins");
    EXPECT_EQ(b.title, "Most wins");
    EXPECT_EQ(b.rangeStart, 1);
    EXPECT_EQ(b.rangeLength, 25);
    // The second score is the odd record, traced field by field: 7 is no text and gives "", "40"
    // is no number and gives 0, true gives "", "today" gives 0, "p-1" is no player record and
    // gives none, and 2.5 is not whole and gives 0. A wrong field therefore only blanks itself,
    // whereas a wrong element fails the whole list.
    EXPECT_EQ(b.scores, (std::vector<GCScore>{ada, GCScore{"", 0, "", 0, std::nullopt, 0}}));
    EXPECT_EQ(b.localPlayerScore, ada);
    EXPECT_EQ(b.rangeMax, 90);
    EXPECT_EQ(log.achievements, (std::vector<GCAchievement>{{"ace", 1}, {"bagel", 0.25}}));
    // "yes" is not a boolean, so the last field of the second friend reads as false.
    EXPECT_EQ(log.friends, (std::vector<GCPlayer>{{"f-1", "Cy", true}, {"f-2", "Di", false}}));
}

TEST_F(GameCenterTest, AnAnswerIsInPlaceBeforeItsSignalIsRaised) {
    struct Seen {
        // Both start as true, so a false seen later must have been read from the wrapper. The
        // optional around them tells whether a listener ran at all.
        bool authenticated = true;
        bool authenticating = true;
    };
    for (const char* answer : {"LocalPlayerAuthenticated", "LocalPlayerNotAuthenticated"}) {
        SCOPED_TRACE(answer);
        SetUp();
        side->signIn = answer;
        std::optional<Seen> seen;
        const auto look = [&seen] {
            seen = Seen{GameCenter::isAuthenticated(), GameCenter::isAuthenticating()};
        };
        // One listener sits on both signals, since which of them comes depends on the row.
        GameCenter::localPlayerAuthenticated.add(look);
        GameCenter::localPlayerNotAuthenticated.add(look);
        GameCenter::authenticateLocalPlayer();
        EXPECT_TRUE(GameCenter::isAuthenticating());
        EXPECT_FALSE(GameCenter::isAuthenticated());
        deliver();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->authenticated, std::string(answer) == "LocalPlayerAuthenticated");
        EXPECT_FALSE(seen->authenticating);
        TearDown();
    }
}

// The request is made from inside the delivery. It passes its guard only because the authenticated
// state is set before the signal is raised, and it fetches the player on its way, hence one call
// of each method.
TEST_F(GameCenterTest, AListenerMayRequestFromItsSignal) {
    side->answers["GC_getStoredAchievements"] = std::vector<NativeValue>{};
    GameCenter::localPlayerAuthenticated.add([] { GameCenter::getAchievements(); });
    answerSignIn();
    EXPECT_EQ(callsOf("GC_getAchievements"), 1u);
    EXPECT_EQ(callsOf("GC_getLocalPlayer"), 1u);
}

TEST_F(GameCenterTest, AnUnlistedMessageChangesNothing) {
    answerSignIn();
    SignalLog log;
    log.listen();
    (void)GameCenter::localPlayer();
    // The player is fetched before the log is cleared, so a later fetch would stand out as a new
    // entry.
    bridge().clearCalls();
    side->send("LocalPlayerSignedOut", "x");
    deliver();
    EXPECT_TRUE(log.raised.empty());
    EXPECT_TRUE(bridge().calls().empty());
    EXPECT_TRUE(GameCenter::isAuthenticated());
    EXPECT_FALSE(GameCenter::isAuthenticating());
    // The player is not fetched again: the message was no authentication answer.
    (void)GameCenter::localPlayer();
    EXPECT_TRUE(bridge().calls().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameCenterTest, NotAuthenticatedRaisesFromTheDeliveryAndTheNextMessageStillArrives) {
    answerSignIn();
    SignalLog log;
    log.listen();
    // Differs from "LocalPlayerNotAuthenticated": this message is no sign-in answer. Handling it
    // throws, the bridge passes the text to errorHandler, and the message behind it is still
    // delivered. The sign-in state stays as it was.
    side->send("NotAuthenticated");
    side->send("AchievementReported");
    deliver();
    EXPECT_EQ(errors, std::vector<std::string>{GameCenter::notAuthenticatedText});
    EXPECT_EQ(log.raised, std::vector<std::string>{"localPlayerAchievementReported"});
    EXPECT_TRUE(GameCenter::isAuthenticated());
}

TEST_F(GameCenterTest, DisposeKeepsTheStateButNotTheListeners) {
    answerSignIn();
    int before = 0;
    GameCenter::localPlayerAchievementReported.add([&before] { ++before; });
    GameCenter::reportAchievement("ace", 1);  // its answer is dropped with the context
    side->send("AchievementReported");
    GameCenter::dispose();
    EXPECT_FALSE(side->open());
    EXPECT_EQ(listenersOfAll(), 0u);
    EXPECT_TRUE(GameCenter::isAuthenticated());
    // Answered from memory: the context is closed, and the read does not open it again.
    EXPECT_TRUE(GameCenter::isSupported());
    deliver();
    EXPECT_EQ(before, 0);

    const std::size_t calls = bridge().calls().size();
    // The remembered sign-in lets the request pass its guard, so it neither throws nor logs a
    // call.
    GameCenter::reportAchievement("ace", 1);  // closed: reaches no native side
    EXPECT_EQ(bridge().calls().size(), calls);

    GameCenter::init();
    EXPECT_TRUE(side->open());
    EXPECT_TRUE(GameCenter::isAuthenticated());
    int after = 0;
    GameCenter::localPlayerAchievementReported.add([&after] { ++after; });
    GameCenter::reportAchievement("ace", 1);
    // Two of the three reports reached the bridge: the one before dispose() and this one.
    EXPECT_EQ(callsOf("GC_reportAchievement"), 2u);
    side->send("AchievementReported");
    deliver();
    // Reopening does not bring back old listeners: the one added before dispose() stays at 0,
    // while the new one counts the single new message.
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}

TEST_F(GameCenterTest, ResetForgetsTheStateAndChoosesTheVariantAgain) {
    answerSignIn();
    GameCenter::localPlayerAuthenticated.add([] {});
    GameCenter::reset();
    EXPECT_FALSE(side->open());
    EXPECT_EQ(listenersOfAll(), 0u);
    EXPECT_FALSE(GameCenter::isAuthenticated());
    bridge().install(GameCenter::extensionId, nullptr);
    // Another reset after the side was taken away, so that the next read has to choose again and
    // finds none.
    GameCenter::reset();
    EXPECT_FALSE(GameCenter::isSupported());
    bridge().install(GameCenter::extensionId, side);  // chosen already: stays without
    EXPECT_FALSE(GameCenter::isSupported());
    GameCenter::reset();
    EXPECT_TRUE(GameCenter::isSupported());
}

TEST_F(GameCenterTest, WithoutANativeSideNothingIsSupportedAndEveryRequestRaises) {
    // SetUp() has installed a side, so it is removed first, and the reset makes the wrapper choose
    // without it.
    bridge().install(GameCenter::extensionId, nullptr);
    GameCenter::reset();
    int raised = 0;
    GameCenter::localPlayerAuthenticated.add([&raised] { ++raised; });
    GameCenter::init();
    EXPECT_FALSE(GameCenter::isSupported());
    EXPECT_FALSE(GameCenter::isAuthenticated());
    EXPECT_FALSE(GameCenter::isAuthenticating());
    // The guard level plays no part here: even requests that need a sign-in report the missing
    // support first.
    for (const Operation& op : operations())
        EXPECT_EQ(raisedBy(op.run), GameCenter::notSupportedText) << op.name;
    // A side installed after the first use changes nothing.
    bridge().install(GameCenter::extensionId, side);
    EXPECT_EQ(raisedBy([] { GameCenter::authenticateLocalPlayer(); }), GameCenter::notSupportedText);
    EXPECT_FALSE(side->open());
    EXPECT_TRUE(bridge().calls().empty());
    deliver();
    EXPECT_EQ(raised, 0);
    GameCenter::dispose();
    // dispose() also clears the listeners when no context was ever opened.
    EXPECT_EQ(listenersOfAll(), 0u);
}

}  // namespace
}  // namespace lobwick::nativeExtensions
