#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/signals/Signal.h"

namespace lobwick::nativeExtensions {

namespace detail {
struct ListenerKeyHash {
    std::size_t operator()(const platform::detail::ListenerKey& k) const noexcept {
        std::size_t h = std::hash<const void*>{}(k.owner);
        std::uint64_t m[2];
        std::memcpy(m, k.member.data(), sizeof m);
        for (std::uint64_t part : {m[0], m[1], k.serial})
            h ^= std::hash<std::uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
}  // namespace detail

// The listener list of the extension wrappers: a live list walked in place by a dispatch, a
// pending list for listeners added while one runs (spliced on when it ends), and an index from
// listener to node for constant-time add, remove and the duplicate test. A listener is an owner
// and a member (its identity), a caller-chosen key, or a plain callable (always new). Each add
// answers a platform Connection, so an owner keeping it in a ScopedConnection or ConnectionSet
// is never called once destroyed.
//
// Removed nodes are skipped for the rest of a running dispatch and kept alive until it ends, so
// the walk may still read their links. A listener that throws ends the dispatch; the signal
// still leaves its dispatching state and splices what was added.
template <class... Args>
class ExtensionSignal {
  public:
    using Slot = std::function<void(Args...)>;

    ExtensionSignal() : _state(std::make_shared<State>()) { _state->self = _state; }
    ~ExtensionSignal() { _state->removeAll(); }
    ExtensionSignal(const ExtensionSignal&) = delete;
    ExtensionSignal& operator=(const ExtensionSignal&) = delete;

    platform::Connection add(Slot fn) { return _state->add(fresh(), std::move(fn), false); }
    platform::Connection addOnce(Slot fn) { return _state->add(fresh(), std::move(fn), true); }
    platform::Connection add(const void* key, Slot fn) {
        return _state->add(keyOf(key), std::move(fn), false);
    }
    platform::Connection addOnce(const void* key, Slot fn) {
        return _state->add(keyOf(key), std::move(fn), true);
    }
    template <class T, class R, class... P>
    platform::Connection add(T* owner, R (T::*member)(P...)) {
        return _state->add(keyOf(owner, member), bind(owner, member), false);
    }
    template <class T, class R, class... P>
    platform::Connection addOnce(T* owner, R (T::*member)(P...)) {
        return _state->add(keyOf(owner, member), bind(owner, member), true);
    }

    template <class T, class R, class... P>
    bool remove(T* owner, R (T::*member)(P...)) {
        return _state->remove(keyOf(owner, member));
    }
    bool remove(const void* key) { return _state->remove(keyOf(key)); }
    bool remove(platform::Connection& c) {
        const bool was = c.connected();
        c.disconnect();
        return was;
    }
    template <class T, class R, class... P>
    bool has(T* owner, R (T::*member)(P...)) const {
        return _state->nodes.count(keyOf(owner, member)) != 0;
    }
    bool has(const void* key) const { return _state->nodes.count(keyOf(key)) != 0; }

    void removeAll() { _state->removeAll(); }
    // Registered listeners, live and pending.
    std::size_t numListeners() const { return _state->nodes.size(); }

    void dispatch(Args... args) const {
        std::shared_ptr<State> keep = _state;  // a listener may destroy the signal
        State& s = *keep;
        ++s.depth;
        struct End {
            State& s;
            ~End() { s.endDispatch(); }
        } end{s};
        for (Node* node = s.head; node;) {
            if (!node->removed) {
                // A node removed during its own call is retired, not freed, until the walk ends.
                try {
                    node->listener(args...);
                } catch (...) {
                    // A once-listener had its one call, even one that failed.
                    if (node->once && !node->removed) s.removeNode(node);
                    throw;
                }
                if (node->once && !node->removed) s.removeNode(node);
            }
            node = node->next;
        }
    }

  private:
    using Key = platform::detail::ListenerKey;

    struct Node {
        Node* previous = nullptr;
        Node* next = nullptr;
        Slot listener;
        bool once = false;
        bool pending = false;
        bool removed = false;
        Key key;
        std::uint64_t id = 0;
    };

    struct State final : platform::detail::SignalStateBase {
        Node* head = nullptr;
        Node* tail = nullptr;
        Node* toAddHead = nullptr;
        Node* toAddTail = nullptr;
        std::unordered_map<Key, std::unique_ptr<Node>, detail::ListenerKeyHash> nodes;
        std::unordered_map<std::uint64_t, Key> ids;
        std::vector<std::unique_ptr<Node>> retired;
        int depth = 0;
        std::uint64_t nextId = 1;
        std::weak_ptr<State> self;

        platform::Connection add(const Key& key, Slot fn, bool once) {
            auto it = nodes.find(key);
            if (it != nodes.end()) return connection(it->second->id);
            auto node = std::make_unique<Node>();
            node->listener = std::move(fn);
            node->once = once;
            node->key = key;
            node->id = nextId++;
            Node* n = node.get();
            nodes.emplace(key, std::move(node));
            ids.emplace(n->id, key);
            if (depth > 0) {
                n->pending = true;
                append(toAddHead, toAddTail, n);
            } else {
                append(head, tail, n);
            }
            return connection(n->id);
        }

        bool remove(const Key& key) {
            auto it = nodes.find(key);
            if (it == nodes.end()) return false;
            removeNode(it->second.get());
            return true;
        }

        void removeNode(Node* n) {
            if (n->pending)
                unlink(toAddHead, toAddTail, n);
            else
                unlink(head, tail, n);
            n->removed = true;
            auto it = nodes.find(n->key);
            ids.erase(n->id);
            if (depth > 0) retired.push_back(std::move(it->second));
            nodes.erase(it);
        }

        void removeAll() {
            // Cleared links end a running walk after the current listener.
            for (Node* n = head; n;) {
                Node* next = n->next;
                n->previous = n->next = nullptr;
                n->removed = true;
                n = next;
            }
            for (Node* n = toAddHead; n; n = n->next)
                n->removed = true;
            head = tail = toAddHead = toAddTail = nullptr;
            if (depth > 0)
                for (auto& [key, node] : nodes)
                    retired.push_back(std::move(node));
            nodes.clear();
            ids.clear();
        }

        void endDispatch() {
            if (--depth > 0) return;
            if (toAddHead) {
                for (Node* n = toAddHead; n; n = n->next)
                    n->pending = false;
                if (!head) {
                    head = toAddHead;
                } else {
                    tail->next = toAddHead;
                    toAddHead->previous = tail;
                }
                tail = toAddTail;
                toAddHead = toAddTail = nullptr;
            }
            retired.clear();
        }

        static void append(Node*& first, Node*& last, Node* n) {
            n->previous = last;
            n->next = nullptr;
            if (last)
                last->next = n;
            else
                first = n;
            last = n;
        }

        // The node keeps its own links so a walk standing on it goes on.
        static void unlink(Node*& first, Node*& last, Node* n) {
            if (first == n) first = n->next;
            if (last == n) last = n->previous;
            if (n->previous) n->previous->next = n->next;
            if (n->next) n->next->previous = n->previous;
        }

        platform::Connection connection(std::uint64_t id) {
            return platform::Connection(
                std::static_pointer_cast<platform::detail::SignalStateBase>(self.lock()), id);
        }
        void removeById(std::uint64_t id) override {
            auto it = ids.find(id);
            if (it != ids.end()) remove(Key(it->second));
        }
        bool containsId(std::uint64_t id) const override { return ids.count(id) != 0; }
    };

    static Key fresh() {
        Key k;
        k.serial = platform::detail::nextListenerSerial();
        return k;
    }
    static Key keyOf(const void* key) {
        Key k;
        k.owner = key;
        return k;
    }
    template <class M>
    static Key keyOf(const void* owner, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large for a listener key");
        Key k;
        k.owner = owner;
        std::memcpy(k.member.data(), &member, sizeof(M));
        return k;
    }
    template <class T, class R, class... P>
    static Slot bind(T* owner, R (T::*member)(P...)) {
        return [owner, member](Args... args) { (owner->*member)(args...); };
    }

    std::shared_ptr<State> _state;
};

// The two dispatching kinds: no value, and one value handed on unchanged.
using ExtensionSignal0 = ExtensionSignal<>;
template <class T>
using ExtensionSignal1 = ExtensionSignal<const T&>;

}  // namespace lobwick::nativeExtensions
