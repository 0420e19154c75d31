/*
 * Converts an interface address to and from a native record whose fields are known by position
 * alone. toNative and fromNative must therefore keep the same field order.
 */
#include "nativeExtensions/network/TempInterfaceAddress.h"

#include <utility>

namespace lobwick::nativeExtensions {

using platform::native::NativeValue;

TempInterfaceAddress::TempInterfaceAddress(std::string address, std::string broadcast, int prefixLength,
                                           std::string ipVersion)
    : _address(std::move(address)),
      _broadcast(std::move(broadcast)),
      _prefixLength(prefixLength),
      _ipVersion(std::move(ipVersion)) {}

std::optional<TempInterfaceAddress> TempInterfaceAddress::fromNative(const NativeValue& value) {
    const auto* f = value.asRecord(className);
    if (!f) return std::nullopt;
    auto text = [&](std::size_t i, const char* initial) -> std::string {
        if (i >= f->size()) return initial;
        const std::string* t = (*f)[i].asText();
        return t ? *t : std::string();
    };
    // A record of two fields gives -1, the constructor's default, while a third field that is
    // present but no integer gives 0.
    int prefix = f->size() > 2 ? (*f)[2].asInt32().value_or(0) : -1;
    return TempInterfaceAddress(text(0, ""), text(1, ""), prefix, text(3, "IPV4"));
}

NativeValue TempInterfaceAddress::toNative() const {
    return NativeValue::record(className, {_address, _broadcast, _prefixLength, _ipVersion});
}

}  // namespace lobwick::nativeExtensions
