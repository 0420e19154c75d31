/*
 * Fills a history row with an opponent's name, picture and counts, and passes its selection on to
 * the panel. setData empties the row, checks the model, makes the art, writes into it and bakes
 * last, because baking renders the art as it stands.
 */
#include "menus/friends/OpponentItemRenderer.h"

#include <string>

#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

namespace {

constexpr const char* kLog = "OpponentItemRenderer";

}  // namespace

OpponentItemRenderer::OpponentItemRenderer()
    : HistoryRowRenderer(kLog, {"fullName", "played", "won", "lost", "drawn"}) {}

void OpponentItemRenderer::setData(std::any data) {
    // Emptying first also drops the previous model's listeners, so bake does not connect them
    // twice.
    dispose();
    auto model = widgets::itemRecord<OpponentItemData>(data, kLog, "an opponent row");
    if (!model) return;
    auto art = makeArt("OpponentListItem");
    if (!art) return;
    // Stored only once the art exists, so a row without art has a null itemData.
    _itemData = model;
    widgets::setFittedText(*art, "fullName", model->fullName);
    widgets::setFittedText(*art, "played", std::to_string(model->played));
    widgets::setFittedText(*art, "won", std::to_string(model->won));
    widgets::setFittedText(*art, "lost", std::to_string(model->lost));
    widgets::setFittedText(*art, "drawn", std::to_string(model->drawn));
    pictureOver("profilePic", model->friendImageUrl);
    bake();
}

void OpponentItemRenderer::selectionChanged() {
    if (_itemData && _itemData->menu) _itemData->menu->opponentSelectionChanged(this);
}

void OpponentItemRenderer::dispose() {
    HistoryRowRenderer::dispose();
    _itemData.reset();
}

}  // namespace lobwick::menus
