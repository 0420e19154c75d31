#pragma once

#include <optional>
#include <string>

#include "platform/native/NativeValue.h"

namespace lobwick::nativeExtensions {

// One address of an interface as the native side builds it: a record of this class name with the
// constructor's arguments in order (address, broadcast, prefixLength, ipVersion).
class TempInterfaceAddress {
  public:
    static constexpr const char* className = "TempInterfaceAddress";

    explicit TempInterfaceAddress(std::string address = "", std::string broadcast = "", int prefixLength = -1,
                                  std::string ipVersion = "IPV4");

    const std::string& address() const { return _address; }
    const std::string& broadcast() const { return _broadcast; }
    int prefixLength() const { return _prefixLength; }
    const std::string& ipVersion() const { return _ipVersion; }

    // None when the value is no record of this class. A missing argument takes its initial
    // value; one of the wrong kind reads as none (an empty text, 0).
    static std::optional<TempInterfaceAddress> fromNative(const platform::native::NativeValue& value);
    platform::native::NativeValue toNative() const;

  private:
    std::string _address;
    std::string _broadcast;
    int _prefixLength;
    std::string _ipVersion;
};

}  // namespace lobwick::nativeExtensions
