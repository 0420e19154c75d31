/*
 * Turns one stored daily result into a flat bitmap tile. setData unpacks the record, tileArt picks
 * the art and fills its named parts, and the outcome is baked into a BitmapSprite that stays as it
 * is until the next setData or dispose. Whether the result has a region decides the art, the
 * position text, the graph's scale and the trophy, so these have to change together.
 */
#include "menus/daily/DailyChallengeHistoryItemRenderer.h"

#include <ctime>

#include "engine/display/BitmapSprite.h"
#include "engine/utils/StringsStore.h"
#include "menus/daily/DailyTileParts.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/CharacterManager.h"

namespace lobwick::menus {

using engine::StringsStore;
using platform::ArtLibrary;

DailyChallengeHistoryItemRenderer::DailyChallengeHistoryItemRenderer() = default;

DailyChallengeHistoryItemRenderer::~DailyChallengeHistoryItemRenderer() {
    // Inside a destructor the virtual call resolves to this class's own dispose.
    dispose();
}

std::shared_ptr<platform::DisplayObjectContainer> DailyChallengeHistoryItemRenderer::getCharacterClip(
    const engine::PlayerConfig& player) {
    return widgets::CharacterManager::getCharacterClip(player);
}

std::string DailyChallengeHistoryItemRenderer::dateText(data::Date date) {
    // The date counts milliseconds and localtime_r wants seconds: 1566561600000 becomes
    // 1566561600, noon UTC on 23 August 2019.
    const auto seconds = static_cast<std::time_t>(date.time / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0 and tm_year from 1900, so August 2019 is 7 and 119, which give the key
    // monthShort8 and the year 19.
    return std::to_string(local.tm_mday) + " " +
           StringsStore::get("monthShort" + std::to_string(local.tm_mon + 1)) + " " +
           std::to_string(local.tm_year % 100);
}

std::shared_ptr<platform::DisplayObjectContainer> DailyChallengeHistoryItemRenderer::tileArt(
    const data::DailyMatchConfig& result) {
    // Results placed without a region (ported from older files among them) have no trophy and
    // were ranked on the linear graph.
    const bool current = !result.region.empty();
    auto art = ArtLibrary::createContainer(current ? "DCTileYesterdayPlayed" : "DCTileYesterdayPlayedOld");

    dailyTile::showLogo(*art, result.theme, dailyTile::Arrows::Hidden);
    if (result.match && result.match->venue) {
        dailyTile::showCourt(*art, result.match->venue->id);
    } else {
        // A venue this version does not know (or a row without one): the court of no venue.
        platform::log::warning("DailyChallengeHistoryItemRenderer", "a result without a known venue");
        dailyTile::showCourt(*art, "unknown");
    }
    if (result.match && result.match->player)
        dailyTile::placeCharacter(*art, "character1", getCharacterClip(*result.match->player),
                                  *result.match->player);
    widgets::setFittedText(*art, "result",
                           dailyTile::positionText(result.position, current ? result.region : std::string()));
    // The cast gives null when the child is missing or is no container, and then this part is
    // skipped; graph and score below work alike.
    if (auto label =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*art, "label")))
        widgets::setFittedText(*label, "day", result.startTime ? dateText(*result.startTime) : std::string());
    if (auto graph =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*art, "graph")))
        dailyTile::placeNeedle(*graph, result.theme,
                               current ? dailyTile::graphNeedleY(result.position, result.total)
                                       : dailyTile::oldGraphNeedleY(result.position, result.total));
    if (current) dailyTile::placeTrophy(*art, result.trophy);
    if (auto score =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*art, "score")))
        dailyTile::fillScore(*score, result);
    return art;
}

void DailyChallengeHistoryItemRenderer::setData(std::any data) {
    auto result = widgets::itemRecord<data::DailyMatchConfig>(data, "DailyChallengeHistoryItemRenderer",
                                                              "a daily result");
    // Runs before the new record is checked, so a tile given unusable data ends up blank instead
    // of keeping the old picture.
    if (_created) dispose();
    _data = std::move(data);
    if (!result) return;

    // The full tile frame, so every tile takes the same place whatever its art covers.
    auto holder = std::make_shared<platform::Sprite>();
    auto backing = std::make_shared<platform::Shape>();
    // Alpha 0 keeps the rectangle unseen while it still gives the holder its 580 by 420 bounds.
    backing->graphics().beginFill(0x000000, 0);
    backing->graphics().drawRect(0, 0, tileWidth, tileHeight);
    holder->addChild(backing);
    holder->addChild(tileArt(*result));
    _background = std::make_shared<engine::BitmapSprite>(holder, 1);
    _background->setName("historyTile");
    addChild(_background);
    _created = true;
}

void DailyChallengeHistoryItemRenderer::dispose() {
    // The bitmap leaves the display list before it is disposed. A second call finds neither
    // children nor bitmap and changes nothing.
    while (numChildren() > 0)
        removeChildAt(0);
    if (_background) {
        _background->dispose();
        _background.reset();
    }
    _created = false;
}

}  // namespace lobwick::menus
