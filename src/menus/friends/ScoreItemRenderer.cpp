/*
 * Fills one history row from a ScoreItemData record. setData empties the row, makes the art, sets
 * its texts and marks, places the pictures and bakes; the base class supplies the art, picture and
 * baking steps. A later selection is passed on to the menu held in the record.
 */
#include "menus/friends/ScoreItemRenderer.h"

#include <string>

#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using platform::ArtLibrary;

namespace {

constexpr const char* kLog = "ScoreItemRenderer";

// Your games, " - " and the computer's; " - " alone without a finished set.
std::string scoreText(const std::shared_ptr<data::QuickChallengeScore>& score) {
    if (!score) return " - ";
    const int games = score->player ? score->player->games : 0;
    const int against = score->opponent ? score->opponent->games : 0;
    return std::to_string(games) + " - " + std::to_string(against);
}

void showMark(platform::DisplayObjectContainer& art, const char* name, bool shown) {
    // A mark that the art lacks is skipped, so the row still shows the rest.
    auto mark = ArtLibrary::child(art, name);
    if (!mark) return;
    mark->setVisible(shown);
    // The chicken's flap stays on its first frame.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(mark)) clip->gotoAndStop(1);
}

}  // namespace

ScoreItemRenderer::ScoreItemRenderer()
    : HistoryRowRenderer(kLog, {"leftScore", "rightScore", "challengeName"}) {}

void ScoreItemRenderer::setData(std::any data) {
    // Emptying first means that a recycled row shows nothing of its old record when the new one is
    // of another type or its art can't be made.
    dispose();
    auto model = widgets::itemRecord<ScoreItemData>(data, kLog, "a score row");
    if (!model) return;
    auto art = makeArt("HistoryListItem");
    if (!art) return;
    // Stored only once the art exists, so a row left empty has no record and selectionChanged does
    // nothing for it.
    _itemData = model;
    widgets::setFittedText(*art, "challengeName", model->challengeName);
    widgets::setFittedText(*art, "leftScore", scoreText(model->yourScore));
    widgets::setFittedText(*art, "rightScore", scoreText(model->friendScore));
    showMark(*art, "leftChicken", model->youChickened);
    showMark(*art, "rightChicken", model->friendChickened);
    showMark(*art, "leftWreath", model->youWon);
    showMark(*art, "rightWreath", !model->youWon && model->friendWon);
    pictureOver("leftProfilePic", model->yourProfilePicUrl);
    pictureOver("rightProfilePic", model->friendProfilePicUrl);
    bake();
}

void ScoreItemRenderer::selectionChanged() {
    if (_itemData && _itemData->menu) _itemData->menu->scoreSelectionChanged(this);
}

void ScoreItemRenderer::dispose() {
    HistoryRowRenderer::dispose();
    _itemData.reset();
}

}  // namespace lobwick::menus
