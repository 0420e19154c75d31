#pragma once

#include <string>
#include <vector>

#include "platform/signals/Signal.h"

namespace lobwick::platform {

// The application's launch (invoke) events: each time the platform opens or reopens the
// application, with the arguments it was given as texts (a URL that led to it, for one). A
// desktop host sends none yet.
class AppInvoke {
  public:
    AppInvoke() = delete;

    static Signal<const std::vector<std::string>&>& invoked() {
        static Signal<const std::vector<std::string>&> signal;
        return signal;
    }
};

}  // namespace lobwick::platform
