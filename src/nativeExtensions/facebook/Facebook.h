#pragma once

namespace lobwick::nativeExtensions {

// The social network's session, as far as the menus ask it. The desktop has no native side, so
// no session opens by itself; a test or the script driver sets the stand-in's session.
class Facebook {
  public:
    Facebook() = delete;

    // True while a session is open.
    static bool isSessionOpen();
    // The stand-in's session state.
    static void setStandInSession(bool open);
};

}  // namespace lobwick::nativeExtensions
