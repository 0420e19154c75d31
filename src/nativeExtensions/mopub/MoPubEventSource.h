/*
 * Keeps one signal per event type and routes an event to the signal filed under its type text.
 * Registering creates the signal on first use, while removing, counting and dispatching only look
 * it up, so asking about an unknown type leaves the map as it was. Dispatching is left to derived
 * classes such as the banner and the interstitial.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "nativeExtensions/mopub/MoPubEvent.h"
#include "platform/signals/Signal.h"

namespace lobwick::nativeExtensions {

// Listeners by event type. The same listener (owner and member, or key) registered again for the
// same type changes nothing; removing one that is not registered changes nothing; a dispatch calls
// the listeners of its type in the order they registered.
class MoPubEventSource {
  public:
    using Handler = std::function<void(const MoPubEvent&)>;

    MoPubEventSource() = default;
    // Derived ad objects hand this to their signal handlers, so they must stay at one address;
    // with the copies deleted, no implicit move exists either.
    MoPubEventSource(const MoPubEventSource&) = delete;
    MoPubEventSource& operator=(const MoPubEventSource&) = delete;
    virtual ~MoPubEventSource() = default;

    platform::Connection addEventListener(std::string_view type, const void* key, Handler handler) {
        return signal(type).add(key, std::move(handler));
    }
    template <class T>
    platform::Connection addEventListener(std::string_view type, T* owner,
                                          void (T::*member)(const MoPubEvent&)) {
        return signal(type).add(owner, member);
    }
    bool removeEventListener(std::string_view type, const void* key) {
        auto it = _listeners.find(type);
        return it != _listeners.end() && it->second.remove(key);
    }
    template <class T>
    bool removeEventListener(std::string_view type, T* owner, void (T::*member)(const MoPubEvent&)) {
        auto it = _listeners.find(type);
        return it != _listeners.end() && it->second.remove(owner, member);
    }
    bool hasEventListener(std::string_view type) const { return listenerCount(type) != 0; }
    std::size_t listenerCount(std::string_view type) const {
        auto it = _listeners.find(type);
        // A signal whose listeners have all been removed stays in the map, so the count comes from
        // the signal and not from the presence of an entry.
        return it == _listeners.end() ? 0 : it->second.numListeners();
    }

  protected:
    void dispatchEvent(const MoPubEvent& event) {
        auto it = _listeners.find(event.type);
        // A listener may register for a new type meanwhile: inserting into a std::map leaves
        // existing entries where they are.
        if (it != _listeners.end()) it->second.dispatch(event);
    }

  private:
    platform::Signal<const MoPubEvent&>& signal(std::string_view type) {
        auto it = _listeners.find(type);
        if (it == _listeners.end())
            it = _listeners.emplace(std::string(type), platform::Signal<const MoPubEvent&>{}).first;
        return it->second;
    }

    // The transparent std::less<> lets find take a std::string_view directly; a std::string key is
    // built only when a new type is inserted.
    std::map<std::string, platform::Signal<const MoPubEvent&>, std::less<>> _listeners;
};

}  // namespace lobwick::nativeExtensions
