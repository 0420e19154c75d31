#include "menus/daily/DailyChallengeItemRenderer.h"

#include "widgets/utils/CharacterManager.h"

namespace lobwick::menus {

// Stand-in until the tiles are drawn.
struct DailyChallengeItemRenderer::Built {};

DailyChallengeItemRenderer::DailyChallengeItemRenderer() = default;
DailyChallengeItemRenderer::~DailyChallengeItemRenderer() = default;

void DailyChallengeItemRenderer::setData(std::any data) {
    _data = std::move(data);
}

void DailyChallengeItemRenderer::setTick(platform::Listenable<double> tick) {
    _tick = tick;
}

void DailyChallengeItemRenderer::dispose() {
    _built.reset();
}

std::shared_ptr<platform::DisplayObjectContainer> DailyChallengeItemRenderer::getCharacterClipLeft(
    const engine::PlayerConfig& player) {
    return widgets::CharacterManager::getCharacterClipLeft(player);
}

std::shared_ptr<platform::DisplayObjectContainer> DailyChallengeItemRenderer::getCharacterClipRight(
    const engine::PlayerConfig& player) {
    return widgets::CharacterManager::getCharacterClip(player);
}

}  // namespace lobwick::menus
