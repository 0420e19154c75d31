#pragma once

namespace lobwick::engine {

struct MessageBus;

// Gives the desktop pointer the look of a racquet while a point can be played. Its handlers live
// on the bus and go when the world empties it.
class CursorManager {
  public:
    static constexpr const char* racquetCursor = "rightRacquet";
    static constexpr int cursorSize = 32;
    static constexpr double hotSpotX = 24;
    static constexpr double hotSpotY = 8;

    // Registers the racquet cursor. With hideOnPause the platform's cursor also comes back on pause.
    CursorManager(MessageBus& bus, bool hideOnPause);
    CursorManager(const CursorManager&) = delete;
    CursorManager& operator=(const CursorManager&) = delete;

    void showRacquet();
    void showAuto();
};

}  // namespace lobwick::engine
