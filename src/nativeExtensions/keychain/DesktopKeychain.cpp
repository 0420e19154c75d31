/*
 * Keeps keychain items in memory and mirrors them in one JSON file. The constructor loads the
 * file; call then picks the operation by method name, checks the arguments through texts, and
 * hands writes and removals to change, which saves the whole map and undoes its edit when saving
 * fails. Unreadable content only sets a flag on load, and the next save moves that file aside
 * before writing. Scenario items stay in memory until a later change saves them.
 */
#include "nativeExtensions/keychain/DesktopKeychain.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "nativeExtensions/keychain/KeychainErrors.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace lobwick::nativeExtensions {

namespace fs = std::filesystem;
using platform::native::NativeArgs;
using platform::native::NativeValue;

namespace {

constexpr const char* category = "keychain";

// Creates the directory user-only where it is missing.
bool makePrivateDir(const fs::path& dir) {
    std::error_code ec;
    // Permissions are set only on a directory made here; an existing one keeps its own.
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec) return false;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    return !ec;
}

// The texts of args, or none when one is missing or not a text.
std::optional<std::vector<std::string>> texts(const NativeArgs& args, std::size_t need) {
    // The access group is the one optional argument and comes last: need 1 accepts one or two
    // texts, need 2 accepts two or three.
    if (args.size() < need || args.size() > need + 1) return std::nullopt;
    std::vector<std::string> out;
    for (const NativeValue& a : args) {
        const std::string* t = a.asText();
        if (!t) return std::nullopt;
        out.push_back(*t);
    }
    // Callers can index the group without a check, as the result holds need + 1 texts: {key}
    // becomes {key, ""}.
    if (out.size() == need) out.emplace_back();  // the default access group
    return out;
}

}  // namespace

// _file is built from _dir, not from the moved-from parameter, so _dir must stay declared before
// _file.
DesktopKeychain::DesktopKeychain(fs::path storageDir)
    : _dir(std::move(storageDir)), _file(_dir / "keychain.json") {
    load();
}

void DesktopKeychain::load() {
    std::error_code ec;
    // A missing file is a normal first start: no items and no damage flag.
    if (!fs::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken JSON yields a discarded value, which is no object and so ends in
    // the damage branch below.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    const nlohmann::json* groups = doc.is_object() && doc.contains("groups") ? &doc["groups"] : nullptr;
    // A file that exists but cannot be opened leaves the stream failed, and counts as damaged too.
    bool sound = in.good() || in.eof();
    if (sound && groups && groups->is_object()) {
        // Filled aside and moved over only when every entry is a text, so one bad entry never
        // leaves half the items loaded.
        std::map<std::string, Items> read;
        for (const auto& [group, items] : groups->items()) {
            if (!items.is_object()) {
                sound = false;
                break;
            }
            for (const auto& [key, value] : items.items()) {
                if (!value.is_string()) {
                    sound = false;
                    break;
                }
                read[group][key] = value.get<std::string>();
            }
        }
        if (sound) {
            _groups = std::move(read);
            return;
        }
    }
    platform::log::error(category, "the keychain file " + _file.string() +
                                       " is damaged; it is read as empty and kept aside at the next write");
    // Nothing on disk changes yet; save acts on this flag.
    _damaged = true;
    _groups.clear();
}

bool DesktopKeychain::save() {
    if (!makePrivateDir(_dir)) {
        platform::log::error(category, "cannot create the storage directory " + _dir.string());
        return false;
    }
    // The move must come before the write, which would otherwise replace the damaged content.
    if (_damaged) {
        fs::path aside = _file;
        aside += ".damaged";
        std::error_code ec;
        // Takes the first free name, so earlier copies survive: with ".damaged" and ".damaged-2"
        // present, it picks ".damaged-3".
        for (int n = 2; fs::exists(aside, ec); ++n) {
            aside = _file;
            aside += ".damaged-" + std::to_string(n);
        }
        fs::rename(_file, aside, ec);
        // A failed move matters only while the file is still there; if it has vanished, nothing is
        // left to preserve and the write goes on.
        if (ec && fs::exists(_file)) {
            platform::log::error(category, "cannot keep the damaged keychain file " + _file.string() +
                                               " aside: " + ec.message());
            return false;
        }
        _damaged = false;
    }
    nlohmann::json groups = nlohmann::json::object();
    // Groups emptied by removals, or created by a change that was undone, are left out of the
    // file.
    for (const auto& [group, items] : _groups)
        if (!items.empty()) groups[group] = items;
    // Building the JSON text can throw as well, for instance on a value that is not valid UTF-8;
    // that also ends as a failed save.
    try {
        platform::files::writeFileAtomically(_file, nlohmann::json{{"groups", groups}}.dump(2));
        ::chmod(_file.c_str(), S_IRUSR | S_IWUSR);
    } catch (const std::exception& e) {
        platform::log::error(category, std::string("cannot write the keychain file: ") + e.what());
        return false;
    }
    return true;
}

// Sets the item, or removes it when value is empty of content (nullopt). Callers have already
// checked whether the key must exist.
std::int32_t DesktopKeychain::change(const std::string& group, const std::string& key,
                                     const std::optional<std::string>& value) {
    Items& items = _groups[group];
    auto it = items.find(key);
    // A copy, since the edit below overwrites or erases the entry that it points to.
    std::optional<std::string> before = it == items.end() ? std::nullopt : std::optional(it->second);
    if (value)
        items[key] = *value;
    else
        items.erase(key);
    if (save()) return KeychainErrors::success;
    // The file is what counts: keep memory as the file has it.
    if (before)
        items[key] = *before;
    else
        items.erase(key);
    return KeychainErrors::notAvailable;
}

NativeValue DesktopKeychain::call(const platform::native::ExtensionContext&, const std::string& method,
                                  const NativeArgs& args) {
    const bool isWrite = method == "insertStringInKeychain" || method == "updateStringInKeychain" ||
                         method == "insertOrUpdateStringInKeychain";
    if (method == "fetchStringFromKeychain") {
        auto a = texts(args, 1);
        // Malformed arguments give the same answer as a missing item: no value. Writes and
        // removals report param instead.
        if (!a) return {};
        auto found = item((*a)[0], (*a)[1]);
        return found ? NativeValue(*found) : NativeValue();
    }
    if (isWrite) {
        auto a = texts(args, 2);
        if (!a) return KeychainErrors::param;
        const std::string &key = (*a)[0], &value = (*a)[1], &group = (*a)[2];
        // insertOrUpdateStringInKeychain passes both checks below whatever this says.
        const bool exists = item(key, group).has_value();
        if (method == "insertStringInKeychain" && exists) return KeychainErrors::duplicateItem;
        if (method == "updateStringInKeychain" && !exists) return KeychainErrors::itemNotFound;
        return change(group, key, value);
    }
    if (method == "deleteStringFromKeychain") {
        auto a = texts(args, 1);
        if (!a) return KeychainErrors::param;
        if (!item((*a)[0], (*a)[1])) return KeychainErrors::itemNotFound;
        // The arguments arrive as key, group, while change takes the group first.
        return change((*a)[1], (*a)[0], std::nullopt);
    }
    return {};
}

std::optional<std::string> DesktopKeychain::item(const std::string& key,
                                                 const std::string& accessGroup) const {
    auto g = _groups.find(accessGroup);
    if (g == _groups.end()) return std::nullopt;
    auto it = g->second.find(key);
    if (it == g->second.end()) return std::nullopt;
    return it->second;
}

// All items are checked before the first is stored, so a failing section changes nothing. A
// section without "items" is accepted.
bool DesktopKeychain::configure(const nlohmann::json& section, std::string& why) {
    if (!section.is_object()) {
        why = "keychain: the section is not an object";
        return false;
    }
    if (!section.contains("items")) return true;
    const nlohmann::json& items = section["items"];
    if (!items.is_object()) {
        why = "keychain: \"items\" is not an object of texts";
        return false;
    }
    Items read;
    for (const auto& [key, value] : items.items()) {
        if (!value.is_string()) {
            why = "keychain: the item \"" + key + "\" is not a text";
            return false;
        }
        read[key] = value.get<std::string>();
    }
    // Overrides a loaded item of the same key and leaves the other loaded items alone.
    for (auto& [key, value] : read)
        _groups[""][key] = value;
    return true;
}

}  // namespace lobwick::nativeExtensions
