/*
 * Tests which network interfaces count as connectable, first on a hand-built list and then on the
 * machine the test runs on. The made-up list goes straight into connectable, so its result can be
 * compared exactly. The real list differs between machines, so there the checks are limited to
 * properties such as non-empty names and a loopback being present.
 */
#include "platform/net/NetworkInterfaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobwick::platform::net {
namespace {

NetworkInterface iface(const char* name, bool active, bool loopback = false,
                       std::vector<NetworkInterface> subs = {}) {
    NetworkInterface i;
    i.name = name;
    i.active = active;
    i.loopback = loopback;
    i.subInterfaces = std::move(subs);
    return i;
}

// Depth first, a parent before its subinterfaces, so one flat comparison checks both the filtering
// and the order.
std::vector<std::string> names(const std::vector<NetworkInterface>& list) {
    std::vector<std::string> out;
    for (const auto& i : list) {
        out.push_back(i.name);
        for (const auto& n : names(i.subInterfaces))
            out.push_back(n);
    }
    return out;
}

TEST(NetworkInterfacesTest, TheLoopbackAndInterfacesThatAreDownAreLeftOut) {
    // wlan0 stays but loses wlan0:2, which is down. eth1 is down and takes eth1:1 with it,
    // although that one is up.
    auto kept = NetworkInterfaces::connectable({
        iface("lo", true, true),
        iface("eth0", false),
        iface("wlan0", true, false, {iface("wlan0:1", true), iface("wlan0:2", false)}),
        iface("eth1", false, false, {iface("eth1:1", true)}),
        iface("tun0", true),
    });
    EXPECT_EQ(names(kept), (std::vector<std::string>{"wlan0", "wlan0:1", "tun0"}));
}

TEST(NetworkInterfacesTest, TheMachineListsItsInterfaces) {
    ASSERT_TRUE(NetworkInterfaces::isSupported());
    auto all = NetworkInterfaces::all();
    bool sawLoopback = false;
    for (const auto& i : all) {
        EXPECT_FALSE(i.name.empty());
        sawLoopback = sawLoopback || i.loopback;
        for (const auto& a : i.addresses) {
            EXPECT_TRUE(a.ipVersion == "IPV4" || a.ipVersion == "IPV6") << a.ipVersion;
            EXPECT_FALSE(a.address.empty());
            if (i.loopback && a.ipVersion == "IPV4") {
                EXPECT_EQ(a.address, "127.0.0.1");
                EXPECT_EQ(a.prefixLength, 8);
            }
        }
    }
    EXPECT_TRUE(sawLoopback);  // every Linux machine, containers too, has one
    for (const auto& i : NetworkInterfaces::connectable()) {
        EXPECT_FALSE(i.loopback) << i.name;
        EXPECT_TRUE(i.active) << i.name;
    }
}

}  // namespace
}  // namespace lobwick::platform::net
