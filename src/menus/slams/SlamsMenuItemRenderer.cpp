/*
 * Draws one edition's tile in two steps: setData takes a tile id and drops the old drawing, and
 * build later bakes the art into a button. tileArt fills in the texts from the tile's record. A
 * tap goes from the button through _selected, carrying the id. dispose undoes both steps but
 * leaves _selected alone, so listeners stay connected when the item gets another id.
 */
#include "menus/slams/SlamsMenuItemRenderer.h"

#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/StringsStore.h"
#include "menus/slams/SlamsMenuTiles.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::StringsStore;
using platform::ArtLibrary;

SlamsMenuItemRenderer::SlamsMenuItemRenderer() = default;

SlamsMenuItemRenderer::~SlamsMenuItemRenderer() {
    dispose();
}

void SlamsMenuItemRenderer::setData(std::any data) {
    auto* id = std::any_cast<std::string>(&data);
    if (!id) {
        platform::log::warning("SlamsMenuItemRenderer", "an item without a tile id is left empty");
        return;
    }
    if (!_tileId.empty() && *id == _tileId) return;
    dispose();
    // Copied before data is moved from: id points into data, not into _data, so the dispose above
    // leaves it valid.
    _tileId = *id;
    _data = std::move(data);
}

std::shared_ptr<platform::DisplayObjectContainer> SlamsMenuItemRenderer::tileArt(const std::string& tileId) {
    const SlamsMenuTile* tile = slamsMenuTile(tileId);
    if (!tile) return nullptr;
    auto art = ArtLibrary::createContainer(tile->artClass);
    widgets::setFittedText(*art, "subtitle", StringsStore::get(tile->subtitle));
    // A 2019 tile fills in "19"; the tiles of 2012 to 2014 have no year, so the field is not
    // touched.
    if (!tile->year.empty()) widgets::setFittedText(*art, "year", tile->year);
    return art;
}

void SlamsMenuItemRenderer::build() {
    if (_built || _tileId.empty()) return;
    auto art = tileArt(_tileId);
    if (!art) {
        platform::log::warning("SlamsMenuItemRenderer",
                               "\"" + _tileId + "\" is no slam tile: it is left empty");
        return;
    }
    setName(_tileId + "Tile");
    // The whole tile takes taps, wherever its picture is transparent.
    auto area = std::make_shared<platform::Shape>();
    area->graphics().beginFill(0x000000, 0);
    area->graphics().drawRect(0, 0, tileWidth, tileHeight);
    art->addChild(area);
    _button = std::make_shared<engine::BitmapButton>();
    _button->setUpState(art);
    _button->setName(_tileId);
    _button->downAndUpEnabled = true;
    const std::string id = _tileId;
    _buttonHandlers += _button->downAndUp.add([this, id] { _selected.dispatch(id); });
    addChild(_button);
    _built = true;
}

void SlamsMenuItemRenderer::dispose() {
    // Cut first, so no tap is passed on while the button is being taken down.
    _buttonHandlers.clear();
    if (_button) {
        if (_button->parent() == this) removeChild(_button.get());
        _button->dispose();
        _button.reset();
    }
    _tileId.clear();
    _data.reset();
    _built = false;
}

}  // namespace lobwick::menus
