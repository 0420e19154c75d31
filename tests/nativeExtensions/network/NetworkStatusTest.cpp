/*
 * Checks how NetworkStatus reads the list of network interfaces, decides whether one is active,
 * and watches for changes of that answer. The first cases use plain lists and a native side with a
 * fixed answer; the watch cases use the desktop side together with a virtual clock and the shared
 * timer queue. NetworkStatus and the native bridge are shared by the whole process, so the fixture
 * resets both around each of its cases. In the watch cases the interfaces are set first, then the
 * clock is moved, and what was sent and how often the side was asked is compared at the end.
 */
#include "nativeExtensions/network/NetworkStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nativeExtensions/network/DesktopNetwork.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/TimeSource.h"
#include "platform/time/TimerQueue.h"

namespace lobwick::nativeExtensions {
namespace {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeValue;
using platform::net::NetworkInterface;

NetworkInterface iface(const char* name, bool active, std::vector<NetworkInterface> subs = {}) {
    NetworkInterface i;
    i.name = name;
    i.active = active;
    i.subInterfaces = std::move(subs);
    return i;
}

// An interface counts as connected when it or one below it is active, however deep. In the last
// row a and b are inactive, yet c two levels down makes the whole list connected.
TEST(NetworkConnectionTest, ActiveInterfacesAtAnyDepth) {
    struct Case {
        const char* what;
        std::vector<NetworkInterface> list;
        bool connected;
    } cases[] = {
        {"empty", {}, false},
        {"one active", {iface("en0", true)}, true},
        {"all inactive", {iface("en0", false), iface("en1", false)}, false},
        {"active after inactive", {iface("en0", false), iface("en1", true)}, true},
        {"inactive with an active sub-interface", {iface("en0", false, {iface("en0:1", true)})}, true},
        {"inactive with inactive sub-interfaces", {iface("en0", false, {iface("en0:1", false)})}, false},
        {"two levels down", {iface("a", false, {iface("b", false, {iface("c", true)})})}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkStatus::hasConnection(c.list), c.connected) << c.what;
}

// A native side that answers "findInterfaces" with one chosen value.
class FixedAnswer : public platform::native::NativeExtension {
  public:
    // Ignores the context, the method name and the arguments, so any question gets the same value.
    NativeValue call(const ExtensionContext&, const std::string&, const NativeArgs&) override {
        return answer;
    }
    NativeValue answer;
};

class NetworkStatusTest : public ::testing::Test {
  protected:
    // Both hold state that outlives a test: the bridge its installed sides and recorded calls,
    // NetworkStatus what it remembers. A leftover side or call would change the counts below.
    void SetUp() override {
        NativeBridge::main().reset();
        NetworkStatus::reset();
    }
    void TearDown() override {
        NetworkStatus::reset();
        NativeBridge::main().reset();
    }
    // The test keeps a share of the side, so it can change the interfaces after the bridge has it.
    std::shared_ptr<DesktopNetwork> installDesktop() {
        auto side = std::make_shared<DesktopNetwork>("");
        NativeBridge::main().install(NetworkStatus::extensionId, side);
        return side;
    }
    // Counts the questions recorded since the bridge was last reset. Each comparison adds 0 or 1.
    std::size_t findCalls() const {
        std::size_t n = 0;
        for (const auto& c : NativeBridge::main().calls())
            n += c.method == "findInterfaces";
        return n;
    }
};

TEST_F(NetworkStatusTest, TheNativeAnswerIsCopiedFieldByField) {
    auto side = installDesktop();
    side->setInterfaces(std::vector<TempNetworkInterface>{
        TempNetworkInterface("wlan0", "Wi-Fi", 1500, true, "aa:bb:cc:dd:ee:ff",
                             {TempInterfaceAddress("192.168.1.5", "192.168.1.255", 24, "IPV4"),
                              TempInterfaceAddress("fe80::1", "", 64, "IPV6")}),
        TempNetworkInterface("rmnet0")});
    EXPECT_TRUE(NetworkStatus::isSupported());
    auto list = NetworkStatus::findInterfaces();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "wlan0");
    EXPECT_EQ(list[0].displayName, "Wi-Fi");
    EXPECT_EQ(list[0].mtu, 1500);
    EXPECT_TRUE(list[0].active);
    EXPECT_EQ(list[0].hardwareAddress, "aa:bb:cc:dd:ee:ff");
    ASSERT_EQ(list[0].addresses.size(), 2u);
    EXPECT_EQ(list[0].addresses[0].address, "192.168.1.5");
    EXPECT_EQ(list[0].addresses[0].broadcast, "192.168.1.255");
    EXPECT_EQ(list[0].addresses[0].prefixLength, 24);
    EXPECT_EQ(list[0].addresses[1].ipVersion, "IPV6");
    // The second interface was built from a name alone, so this and the next two lines check the
    // values that stand for fields nobody set.
    EXPECT_EQ(list[1].mtu, -1);
    EXPECT_FALSE(list[1].active);
    EXPECT_TRUE(list[1].subInterfaces.empty());
    const auto& call = NativeBridge::main().calls().back();
    EXPECT_EQ(call.contextType, "");
    EXPECT_TRUE(call.args.empty());
}

// An answer that is not a list gives no interfaces, and a list is sorted entry by entry: the
// number 3 is dropped while the good record beside it stays, which leaves one. A record of the
// right class with a wrong active field is still counted, but as inactive.
TEST_F(NetworkStatusTest, AnswersThatAreNoListOfInterfaces) {
    const auto active = TempNetworkInterface("en0", "", 1500, true).toNative();
    struct Case {
        const char* what;
        NativeValue answer;
        std::size_t interfaces;
        bool connected;
    } cases[] = {
        {"none", NativeValue(), 0, false},
        {"a flag", NativeValue(true), 0, false},
        {"a record alone", active, 0, false},
        {"an empty list", NativeValue(std::vector<NativeValue>{}), 0, false},
        {"a list of other records",
         NativeValue(std::vector<NativeValue>{NativeValue::record("Other", {"en0", "", 1500, true})}), 0,
         false},
        {"an active flag of the wrong kind",
         NativeValue(std::vector<NativeValue>{
             NativeValue::record(TempNetworkInterface::className, {"en0", "", 1, 1})}),
         1, false},
        {"one good among bad", NativeValue(std::vector<NativeValue>{NativeValue(3), active}), 1, true},
    };
    // One side serves all rows. Changing its answer is enough, because the interfaces are asked
    // for anew at each call.
    auto side = std::make_shared<FixedAnswer>();
    NativeBridge::main().install(NetworkStatus::extensionId, side);
    for (const auto& c : cases) {
        side->answer = c.answer;
        EXPECT_EQ(NetworkStatus::findInterfaces().size(), c.interfaces) << c.what;
        EXPECT_EQ(NetworkStatus::hasConnection(), c.connected) << c.what;
    }
}

TEST_F(NetworkStatusTest, WithoutANativeSideTheMachineIsAsked) {
    EXPECT_TRUE(NetworkStatus::isSupported());
    // What the machine reports is not known here, so the case checks only that the loopback name
    // is left out and that both forms of hasConnection agree.
    auto list = NetworkStatus::findInterfaces();
    for (const auto& i : list)
        EXPECT_NE(i.name, "lo");
    EXPECT_EQ(NetworkStatus::hasConnection(), NetworkStatus::hasConnection(list));
    EXPECT_TRUE(NativeBridge::main().calls().empty());
}

// The watch on a clock that moves only when told, with the program's timer queue run by hand.
class NetworkWatchTest : public NetworkStatusTest {
  protected:
    // The side has to be in place and offline before a case starts the watch, because the start
    // remembers the answer of that moment and later ticks are compared with it.
    void SetUp() override {
        NetworkStatusTest::SetUp();
        side = installDesktop();
        setOnline(false);
        NetworkStatus::networkStatusChanged.add(this, &NetworkWatchTest::changed);
    }
    void changed(const bool& connected) { sent.push_back(connected); }
    // The second interface stays inactive, so the connection follows the first one alone.
    void setOnline(bool online) {
        side->setInterfaces(
            std::vector<TempNetworkInterface>{TempNetworkInterface("wlan0", "", 1500, online),
                                              TempNetworkInterface("rmnet0", "", 1500, false)});
    }
    // Moves the clock to `seconds` and runs the timers due by then.
    void at(double seconds) {
        clock.set(seconds);
        platform::TimerQueue::main().runDue(platform::monotonicMs());
    }

    platform::VirtualTimeSource clock;
    // Declared after the clock it refers to, so it is destroyed before it. Both exist before SetUp
    // runs, so no timer of these cases starts on real time.
    platform::ScopedTimeSource scope{clock};
    std::shared_ptr<DesktopNetwork> side;
    std::vector<bool> sent;
};

// The watch compares states only at its ticks. Online is remembered at 0, the gap from 20 to 40
// falls between ticks, and at 60 and 120 the answer is online again.
TEST_F(NetworkWatchTest, AGoAndBackBetweenTicksSendsNothing) {
    setOnline(true);
    NetworkStatus::startCheckingForConnection(60);
    at(20);
    setOnline(false);
    at(40);
    setOnline(true);
    at(60);
    at(120);
    EXPECT_TRUE(sent.empty());
}

TEST_F(NetworkWatchTest, EachChangeIsSentOnceAndTheWatchGoesOn) {
    NetworkStatus::startCheckingForConnection(60);
    at(59.999);
    EXPECT_EQ(findCalls(), 1u);  // the answer remembered at the start
    at(60);
    at(120);
    setOnline(true);
    at(179.9);
    EXPECT_TRUE(sent.empty());  // nothing before the first tick after the network is back
    at(180);
    EXPECT_EQ(sent, std::vector<bool>{true});
    at(240);
    setOnline(false);
    at(300);
    at(360);
    EXPECT_EQ(sent, (std::vector<bool>{true, false}));
    // One question at the start and one at each of the ticks 60, 120, 180, 240, 300 and 360 make
    // seven.
    EXPECT_EQ(findCalls(), 7u);  // one a tick, none between
}

TEST_F(NetworkWatchTest, ARestartRestartsThePeriodAndRemembersThatMoment) {
    NetworkStatus::startCheckingForConnection(60);
    setOnline(true);
    at(50);
    NetworkStatus::startCheckingForConnection(60);  // remembers online: the change before is lost
    // The first watch would have ticked here. The count of 2 is the two starts, and the new period
    // ends at 50 + 60 = 110.
    at(60);
    EXPECT_EQ(findCalls(), 2u);
    at(109.9);
    EXPECT_EQ(findCalls(), 2u);
    at(110);
    EXPECT_EQ(findCalls(), 3u);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(platform::TimerQueue::main().scheduled(), 1u);  // the first timer is gone
}

TEST_F(NetworkWatchTest, StopEndsTheWatchAndIsHarmlessWithoutOne) {
    // The timer queue is shared by the program, so the count after the stop is compared with this
    // one and not with zero.
    const auto before = platform::TimerQueue::main().scheduled();
    NetworkStatus::stopCheckingForConnection();
    EXPECT_EQ(findCalls(), 0u);
    NetworkStatus::startCheckingForConnection(60);
    // A change that a living watch would report at 60, so the empty list at the end proves that
    // the timer is gone.
    setOnline(true);
    NetworkStatus::stopCheckingForConnection();
    NetworkStatus::stopCheckingForConnection();
    EXPECT_EQ(platform::TimerQueue::main().scheduled(), before);
    at(600);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(findCalls(), 1u);
}

TEST_F(NetworkWatchTest, AListenerMayStopTheWatchOnTheFirstChange) {
    // Added under the same owner as the fixture's own listener but as a separate callable, so both
    // are called: one records the change, the other stops the watch from inside the tick.
    NetworkStatus::networkStatusChanged.add(this,
                                            [](const bool&) { NetworkStatus::stopCheckingForConnection(); });
    NetworkStatus::startCheckingForConnection(60);
    setOnline(true);
    at(60);
    setOnline(false);
    // The network went away again after the stop, so a watch still running would have added a
    // false by now.
    at(300);
    EXPECT_EQ(sent, std::vector<bool>{true});
}

// The timeline entries are given out of order and take effect by their times: no interfaces from 5
// seconds on, an active one from 90. With a tick a minute, the watch sees offline at 60 and online
// at 120, which gives false and then true.
TEST_F(NetworkWatchTest, TheScenarioTimelineChangesTheInterfacesOnTheProgramClock) {
    std::string why;
    ASSERT_TRUE(side->configure(nlohmann::json::parse(R"({
        "interfaces": [{"name": "wlan0", "active": true, "addresses": [{"address": "10.0.0.2", "prefixLength": 8}]}],
        "timeline": [{"atMs": 90000, "interfaces": [{"name": "wlan0", "active": true}]},
                     {"atMs": 5000, "interfaces": []}]})"),
                                why))
        << why;
    EXPECT_TRUE(NetworkStatus::hasConnection());
    EXPECT_EQ(NetworkStatus::findInterfaces()[0].addresses[0].address, "10.0.0.2");
    NetworkStatus::startCheckingForConnection(60);
    // One millisecond before the first timeline entry, the interfaces of the scenario's start
    // still hold.
    at(4.999);
    EXPECT_TRUE(NetworkStatus::hasConnection());
    at(60);
    at(120);
    EXPECT_EQ(sent, (std::vector<bool>{false, true}));
}

TEST_F(NetworkWatchTest, ABadScenarioIsRefusedWithItsReasonAndKeepsTheRest) {
    const char* bad[] = {
        R"([])",
        R"({"interfaces": {}})",
        R"({"interfaces": [{"name": 1}]})",
        R"({"interfaces": [{"mtu": "1500"}]})",
        R"({"interfaces": [{"active": "yes"}]})",
        R"({"interfaces": [{"addresses": [{"prefixLength": 2.5}]}]})",
        R"({"timeline": [{"interfaces": []}]})",
        R"({"timeline": [{"atMs": -1}]})",
        R"({"timeline": {}})",
    };
    for (const char* text : bad) {
        std::string why;
        EXPECT_FALSE(side->configure(nlohmann::json::parse(text), why)) << text;
        EXPECT_NE(why, "") << text;
        EXPECT_FALSE(NetworkStatus::hasConnection()) << text;  // what the test set is kept
    }
    // The refusal concerns only the timeline here. The interfaces beside it are well formed and
    // are applied, so the connection is there although configure answers false.
    std::string why;
    EXPECT_FALSE(side->configure(
        nlohmann::json::parse(R"({"interfaces": [{"name": "en0", "active": true}], "timeline": 3})"), why));
    EXPECT_TRUE(NetworkStatus::hasConnection());
}

}  // namespace
}  // namespace lobwick::nativeExtensions
