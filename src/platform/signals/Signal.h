#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace lobwick::platform {

namespace detail {

// What makes two listeners "the same": an owner plus a member function, a caller-chosen key, or
// a fresh serial number for a plain callable (which is never equal to anything else).
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> member{};
    std::uint64_t serial = 0;

    bool operator==(const ListenerKey&) const = default;
};

// Atomic: clips are built and baked on worker threads, and their objects may add listeners.
inline std::uint64_t nextListenerSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return serial.fetch_add(1, std::memory_order_relaxed) + 1;
}

class SignalStateBase {
  public:
    virtual ~SignalStateBase() = default;
    virtual void removeById(std::uint64_t id) = 0;
    virtual bool containsId(std::uint64_t id) const = 0;
};

}  // namespace detail

template <class... Args>
class Listenable;

// Handle to one listener of one signal. Copyable; does not keep the signal alive.
class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalStateBase> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    void disconnect() {
        if (auto s = _state.lock()) s->removeById(_id);
        _state.reset();
    }
    bool connected() const {
        auto s = _state.lock();
        return s && s->containsId(_id);
    }
    explicit operator bool() const { return connected(); }

  private:
    std::weak_ptr<detail::SignalStateBase> _state;
    std::uint64_t _id = 0;
};

// Removes its listener when it goes out of scope, so a dead owner is never called back.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _c(std::move(c)) {}  // NOLINT(google-explicit-constructor)
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            _c.disconnect();
            _c = std::exchange(o._c, Connection{});
        }
        return *this;
    }
    ScopedConnection& operator=(Connection c) {
        _c.disconnect();
        _c = std::move(c);
        return *this;
    }
    ~ScopedConnection() { _c.disconnect(); }

    void disconnect() { _c.disconnect(); }
    bool connected() const { return _c.connected(); }
    Connection release() { return std::exchange(_c, Connection{}); }

  private:
    Connection _c;
};

// Owns several scoped connections; drop them all at once (dispose) or on destruction.
class ConnectionSet {
  public:
    void add(Connection c) { _list.emplace_back(std::move(c)); }
    ConnectionSet& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    void clear() { _list.clear(); }
    std::size_t size() const { return _list.size(); }

  private:
    std::vector<ScopedConnection> _list;
};

// Typed multicast callback.
// - listeners run in the order they were added; adding one that is already present is ignored;
// - a listener added during a dispatch is first called by the next dispatch;
// - a listener removed during a dispatch is not called afterwards;
// - an add-once listener is removed before it runs;
// - dispatch is re-entrant, and the signal may be destroyed by one of its own listeners.
template <class... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() {
        if (_state) _state->clear();
    }

    // A plain callable: every add is a new listener.
    Connection add(Slot fn) { return _state->add(freshKey(), std::move(fn), false); }
    Connection addOnce(Slot fn) { return _state->add(freshKey(), std::move(fn), true); }

    // A caller-chosen identity: a second add with the same key is ignored.
    Connection add(const void* key, Slot fn) { return _state->add(keyOf(key), std::move(fn), false); }
    Connection addOnce(const void* key, Slot fn) { return _state->add(keyOf(key), std::move(fn), true); }

    // An owner and a member function: the identity is the pair.
    template <class T, class R, class... P>
    Connection add(T* owner, R (T::*member)(P...)) {
        return _state->add(keyOf(owner, member), bindMember(owner, member), false);
    }
    template <class T, class R, class... P>
    Connection addOnce(T* owner, R (T::*member)(P...)) {
        return _state->add(keyOf(owner, member), bindMember(owner, member), true);
    }

    template <class T, class R, class... P>
    bool remove(T* owner, R (T::*member)(P...)) {
        return _state->removeKey(keyOf(owner, member));
    }
    bool remove(const void* key) { return _state->removeKey(keyOf(key)); }
    bool remove(Connection& c) {
        bool was = c.connected();
        c.disconnect();
        return was;
    }

    template <class T, class R, class... P>
    bool has(T* owner, R (T::*member)(P...)) const {
        return _state->findKey(keyOf(owner, member)) != nullptr;
    }
    bool has(const void* key) const { return _state->findKey(keyOf(key)) != nullptr; }

    void removeAll() { _state->clear(); }
    std::size_t numListeners() const { return _state->live(); }

    // The face to hand to listeners while the owner keeps the dispatch (platform/signals/Listenable.h).
    Listenable<Args...> listenable() const;

    void dispatch(Args... args) const {
        // Keep the listeners alive even if a listener destroys this signal.
        std::shared_ptr<State> keep = _state;
        State& s = *keep;
        const std::size_t n = s.entries.size();
        ++s.depth;
        struct DepthGuard {
            State& s;
            ~DepthGuard() {
                if (--s.depth == 0 && s.dirty) s.compact();
            }
        } guard{s};
        for (std::size_t i = 0; i < n; ++i) {
            Entry* e = s.entries[i].get();
            if (e->removed) continue;
            if (e->once) s.markRemoved(*e);
            // Copy for add-once listeners: compaction may free the entry while it still runs.
            if (e->once) {
                Slot fn = e->fn;
                fn(args...);
            } else {
                e->fn(args...);
            }
        }
    }
    void operator()(Args... args) const { dispatch(args...); }

  private:
    friend class Listenable<Args...>;

    struct Entry {
        detail::ListenerKey key;
        Slot fn;
        std::uint64_t id;
        bool once;
        bool removed = false;
    };

    struct State final : detail::SignalStateBase {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 1;
        int depth = 0;
        bool dirty = false;
        std::size_t liveCount = 0;

        Connection add(const detail::ListenerKey& key, Slot fn, bool once) {
            if (Entry* existing = findKey(key)) return connectionFor(existing->id);
            auto e = std::make_unique<Entry>(Entry{key, std::move(fn), nextId++, once});
            std::uint64_t id = e->id;
            entries.push_back(std::move(e));
            ++liveCount;
            return connectionFor(id);
        }
        Connection connectionFor(std::uint64_t id) {
            return Connection(std::static_pointer_cast<detail::SignalStateBase>(shared_from_this_()), id);
        }
        Entry* findKey(const detail::ListenerKey& key) const {
            if (key.serial != 0) return nullptr;
            for (auto& e : entries)
                if (!e->removed && e->key == key) return e.get();
            return nullptr;
        }
        void markRemoved(Entry& e) {
            if (e.removed) return;
            e.removed = true;
            --liveCount;
            dirty = true;
            if (depth == 0) compact();
        }
        bool removeKey(const detail::ListenerKey& key) {
            Entry* e = findKey(key);
            if (!e) return false;
            markRemoved(*e);
            return true;
        }
        void removeById(std::uint64_t id) override {
            for (auto& e : entries)
                if (e->id == id && !e->removed) {
                    markRemoved(*e);
                    return;
                }
        }
        bool containsId(std::uint64_t id) const override {
            for (auto& e : entries)
                if (e->id == id) return !e->removed;
            return false;
        }
        void clear() {
            for (auto& e : entries)
                e->removed = true;
            liveCount = 0;
            dirty = true;
            if (depth == 0) compact();
        }
        void compact() {
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
            dirty = false;
        }
        std::size_t live() const { return liveCount; }

        // The state is always owned by a shared_ptr; the back pointer is set at construction.
        std::weak_ptr<State> self;
        std::shared_ptr<State> shared_from_this_() { return self.lock(); }
    };

    static detail::ListenerKey freshKey() {
        detail::ListenerKey k;
        k.serial = detail::nextListenerSerial();
        return k;
    }
    static detail::ListenerKey keyOf(const void* key) {
        detail::ListenerKey k;
        k.owner = key;
        return k;
    }
    template <class M>
    static detail::ListenerKey keyOf(const void* owner, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large for a listener key");
        detail::ListenerKey k;
        k.owner = owner;
        std::memcpy(k.member.data(), &member, sizeof(M));
        return k;
    }
    template <class T, class R, class... P>
    static Slot bindMember(T* owner, R (T::*member)(P...)) {
        return [owner, member](Args... args) { (owner->*member)(args...); };
    }

    static std::shared_ptr<State> makeState() {
        auto s = std::make_shared<State>();
        s->self = s;
        return s;
    }

    std::shared_ptr<State> _state = makeState();
};

}  // namespace lobwick::platform
