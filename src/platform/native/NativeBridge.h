#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeExtension.h"
#include "platform/native/NativeValue.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform::native {

// The one bridge between the wrappers and the native sides: which side serves each extension id,
// the queue of status messages, and the record of every native call.
class NativeBridge {
  public:
    static NativeBridge& main();

    // Makes `side` serve the id (null: nothing serves it, so contexts cannot be created).
    void install(const std::string& extensionId, std::shared_ptr<NativeExtension> side);
    NativeExtension* side(const std::string& extensionId) const;
    template <class T>
    T* sideAs(const std::string& extensionId) const {
        return dynamic_cast<T*>(side(extensionId));
    }
    const std::map<std::string, std::shared_ptr<NativeExtension>>& sides() const { return _sides; }

    // Status messages waiting for delivery.
    std::size_t pending() const { return _queue.size(); }
    // Delivers every message due by now, in the order sent, each through `runner` when given (the
    // main loop guards each one). Without a runner an exception of a listener is caught here and
    // handed to `errorHandler`; delivery goes on. Messages sent meanwhile wait for the next call.
    std::size_t deliver(const std::function<void(const std::function<void()>&)>& runner = {});

    struct Call {
        std::uint64_t context = 0;
        std::string extensionId;
        std::string contextType;
        std::string method;
        NativeArgs args;
        NativeValue answer;
        std::string describe() const;  // "id/type method(args) -> answer"
    };
    const std::vector<Call>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    // Every call, as it is made (the headless trace listens).
    Signal<const Call&> called;

    // Where an exception of a status listener goes when `deliver` has no runner; by default it is
    // logged and reported to the analytics error log as "uncaughtErrorHandler".
    std::function<void(const std::string& message)> errorHandler;

    // Back to a bridge with no sides, messages, calls or contexts (tests, a new run).
    void reset();

  private:
    friend class ExtensionContext;
    friend class NativeExtension;

    struct Queued {
        std::uint64_t context = 0;
        StatusEvent event;
        double dueSeconds = 0;
        std::uint64_t order = 0;
    };

    std::shared_ptr<ExtensionContext> open(const std::string& extensionId, const std::string& contextType);
    NativeValue call(ExtensionContext& context, const std::string& method, NativeArgs args);
    void closed(ExtensionContext& context);
    void queue(std::uint64_t context, StatusEvent event, double delaySeconds);

    std::map<std::string, std::shared_ptr<NativeExtension>> _sides;
    std::map<std::uint64_t, std::weak_ptr<ExtensionContext>> _contexts;
    std::vector<Queued> _queue;
    std::vector<Call> _calls;
    std::uint64_t _nextContext = 1;
    std::uint64_t _nextOrder = 1;
};

}  // namespace lobwick::platform::native
