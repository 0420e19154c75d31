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
    // Never destroyed: wrappers keep contexts in static state, which may go after any other static.
    // At exit every open context is released without calling its side, so their later destruction
    // does nothing; no context is opened and no message queued after that.
    static NativeBridge& main();
    NativeBridge() = default;
    NativeBridge(const NativeBridge&) = delete;
    NativeBridge& operator=(const NativeBridge&) = delete;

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
    // Delivers every message due by now, earliest due first and in the order sent, each through
    // `runner` when given (the main loop guards each one). An exception that reaches here (a
    // listener's, without a runner) is handed to `errorHandler`; delivery goes on. Messages sent
    // meanwhile wait for the next call, and a deliver from inside a listener does nothing.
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
    // The calls in the order made. A long run keeps the latest kCallRecordLimit (and at least
    // half of them): the record is for tests and traces, not a log of the whole session.
    const std::vector<Call>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    static constexpr std::size_t kCallRecordLimit = 20000;
    // Every call, as it is made (the headless trace listens).
    Signal<const Call&> called;
    // Every status message as it is delivered, before the context's listeners get it.
    Signal<const ExtensionContext&, const StatusEvent&> delivered;

    // Where an exception of a status listener goes when `deliver` has no runner; by default it is
    // logged and reported to the analytics error log as "uncaughtErrorHandler".
    std::function<void(const std::string& message)> errorHandler;

    // Texts that are build secrets (service identifiers): a description of a call shows
    // "<secret>" in their place. Kept by reset: they belong to the program.
    void addSecret(const std::string& text);
    bool isSecret(const std::string& text) const;

    // Back to a bridge with no sides, messages, calls or contexts (tests, a new run); open contexts
    // become disposed without their sides being told. The listeners of `called` and `delivered`
    // stay: they belong to their owners (a host's trace).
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
    std::shared_ptr<NativeExtension> sharedSide(const std::string& extensionId) const;
    void record(Call call);
    // At exit: contexts released quietly, nothing opened or queued afterwards.
    void close();

    std::map<std::string, std::shared_ptr<NativeExtension>> _sides;
    std::map<std::uint64_t, std::weak_ptr<ExtensionContext>> _contexts;
    std::vector<std::string> _secrets;
    std::vector<Queued> _queue;
    std::vector<Call> _calls;
    std::uint64_t _nextContext = 1;
    std::uint64_t _nextOrder = 1;
    bool _closed = false;
    bool _delivering = false;
};

}  // namespace lobwick::platform::native
