#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeValue.h"

namespace lobwick::platform::native {

// The native side of one extension id, as a desktop stand-in gives it: it answers the calls of
// every context opened for its id and sends their status messages through the bridge's queue.
class NativeExtension {
  public:
    virtual ~NativeExtension() = default;

    virtual void contextCreated(const ExtensionContext& /*context*/) {}
    virtual NativeValue call(const ExtensionContext& context, const std::string& method,
                             const NativeArgs& args) = 0;
    virtual void contextDisposed(const ExtensionContext& /*context*/) {}

    // Takes this extension's part of a device scenario. Answers false with the reason when the
    // part cannot be used; the extension then keeps what it had.
    virtual bool configure(const nlohmann::json& /*section*/, std::string& /*why*/) { return true; }

  protected:
    // Queues a status message for one context, delivered between frames once `delaySeconds` of
    // the program's clock have passed.
    static void sendStatus(const ExtensionContext& context, std::string level, std::string code,
                           double delaySeconds = 0);
};

}  // namespace lobwick::platform::native
