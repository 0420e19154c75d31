/*
 * Turns one tile record into two baked buttons, one for each seed, stacked as the halves of a
 * single tile. setData only stores the record; build then makes the top half on its first call and
 * the bottom half on its second. Each half goes from filled art to a bitmap picture to a button
 * whose tap dispatches that half's seed. dispose empties the tile again, and setData runs it
 * before it takes another record.
 */
#include "menus/slams/Slam2012ItemRenderer.h"

#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButtonMaker.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/CharacterManager.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr double kTileWidth = 580;
constexpr double kHalfHeight = 220;

// The fill has zero alpha, so the rectangle gives a button its hit area and draws nothing visible.
std::shared_ptr<platform::Shape> box(double x, double y, double w, double h) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x000000, 0);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

// Four rounds won is the whole slam. halfArt sends that case to the champion art, so it asks
// bestMessage only about the lesser results.
bool isChampion(const std::optional<data::BestResultSlam>& best) {
    return best && best->roundsWon == 4;
}

}  // namespace

Slam2012ItemRenderer::Slam2012ItemRenderer() = default;

// A virtual call in a destructor runs this class's own dispose, whatever derives from it.
Slam2012ItemRenderer::~Slam2012ItemRenderer() {
    dispose();
}

void Slam2012ItemRenderer::setData(std::any data) {
    auto tile = widgets::itemRecord<SlamTileData>(data, "Slam2012ItemRenderer", "a tile record");
    // Records are compared by pointer, so one that was changed in place and passed again is not
    // redrawn.
    if (!tile || tile == _tile) return;
    // Has to come before the two assignments, because it clears _tile and _data.
    dispose();
    _tile = std::move(tile);
    _data = std::move(data);
    setName("tile" + std::to_string(_tile->player1.seed));
}

// The top half on one build, the bottom half on the next, so no one frame carries both.
void Slam2012ItemRenderer::build() {
    if (_bottom || !_tile) return;
    engine::StandardButtonMaker maker(StringsStore::get("playButton"));
    if (!_top) {
        _top = makeHalf(true, _tile->player1, _tile->best1, maker);
        addChild(_top);
        return;
    }
    _bottom = makeHalf(false, _tile->player2, _tile->best2, maker);
    addChild(_bottom);
}

std::string Slam2012ItemRenderer::bestMessage(const std::optional<data::BestResultSlam>& best) {
    // -1 is a player unlocked but never played with: no round reached yet.
    if (!best || best->roundsWon < 0 || best->roundsWon > 3) return StringsStore::get("menuBestScore") + " -";
    // The text ids count from 1: no round won reads slamRound1, three rounds won read slamRound4.
    return StringsStore::get("menuBestScore") + " " +
           StringsStore::get("slamRound" + std::to_string(best->roundsWon + 1));
}

std::shared_ptr<platform::DisplayObjectContainer> Slam2012ItemRenderer::halfArt(
    bool top, const data::SeedConfig& seed, const std::optional<data::BestResultSlam>& best,
    const std::string& trophy, const engine::StandardButtonMaker* maker) {
    const bool champion = isChampion(best);
    // A champion's top half gives SlamTileTopChampion, any other bottom half SlamTileBottom.
    const std::string className =
        std::string(top ? "SlamTileTop" : "SlamTileBottom") + (champion ? "Champion" : "");
    auto art = ArtLibrary::createContainer(className);
    // A seed without a player row still gets its half, with the number and an empty name.
    const std::string name = seed.player ? seed.player->fullName : "";
    widgets::setFittedText(*art, "fullName", std::to_string(seed.seed) + ". " + name);

    if (seed.player) {
        if (auto place = art->getChildByName("character")) {
            // The placeholder is swapped only when a clip was found; otherwise it stays in the
            // art.
            if (auto character = widgets::CharacterManager::getCharacterClip(*seed.player)) {
                match::configureMenuCharacter(*character, *seed.player);
                match::replaceDisplayObject(*place, character);
            }
        }
    }

    if (champion) {
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*art, "trophy"))) {
            if (widgets::clipHasFrameLabel(*clip, trophy)) {
                clip->gotoAndStop(trophy);
            } else {
                platform::log::warning("Slam2012ItemRenderer",
                                       "no trophy for venue \"" + trophy + "\": the first one shows");
                clip->gotoAndStop(1);
            }
        }
        const std::string title = StringsStore::get("slamChampion");
        widgets::setFittedText(*art, "champion1", title);
        widgets::setFittedText(*art, "champion2", title);
        // best needs no test here: champion is true only when it holds a record.
        widgets::setFittedText(*art, "message",
                               StringsStore::get("slamTimes") + " " + std::to_string(best->timesWon));
    } else {
        widgets::setFittedText(*art, "message", bestMessage(best));
    }

    if (maker) {
        if (auto place = art->getChildByName("playBtn")) {
            widgets::replaceStandIn(*place, maker->up());
        }
    }
    return art;
}

// Needs _tile, since the trophy is read from it. The hit box is in scaled pixels: at scale 2 the
// top one is 1160 by 440 from y 0, and the bottom one has the same size from y 440.
std::shared_ptr<engine::BitmapButton> Slam2012ItemRenderer::makeHalf(
    bool top, const data::SeedConfig& seed, const std::optional<data::BestResultSlam>& best,
    const engine::StandardButtonMaker& maker) {
    const double s = ScreenSize::scale;
    auto picture = std::make_shared<engine::BitmapSprite>(halfArt(top, seed, best, _tile->trophy, &maker), 1);
    auto hit = box(0, top ? 0 : kHalfHeight * s, kTileWidth * s, kHalfHeight * s);
    auto button = std::make_shared<engine::BitmapButton>(picture, nullptr, hit);
    button->setName(seed.playerId);
    button->downAndUpEnabled = true;
    // The handler holds its own copy of the seed, so it does not read _tile when the tap comes.
    _buttons += button->downAndUp.add([this, seed] { _playerSelected.dispatch(seed); });
    return button;
}

void Slam2012ItemRenderer::dispose() {
    // The handlers go first, so no tap is dispatched from a half that is being taken down.
    _buttons.clear();
    for (auto* half : {&_top, &_bottom}) {
        if (!*half) continue;
        if ((*half)->parent() == this) removeChild(half->get());
        (*half)->dispose();
        half->reset();
    }
    while (numChildren() > 0)
        removeChildAt(0);
    _tile.reset();
    _data.reset();
}

}  // namespace lobwick::menus
