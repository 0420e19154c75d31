/*
 * Turns one record into two tappable halves in two steps: setData only takes the record, and build
 * later makes the buttons. build creates a single Select face and passes it through addHalf to
 * halfArt for each half in turn, where texts, frames and figure are filled in before the button
 * takes the art as its up state. Taps from both halves leave through one signal. clear returns the
 * object to its empty state, so the same renderer can show one record after another.
 */
#include "menus/friends/QuickChallengeItemRenderer.h"

#include <string>

#include "engine/display/BitmapButton.h"
#include "engine/display/StandardButtonMaker.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/CharacterManager.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr const char* kLog = "QuickChallengeItemRenderer";

// An invisible rectangle: it fixes the extent of a tap area.
std::shared_ptr<platform::Sprite> clearRect(double x, double y, double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(0xFFFFFF, 0);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A label the art lacks is logged and the clip hidden, so no other venue or level is shown.
void showFrame(platform::DisplayObjectContainer& art, const char* name, const std::string& label) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(art, name));
    if (!clip) {
        platform::log::warning(kLog, std::string("\"") + name + "\" has no frames to choose from");
        return;
    }
    if (widgets::clipHasFrameLabel(*clip, label)) {
        clip->gotoAndStop(label);
        return;
    }
    platform::log::warning(kLog, std::string("no \"") + label + "\" frame in \"" + name + "\": it is hidden");
    clip->setVisible(false);
}

// The placeholder decides where the figure stands: the clip is configured first and then takes its
// place. With no clip for the player the placeholder is hidden, so it is not mistaken for the
// opponent.
void showCharacter(platform::DisplayObjectContainer& art, const engine::PlayerConfig& player) {
    auto place = ArtLibrary::child(art, "character");
    if (!place) return;
    auto clip = widgets::CharacterManager::getCharacterClip(player);
    if (!clip) {
        platform::log::warning(kLog, "no figure for \"" + player.id + "\"");
        place->setVisible(false);
        return;
    }
    match::configureMenuCharacter(*clip, player);
    match::replaceDisplayObject(*place, clip);
}

}  // namespace

QuickChallengeItemRenderer::QuickChallengeItemRenderer() = default;

QuickChallengeItemRenderer::~QuickChallengeItemRenderer() {
    dispose();
}

// The record is compared by pointer, not by content, so a new record with equal values is still
// baked again. clear has to run before the new values are stored because it empties _tile and
// _data too. A null record leaves the tile blank, and built() then reports true.
void QuickChallengeItemRenderer::setData(std::any data) {
    auto tile = widgets::itemRecord<SelectChallengeTileData>(data, kLog, "a tile record");
    if (tile && tile == _tile) return;
    clear();
    if (!tile) return;
    _tile = tile;
    _data = std::move(data);
}

void QuickChallengeItemRenderer::build() {
    if (built()) return;
    // Set before the halves are made, so a tile whose art cannot be created still counts as built.
    _built = true;
    // One button face maker serves both halves: each bakes it, then it moves on.
    engine::StandardButtonMaker selectButton(StringsStore::get("fcSelectButton"));
    // Either side may lack a player, as on the last tile of an odd list. That half is skipped, and
    // halfArt can rely on opponent.player being set.
    if (_tile->opponent1.player) addHalf(_tile->opponent1, _tile->index1, true, selectButton);
    if (_tile->opponent2.player) addHalf(_tile->opponent2, _tile->index2, false, selectButton);
}

void QuickChallengeItemRenderer::setTick(platform::Listenable<double>) {}

std::shared_ptr<platform::DisplayObjectContainer> QuickChallengeItemRenderer::halfArt(
    const data::QuickChallengeOpponent& opponent, bool top, engine::StandardButtonMaker& selectButton) {
    auto art = ArtLibrary::createContainer(top ? "SelectChallengeTileTop" : "SelectChallengeTileBottom");
    if (!art) return nullptr;
    const engine::PlayerConfig& player = *opponent.player;
    widgets::setFittedText(*art, "fullName", player.fullName);
    showFrame(*art, "court", opponent.venue);
    widgets::setFittedText(*art, "message", StringsStore::get("fcDifficulty"));
    showFrame(*art, "diff", "difficulty" + std::to_string(opponent.difficulty));
    showCharacter(*art, player);
    // The Select face takes over the placeholder's position, scale and child index, so it lies at
    // the same depth in the art.
    if (auto place = ArtLibrary::child(*art, "playBtn")) {
        if (auto up = selectButton.up()) {
            up->setX(place->x());
            up->setY(place->y());
            up->setScaleX(place->scaleX());
            up->setScaleY(place->scaleY());
            art->addChildAt(up, art->getChildIndex(place.get()));
        }
        art->removeChild(place.get());
    }
    return art;
}

void QuickChallengeItemRenderer::addHalf(const data::QuickChallengeOpponent& opponent, int index, bool top,
                                         engine::StandardButtonMaker& selectButton) {
    auto art = halfArt(opponent, top, selectButton);
    if (!art) return;
    // At a scale of 1.5 the bottom half's tap area starts at y 330 and is 870 wide and 330 high.
    const double s = ScreenSize::scale;
    auto button = std::make_shared<engine::BitmapButton>();
    // Each half answers on exactly its half of the tile, whatever its art's own extent.
    button->setHitTestState(clearRect(0, top ? 0 : halfHeight * s, tileWidth * s, halfHeight * s));
    button->setUpState(art);
    // Baked: the face moves on to the other half.
    if (auto up = selectButton.up(); up && up->parent()) up->parent()->removeChild(up.get());
    button->setName("opponent" + std::to_string(index));
    // The listener holds its own copy of the opponent, so a tap does not depend on the record
    // staying alive.
    button->downAndUp.add([this, opponent] { _challengeSelected.dispatch(opponent); });
    _halves.push_back(button);
    addChild(button);
}

void QuickChallengeItemRenderer::clear() {
    for (auto& half : _halves) {
        if (half->parent() == this) removeChild(half.get());
        half->dispose();
    }
    _halves.clear();
    while (numChildren() > 0)
        removeChildAt(0);
    _tile.reset();
    _built = false;
    // A recycled renderer given its old record again builds it anew.
    _data.reset();
}

void QuickChallengeItemRenderer::dispose() {
    // Listeners go first, so nothing done while the halves are freed can reach them.
    _challengeSelected.removeAll();
    clear();
}

}  // namespace lobwick::menus
