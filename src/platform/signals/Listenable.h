/*
 * Forwards listener calls to a signal's shared state through a weak pointer, locking it for the
 * length of each call. The overloads build the same keys as the signal does, so a listener added
 * through one face can be found or removed through the other. Signal.h only declares listenable();
 * its body is here because it needs the complete Listenable type, so code calling it must include
 * this header.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/signals/Signal.h"

namespace lobwick::platform {

// The listen-only face of a Signal: listeners are added and removed with the same identities as on
// the signal itself, but only the signal's owner can dispatch or drop every listener. Copyable; it
// does not keep the signal alive, and once the signal is gone adds and removes do nothing.
template <class... Args>
class Listenable {
    using Owner = Signal<Args...>;

  public:
    using Slot = typename Owner::Slot;

    // A fresh key carries a non-zero serial, which findKey never matches, so adding the same
    // callable twice gives two listeners that can only be removed through their connections.
    Connection add(Slot fn) { return addKeyed(Owner::freshKey(), std::move(fn), false); }
    Connection addOnce(Slot fn) { return addKeyed(Owner::freshKey(), std::move(fn), true); }

    Connection add(const void* key, Slot fn) { return addKeyed(Owner::keyOf(key), std::move(fn), false); }
    Connection addOnce(const void* key, Slot fn) { return addKeyed(Owner::keyOf(key), std::move(fn), true); }

    template <class T, class R, class... P>
    Connection add(T* owner, R (T::*member)(P...)) {
        return addKeyed(Owner::keyOf(owner, member), Owner::bindMember(owner, member), false);
    }
    template <class T, class R, class... P>
    Connection addOnce(T* owner, R (T::*member)(P...)) {
        return addKeyed(Owner::keyOf(owner, member), Owner::bindMember(owner, member), true);
    }

    template <class T, class R, class... P>
    bool remove(T* owner, R (T::*member)(P...)) {
        return removeKeyed(Owner::keyOf(owner, member));
    }
    bool remove(const void* key) { return removeKeyed(Owner::keyOf(key)); }
    // Works through the connection's own state pointer, so it removes the listener from whichever
    // signal made the connection.
    bool remove(Connection& c) {
        // Read before disconnect(), which resets the connection and would make the answer always
        // false.
        const bool was = c.connected();
        c.disconnect();
        return was;
    }

    template <class T, class R, class... P>
    bool has(T* owner, R (T::*member)(P...)) const {
        const std::shared_ptr<State> s = _state.lock();
        return s && s->findKey(Owner::keyOf(owner, member)) != nullptr;
    }
    bool has(const void* key) const {
        const std::shared_ptr<State> s = _state.lock();
        return s && s->findKey(Owner::keyOf(key)) != nullptr;
    }
    std::size_t numListeners() const {
        const std::shared_ptr<State> s = _state.lock();
        // Listeners removed during a dispatch leave this count at once, even though their entries
        // stay until the dispatch ends.
        return s ? s->live() : 0;
    }

  private:
    friend Owner;
    using State = typename Owner::State;

    explicit Listenable(std::weak_ptr<State> state) : _state(std::move(state)) {}

    Connection addKeyed(const detail::ListenerKey& key, Slot fn, bool once) {
        const std::shared_ptr<State> s = _state.lock();
        // If the key is already present, the new callable and its once flag are dropped and the
        // existing listener's connection comes back: addOnce after add with one key leaves a
        // permanent listener. With the signal gone, the empty connection reports itself as not
        // connected.
        return s ? s->add(key, std::move(fn), once) : Connection{};
    }
    bool removeKeyed(const detail::ListenerKey& key) {
        const std::shared_ptr<State> s = _state.lock();
        return s && s->removeKey(key);
    }

    std::weak_ptr<State> _state;
};

template <class... Args>
Listenable<Args...> Signal<Args...>::listenable() const {
    return Listenable<Args...>(_state);
}

}  // namespace lobwick::platform
