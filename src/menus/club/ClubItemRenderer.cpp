/*
 * Builds one carousel tile from a ClubTileData record: a tutorial button, a locked-mode hint or
 * two match halves. setData only stores and names the record, and build later makes the display
 * objects once. What is built is kept in _buttons and _bitmaps, which clear empties before another
 * record is taken or the tile goes away. Taps leave through the two signals, matchSelected
 * carrying the match of the half tapped.
 */
#include "menus/club/ClubItemRenderer.h"

#include <string>

#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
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

constexpr double kTileWidth = 580;
// Two halves of 220 make the tile's 440 art units of height.
constexpr double kHalfHeight = 220;

// An invisible rectangle: it fixes the extent of a baked picture or of a tap area.
std::shared_ptr<platform::Sprite> clearRect(double x, double y, double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(0xFFFFFF, 0);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

void showCourt(platform::DisplayObjectContainer& art, const engine::MatchConfig& match) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(art, "court"));
    if (!clip) return;
    // A match without a venue gets an empty id and so takes the same fallback as a venue with no
    // frame of its own.
    const std::string venue = match.venue ? match.venue->id : std::string();
    if (!venue.empty() && widgets::clipHasFrameLabel(*clip, venue)) {
        clip->gotoAndStop(venue);
        return;
    }
    platform::log::warning("ClubItemRenderer", "match \"" + match.id +
                                                   "\" has no court picture for venue \"" + venue +
                                                   "\": the first court is shown");
    clip->gotoAndStop(1);
}

// The art's "character" child only marks a place: it is hidden when there is no opponent or no
// clip for one, otherwise the configured clip replaces it.
void showCharacter(platform::DisplayObjectContainer& art, const engine::PlayerConfig* opponent) {
    auto place = ArtLibrary::child(art, "character");
    if (!place) return;
    if (!opponent) {
        place->setVisible(false);
        return;
    }
    auto clip = widgets::CharacterManager::getCharacterClip(*opponent);
    if (!clip) {
        place->setVisible(false);
        return;
    }
    match::configureMenuCharacter(*clip, *opponent);
    match::replaceDisplayObject(*place, clip);
}

}  // namespace

ClubItemRenderer::ClubItemRenderer() = default;

ClubItemRenderer::~ClubItemRenderer() {
    // The buttons' handlers capture this tile, so the buttons are disposed of along with it.
    clear();
}

void ClubItemRenderer::setData(std::any data) {
    auto tile = widgets::itemRecord<ClubTileData>(data, "ClubItemRenderer", "a tile record");
    // Compares pointers, not contents: a record altered in place and given again is not rebuilt.
    if (!tile || tile == _tile) return;
    // Must run before the new record is stored, because clear also resets _tile and _data.
    clear();
    _tile = std::move(tile);
    _data = std::move(data);
    // The tests come in the same order as in build, so the name agrees with what is built. A pair
    // with no first match is named plainly "pair".
    if (_tile->isTutorial)
        setName("tutorialTile");
    else if (_tile->isUnlockWorldDom)
        setName("worldDomHint");
    else
        setName(_tile->match1 ? "pair_" + _tile->match1->id : "pair");
}

void ClubItemRenderer::build() {
    // Does nothing without a record or on a second call; clear lowers the flag so that the next
    // record can be built.
    if (_built || !_tile) return;
    if (_tile->isTutorial)
        buildTutorial();
    else if (_tile->isUnlockWorldDom)
        buildHint();
    else
        buildPair();
    _built = true;
}

void ClubItemRenderer::buildTutorial() {
    auto art = ArtLibrary::createContainer("ClubTutorialTile");
    // Placed at index 0, beneath the art, to give the tile a fixed 580 by 420 extent whatever the
    // message's length.
    art->addChildAt(clearRect(0, 0, kTileWidth, 420), 0);
    widgets::setFittedText(*art, "message", StringsStore::get("clubTutorialButton"));
    auto button = std::make_shared<engine::BitmapButton>();
    button->setUpState(art);
    button->setName("clubTutorialBtn");
    button->downAndUp.add([this] { _showTutorial.dispatch(); });
    _buttons.push_back(button);
    addChild(button);
}

void ClubItemRenderer::buildHint() {
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(clearRect(0, 0, 440, 440));
    auto art = ArtLibrary::createContainer("UnlockContentWorldDom");
    if (auto title = ArtLibrary::child(*art, "title")) title->setVisible(false);
    widgets::setFittedText(*art, "message", StringsStore::get("WorldDominationLockedTileMsg"));
    holder->addChild(art);
    auto picture = std::make_shared<engine::BitmapSprite>(holder, 1);
    // The hint is only a picture and takes no taps.
    picture->setMouseEnabled(false);
    // The square hint stands in the middle of the carousel's 580-unit pitch.
    picture->setX((kTileWidth - 440) / 2 * ScreenSize::scale);
    _bitmaps.push_back(picture);
    addChild(picture);
}

void ClubItemRenderer::buildPair() {
    // One play button serves both halves: addOpenHalf takes its art out again after each use. A
    // missing match leaves its half empty.
    engine::StandardButtonMaker playButton(StringsStore::get("playButton"));
    const auto& t = *_tile;
    if (t.match1) {
        if (t.match1Locked)
            addLockedHalf(*t.match1, true);
        else
            addOpenHalf(t.match1, t.match1Best, true, playButton);
    }
    if (t.match2) {
        if (t.match2Locked)
            addLockedHalf(*t.match2, false);
        else
            addOpenHalf(t.match2, t.match2Best, false, playButton);
    }
}

// Fills the art for one half. Opponent name, court and character are common to both kinds; a
// locked half stops there, while an open one adds level, best score and play button.
std::shared_ptr<platform::DisplayObjectContainer> ClubItemRenderer::halfArt(
    const engine::MatchConfig& match, const data::BestScoreClub* best, bool upper, bool locked,
    engine::StandardButtonMaker* playButton) {
    const char* cls = locked ? (upper ? "WDTileLockedTop" : "WDTileLockedBottom")
                             : (upper ? "ClubTileTop" : "ClubTileBottom");
    auto art = ArtLibrary::createContainer(cls);
    const engine::PlayerConfig* opponent = match.opponent.get();
    widgets::setFittedText(*art, "fullName", opponent ? opponent->fullName : std::string());
    showCourt(*art, match);
    showCharacter(*art, opponent);
    if (locked) {
        ArtLibrary::textField(*art, "message")->setText("");
        return art;
    }
    widgets::setFittedText(*art, "level", StringsStore::get("clubLevel" + std::to_string(match.gameLevel)));
    const std::string bestText = StringsStore::get("menuBestScore");
    // If the text is "Best" and the score "120", this shows "Best 120", or "Best -" when there is
    // no score.
    widgets::setFittedText(*art, "message", best ? bestText + " " + best->scoreText : bestText + " -");
    if (auto place = ArtLibrary::child(*art, "playBtn")) {
        if (playButton && playButton->up()) {
            auto up = playButton->up();
            up->setX(place->x());
            up->setY(place->y());
            up->setScaleX(place->scaleX());
            up->setScaleY(place->scaleX());
            // Inserted at the placeholder's own index to keep its depth, so this has to happen
            // before the placeholder is removed.
            art->addChildAt(up, art->getChildIndex(place.get()));
        }
        // The placeholder goes even when there is no button art to put in its place.
        art->removeChild(place.get());
    }
    return art;
}

void ClubItemRenderer::addOpenHalf(const std::shared_ptr<engine::MatchConfig>& match,
                                   const std::optional<data::BestScoreClub>& best, bool upper,
                                   engine::StandardButtonMaker& playButton) {
    // The tap rectangle is in scaled units, unlike the art-unit rectangles inside the pictures. At
    // scale 2 the lower half starts at y = 440 and measures 1160 by 440.
    const double s = ScreenSize::scale;
    auto art = halfArt(*match, best ? &*best : nullptr, upper, false, &playButton);
    auto button = std::make_shared<engine::BitmapButton>();
    // Each half answers on exactly its half of the tile, whatever its art's own extent.
    button->setHitTestState(clearRect(0, upper ? 0 : kHalfHeight * s, kTileWidth * s, kHalfHeight * s));
    // The play button must still be in the art at this point; it is taken out only afterwards.
    button->setUpState(art);
    // The shared play button's art moves on to the next half.
    if (auto up = playButton.up(); up && up->parent()) up->parent()->removeChild(up.get());
    button->setName(match->id);
    // The handler holds its own shared_ptr, so the match lives at least as long as the handler
    // does.
    button->downAndUp.add([this, match] { _matchSelected.dispatch(match); });
    _buttons.push_back(button);
    addChild(button);
}

void ClubItemRenderer::addLockedHalf(const engine::MatchConfig& match, bool upper) {
    auto holder = std::make_shared<platform::Sprite>();
    // Spans the whole tile, 580 by 440, not just one half, so an upper and a lower picture share
    // the tile's origin and need no offset.
    holder->addChild(clearRect(0, 0, kTileWidth, 2 * kHalfHeight));
    holder->addChild(halfArt(match, nullptr, upper, true, nullptr));
    auto picture = std::make_shared<engine::BitmapSprite>(holder, 1);
    picture->setName("locked");
    picture->setMouseEnabled(false);
    _bitmaps.push_back(picture);
    // Beneath the other half's button: a picture on top would take that half's taps.
    addChildAt(picture, 0);
}

// Can be called repeatedly, since the emptied lists leave nothing to dispose of twice. The
// signals' listeners are left alone, so a tile given a new record keeps them.
void ClubItemRenderer::clear() {
    for (auto& button : _buttons) {
        // The parent is checked first because a button may already have been taken off this tile.
        if (button->parent() == this) removeChild(button.get());
        button->dispose();
    }
    _buttons.clear();
    for (auto& picture : _bitmaps) {
        if (picture->parent() == this) removeChild(picture.get());
        picture->dispose();
    }
    _bitmaps.clear();
    _tile.reset();
    _data.reset();
    _built = false;
}

void ClubItemRenderer::dispose() {
    // Listeners are dropped only here, before the contents, so none of them hears from this tile
    // again.
    _matchSelected.removeAll();
    _showTutorial.removeAll();
    clear();
}

}  // namespace lobwick::menus
