#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nativeExtensions/network/TempInterfaceAddress.h"
#include "platform/native/NativeValue.h"

namespace lobwick::nativeExtensions {

// One interface as the native side builds it: a record of this class name with the constructor's
// arguments in order (name, displayName, mtu, active, hardwareAddress, addresses as a plain list
// of TempInterfaceAddress records).
class TempNetworkInterface {
  public:
    static constexpr const char* className = "TempNetworkInterface";

    explicit TempNetworkInterface(std::string name = "", std::string displayName = "", int mtu = -1,
                                  bool active = false, std::string hardwareAddress = "",
                                  std::vector<TempInterfaceAddress> addresses = {});

    const std::string& name() const { return _name; }
    const std::string& displayName() const { return _displayName; }
    int mtu() const { return _mtu; }
    const std::string& hardwareAddress() const { return _hardwareAddress; }
    bool active() const { return _active; }
    const std::vector<TempInterfaceAddress>& addresses() const { return _addresses; }

    // None when the value is no record of this class. A missing argument takes its initial
    // value; one of the wrong kind reads as none (false, an empty text, 0, no addresses). List
    // elements that are no address records are left out.
    static std::optional<TempNetworkInterface> fromNative(const platform::native::NativeValue& value);
    platform::native::NativeValue toNative() const;

  private:
    std::string _name;
    std::string _displayName;
    int _mtu;
    std::string _hardwareAddress;
    bool _active;
    std::vector<TempInterfaceAddress> _addresses;
};

}  // namespace lobwick::nativeExtensions
