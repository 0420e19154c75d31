#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "nativeExtensions/network/TempNetworkInterface.h"
#include "platform/native/NativeExtension.h"

namespace lobwick::nativeExtensions {

// The desktop's network extension: "findInterfaces" answers TempNetworkInterface records, of the
// machine's own interfaces (loopback and those that are down left out) unless a scenario or a
// test sets them. A scenario's timeline changes them at given milliseconds of the program's clock:
//   {"interfaces": [{"name": "wlan0", "displayName": "...", "mtu": 1500, "active": true,
//                    "hardwareAddress": "...", "addresses": [{"address": "...", "broadcast": "...",
//                    "prefixLength": 24, "ipVersion": "IPV4"}]}],
//    "timeline": [{"atMs": 5000, "interfaces": [...]}]}
class DesktopNetwork : public platform::native::NativeExtension {
  public:
    explicit DesktopNetwork(std::filesystem::path storageDir);

    platform::native::NativeValue call(const platform::native::ExtensionContext& context,
                                       const std::string& method,
                                       const platform::native::NativeArgs& args) override;
    bool configure(const nlohmann::json& section, std::string& why) override;

    // Test API: the interfaces answered from now on (the timeline still applies once due), or
    // none for the machine's own.
    void setInterfaces(std::optional<std::vector<TempNetworkInterface>> interfaces);
    // The interfaces answered at the program's time `nowMs`.
    std::vector<TempNetworkInterface> interfacesAt(double nowMs) const;

    static std::vector<TempNetworkInterface> machineInterfaces();

  private:
    struct Change {
        double atMs = 0;
        std::vector<TempNetworkInterface> interfaces;
    };
    std::optional<std::vector<TempNetworkInterface>> _interfaces;
    std::vector<Change> _timeline;  // by atMs
};

}  // namespace lobwick::nativeExtensions
