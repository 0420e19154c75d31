#include "menus/friends/OpponentItemRenderer.h"

#include <string>

#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::ScreenSize;
using platform::ArtLibrary;

namespace {

constexpr const char* kLog = "OpponentItemRenderer";
constexpr const char* kTexts[] = {"fullName", "played", "won", "lost", "drawn"};

}  // namespace

OpponentItemRenderer::OpponentItemRenderer() = default;

OpponentItemRenderer::~OpponentItemRenderer() {
    dispose();
}

void OpponentItemRenderer::setData(std::any data) {
    dispose();
    auto model = widgets::itemRecord<OpponentItemData>(data, kLog, "an opponent row");
    if (!model) return;
    auto art = ArtLibrary::createContainer("OpponentListItem");
    if (!art) {
        platform::log::warning(kLog, "no row art: the row is left empty");
        return;
    }
    _itemData = model;
    _art = art;
    widgets::setFittedText(*art, "fullName", model->fullName);
    widgets::setFittedText(*art, "played", std::to_string(model->played));
    widgets::setFittedText(*art, "won", std::to_string(model->won));
    widgets::setFittedText(*art, "lost", std::to_string(model->lost));
    widgets::setFittedText(*art, "drawn", std::to_string(model->drawn));
    // Inside the art so it is baked with the row; the art is baked at the UI scale, which the
    // picture already has.
    if (auto at = ArtLibrary::child(*art, "profilePic")) {
        _pic = std::make_shared<widgets::ProfilePic>(model->friendImageUrl, at->width(), false);
        _pic->setName("profilePic");
        _pic->setScale(1 / ScreenSize::scale);
        _pic->setX(at->x());
        _pic->setY(at->y());
        art->addChildAt(_pic, art->getChildIndex(at.get()) + 1);
    }
    draw(false);
    _face = std::make_shared<engine::UpdateableBitmapSprite>(art, 1);
    setUpState(_face);
    if (_pic)
        _handlers += _pic->loaded.add([this] {
            if (_face) _face->update();
        });
    _handlers += downAndUp.add([this] { select(); });
}

void OpponentItemRenderer::draw(bool selected) {
    if (!_art) return;
    if (auto highlight = ArtLibrary::child(*_art, "highlight")) highlight->setVisible(selected);
    for (const char* name : kTexts)
        if (auto field = ArtLibrary::textField(*_art, name))
            field->setTextColor(selected ? 0xFFFFFF : 0x000000);
    _selected = selected;
    if (_face) _face->update();
}

void OpponentItemRenderer::select() {
    if (!_itemData) return;
    draw(true);
    if (_itemData->menu) _itemData->menu->opponentSelectionChanged(this);
}

void OpponentItemRenderer::deselect() {
    draw(false);
}

void OpponentItemRenderer::dispose() {
    _handlers.clear();
    BitmapButton::dispose();
    if (_pic) _pic->dispose();
    _pic.reset();
    _face.reset();
    _art.reset();
    _itemData.reset();
    _selected = false;
}

}  // namespace lobwick::menus
