#include "engine/core/CursorManager.h"

#include <memory>

#include "engine/core/MessageBus.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Mouse.h"

namespace lobwick::engine {

using platform::Mouse;

CursorManager::CursorManager(MessageBus& bus, bool hideOnPause) {
    auto image = std::make_shared<platform::BitmapData>(cursorSize, cursorSize);
    if (auto art = platform::ArtLibrary::create("CursorRight")) image->draw(*art);
    Mouse::registerCursor(racquetCursor, {image, {hotSpotX, hotSpotY}});

    bus.startMatch.add(this, &CursorManager::showRacquet);
    bus.preparePoint.add(this, &CursorManager::showRacquet);
    bus.resume.add(this, &CursorManager::showRacquet);
    bus.matchComplete.add(this, &CursorManager::showAuto);
    // The game's result does not matter here.
    bus.gameComplete.add(this, [this](bool) { showAuto(); });
    if (hideOnPause) bus.pause.add(this, &CursorManager::showAuto);
}

void CursorManager::showRacquet() {
    Mouse::setCursor(racquetCursor);
}

void CursorManager::showAuto() {
    Mouse::setCursor(Mouse::autoCursor);
}

}  // namespace lobwick::engine
