/*
 * Lists the network interfaces through getifaddrs(), whose linked list has one node per interface
 * and address, so one interface can appear many times. all() merges the nodes by name with
 * entry(), then places aliases such as "eth0:1" under their parent. connectable() filters that
 * tree without asking the system again.
 */
#include "platform/net/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace lobwick::platform::net {

namespace {

// The buffer fits the longest IPv6 text. A null pointer or another address family gives an empty
// string.
std::string text(const sockaddr* a) {
    if (!a) return {};
    char buf[INET6_ADDRSTRLEN] = {};
    if (a->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, buf, sizeof buf);
    else if (a->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, buf, sizeof buf);
    return buf;
}

int prefixLength(const sockaddr* mask) {
    if (!mask) return -1;
    int bits = 0;
    const unsigned char* p = nullptr;
    std::size_t n = 0;
    if (mask->sa_family == AF_INET) {
        p = reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in*>(mask)->sin_addr);
        n = 4;
    } else if (mask->sa_family == AF_INET6) {
        p = reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in6*>(mask)->sin6_addr);
        n = 16;
    } else {
        return -1;
    }
    for (std::size_t i = 0; i < n; ++i)
        bits += std::popcount(static_cast<unsigned>(p[i]));
    return bits;
}

int mtuOf(const std::string& name) {
    // The socket sends nothing; it only gives ioctl() a descriptor to ask through.
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    ifreq req{};
    // Copies at most IFNAMSIZ - 1 characters into a zeroed struct, so the name stays terminated.
    std::strncpy(req.ifr_name, name.c_str(), IFNAMSIZ - 1);
    int mtu = ::ioctl(fd, SIOCGIFMTU, &req) == 0 ? req.ifr_mtu : -1;
    ::close(fd);
    return mtu;
}

// Finds or creates the entry of that name, so the MTU is asked once per name. The reference holds
// only until the next call, which may grow the vector.
NetworkInterface& entry(std::vector<NetworkInterface>& list, const std::string& name) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const NetworkInterface& i) { return i.name == name; });
    if (it != list.end()) return *it;
    NetworkInterface i;
    i.name = i.displayName = name;
    // An alias takes the MTU of its parent: "eth0:1" asks for "eth0".
    i.mtu = mtuOf(name.substr(0, name.find(':')));
    list.push_back(std::move(i));
    return list.back();
}

}  // namespace

bool NetworkInterfaces::isSupported() {
    return true;
}

std::vector<NetworkInterface> NetworkInterfaces::all() {
    ifaddrs* head = nullptr;
    if (::getifaddrs(&head) != 0) return {};
    std::vector<NetworkInterface> flat;
    for (const ifaddrs* a = head; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        NetworkInterface& i = entry(flat, a->ifa_name);
        i.active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        // An interface without an address is still listed, with its flags.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family == AF_PACKET) {
            // On Linux the link-layer node carries the hardware address.
            const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
            std::string hw;
            // sll_addr has room for 8 bytes, whatever length is reported. Each part needs at most
            // 4 characters, as in ":ff" with its terminator.
            for (int b = 0; b < ll->sll_halen && b < 8; ++b) {
                char part[4];
                std::snprintf(part, sizeof part, b ? ":%02x" : "%02x", ll->sll_addr[b]);
                hw += part;
            }
            i.hardwareAddress = hw;
        } else if (family == AF_INET || family == AF_INET6) {
            InterfaceAddress address;
            address.address = text(a->ifa_addr);
            // The broadcast field shares its storage with the peer address of point-to-point
            // links, so it is read only when the flag says which one it is.
            if (family == AF_INET && (a->ifa_flags & IFF_BROADCAST))
                address.broadcast = text(a->ifa_broadaddr);
            address.prefixLength = prefixLength(a->ifa_netmask);
            address.ipVersion = family == AF_INET ? "IPV4" : "IPV6";
            i.addresses.push_back(std::move(address));
        }
    }
    ::freeifaddrs(head);
    // Aliases go under the interface they belong to.
    std::vector<NetworkInterface> out;
    // A parent has to come before its alias to be found in `out`; an alias without one stays at
    // the top level.
    for (auto& i : flat) {
        auto colon = i.name.find(':');
        if (colon == std::string::npos) {
            out.push_back(std::move(i));
            continue;
        }
        const std::string parent = i.name.substr(0, colon);
        auto it =
            std::find_if(out.begin(), out.end(), [&](const NetworkInterface& p) { return p.name == parent; });
        if (it != out.end())
            it->subInterfaces.push_back(std::move(i));
        else
            out.push_back(std::move(i));
    }
    return out;
}

std::vector<NetworkInterface> NetworkInterfaces::connectable() {
    return connectable(all());
}

std::vector<NetworkInterface> NetworkInterfaces::connectable(std::vector<NetworkInterface> interfaces) {
    // Dropping an interface drops its aliases with it; the loop then filters the aliases of those
    // kept, and the recursion ends at empty lists.
    std::erase_if(interfaces, [](const NetworkInterface& i) { return i.loopback || !i.active; });
    for (auto& i : interfaces)
        i.subInterfaces = connectable(std::move(i.subInterfaces));
    return interfaces;
}

}  // namespace lobwick::platform::net
