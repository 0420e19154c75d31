/*
 * Turns a panel model into a baked table, an action button and a scrolling list of rows read from
 * the store. setData clears the old contents, keeps the model and, unless the panel is lazy, runs
 * build, which creates the fixed parts before the rows because filling needs the list and may have
 * to swap the button for the empty line. Selecting another row replaces currentChallenge with a
 * fresh draft, and a tap on the button sends the draft held at that moment. The panel keeps plain
 * pointers to its selected row, so dispose forgets the selection before it releases the list.
 */
#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"

#include <string>
#include <vector>

#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/friends/OpponentItemData.h"
#include "menus/friends/OpponentItemRenderer.h"
#include "menus/friends/ScoreItemData.h"
#include "menus/friends/ScoreItemRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "widgets/List.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr const char* kLog = "FriendChallengeHistoryMenuRenderer";
// Where the row list's window stands in the panel, in layout units.
constexpr double kListY = 64;
// Each list is centred in the panel's 1000 units: (1000 - 925) / 2 leaves 37.5 at either side
// here, and (1000 - 905) / 2 leaves 47.5 for the opponents.
constexpr double kScoresListWidth = 925;
constexpr double kOpponentsListWidth = 905;

void hide(platform::DisplayObjectContainer& art, const char* name) {
    if (auto part = ArtLibrary::child(art, name)) part->setVisible(false);
}

// The search goes on after the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched text must not be empty, as an empty one is found at every
// position and the loop might not end.
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A challenge without an opponent gets the text with nothing in the name's place.
std::string challengeName(const data::QuickChallenge& c) {
    return replaceAll(StringsStore::get("friendChallengeNameHistory"), "#opponent",
                      c.opponent ? c.opponent->shortName : std::string());
}

// Gives a missing player as a blank one, so the row code can read fields without null checks. The
// blank is static, which keeps the returned reference valid.
const data::QuickChallengePlayer& sideOf(const std::shared_ptr<data::QuickChallengePlayer>& side) {
    static const data::QuickChallengePlayer nobody;
    return side ? *side : nobody;
}

}  // namespace

FriendChallengeHistoryMenuRenderer::FriendChallengeHistoryMenuRenderer() = default;

// In a destructor the call reaches this class's own dispose. It may have run before, so it must
// cope with parts already released.
FriendChallengeHistoryMenuRenderer::~FriendChallengeHistoryMenuRenderer() {
    dispose();
}

void FriendChallengeHistoryMenuRenderer::setData(std::any data) {
    // Clearing comes before the new data is looked at, so data of the wrong kind leaves an empty
    // panel and not the old rows.
    dispose();
    auto model = widgets::itemRecord<HistoryMenuData>(data, kLog, "a panel model");
    if (!model) return;
    // Set on a lazy panel too, so its kind can be read before it is built.
    panelType = model->panelType;
    _model = std::move(model);
    if (_lazy) return;
    build();
    showFromEnd();
}

// Runs once per model: _built blocks a second build until dispose resets it. Without a model
// nothing is built and built() stays false.
void FriendChallengeHistoryMenuRenderer::build() {
    if (_built || !_model) return;
    _built = true;
    // A type other than scores gives the opponents panel.
    if (panelType == HistoryMenuData::scores)
        createScoresMenu(*_model);
    else
        createOpponentsMenu(*_model);
}

void FriendChallengeHistoryMenuRenderer::createScoresMenu(const HistoryMenuData& model) {
    setName("scoresPanel");
    createPanel(model, true);
    setScoreMenuData(model);
}

void FriendChallengeHistoryMenuRenderer::createOpponentsMenu(const HistoryMenuData& model) {
    setName("opponentsPanel");
    createPanel(model, false);
    setOpponentMenuData(model);
}

// Leaves _list null when the art or the clock is missing, and the filling methods then show the
// empty state. Without the clock the table and button still exist; without the art there is
// nothing.
void FriendChallengeHistoryMenuRenderer::createPanel(const HistoryMenuData& model, bool scores) {
    const double s = ScreenSize::scale;
    auto art = ArtLibrary::createContainer(scores ? "FriendChallengeHistoryScores"
                                                  : "FriendChallengeHistoryOpponents");
    if (!art) {
        platform::log::warning(kLog, "no panel art: the panel is left empty");
        return;
    }
    // Hidden before the table is baked, because the button and the empty line get objects of their
    // own that are shown and hidden separately.
    hide(*art, "nextBtn");
    hide(*art, "noChallengesLine");
    if (scores) {
        widgets::setFittedText(*art, "table/nameTitle", StringsStore::get("scoresMenuTitle"));
    } else {
        widgets::setFittedText(*art, "table/pldTitle", StringsStore::get("opponentsMenuPld"));
        widgets::setFittedText(*art, "table/wonTitle", StringsStore::get("opponentsMenuWon"));
        widgets::setFittedText(*art, "table/lostTitle", StringsStore::get("opponentsMenuLost"));
        widgets::setFittedText(*art, "table/drawTitle", StringsStore::get("opponentsMenuDraw"));
        widgets::setFittedText(*art, "table/nameTitle", StringsStore::get("opponentsMenuTitle"));
    }
    _table = std::make_shared<engine::BitmapSprite>(art, 1);
    _table->setName("table");
    addChild(_table);

    // The empty line is the same on both panels.
    if (auto line = ArtLibrary::createContainer("FriendChallengeHistoryOpponents")) {
        // With its table and button hidden, this second copy of the opponents art leaves just the
        // line, at the place the art gives it.
        hide(*line, "table");
        hide(*line, "nextBtn");
        widgets::setFittedText(*line, "noChallengesLine/noChallengesText",
                               StringsStore::get("noChallengesLine"));
        _emptyLine = std::make_shared<engine::BitmapSprite>(line, 1);
        _emptyLine->setName("emptyLine");
        _emptyLine->setVisible(false);
        addChild(_emptyLine);
    }

    // The clip hidden above still supplies the button's place and scale.
    auto place = ArtLibrary::child(*art, "nextBtn");
    _button = std::make_shared<engine::StandardButton>(
        StringsStore::get(scores ? "fcReplayButton" : "fcRematchButton"), place ? place->scaleX() : 1);
    _button->setName(scores ? "replayBtn" : "rematchBtn");
    if (place) {
        _button->setX(place->x() * s);
        _button->setY(place->y() * s);
    }
    // Inside a carousel: a drag across the button is no tap.
    _buttonTap = _button->downAndUp.add([this] { rematchButtonClickS.dispatch(currentChallenge); });
    addChild(_button);

    const double width = scores ? kScoresListWidth : kOpponentsListWidth;
    if (!model.tick) {
        platform::log::warning(kLog, "no clock: the panel has no rows");
        return;
    }
    if (scores)
        _list = std::make_shared<widgets::List>(widgets::ItemRendererClass::of<ScoreItemRenderer>(),
                                                rowHeight * s, model.tick->listenable());
    else
        _list = std::make_shared<widgets::List>(widgets::ItemRendererClass::of<OpponentItemRenderer>(),
                                                rowHeight * s, model.tick->listenable());
    _list->setName(scores ? "scoresList" : "opponentsList");
    _list->setWidth(width * s);
    // The window of 325 units holds seven rows of 46, which make 322, and a sliver of the eighth.
    _list->setHeight(listHeight * s);
    _list->setX((panelWidth - width) / 2 * s);
    _list->setY(kListY * s);
    addChild(_list);
}

void FriendChallengeHistoryMenuRenderer::setScoreMenuData(const HistoryMenuData& model) {
    if (!_list) {
        showEmpty();
        return;
    }
    // Stays empty without a store, so the panel shows its empty line.
    std::vector<std::shared_ptr<data::QuickChallenge>> challenges;
    if (model.storeManager && model.storeManager->quickStore)
        challenges = model.storeManager->quickStore->retrieveHistoryLatestChallenges();
    std::vector<std::any> rows;
    for (const auto& c : challenges) {
        if (!c) continue;
        const auto& you = sideOf(c->you);
        const auto& other = sideOf(c->friend_);
        // The row carries the challenge itself besides the displayed fields, because newDraft
        // copies the opponent, venue and difficulty from it.
        rows.emplace_back(std::make_shared<ScoreItemData>(you.score, other.score, you.imageUrl,
                                                          other.imageUrl, you.status, other.status, this,
                                                          other.id, other.name, challengeName(*c), c));
    }
    _list->setData(std::move(rows));
    showRows(_list->itemRenderers.size(), "scoreRow");
    if (_list->itemRenderers.empty()) return;
    auto* first = dynamic_cast<ScoreItemRenderer*>(_list->itemRenderers.front().get());
    if (!first || !first->itemData()) return;
    // Made current before it is selected, so a report from the row back to scoreSelectionChanged
    // is ignored as no change. That is why the first draft is made here.
    currentScoreItem = first;
    first->select();
    const auto& d = *first->itemData();
    newDraft(d.friendId, d.friendName, d.friendProfilePicUrl, d.challenge.get());
}

void FriendChallengeHistoryMenuRenderer::setOpponentMenuData(const HistoryMenuData& model) {
    if (!_list) {
        showEmpty();
        return;
    }
    std::vector<std::shared_ptr<data::QuickChallengeHistoryData>> friends;
    if (model.storeManager && model.storeManager->quickStore)
        friends = model.storeManager->quickStore->retrieveHistory();
    std::vector<std::any> rows;
    for (const auto& f : friends) {
        if (!f) continue;
        auto row = std::make_shared<OpponentItemData>();
        // The total is summed from the three results: 3 wins, 2 losses and 1 draw give 6 played.
        row->played = f->numWins + f->numLoses + f->numDraws;
        row->lost = f->numLoses;
        row->won = f->numWins;
        row->drawn = f->numDraws;
        row->fullName = f->friendName;
        row->friendId = f->friendId;
        row->menu = this;
        row->friendImageUrl = f->friendImage;
        rows.emplace_back(std::move(row));
    }
    _list->setData(std::move(rows));
    showRows(_list->itemRenderers.size(), "opponentRow");
    if (_list->itemRenderers.empty()) return;
    auto* first = dynamic_cast<OpponentItemRenderer*>(_list->itemRenderers.front().get());
    if (!first || !first->itemData()) return;
    // Current before selected, for the same reason as in the scores panel.
    currentOpponentItem = first;
    first->select();
    const auto& d = *first->itemData();
    // No challenge is passed, so the draft names the friend but gets no opponent, venue or
    // difficulty.
    newDraft(d.friendId, d.fullName, d.friendImageUrl, nullptr);
}

// Names the rows, and shows the empty line instead of the button when there are none.
void FriendChallengeHistoryMenuRenderer::showRows(std::size_t count, const char* rowName) {
    // A renderer that is no display object is skipped but still uses up its number, so the names
    // match the list positions.
    for (std::size_t i = 0; i < _list->itemRenderers.size(); ++i)
        if (auto row = std::dynamic_pointer_cast<platform::DisplayObject>(_list->itemRenderers[i]))
            row->setName(rowName + std::to_string(i));
    if (count == 0) showEmpty();
}

void FriendChallengeHistoryMenuRenderer::showFromEnd() {
    // The test for an empty list also keeps size() - 1 below from wrapping round.
    if (!_list || _list->itemRenderers.empty()) return;
    // One row is left out, so the glide starts a row short of the very end: 20 rows give 46 * 19 -
    // 325 = 549 units. With 8 rows the result is 46 * 7 - 325 = -3 and the list stays at the top.
    const double overflow = rowHeight * static_cast<double>(_list->itemRenderers.size() - 1) - listHeight;
    if (overflow > 0) {
        _list->scrollToInstantly(overflow * ScreenSize::scale);
        _list->scrollTo(0, 1);
    }
}

void FriendChallengeHistoryMenuRenderer::showEmpty() {
    if (_emptyLine) _emptyLine->setVisible(true);
    if (_button) _button->setVisible(false);
}

// Makes a new object each time instead of changing the old one, so a draft already sent to a
// listener keeps its values when the selection moves on.
void FriendChallengeHistoryMenuRenderer::newDraft(const std::string& friendId, const std::string& friendName,
                                                  const std::string& friendImage,
                                                  const data::QuickChallenge* replayed) {
    auto draft = std::make_shared<data::QuickChallenge>();
    draft->startTime = data::Date::now();
    // Your own side stays blank, as the rows supply only the friend's details.
    draft->you = std::make_shared<data::QuickChallengePlayer>();
    draft->friend_ = std::make_shared<data::QuickChallengePlayer>();
    draft->friend_->id = friendId;
    draft->friend_->name = friendName;
    draft->friend_->imageUrl = friendImage;
    if (replayed) {
        draft->opponent = replayed->opponent;
        draft->venue = replayed->venue;
        draft->difficulty = replayed->difficulty;
    }
    currentChallenge = std::move(draft);
}

// Only the old row is redrawn here. A repeat tap on the current row, a row without data, or a call
// before the first selection changes nothing and keeps the draft.
void FriendChallengeHistoryMenuRenderer::scoreSelectionChanged(ScoreItemRenderer* row) {
    if (!currentScoreItem || !row || row == currentScoreItem || !row->itemData()) return;
    currentScoreItem->deselect();
    currentScoreItem = row;
    const auto& d = *row->itemData();
    newDraft(d.friendId, d.friendName, d.friendProfilePicUrl, d.challenge.get());
}

void FriendChallengeHistoryMenuRenderer::opponentSelectionChanged(OpponentItemRenderer* row) {
    if (!currentOpponentItem || !row || row == currentOpponentItem || !row->itemData()) return;
    currentOpponentItem->deselect();
    currentOpponentItem = row;
    const auto& d = *row->itemData();
    newDraft(d.friendId, d.fullName, d.friendImageUrl, nullptr);
}

void FriendChallengeHistoryMenuRenderer::stop() {
    if (_list) _list->stop();
}

// Takes the panel back to its state before setData, which calls it ahead of each new model.
// Listeners of rematchButtonClickS are dropped too, so they must be added after setData, not
// before.
void FriendChallengeHistoryMenuRenderer::dispose() {
    _buttonTap.disconnect();
    rematchButtonClickS.removeAll();
    currentScoreItem = nullptr;
    currentOpponentItem = nullptr;
    currentChallenge.reset();
    _model.reset();
    _built = false;
    // Scrolling is halted before the list is disposed, and the pointers are reset only after the
    // parts they hold have been disposed.
    if (_list) {
        _list->stop();
        _list->dispose();
    }
    if (_button) _button->dispose();
    for (auto* sprite : {_table.get(), _emptyLine.get()})
        if (sprite) sprite->dispose();
    _list.reset();
    _button.reset();
    _table.reset();
    _emptyLine.reset();
    // Resetting the members does not take the parts off the display, so the children are removed
    // as well.
    while (numChildren() > 0)
        removeChildAt(0);
}

}  // namespace lobwick::menus
