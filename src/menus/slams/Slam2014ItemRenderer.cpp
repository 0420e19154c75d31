/*
 * Shows one seeded player as a single baked button whose art, message and behaviour follow from a
 * state worked out from the record. setData stores the record and fixes the state and the message;
 * build makes the button, and on a tappable tile a second call bakes the pressed face. _pressedArt
 * is held between those two calls and keeps the tile from counting as built. A tap goes through
 * tileSelected to the playerSelected signal, and dispose returns the tile to its empty, locked
 * state.
 */
#include "menus/slams/Slam2014ItemRenderer.h"

#include <algorithm>
#include <utility>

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
#include "widgets/utils/PlayerRatings.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr double kTileWidth = 580;
constexpr double kTileHeight = 480;

// Filled with zero alpha: it sets the button's hit area and draws nothing visible.
std::shared_ptr<platform::Shape> box(double w, double h) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x000000, 0);
    shape->graphics().drawRect(0, 0, w, h);
    return shape;
}

// Shows the frame of that label; a label the clip lacks is logged and the first frame shows.
void showFrame(platform::DisplayObjectContainer& art, const char* clipName, const std::string& label) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(art, clipName));
    if (!clip) return;
    // An empty label skips the lookup and goes straight to the fallback, so callers may pass one
    // for a value they do not have.
    if (!label.empty() && widgets::clipHasFrameLabel(*clip, label)) {
        clip->gotoAndStop(label);
    } else {
        platform::log::warning("Slam2014ItemRenderer", std::string("no \"") + label + "\" frame in " +
                                                           clipName + ": the first one shows");
        clip->gotoAndStop(1);
    }
}

void configureCharacter(platform::DisplayObjectContainer& art, const engine::PlayerConfig& player) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(art, "character"));
    if (!clip) return;
    // A left-handed woman gives "femaleLeft".
    const std::string label =
        std::string(player.female ? "female" : "male") + (player.leftHanded ? "Left" : "Right");
    // The frame is set before the figure is looked up, so the lookup happens in the clip as it
    // stands on that frame.
    showFrame(art, "character", label);
    if (auto figure =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName("player")))
        match::configureMenuCharacter(*figure, player);
}

void configureStats(platform::DisplayObjectContainer& art, const SlamPlayerInfo2014& info) {
    auto stats = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(art, "stats"));
    // Art without a stats part is left as it is, and a missing rating holder below skips just that
    // one bar.
    if (!stats) return;
    for (auto [field, id] : {std::pair{"seedLabel", "statsSeed"}, std::pair{"speedLabel", "statsSpeed"},
                             std::pair{"accuracyLabel", "statsAccuracy"},
                             std::pair{"powerLabel", "statsPower"}, std::pair{"styleLabel", "statsStyle"}})
        widgets::setFittedText(*stats, field, StringsStore::get(id));
    widgets::setFittedText(*stats, "seed", std::to_string(info.seed()));
    for (auto [name, rating] : {std::pair{"speed", info.speed()}, std::pair{"accuracy", info.accuracy()},
                                std::pair{"power", info.power()}}) {
        auto holder =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*stats, name));
        if (!holder) continue;
        // The bar is drawn 140 units long. No rating shows no bar: a zero scale cannot be drawn.
        if (auto bar = ArtLibrary::child(*holder, "bar")) {
            bar->setVisible(rating > 0);
            // The rating itself is the scale: 0.75 makes the bar 105 of its 140 units long.
            if (rating > 0) bar->setScaleX(rating);
        }
    }
    widgets::setFittedText(*stats, "style",
                           StringsStore::get(widgets::PlayerRatings::styleTextId(info.style())));
}

}  // namespace

// The cases are tested in order, and the first that fits wins. Four rounds won is Champion whether
// or not the record is unlocked. An unlocked record is Unlocked at -1 rounds and Played at any
// other number. Seed 16 needs no unlocking: without a record it is Unlocked, while seed 3 without
// one is Locked.
Slam2014ItemRenderer::State Slam2014ItemRenderer::stateOf(const SlamPlayerInfo2014& info) {
    const auto& best = info.best;
    if (best && best->roundsWon == 4) return State::Champion;
    if (best && best->unlocked) return best->roundsWon == -1 ? State::Unlocked : State::Played;
    if (info.seed() == 16) return best && best->roundsWon != -1 ? State::Played : State::Unlocked;
    return State::Locked;
}

// Locked leaves the switch for the last return, which also serves a value outside the enumerators,
// so a class name always comes back.
const char* Slam2014ItemRenderer::artClass(State state) {
    switch (state) {
        case State::Champion:
            return "SlamTileChampion2014";
        case State::Unlocked:
            return "SlamTileUnlocked2014";
        case State::Played:
            return "SlamTile2014";
        case State::Locked:
            break;
    }
    return "SlamTileLocked2014";
}

std::string Slam2014ItemRenderer::messageOf(const SlamPlayerInfo2014& info) {
    switch (stateOf(info)) {
        case State::Champion:
            return StringsStore::get("slamChampion");
        case State::Unlocked:
            return StringsStore::get("unlocked");
        case State::Played: {
            // Seed 16 plays without a record of its own: no round reached yet.
            int roundsWon = info.best ? info.best->roundsWon : 0;
            if (roundsWon < 0 || roundsWon > 3) {
                platform::log::warning("Slam2014ItemRenderer", "a record with " + std::to_string(roundsWon) +
                                                                   " rounds won shows as the nearest round");
                // Keeps the text id between slamRound1 and slamRound4: 7 becomes 3 and reads
                // slamRound4, -2 becomes 0 and reads slamRound1.
                roundsWon = std::clamp(roundsWon, 0, 3);
            }
            return StringsStore::get("menuBestScore") + " " +
                   StringsStore::get("slamRound" + std::to_string(roundsWon + 1));
        }
        case State::Locked:
            break;
    }
    // A record without a player gets the male text.
    const bool female = info.player && info.player->gender == "female";
    return StringsStore::get(female ? "slam2014LockedFemale" : "slam2014LockedMale");
}

std::shared_ptr<platform::DisplayObjectContainer> Slam2014ItemRenderer::tileArt(
    const SlamPlayerInfo2014& info, const engine::StandardButtonMaker* maker) {
    // Worked out from the record and not read from _state, so the art can be made without a
    // renderer.
    const State state = stateOf(info);
    auto art = ArtLibrary::createContainer(artClass(state));
    // A record without a venue passes an empty label, for which showFrame logs a warning and shows
    // the first frame.
    if (state != State::Locked) showFrame(*art, "background", info.venue ? info.venue->id : "");
    if (state == State::Champion) showFrame(*art, "trophy", info.trophy);
    const auto* player = info.player ? info.player->player.get() : nullptr;
    widgets::setFittedText(*art, "fullName", player ? player->fullName : "");
    if (player) configureCharacter(*art, *player);
    configureStats(*art, info);
    widgets::setFittedText(*art, "message", messageOf(info));

    if (maker && state != State::Locked) {
        if (auto place = art->getChildByName("playBtn")) {
            auto up = maker->up();
            // The button carries the placeholder's name, by which prepareTappable finds it again
            // to put the pressed one in its place.
            up->setName("playBtn");
            widgets::replaceStandIn(*place, up);
        }
    }
    return art;
}

Slam2014ItemRenderer::Slam2014ItemRenderer() = default;

Slam2014ItemRenderer::~Slam2014ItemRenderer() {
    dispose();
}

void Slam2014ItemRenderer::setData(std::any data) {
    auto info = widgets::itemRecord<SlamPlayerInfo2014>(data, "Slam2014ItemRenderer", "a player record");
    if (!info || info == _info) return;
    // dispose resets _info and _data, so it has to run before the new record is stored.
    dispose();
    _info = std::move(info);
    _data = std::move(data);
    preparePlayerTile();
}

// Needs _info to be set. build later picks the kind of tile from the _state stored here.
void Slam2014ItemRenderer::preparePlayerTile() {
    _state = stateOf(*_info);
    _message = messageOf(*_info);
    // A name per seed, so a shown tile has a path of names.
    setName("seed" + std::to_string(_info->seed()));
}

void Slam2014ItemRenderer::build() {
    if (_button && _pressedArt) {
        // The exchange empties _pressedArt as it hands the art over, so built() becomes true and
        // later calls end at the next test.
        _button->setDownState(std::make_shared<engine::BitmapSprite>(std::exchange(_pressedArt, nullptr), 1));
        return;
    }
    if (_button || !_info) return;
    if (_state == State::Locked)
        prepareTileLocked();
    else
        prepareTappable();
}

void Slam2014ItemRenderer::prepareTappable() {
    const double s = ScreenSize::scale;
    engine::StandardButtonMaker maker(StringsStore::get("playButton"));
    auto art = tileArt(*_info, &maker);
    // Both faces come from this one art object, so the normal picture has to be made before the
    // play button in it is swapped for the pressed one.
    auto up = std::make_shared<engine::BitmapSprite>(art, 1);
    // The same tile with the play button pressed.
    if (auto placed = art->getChildByName("playBtn")) {
        auto down = maker.down();
        down->setName("playBtn");
        match::replaceDisplayObject(*placed, down);
    }
    // Its pressed face is baked by the next build.
    _pressedArt = art;
    // The hit box is given in scaled pixels: at scale 2 it is 1160 by 960.
    _button = std::make_shared<engine::BitmapButton>(up, nullptr, box(kTileWidth * s, kTileHeight * s));
    _button->setName("tile");
    _button->downAndUpEnabled = true;
    _buttonHandlers += _button->downAndUp.add([this] { tileSelected(); });
    addChild(_button);
}

// No handler is connected and no pressed art is kept, so a locked tile is complete after one build
// and a tap on it chooses no one.
void Slam2014ItemRenderer::prepareTileLocked() {
    const double s = ScreenSize::scale;
    auto up = std::make_shared<engine::BitmapSprite>(tileArt(*_info, nullptr), 1);
    _button = std::make_shared<engine::BitmapButton>(up, nullptr, box(kTileWidth * s, kTileHeight * s));
    _button->setName("tile");
    addChild(_button);
}

void Slam2014ItemRenderer::tileSelected() {
    // Tests the state itself, because it can be called without the button; after dispose there is
    // no record and nothing is dispatched.
    if (_info && _state != State::Locked) _playerSelected.dispatch(_info);
}

void Slam2014ItemRenderer::dispose() {
    _pressedArt.reset();
    _buttonHandlers.clear();
    if (_button) {
        if (_button->parent() == this) removeChild(_button.get());
        _button->dispose();
        _button.reset();
    }
    while (numChildren() > 0)
        removeChildAt(0);
    _info.reset();
    _data.reset();
    _message.clear();
    _state = State::Locked;
}

}  // namespace lobwick::menus
