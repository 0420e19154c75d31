/*
 * Sends an address to one process-wide opener kept in a function-local static, or writes it to the
 * log while that slot is empty.
 */
#include "platform/host/LinkOpener.h"

#include "platform/core/Log.h"

namespace lobwick::platform {

namespace {
LinkOpener::Opener& installed() {
    static LinkOpener::Opener opener;
    return opener;
}
}  // namespace

void LinkOpener::open(std::string_view url) {
    if (const auto& opener = installed()) {
        opener(std::string(url));
        return;
    }
    log::info("link", "open outside the app: " + std::string(url));
}

LinkOpener::Opener LinkOpener::setOpener(Opener opener) {
    Opener previous = std::move(installed());
    // A moved-from std::function holds an unspecified value, so the slot is assigned again at
    // once.
    installed() = std::move(opener);
    return previous;
}

}  // namespace lobwick::platform
