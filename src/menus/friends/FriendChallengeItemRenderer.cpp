#include "menus/friends/FriendChallengeItemRenderer.h"

namespace lobwick::menus {

// Stand-in until the tiles are drawn: an empty tile of the carousel's extent.
struct FriendChallengeItemRenderer::Built {};

FriendChallengeItemRenderer::FriendChallengeItemRenderer() = default;
FriendChallengeItemRenderer::~FriendChallengeItemRenderer() = default;

void FriendChallengeItemRenderer::setData(std::any data) {
    _data = std::move(data);
    if (const auto* tile = std::any_cast<std::shared_ptr<FriendChallengeTileData>>(&_data)) build(*tile);
}

void FriendChallengeItemRenderer::setTick(platform::Listenable<double>) {}

void FriendChallengeItemRenderer::build(const std::shared_ptr<FriendChallengeTileData>&) {
    _built = std::make_unique<Built>();
}

void FriendChallengeItemRenderer::dispose() {
    _playQuickChallenge.removeAll();
    _showQuickChallengeResult.removeAll();
    _deleteQuickChallenge.removeAll();
    _newChallenge.removeAll();
    _showHistory.removeAll();
    _built.reset();
}

}  // namespace lobwick::menus
