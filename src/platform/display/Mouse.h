#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/BitmapData.h"
#include "platform/math/Point.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {

// A pointer image the host can show instead of its own arrow.
struct MouseCursorData {
    std::shared_ptr<BitmapData> image;
    Point hotSpot;  // from the image's top left
};

// Native pointer cursors. A host that can show them turns supportsNativeCursor on and follows
// cursorChanged; elsewhere the calls are kept but nothing is shown.
class Mouse {
  public:
    static constexpr const char* autoCursor = "auto";

    static bool supportsNativeCursor();
    static void setSupportsNativeCursor(bool on);

    static void registerCursor(const std::string& name, MouseCursorData data);
    // Null when no cursor of that name is registered.
    static const MouseCursorData* registeredCursor(std::string_view name);

    // "auto" or a registered name; an unknown name is ignored.
    static const std::string& cursor();
    static void setCursor(const std::string& name);

    // The name of the cursor to show now.
    static Signal<const std::string&>& cursorChanged();

    // Back to no cursors and "auto" (tests).
    static void reset();
};

}  // namespace lobwick::platform
