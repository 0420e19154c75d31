#pragma once

#include <string>
#include <vector>

namespace lobwick::platform::net {

struct InterfaceAddress {
    std::string address;
    std::string broadcast;
    int prefixLength = -1;
    std::string ipVersion = "IPV4";  // or "IPV6"
};

struct NetworkInterface {
    std::string name;
    std::string displayName;
    int mtu = -1;
    std::string hardwareAddress;  // "aa:bb:cc:dd:ee:ff", or empty
    // Up and with a link.
    bool active = false;
    bool loopback = false;
    std::vector<InterfaceAddress> addresses;
    // The interface's aliases ("eth0:1" under "eth0").
    std::vector<NetworkInterface> subInterfaces;
};

// The machine's network interfaces.
class NetworkInterfaces {
  public:
    // Whether the machine can list its interfaces.
    static bool isSupported();
    // Every interface, in the order the system lists them; empty when they cannot be read.
    static std::vector<NetworkInterface> all();
    // The interfaces that can carry a connection: all() without the loopback and without those
    // that are down, at every level.
    static std::vector<NetworkInterface> connectable();
    static std::vector<NetworkInterface> connectable(std::vector<NetworkInterface> interfaces);
};

}  // namespace lobwick::platform::net
