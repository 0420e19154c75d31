/*
 * Keeps scheduled notifications in a JSON file, each with the wall-clock time at which it falls
 * due. The list is loaded at first use through entries(), which has to run before _entries is
 * touched, and changes are written back with save(). Of the methods here only initialise()
 * dispatches: it looks for entries that fell due and reports the payload of one of them.
 */
#include "platform/notifications/FileLocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {

namespace {

constexpr const char* kLog = "notifications";

// Turns one JSON item into an entry, or nothing when a required field is missing or has the wrong
// type. Only delaySeconds may be absent, as the due time alone decides when an entry is ripe; it
// then keeps its default.
std::optional<FileLocalNotifications::Entry> entryOf(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto text = [&j](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto id = j.find("id");
    auto delay = j.find("delaySeconds");
    auto due = j.find("due");
    if (id == j.end() || !id->is_number_integer() || due == j.end() || !due->is_number()) return std::nullopt;
    const auto idValue = id->get<long long>();
    // Checked before narrowing: 3000000000 is a valid JSON integer but does not fit a 32-bit int.
    if (idValue < std::numeric_limits<int>::min() || idValue > std::numeric_limits<int>::max())
        return std::nullopt;
    FileLocalNotifications::Entry e;
    e.notification.id = static_cast<int>(idValue);
    e.due = due->get<double>();
    if (!std::isfinite(e.due)) return std::nullopt;
    if (delay != j.end() && delay->is_number()) e.notification.delaySeconds = delay->get<double>();
    auto title = text("title");
    auto body = text("body");
    auto icon = text("icon");
    auto payload = text("payload");
    if (!title || !body || !icon || !payload) return std::nullopt;
    e.notification.title = std::move(*title);
    e.notification.body = std::move(*body);
    e.notification.icon = std::move(*icon);
    e.notification.payload = std::move(*payload);
    return e;
}

nlohmann::json jsonOf(const FileLocalNotifications::Entry& e) {
    return {{"id", e.notification.id},
            {"title", e.notification.title},
            {"body", e.notification.body},
            {"icon", e.notification.icon},
            {"delaySeconds", e.notification.delaySeconds},
            {"payload", e.notification.payload},
            {"due", e.due}};
}

}  // namespace

FileLocalNotifications::FileLocalNotifications(std::filesystem::path file) : _file(std::move(file)) {}

std::filesystem::path FileLocalNotifications::file() const {
    // Looked up at each use: a storage directory set after the service was made is the one used.
    return _file.empty() ? paths::storageDir() / fileName : _file;
}

const std::vector<FileLocalNotifications::Entry>& FileLocalNotifications::entries() {
    if (!_entries) load();
    return *_entries;
}

void FileLocalNotifications::load() {
    // Set before anything can fail, so every early return leaves an empty, loaded list and
    // entries() does not read the file again.
    _entries.emplace();
    const std::filesystem::path path = file();
    std::error_code ec;
    // A missing file is the normal first start and is not logged. The error code overload keeps
    // this check from throwing.
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        log::error(kLog, "the notifications file " + path.string() + " could not be read; none is scheduled");
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is tested below.
    const nlohmann::json doc = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("notifications") ||
        !doc["notifications"].is_array()) {
        log::error(kLog, "the notifications file " + path.string() + " is damaged; it is read as empty");
        return;
    }
    for (const auto& item : doc["notifications"]) {
        // Entries are judged one by one, so a damaged one does not cost the others.
        if (auto e = entryOf(item)) {
            _entries->push_back(std::move(*e));
        } else {
            log::error(kLog, "the notifications file " + path.string() +
                                 " holds a damaged entry, left out: " + item.dump());
        }
    }
}

// Needs _entries to be loaded. A failed write is logged and not passed on, so the change still
// holds in memory.
void FileLocalNotifications::save() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : *_entries)
        list.push_back(jsonOf(e));
    const std::filesystem::path path = file();
    try {
        files::writeFileAtomically(path, nlohmann::json{{"notifications", list}}.dump(2));
    } catch (const std::exception& e) {
        log::error(kLog, "the notifications file " + path.string() + " could not be written: " + e.what());
    }
}

// Only the first call has an effect.
void FileLocalNotifications::initialise() {
    if (_initialised) return;
    _initialised = true;
    entries();
    const double now = timeSource().wallSeconds();
    // Moves future entries to the front in their old order and due ones to the back. With now =
    // 100 and due times 90, 150 and 95, the list becomes 150 | 90, 95. An entry due exactly now
    // counts as due.
    auto due = std::stable_partition(_entries->begin(), _entries->end(),
                                     [now](const Entry& e) { return e.due > now; });
    if (due == _entries->end()) return;
    // Only the entry due first is reported, 90 in that example; all due entries are removed.
    const auto earliest =
        std::min_element(due, _entries->end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
    // Copied, because erase() destroys the entry it comes from.
    const std::string payload = earliest->notification.payload;
    _entries->erase(due, _entries->end());
    // Saved before the dispatch, so a listener that schedules or cancels works on the updated
    // list.
    save();
    _selected.dispatch(payload);
}

void FileLocalNotifications::schedule(const LocalNotification& notification) {
    entries();
    // An id is held once: scheduling it again replaces the old entry and puts the new one at the
    // end.
    std::erase_if(*_entries, [&](const Entry& e) { return e.notification.id == notification.id; });
    // Stored as an absolute time, so it keeps its meaning after a restart: at 1000 with a delay of
    // 60 the entry is due at 1060.
    _entries->push_back({notification, timeSource().wallSeconds() + notification.delaySeconds});
    save();
}

void FileLocalNotifications::cancel(int id) {
    entries();
    const auto removed = std::erase_if(*_entries, [id](const Entry& e) { return e.notification.id == id; });
    // An unknown id changes nothing, so the file is not rewritten.
    if (removed > 0) save();
}

}  // namespace lobwick::platform
