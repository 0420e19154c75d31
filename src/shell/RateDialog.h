#pragma once

#include "platform/signals/Listenable.h"

namespace lobwick::shell {

// The rate dialog as the navigator sees it: laid over the screen that comes back after a match,
// started when the fade ends; that screen starts once the dialog is closing.
class RateDialog {
  public:
    virtual ~RateDialog() = default;
    virtual void start() = 0;
    // Named apart from a dialog's own `closing` signal, so a screen can answer it with that.
    virtual platform::Listenable<> closingSignal() const = 0;
};

}  // namespace lobwick::shell
