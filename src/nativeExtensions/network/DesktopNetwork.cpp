/*
 * Answers the "findInterfaces" call on the desktop from one of three sources: a scenario's
 * timeline, a fixed list, or the machine itself. configure parses the scenario's JSON into the
 * first two, and setInterfaces replaces the fixed list from code. interfacesAt picks the source
 * for a given time, and call encodes the result as a list of native records. Parsing builds its
 * results aside and stores them after they have been read completely, so a malformed list leaves
 * the earlier one in place.
 */
#include "nativeExtensions/network/DesktopNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/net/NetworkInterfaces.h"
#include "platform/time/TimeSource.h"

namespace lobwick::nativeExtensions {

using nlohmann::json;
using platform::native::NativeArgs;
using platform::native::NativeValue;

namespace {

// Appends an interface and then its sub-interfaces, depth first, because TempNetworkInterface has
// no place for nesting. An interface with two sub-interfaces becomes three entries in a row,
// parent first.
void flatten(const std::vector<platform::net::NetworkInterface>& in, std::vector<TempNetworkInterface>& out) {
    for (const auto& i : in) {
        std::vector<TempInterfaceAddress> addresses;
        for (const auto& a : i.addresses)
            addresses.emplace_back(a.address, a.broadcast, a.prefixLength, a.ipVersion);
        out.emplace_back(i.name, i.displayName, i.mtu, i.active, i.hardwareAddress, std::move(addresses));
        flatten(i.subInterfaces, out);
    }
}

// Reads one field of `o` into `into` when present; false with the reason when of the wrong kind.
template <class T>
bool field(const json& o, const char* name, T& into, json::value_t kind, std::string& why,
           const std::string& where) {
    // An absent key is no error: the caller's variable keeps the value it was initialised with.
    if (!o.contains(name)) return true;
    const json& v = o[name];
    // The JSON library stores a parsed 1500 as unsigned, a different type tag from number_integer,
    // so integers are tested with is_number_integer(), which accepts both. A value such as 1500.0
    // is a float and is refused.
    const bool ok = kind == json::value_t::number_integer ? v.is_number_integer() : v.type() == kind;
    if (!ok) {
        why = where + ": \"" + name + "\" is of the wrong kind";
        return false;
    }
    into = v.get<T>();
    return true;
}

// Stops at the first bad element and leaves out untouched, since the entries gather in a local
// list that is moved over at the end. The reason carries the path to the fault, such as
// network.interfaces[1].addresses[0]: "prefixLength" is of the wrong kind.
bool readInterfaces(const json& list, std::vector<TempNetworkInterface>& out, std::string& why,
                    const std::string& where) {
    if (!list.is_array()) {
        why = where + " is not a list";
        return false;
    }
    std::vector<TempNetworkInterface> read;
    for (std::size_t n = 0; n < list.size(); ++n) {
        const json& o = list[n];
        const std::string at = where + "[" + std::to_string(n) + "]";
        if (!o.is_object()) {
            why = at + " is not an object";
            return false;
        }
        std::string name, displayName, hardware;
        // These starting values stand for omitted keys and match the defaults of the
        // TempNetworkInterface constructor; prefix and version below do the same for
        // TempInterfaceAddress.
        int mtu = -1;
        bool active = false;
        if (!field(o, "name", name, json::value_t::string, why, at) ||
            !field(o, "displayName", displayName, json::value_t::string, why, at) ||
            !field(o, "mtu", mtu, json::value_t::number_integer, why, at) ||
            !field(o, "active", active, json::value_t::boolean, why, at) ||
            !field(o, "hardwareAddress", hardware, json::value_t::string, why, at))
            return false;
        std::vector<TempInterfaceAddress> addresses;
        if (o.contains("addresses")) {
            const json& as = o["addresses"];
            if (!as.is_array()) {
                why = at + ": \"addresses\" is not a list";
                return false;
            }
            for (std::size_t k = 0; k < as.size(); ++k) {
                const json& a = as[k];
                const std::string aat = at + ".addresses[" + std::to_string(k) + "]";
                if (!a.is_object()) {
                    why = aat + " is not an object";
                    return false;
                }
                std::string address, broadcast, version = "IPV4";
                int prefix = -1;
                if (!field(a, "address", address, json::value_t::string, why, aat) ||
                    !field(a, "broadcast", broadcast, json::value_t::string, why, aat) ||
                    !field(a, "prefixLength", prefix, json::value_t::number_integer, why, aat) ||
                    !field(a, "ipVersion", version, json::value_t::string, why, aat))
                    return false;
                addresses.emplace_back(address, broadcast, prefix, version);
            }
        }
        read.emplace_back(name, displayName, mtu, active, hardware, std::move(addresses));
    }
    out = std::move(read);
    return true;
}

}  // namespace

DesktopNetwork::DesktopNetwork(std::filesystem::path) {}

std::vector<TempNetworkInterface> DesktopNetwork::machineInterfaces() {
    std::vector<TempNetworkInterface> out;
    flatten(platform::net::NetworkInterfaces::connectable(), out);
    return out;
}

void DesktopNetwork::setInterfaces(std::optional<std::vector<TempNetworkInterface>> interfaces) {
    _interfaces = std::move(interfaces);
}

// The timeline comes first, then the fixed list, then the machine. The loop keeps the last entry
// that is due, which is the latest one because _timeline is sorted. With entries at 1000 and 5000,
// time 3000 gives the first, 5000 already gives the second, and 999 falls through to the other
// sources. A fixed list that is set but empty means no interfaces, not the machine's own.
std::vector<TempNetworkInterface> DesktopNetwork::interfacesAt(double nowMs) const {
    const Change* due = nullptr;
    for (const Change& c : _timeline)
        if (c.atMs <= nowMs) due = &c;
    if (due) return due->interfaces;
    return _interfaces ? *_interfaces : machineInterfaces();
}

NativeValue DesktopNetwork::call(const platform::native::ExtensionContext&, const std::string& method,
                                 const NativeArgs&) {
    // Another method name gets an empty value, not an error.
    if (method != "findInterfaces") return {};
    std::vector<NativeValue> list;
    for (const auto& i : interfacesAt(platform::monotonicMs()))
        list.push_back(i.toNative());
    return NativeValue(std::move(list));
}

// The two keys are handled independently: a valid one takes effect even when the other fails and
// the result is false. A key that is absent leaves its earlier setting alone. When both fail, why
// keeps the reason for "interfaces".
bool DesktopNetwork::configure(const json& section, std::string& why) {
    if (!section.is_object()) {
        why = "network: the section is not an object";
        return false;
    }
    bool ok = true;
    if (section.contains("interfaces")) {
        std::vector<TempNetworkInterface> read;
        if (readInterfaces(section["interfaces"], read, why, "network.interfaces"))
            _interfaces = std::move(read);
        else
            ok = false;
    }
    if (section.contains("timeline")) {
        const json& t = section["timeline"];
        std::vector<Change> timeline;
        std::string reason;
        bool good = t.is_array();
        if (!good) reason = "network.timeline is not a list";
        for (std::size_t n = 0; good && n < t.size(); ++n) {
            const std::string at = "network.timeline[" + std::to_string(n) + "]";
            const json& c = t[n];
            // The order of the tests matters: a key may be looked up on a const object only after
            // contains has confirmed it.
            if (!c.is_object() || !c.contains("atMs") || !c["atMs"].is_number() ||
                c["atMs"].get<double>() < 0) {
                reason = at + " needs \"atMs\", a number of milliseconds not below 0";
                good = false;
                break;
            }
            Change change;
            change.atMs = c["atMs"].get<double>();
            // An entry without "interfaces" counts as an empty list, so from its time on no
            // interfaces are reported.
            good = readInterfaces(c.contains("interfaces") ? c["interfaces"] : json::array(),
                                  change.interfaces, reason, at + ".interfaces");
            if (good) timeline.push_back(std::move(change));
        }
        if (good) {
            // The stable sort keeps entries with equal times in listed order, so the later listed
            // one wins in interfacesAt.
            std::stable_sort(timeline.begin(), timeline.end(),
                             [](const Change& a, const Change& b) { return a.atMs < b.atMs; });
            _timeline = std::move(timeline);
        } else {
            if (ok) why = reason;
            ok = false;
        }
    }
    return ok;
}

}  // namespace lobwick::nativeExtensions
