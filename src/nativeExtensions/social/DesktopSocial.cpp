/*
 * Answers the native calls of a share sheet from settings instead of a user, and keeps what each
 * sheet has collected until it is launched. Creating an object context makes a sheet under the
 * context's id, calls fill it in, and disposal drops it; static contexts hold no sheet and only
 * read the settings. A launch ends as the launch setting says, and for a send the sheet is first
 * turned into files in the outbox. The settings are shared by the sheets, so a change also reaches
 * sheets that already exist.
 */
#include "nativeExtensions/social/DesktopSocial.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/files/AtomicFile.h"

namespace lobwick::nativeExtensions {

namespace fs = std::filesystem;
using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeValue;

namespace {

constexpr const char* category = "social";

// The ids must match those in SocialService, which arrive here as plain numbers. The names are
// both what "available" accepts and what post.json contains.
const std::pair<const char*, std::int32_t> services[] = {{"twitter", 1}, {"facebook", 2}, {"sinaWeibo", 3}};

std::string serviceName(std::int32_t id) {
    for (const auto& [name, sid] : services)
        if (sid == id) return name;
    // An id outside the table is written as its digits: 7 gives "7".
    return std::to_string(id);
}

// Creates the directory user-only where it is missing.
bool makePrivateDir(const fs::path& dir) {
    std::error_code ec;
    // An existing directory is accepted with the permissions it has; only one made here has them
    // set.
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec) return false;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    return !ec;
}

}  // namespace

DesktopSocial::DesktopSocial(fs::path storageDir) : _dir(std::move(storageDir)) {}

// Static contexts get no sheet. The assignment starts an object context empty even if its id was
// already in the map.
void DesktopSocial::contextCreated(const ExtensionContext& context) {
    if (context.contextType() == "object") _sheets[context.id()] = Sheet{};
}

void DesktopSocial::contextDisposed(const ExtensionContext& context) {
    _sheets.erase(context.id());
}

// The answer is a Boolean throughout, and false stands alike for a refused operation, an unknown
// method and a missing or unsuitable argument.
NativeValue DesktopSocial::call(const ExtensionContext& context, const std::string& method,
                                const NativeArgs& args) {
    // 0: no service id given.
    const std::int32_t id = args.empty() ? 0 : args[0].asInt32().value_or(0);
    if (context.contextType() == "static") {
        if (method == "isSupported") return _supported;
        if (method == "isAvailableForService") return _supported && _available.count(id) != 0;
        return false;
    }
    auto it = _sheets.find(context.id());
    // With support switched off, existing sheets answer false but keep their contents.
    if (!_supported || context.contextType() != "object" || it == _sheets.end()) return false;
    Sheet& sheet = it->second;
    const std::string* text = args.empty() ? nullptr : args[0].asText();
    if (method == "initialiseMessage") {
        // Availability is checked only here, not again at launch. A refusal leaves the earlier
        // service in place, which on a new sheet is 0, so "launch" then answers false.
        if (!_available.count(id)) return false;
        sheet.service = id;
        return true;
    }
    if (method == "setMessage" && text) {
        sheet.message = *text;
        return true;
    }
    if (method == "addUrl" && text) {
        sheet.urls.push_back(*text);
        return true;
    }
    if (method == "clearUrls") {
        sheet.urls.clear();
        return true;
    }
    // Only values that hold a picture get in; writePost relies on this when it dereferences
    // asPicture() without a test.
    if (method == "addImage" && !args.empty() && args[0].asPicture()) {
        sheet.pictures.push_back(args[0]);
        return true;
    }
    if (method == "clearImages") {
        sheet.pictures.clear();
        return true;
    }
    // A launch does not empty the sheet, so launching twice with the setting "send" writes two
    // posts.
    if (method == "launch") {
        if (!sheet.service) return false;  // never initialised for a service
        switch (_launch) {
            case Launch::unsupported:
                return false;
            case Launch::none:
                return true;
            case Launch::cancel:
                sendStatus(context, "messageCancelled", "");
                return true;
            case Launch::send:
                // The files come before the status, so "messageComplete" means that the post is on
                // disk. A failed write answers false and sends nothing.
                if (!writePost(sheet)) return false;
                sendStatus(context, "messageComplete", "");
                return true;
        }
    }
    return false;
}

// Claims a numbered folder, writes the pictures, then post.json, and records the folder in _posts
// only when all of it succeeded. Failures are reported by the result, with exceptions from
// encoding or writing caught here.
bool DesktopSocial::writePost(const Sheet& sheet) {
    const fs::path box = outbox();
    if (!makePrivateDir(box)) {
        platform::log::error(category, "cannot create the outbox " + box.string());
        return false;
    }
    // The next free number: a folder is made only where none exists, so no post is overwritten.
    fs::path folder;
    // The search starts at 1 each time, so the number of a deleted folder is used again: with
    // post-0001 and post-0003 present, the next is post-0002. Four digits are a minimum width;
    // 12345 gives "post-12345".
    for (int n = 1; n < 1000000; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "post-%04d", n);
        std::error_code ec;
        // create_directory returns false without an error when the directory exists, which moves
        // on to the next number. A real error would recur for each number, so it ends the search.
        if (fs::create_directory(box / name, ec)) {
            folder = box / name;
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
            break;
        }
        if (ec) {
            platform::log::error(category,
                                 "cannot create a post folder in " + box.string() + ": " + ec.message());
            return false;
        }
    }
    // Still empty only when every number up to 999999 was taken.
    if (folder.empty()) return false;
    try {
        // "pictures" starts as an empty array so that a post without pictures has [] there, not
        // null.
        nlohmann::json post{{"service", serviceName(sheet.service)},
                            {"message", sheet.message},
                            {"links", sheet.urls},
                            {"pictures", nlohmann::json::array()}};
        for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
            const std::string name = "picture-" + std::to_string(i + 1) + ".png";
            const std::vector<unsigned char> png = sheet.pictures[i].asPicture()->encodePng();
            platform::files::writeFileAtomically(
                folder / name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
            post["pictures"].push_back(name);
        }
        // Written last, because it lists the picture files: a folder that has post.json has its
        // pictures too. dump throws on text that is not valid UTF-8, which ends in the catch below
        // and leaves the folder without post.json.
        platform::files::writeFileAtomically(folder / "post.json", post.dump(2));
    } catch (const std::exception& e) {
        platform::log::error(category, "cannot write the post " + folder.string() + ": " + e.what());
        return false;
    }
    _posts.push_back(folder);
    return true;
}

// Each key is read on its own: a missing one keeps its current value, and a bad one does not stop
// the valid ones from taking effect, even though the result is then false.
bool DesktopSocial::configure(const nlohmann::json& section, std::string& why) {
    if (!section.is_object()) {
        why = "social: the section is not an object";
        return false;
    }
    bool ok = true;
    // Keeps the first reason only; later failures do not replace it.
    auto fail = [&](std::string reason) {
        if (ok) why = std::move(reason);
        ok = false;
    };
    if (section.contains("supported")) {
        if (section["supported"].is_boolean())
            _supported = section["supported"].get<bool>();
        else
            fail("social: \"supported\" is not true or false");
    }
    if (section.contains("available")) {
        const auto& list = section["available"];
        // Collected apart and moved in only if the whole list is valid: ["twitter", "other"]
        // leaves _available as it was, while [] is valid and makes no service available.
        std::set<std::int32_t> ids;
        bool good = list.is_array();
        for (std::size_t i = 0; good && i < list.size(); ++i) {
            // Each entry has to prove itself by matching a name; the first that does not ends the
            // loop with good still false.
            good = false;
            if (list[i].is_string())
                for (const auto& [name, sid] : services)
                    if (list[i].get<std::string>() == name) {
                        ids.insert(sid);
                        good = true;
                    }
        }
        if (good)
            _available = std::move(ids);
        else
            fail("social: \"available\" is not a list of twitter, facebook, sinaWeibo");
    }
    if (section.contains("launch")) {
        const auto& l = section["launch"];
        const std::pair<const char*, Launch> launches[] = {{"send", Launch::send},
                                                           {"cancel", Launch::cancel},
                                                           {"unsupported", Launch::unsupported},
                                                           {"none", Launch::none}};
        bool good = false;
        for (const auto& [name, launch] : launches)
            if (l.is_string() && l.get<std::string>() == name) {
                _launch = launch;
                good = true;
            }
        if (!good) fail("social: \"launch\" is not one of send, cancel, unsupported, none");
    }
    return ok;
}

}  // namespace lobwick::nativeExtensions
