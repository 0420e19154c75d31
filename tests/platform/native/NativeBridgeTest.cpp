#include "platform/native/NativeBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/time/TimeSource.h"
#include "support/native/TestSide.h"

using namespace lobwick::platform;
using namespace lobwick::platform::native;
using lobwick::test::TestSide;

namespace {

constexpr const char* kId = "com.example.Test";

class NativeBridgeTest : public testing::Test {
  protected:
    NativeBridge& bridge = NativeBridge::main();
    std::shared_ptr<TestSide> side = std::make_shared<TestSide>();
    VirtualTimeSource clock;
    ScopedTimeSource scope{clock};
    std::vector<std::string> heard;

    void SetUp() override {
        bridge.reset();
        bridge.install(kId, side);
        bridge.errorHandler = [this](const std::string& m) { heard.push_back("error: " + m); };
    }
    void TearDown() override {
        bridge.errorHandler = {};
        bridge.reset();
    }
    std::shared_ptr<ExtensionContext> open(const std::string& type = "") {
        auto c = ExtensionContext::create(kId, type);
        EXPECT_TRUE(c);
        return c;
    }
    // Each message as "type level code".
    void listen(ExtensionContext& c) {
        c.status.add([this, &c](const StatusEvent& e) {
            heard.push_back(c.contextType() + " " + e.level + " " + e.code);
        });
    }
};

}  // namespace

TEST_F(NativeBridgeTest, AContextExistsOnlyForAnInstalledSideWhichIsToldOfItsLife) {
    EXPECT_EQ(ExtensionContext::create("com.example.Absent"), nullptr);
    auto c = open("friends");
    EXPECT_EQ(c->extensionId(), kId);
    EXPECT_EQ(c->contextType(), "friends");
    EXPECT_EQ(side->created, std::vector<std::string>{"friends"});
    EXPECT_EQ(bridge.sideAs<TestSide>(kId), side.get());

    c->dispose();
    c->dispose();
    EXPECT_TRUE(c->disposed());
    EXPECT_EQ(side->disposed, std::vector<std::string>{"friends"}) << "told once";
    EXPECT_TRUE(c->call("anything").isNone());

    // Released with its last holder, and nothing serves an id once its side is taken away.
    { auto other = open("other"); }
    EXPECT_EQ(side->disposed, (std::vector<std::string>{"friends", "other"}));
    bridge.install(kId, nullptr);
    EXPECT_EQ(ExtensionContext::create(kId), nullptr);
}

// A service identifier the program names as a secret never shows in a call's description (the
// headless trace's), though the record keeps the call as made.
TEST_F(NativeBridgeTest, ASecretIsNeverShownInACallsDescription) {
    bridge.addSecret("0123456789abcdef-unit");
    side->answers["unitOf"] = "0123456789abcdef-unit";
    auto c = open("ads");
    c->call("unitOf", {"0123456789abcdef-unit", "plain"});
    const NativeBridge::Call& call = bridge.calls().back();
    EXPECT_EQ(call.describe(), std::string(kId) + "/ads unitOf(\"<secret>\", \"plain\") -> \"<secret>\"");
    EXPECT_EQ(*call.args[0].asText(), "0123456789abcdef-unit");
    bridge.reset();
    EXPECT_TRUE(bridge.isSecret("0123456789abcdef-unit")) << "kept across a reset";
}

TEST_F(NativeBridgeTest, EveryCallIsRecordedWithItsArgumentsAndItsAnswer) {
    side->answers["GC_isSupported"] = true;
    auto c = open("gc");
    std::vector<std::string> seen;
    ScopedConnection listener = bridge.called.add([&](const NativeBridge::Call& call) {
        seen.push_back(call.describe());
        // A listener that calls again grows the record while it is being told.
        if (call.method == "first") c->call("second");
    });
    EXPECT_EQ(c->call("GC_isSupported", {"a", 2, NativeValue::record("R", {1.5})}).asBool(), true);
    EXPECT_TRUE(c->call("unknown").isNone());
    c->call("first");
    c->dispose();
    EXPECT_TRUE(c->call("GC_isSupported").isNone()) << "a released context reaches no side";

    const auto& calls = bridge.calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].describe(), std::string(kId) + "/gc GC_isSupported(\"a\", 2, R(1.5)) -> true");
    EXPECT_EQ(calls[0].context, c->id());
    EXPECT_EQ(calls[1].describe(), std::string(kId) + "/gc unknown() -> none");
    EXPECT_EQ(calls[2].method, "first");
    EXPECT_EQ(calls[3].method, "second");
    EXPECT_EQ(calls[4].describe(), std::string(kId) + "/gc GC_isSupported() -> none");
    EXPECT_EQ(seen, (std::vector<std::string>{calls[0].describe(), calls[1].describe(), calls[2].describe(),
                                              calls[3].describe(), calls[4].describe()}));
    bridge.clearCalls();
    EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(NativeBridgeTest, ASideThatFailsACallPassesItsErrorOnAndTheCallIsStillRecorded) {
    side->actions["broken"] = [](const ExtensionContext&) { throw std::runtime_error("native failure"); };
    auto c = open();
    EXPECT_THROW(c->call("broken", {1}), std::runtime_error);
    ASSERT_EQ(bridge.calls().size(), 1u);
    EXPECT_EQ(bridge.calls()[0].describe(), std::string(kId) + " broken(1) -> none");
}

TEST_F(NativeBridgeTest, ALongRunKeepsTheLatestCalls) {
    auto c = open();
    const std::size_t total = NativeBridge::kCallRecordLimit + 10;
    for (std::size_t i = 0; i < total; ++i)
        c->call("n", {static_cast<std::int64_t>(i)});
    const auto& calls = bridge.calls();
    ASSERT_GE(calls.size(), NativeBridge::kCallRecordLimit / 2);
    ASSERT_LE(calls.size(), NativeBridge::kCallRecordLimit);
    EXPECT_EQ(calls.back().args[0].asInt64(), static_cast<std::int64_t>(total - 1));
    // No gap: the record is the latest calls in order.
    EXPECT_EQ(calls.front().args[0].asInt64(), static_cast<std::int64_t>(total - calls.size()));
}

TEST_F(NativeBridgeTest, MessagesSentDuringACallArriveOnlyAtDeliverInTheOrderSent) {
    side->sends["FB_openSession"] = {{"SessionOpened", "a"}, {"UserInfo", "b"}};
    side->sends["other"] = {{"Other", "c"}};
    auto first = open("one");
    auto second = open("two");
    listen(*first);
    listen(*second);
    first->call("FB_openSession");
    second->call("other");
    first->call("FB_openSession");
    EXPECT_TRUE(heard.empty()) << "nothing is delivered inside a call";
    EXPECT_EQ(bridge.pending(), 5u);

    EXPECT_EQ(bridge.deliver(), 5u);
    EXPECT_EQ(heard, (std::vector<std::string>{"one SessionOpened a", "one UserInfo b", "two Other c",
                                               "one SessionOpened a", "one UserInfo b"}));
    EXPECT_EQ(bridge.pending(), 0u);
    EXPECT_EQ(bridge.deliver(), 0u);
}

TEST_F(NativeBridgeTest, DelayedMessagesArriveWhenTheirTimeHasComeEarliestFirst) {
    auto c = open("t");
    listen(*c);
    side->send(*c, "late", "", 2.0);
    side->send(*c, "soon", "", 0.5);
    side->send(*c, "now", "", 0);
    side->send(*c, "negative", "", -1);
    side->send(*c, "alsoSoon", "", 0.5);
    struct Step {
        double advance;
        std::vector<std::string> heard;
    };
    const Step steps[] = {{0, {"t now ", "t negative "}},
                          {0.49, {}},
                          {0.01, {"t soon ", "t alsoSoon "}},
                          {1.49, {}},
                          {0.01, {"t late "}}};
    for (const Step& s : steps) {
        clock.advance(s.advance);
        heard.clear();
        bridge.deliver();
        EXPECT_EQ(heard, s.heard) << "at " << clock.monotonicSeconds();
    }
}

TEST_F(NativeBridgeTest, MessagesOfAReleasedContextAreDropped) {
    auto kept = open("kept");
    auto gone = open("gone");
    listen(*kept);
    listen(*gone);
    side->send(*gone, "queued", "");
    side->send(*kept, "first", "");
    side->send(*gone, "delayed", "", 1);
    gone->dispose();
    side->send(*gone, "afterwards", "");
    EXPECT_EQ(bridge.pending(), 1u) << "nothing waits for a released context";

    // A listener that releases another context in the same round drops that context's messages.
    auto victim = open("victim");
    listen(*victim);
    kept->status.add([&](const StatusEvent& e) {
        if (e.level == "release") victim->dispose();
    });
    side->send(*kept, "release", "");
    side->send(*victim, "never", "");
    clock.advance(2);
    bridge.deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"kept first ", "kept release "}));

    // A context released by its last holder drops its messages too.
    auto dropped = open("dropped");
    side->send(*dropped, "x", "");
    dropped.reset();
    EXPECT_EQ(bridge.deliver(), 0u);
}

TEST_F(NativeBridgeTest, AThrowingListenerIsReportedAndLaterMessagesStillArrive) {
    auto c = open("c");
    c->status.add([](const StatusEvent& e) {
        if (e.level == "NotAuthenticated") throw std::runtime_error(e.code);
        if (e.level == "Odd") throw 7;
    });
    listen(*c);
    side->send(*c, "NotAuthenticated", "The local player is not authenticated on Game Kit.");
    side->send(*c, "Odd", "");
    side->send(*c, "After", "x");
    EXPECT_EQ(bridge.deliver(), 3u);
    EXPECT_EQ(heard, (std::vector<std::string>{"error: The local player is not authenticated on Game Kit.",
                                               "error: Unknown Error", "c After x"}));

    // A failing handler is contained too.
    heard.clear();
    bridge.errorHandler = [](const std::string&) { throw std::runtime_error("handler broke"); };
    LogCapture logs;
    side->send(*c, "Odd", "");
    side->send(*c, "After", "y");
    bridge.deliver();
    EXPECT_EQ(heard, std::vector<std::string>{"c After y"});
    EXPECT_TRUE(logs.contains("Unknown Error", LogLevel::Error));
}

TEST_F(NativeBridgeTest, WithoutAHandlerAFailureIsLoggedAndReportedAsUncaught) {
    bridge.errorHandler = {};
    auto sink = std::make_shared<RecordingAnalyticsSink>();
    ScopedAnalyticsSink scoped(sink);
    LogCapture logs;
    auto c = open();
    c->status.add([](const StatusEvent& e) { throw std::runtime_error(e.code); });
    side->send(*c, "NotAuthenticated", "The local player is not authenticated on Game Kit.");
    bridge.deliver();
    EXPECT_TRUE(logs.contains("The local player is not authenticated on Game Kit.", LogLevel::Error));
    ASSERT_EQ(sink->errors().size(), 1u);
    EXPECT_EQ(sink->errors()[0].name, "uncaughtErrorHandler");
    EXPECT_EQ(sink->errors()[0].message, "The local player is not authenticated on Game Kit.");
}

TEST_F(NativeBridgeTest, ARunnerGetsEachMessageAndTheDeliveredSignalSeesItFirst) {
    auto c = open("r");
    listen(*c);
    ScopedConnection seen = bridge.delivered.add([&](const ExtensionContext& from, const StatusEvent& e) {
        heard.push_back("seen " + from.extensionId() + " " + e.level);
    });
    side->send(*c, "A", "1");
    side->send(*c, "B", "2");
    int runs = 0;
    bridge.deliver([&](const std::function<void()>& message) {
        ++runs;
        message();
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"seen " + std::string(kId) + " A", "r A 1",
                                               "seen " + std::string(kId) + " B", "r B 2"}));
}

TEST_F(NativeBridgeTest, MessagesSentWhileDeliveringWaitForTheNextRound) {
    auto c = open("w");
    listen(*c);
    c->status.add([&](const StatusEvent& e) {
        if (e.level != "first") return;
        side->send(*c, "fromListener", "");
        EXPECT_EQ(bridge.deliver(), 0u) << "a deliver inside a deliver does nothing";
    });
    side->send(*c, "first", "");
    side->send(*c, "second", "");
    bridge.deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"w first ", "w second "}));
    bridge.deliver();
    EXPECT_EQ(heard.back(), "w fromListener ");
}

TEST_F(NativeBridgeTest, ResetReleasesContextsQuietlyAndKeepsTheBridgesListeners) {
    auto c = open("old");
    listen(*c);
    side->send(*c, "lost", "");
    int calls = 0;
    ScopedConnection listener = bridge.called.add([&](const NativeBridge::Call&) { ++calls; });
    bridge.reset();
    EXPECT_TRUE(c->disposed());
    EXPECT_TRUE(side->disposed.empty()) << "the old side is not told";
    EXPECT_EQ(bridge.pending(), 0u);
    EXPECT_EQ(bridge.side(kId), nullptr);

    auto fresh = std::make_shared<TestSide>();
    bridge.install(kId, fresh);
    ExtensionContext::create(kId)->call("x");
    EXPECT_EQ(calls, 1) << "the listener of calls stays";
    c.reset();
    EXPECT_TRUE(fresh->disposed.size() == 1u && side->disposed.empty());
}

// Wrappers keep their contexts in static state: a context released at exit, before or after the
// bridge's own end, must not reach into it.
namespace {
std::shared_ptr<ExtensionContext> heldByAGlobal;

class LoudSide final : public TestSide {
  public:
    void contextDisposed(const ExtensionContext& c) override {
        std::fprintf(stderr, "told of %s\n", c.contextType().c_str());
    }
};
}  // namespace

TEST(NativeBridgeExit, ContextsInStaticStateAreReleasedSafelyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            NativeBridge::main().reset();
            NativeBridge::main().install(kId, std::make_shared<LoudSide>());
            // A global goes after every static made at run time: after the bridge closed.
            heldByAGlobal = ExtensionContext::create(kId, "global");
            // Made after the bridge's first use: released before it closes, its side told as usual.
            static std::shared_ptr<ExtensionContext> local = ExtensionContext::create(kId, "local");
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        testing::AllOf(testing::HasSubstr("told of local"),
                       testing::Not(testing::HasSubstr("told of global"))));
}
