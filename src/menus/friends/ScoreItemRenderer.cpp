#include "menus/friends/ScoreItemRenderer.h"

#include <string>

#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::ScreenSize;
using platform::ArtLibrary;

namespace {

constexpr const char* kLog = "ScoreItemRenderer";
constexpr const char* kTexts[] = {"leftScore", "rightScore", "challengeName"};

// Your games, " - " and the computer's; " - " alone without a finished set.
std::string scoreText(const std::shared_ptr<data::QuickChallengeScore>& score) {
    if (!score) return " - ";
    const int games = score->player ? score->player->games : 0;
    const int against = score->opponent ? score->opponent->games : 0;
    return std::to_string(games) + " - " + std::to_string(against);
}

// A picture without frame over the placeholder, inside the art so it is baked with the row; the
// art is baked at the UI scale, which the picture already has.
std::shared_ptr<widgets::ProfilePic> pictureOver(platform::DisplayObjectContainer& art, const char* place,
                                                 const std::string& url) {
    auto at = ArtLibrary::child(art, place);
    if (!at) return nullptr;
    auto pic = std::make_shared<widgets::ProfilePic>(url, at->width(), false);
    pic->setName(place);
    pic->setScale(1 / ScreenSize::scale);
    pic->setX(at->x());
    pic->setY(at->y());
    art.addChildAt(pic, art.getChildIndex(at.get()) + 1);
    return pic;
}

void showMark(platform::DisplayObjectContainer& art, const char* name, bool shown) {
    auto mark = ArtLibrary::child(art, name);
    if (!mark) return;
    mark->setVisible(shown);
    // The chicken's flap stays on its first frame.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(mark)) clip->gotoAndStop(1);
}

}  // namespace

ScoreItemRenderer::ScoreItemRenderer() = default;

ScoreItemRenderer::~ScoreItemRenderer() {
    dispose();
}

void ScoreItemRenderer::setData(std::any data) {
    dispose();
    auto model = widgets::itemRecord<ScoreItemData>(data, kLog, "a score row");
    if (!model) return;
    auto art = ArtLibrary::createContainer("HistoryListItem");
    if (!art) {
        platform::log::warning(kLog, "no row art: the row is left empty");
        return;
    }
    _itemData = model;
    _art = art;
    widgets::setFittedText(*art, "challengeName", model->challengeName);
    widgets::setFittedText(*art, "leftScore", scoreText(model->yourScore));
    widgets::setFittedText(*art, "rightScore", scoreText(model->friendScore));
    showMark(*art, "leftChicken", model->youChickened);
    showMark(*art, "rightChicken", model->friendChickened);
    showMark(*art, "leftWreath", model->youWon);
    showMark(*art, "rightWreath", !model->youWon && model->friendWon);
    _leftPic = pictureOver(*art, "leftProfilePic", model->yourProfilePicUrl);
    _rightPic = pictureOver(*art, "rightProfilePic", model->friendProfilePicUrl);

    draw(false);
    _face = std::make_shared<engine::UpdateableBitmapSprite>(art, 1);
    setUpState(_face);
    for (auto* pic : {_leftPic.get(), _rightPic.get()})
        if (pic)
            _handlers += pic->loaded.add([this] {
                if (_face) _face->update();
            });
    _handlers += downAndUp.add([this] { select(); });
}

void ScoreItemRenderer::draw(bool selected) {
    if (!_art) return;
    if (auto highlight = ArtLibrary::child(*_art, "highlight")) highlight->setVisible(selected);
    for (const char* name : kTexts)
        if (auto field = ArtLibrary::textField(*_art, name))
            field->setTextColor(selected ? 0xFFFFFF : 0x000000);
    _selected = selected;
    if (_face) _face->update();
}

void ScoreItemRenderer::select() {
    if (!_itemData) return;
    draw(true);
    if (_itemData->menu) _itemData->menu->scoreSelectionChanged(this);
}

void ScoreItemRenderer::deselect() {
    draw(false);
}

void ScoreItemRenderer::dispose() {
    _handlers.clear();
    BitmapButton::dispose();
    for (auto* pic : {_leftPic.get(), _rightPic.get()})
        if (pic) pic->dispose();
    _leftPic.reset();
    _rightPic.reset();
    _face.reset();
    _art.reset();
    _itemData.reset();
    _selected = false;
}

}  // namespace lobwick::menus
