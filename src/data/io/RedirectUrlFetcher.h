#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/signals/Signal.h"

namespace lobwick::data {

// Learns where a promotion link leads without following it: one resolution per object, exactly
// one answer through `complete` (the link's "Location", else the default). Until the device
// services land, the stand-in that `create` makes answers the default on the main timer queue's
// next turn; a test installs resolvers of its own.
class RedirectUrlFetcher {
  public:
    virtual ~RedirectUrlFetcher() = default;

    // Returns at once; the answer comes later. One call per object.
    virtual void fetch(const std::string& url, const std::string& defaultUrl) = 0;

    platform::Signal<const std::string&> complete;

    using Factory = std::function<std::unique_ptr<RedirectUrlFetcher>()>;
    // A new resolver from the installed factory, else the stand-in.
    static std::unique_ptr<RedirectUrlFetcher> create();
    // Installs a factory (an empty one restores the stand-in); answers the one it replaces.
    static Factory install(Factory factory);
};

}  // namespace lobwick::data
