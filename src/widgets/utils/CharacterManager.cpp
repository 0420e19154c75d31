/*
 * Turns a player's sex and handedness, or sex and match result, into an art class name, then
 * creates that clip. Naming is kept apart from creation, so a name can be had without building
 * art.
 */
#include "widgets/utils/CharacterManager.h"

#include "platform/art/ArtLibrary.h"

namespace lobwick::widgets {

std::string CharacterManager::characterClassName(const engine::PlayerConfig& player) {
    if (player.female) return player.leftHanded ? "CharacterFemaleRight" : "CharacterFemaleLeft";
    return player.leftHanded ? "CharacterMaleLeft" : "CharacterMaleRight";
}

// Differs from characterClassName for women only: a left-handed woman gets "CharacterFemaleLeft"
// here but "CharacterFemaleRight" there.
std::string CharacterManager::characterClassNameLeft(const engine::PlayerConfig& player) {
    const std::string sex = player.female ? "Female" : "Male";
    return "Character" + sex + (player.leftHanded ? "Left" : "Right");
}

// Handedness plays no part: a woman who lost gets "EndGameSadFemale".
std::string CharacterManager::endClassName(const engine::PlayerConfig& player, bool won) {
    return std::string(won ? "EndGamePunch" : "EndGameSad") + (player.female ? "Female" : "Male");
}

// createContainer can give null, so a caller has to check the clip before using it.
std::shared_ptr<platform::DisplayObjectContainer> CharacterManager::getCharacterClip(
    const engine::PlayerConfig& player) {
    return platform::ArtLibrary::createContainer(characterClassName(player));
}

std::shared_ptr<platform::DisplayObjectContainer> CharacterManager::getCharacterClipLeft(
    const engine::PlayerConfig& player) {
    return platform::ArtLibrary::createContainer(characterClassNameLeft(player));
}

std::shared_ptr<platform::DisplayObjectContainer> CharacterManager::getCharacterEndClip(
    const engine::PlayerConfig& player, bool won) {
    return platform::ArtLibrary::createContainer(endClassName(player, won));
}

}  // namespace lobwick::widgets
