#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Event.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {

// Typed-by-name listeners with priorities. Higher priority runs first, equal priorities in the order
// added; a listener added during a dispatch first runs at the next one, one removed during a
// dispatch is not called afterwards. addEventListener returns a Connection (usable with
// ScopedConnection and ConnectionSet) that removes the listener.
class EventDispatcher {
  public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    Connection addEventListener(std::string type, Listener listener, bool useCapture = false,
                                int priority = 0);
    bool removeEventListener(Connection& c);
    void removeEventListeners(std::string_view type);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view type) const;

    // Dispatches to this object alone; display objects route through the tree. Returns false when a
    // listener prevented the default.
    virtual bool dispatchEvent(Event& event);

  protected:
    // Told when the first listener of a type is added and when the last one goes, however it
    // goes (never while the dispatcher itself is being destroyed).
    virtual void listenerTypeChanged(std::string_view /*type*/, bool /*present*/) {}

    // Runs this object's listeners of the event's phase (capture listeners in the capture phase,
    // the others at the target and while bubbling).
    void invokeListeners(Event& event, EventPhase phase);
    static void setTarget(Event& e, EventDispatcher* t) { e._target = t; }

  private:
    struct Table;
    std::shared_ptr<Table> _table;
};

}  // namespace lobwick::platform
