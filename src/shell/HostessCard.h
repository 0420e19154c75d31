#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lobwick::shell {

// What a hostess card shows and whom it answers. Texts are already looked up by the caller.
struct HostessMessage {
    std::string title;
    std::string text;
    std::function<void()> yes;
    std::function<void()> no;
    std::optional<std::string> yesLabel;
    std::optional<std::string> noLabel;
};

// The message card the application opens over every screen. The shell keeps the one open card;
// the widgets draw it (widgets/HostessOverlayView), handed in as App's card factory.
class HostessCard {
  public:
    virtual ~HostessCard() = default;
    // Builds the card on the root and fades it in.
    virtual void start() = 0;
    // Fades the card out and then answers; nothing when it is already closing or closed.
    virtual void stopAndInvokeCallback() = 0;
    // True once the closing fade has ended and the card has answered.
    virtual bool closed() const = 0;
};

}  // namespace lobwick::shell
