/*
 * Stores listeners by event name in priority order and runs them for an event. The entries live in
 * a shared table, which a Connection refers to by table and id, so removal through it needs no
 * dispatcher. A dispatch walks a copied list of matching entries and checks each one's removed
 * flag just before the call. Each way of removing a listener therefore has to set that flag as
 * well as drop the entry.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace lobwick::platform {

struct EventDispatcher::Table final : detail::SignalStateBase {
    struct Entry {
        std::uint64_t id;
        std::string type;
        Listener fn;
        bool capture;
        int priority;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    // Null once the dispatcher is being destroyed.
    EventDispatcher* owner = nullptr;

    bool hasType(std::string_view type) const {
        return std::any_of(entries.begin(), entries.end(), [type](auto& e) { return e->type == type; });
    }
    void removeById(std::uint64_t id) override {
        auto it = std::find_if(entries.begin(), entries.end(), [id](auto& e) { return e->id == id; });
        if (it == entries.end()) return;
        (*it)->removed = true;
        // Copied because the erase may free the entry that holds the name.
        const std::string type = (*it)->type;
        entries.erase(it);
        // Asked after the erase, so the removed entry does not count itself.
        if (owner && !hasType(type)) owner->listenerTypeChanged(type, false);
    }
    bool containsId(std::uint64_t id) const override {
        return std::any_of(entries.begin(), entries.end(), [id](auto& e) { return e->id == id; });
    }
};

EventDispatcher::EventDispatcher() : _table(std::make_shared<Table>()) {
    _table->owner = this;
}

EventDispatcher::~EventDispatcher() {
    // The table may outlive this object. Without an owner, later removals no longer call back into
    // it, and the flags stop a dispatch in progress from calling the remaining listeners.
    _table->owner = nullptr;
    for (auto& e : _table->entries)
        e->removed = true;
}

Connection EventDispatcher::addEventListener(std::string type, Listener listener, bool useCapture,
                                             int priority) {
    auto e = std::make_shared<Table::Entry>();
    e->id = _table->nextId++;
    e->type = std::move(type);
    e->fn = std::move(listener);
    e->capture = useCapture;
    e->priority = priority;
    auto& v = _table->entries;
    // Inserts before the first entry of lower priority: among 5, 0, 0 a new 5 lands second and a
    // new 0 last.
    auto pos = std::find_if(v.begin(), v.end(), [priority](auto& x) { return x->priority < priority; });
    const std::uint64_t id = e->id;
    // Must be asked before the insertion, after which the type is present in any case.
    const bool first = !_table->hasType(e->type);
    // Moving `e` moves just the shared pointer. The entry and its string stay where they are, so
    // the view remains valid.
    const std::string_view added = e->type;
    v.insert(pos, std::move(e));
    if (first) listenerTypeChanged(added, true);
    return Connection(_table, id);
}

bool EventDispatcher::removeEventListener(Connection& c) {
    const bool was = c.connected();
    c.disconnect();
    return was;
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    // A copy: the view may point into an entry about to go.
    const std::string name(type);
    auto& v = _table->entries;
    const bool had = _table->hasType(name);
    for (auto& e : v)
        if (e->type == name) e->removed = true;
    std::erase_if(v, [](auto& e) { return e->removed; });
    if (had) listenerTypeChanged(name, false);
}

void EventDispatcher::removeAllEventListeners() {
    // The table is already empty when listenerTypeChanged runs, and each type is reported once
    // however many listeners it had.
    auto gone = std::exchange(_table->entries, {});
    std::vector<std::string> types;
    for (auto& e : gone) {
        e->removed = true;
        if (std::find(types.begin(), types.end(), e->type) == types.end()) types.push_back(e->type);
    }
    for (const auto& type : types)
        listenerTypeChanged(type, false);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _table->hasType(type);
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    // Capture listeners are not run in this phase. After this call only `event` is used, since a
    // listener may have destroyed this object.
    invokeListeners(event, EventPhase::AtTarget);
    event._currentTarget = nullptr;
    event._phase = EventPhase::None;
    return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, EventPhase phase) {
    const bool capture = phase == EventPhase::Capturing;
    // Shared ownership keeps a listener's function alive while it runs, even if it removes itself.
    std::vector<std::shared_ptr<Table::Entry>> snapshot;
    for (auto& e : _table->entries)
        if (e->capture == capture && e->type == event.type()) snapshot.push_back(e);
    if (snapshot.empty()) return;
    // Keeps the table alive if a listener destroys this object.
    auto keep = _table;
    event._currentTarget = this;
    event._phase = phase;
    for (auto& e : snapshot) {
        if (e->removed) continue;
        e->fn(event);
        if (event._stoppedNow) break;
    }
}

}  // namespace lobwick::platform
