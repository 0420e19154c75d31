#pragma once

#include "engine/vo/PlayerConfig.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace lobwick::widgets {

// Which character art shows a player in the menus. The clips come undressed: dress them with
// match::configureMenuCharacter (the match-end cards share it).
class CharacterManager {
  public:
    // The ladders' and history's character: a man in the clip of his own hand, a woman in the
    // clip named for the other hand.
    static std::string characterClassName(const engine::PlayerConfig& player);
    // Every player in the clip of their own hand: the left one of two standing side by side.
    static std::string characterClassNameLeft(const engine::PlayerConfig& player);
    static std::string endClassName(const engine::PlayerConfig& player, bool won);

    static std::shared_ptr<platform::DisplayObjectContainer> getCharacterClip(
        const engine::PlayerConfig& player);
    static std::shared_ptr<platform::DisplayObjectContainer> getCharacterClipLeft(
        const engine::PlayerConfig& player);
    static std::shared_ptr<platform::DisplayObjectContainer> getCharacterEndClip(
        const engine::PlayerConfig& player, bool won);
};

inline std::shared_ptr<platform::DisplayObjectContainer> getCharacterClipLeft(
    const engine::PlayerConfig& player) {
    return CharacterManager::getCharacterClipLeft(player);
}

}  // namespace lobwick::widgets
