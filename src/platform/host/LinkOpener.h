#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lobwick::platform {

// Opens an address outside the app: the platform's browser or app store. A desktop or headless
// run has neither, so by default the address is only logged; a host or a test installs its own
// opener.
class LinkOpener {
  public:
    using Opener = std::function<void(const std::string& url)>;

    static void open(std::string_view url);
    // Installs an opener (an empty one restores the default); answers the one it replaces.
    static Opener setOpener(Opener opener);
};

// Installs an opener for one scope (tests).
class ScopedLinkOpener {
  public:
    explicit ScopedLinkOpener(LinkOpener::Opener opener)
        : _previous(LinkOpener::setOpener(std::move(opener))) {}
    ~ScopedLinkOpener() { LinkOpener::setOpener(std::move(_previous)); }
    ScopedLinkOpener(const ScopedLinkOpener&) = delete;
    ScopedLinkOpener& operator=(const ScopedLinkOpener&) = delete;

  private:
    LinkOpener::Opener _previous;
};

}  // namespace lobwick::platform
