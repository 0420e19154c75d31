/*
 * Converts a network interface, with its nested addresses, to and from a positional native record.
 * Both directions must agree on the order, in which active (3) comes before hardwareAddress (4),
 * although the members are declared the other way round.
 */
#include "nativeExtensions/network/TempNetworkInterface.h"

#include <utility>

namespace lobwick::nativeExtensions {

using platform::native::NativeValue;

TempNetworkInterface::TempNetworkInterface(std::string name, std::string displayName, int mtu, bool active,
                                           std::string hardwareAddress,
                                           std::vector<TempInterfaceAddress> addresses)
    : _name(std::move(name)),
      _displayName(std::move(displayName)),
      _mtu(mtu),
      _hardwareAddress(std::move(hardwareAddress)),
      _active(active),
      _addresses(std::move(addresses)) {}

std::optional<TempNetworkInterface> TempNetworkInterface::fromNative(const NativeValue& value) {
    const auto* f = value.asRecord(className);
    if (!f) return std::nullopt;
    // Unlike the address version, this needs no initial value, since the text fields here all
    // default to empty.
    auto text = [&](std::size_t i) -> std::string {
        if (i >= f->size()) return {};
        const std::string* t = (*f)[i].asText();
        return t ? *t : std::string();
    };
    // A missing mtu gives -1, one of the wrong kind 0.
    int mtu = f->size() > 2 ? (*f)[2].asInt32().value_or(0) : -1;
    bool active = f->size() > 3 && (*f)[3].asBool().value_or(false);
    std::vector<TempInterfaceAddress> addresses;
    // Addresses are field 5, so a shorter record has none. A bad element is skipped without
    // rejecting the interface: three elements with one unreadable leave two addresses, in their
    // original order.
    if (f->size() > 5)
        if (const auto* list = (*f)[5].asList())
            for (const NativeValue& a : *list)
                if (auto address = TempInterfaceAddress::fromNative(a))
                    addresses.push_back(std::move(*address));
    return TempNetworkInterface(text(0), text(1), mtu, active, text(4), std::move(addresses));
}

NativeValue TempNetworkInterface::toNative() const {
    std::vector<NativeValue> addresses;
    for (const auto& a : _addresses)
        addresses.push_back(a.toNative());
    return NativeValue::record(
        className, {_name, _displayName, _mtu, _active, _hardwareAddress, NativeValue(std::move(addresses))});
}

}  // namespace lobwick::nativeExtensions
