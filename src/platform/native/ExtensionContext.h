#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/native/NativeValue.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform::native {

// A status message of the native side: the message name (level) and its payload text (code).
struct StatusEvent {
    std::string level;
    std::string code;
};

// One open context of a native extension. Calls are synchronous and answer one value; status
// messages are always queued by the bridge and reach `status` between frames
// (NativeBridge::deliver), never inside `call`.
class ExtensionContext {
  public:
    // Null when nothing serves the extension id in this run (a build or run without native sides).
    static std::shared_ptr<ExtensionContext> create(const std::string& extensionId,
                                                    const std::string& contextType = "");
    ~ExtensionContext();
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    // Answers none once disposed. Every call is recorded by the bridge.
    NativeValue call(const std::string& method, NativeArgs args = {});
    // Releases the context: the native side is told, queued messages for it are dropped.
    void dispose();
    bool disposed() const { return _disposed; }

    const std::string& extensionId() const { return _extensionId; }
    const std::string& contextType() const { return _contextType; }
    std::uint64_t id() const { return _id; }

    Signal<const StatusEvent&> status;

  private:
    friend class NativeBridge;
    ExtensionContext(std::uint64_t id, std::string extensionId, std::string contextType);

    std::uint64_t _id;
    std::string _extensionId;
    std::string _contextType;
    bool _disposed = false;
};

}  // namespace lobwick::platform::native
