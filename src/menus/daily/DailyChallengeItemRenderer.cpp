/*
 * Draws a daily challenge tile as a baked bitmap, with a live button and a countdown laid over it
 * where the state calls for them. stateOf reduces the tile data to one State, which picks the art,
 * and small predicates over that State tell which named parts of the art to fill. setData either
 * bakes at once or leaves the data pending for build. bake collects what it makes in a Built and
 * stores it in _built, which the countdown then works on and dispose takes down. After a bake, the
 * clock changes nothing but the countdown.
 */
#include "menus/daily/DailyChallengeItemRenderer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "data/utils/Date.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/utils/configureMenuCharacter.h"
#include "menus/daily/DailyTileParts.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/CharacterManager.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;
using Tile = DailyChallengeTileData;

namespace {

constexpr const char* kLog = "DailyChallengeItemRenderer";

// Each value stands for one art clip, so it also settles which named children there are to fill. A
// new value needs its clip in artClass and a look at each predicate below.
enum class State {
    Cabinet,
    Syncing,
    Unavailable,
    YesterdayForfeited,
    YesterdayNotSubmitted,
    YesterdayUnplayed,
    YesterdayPlayed,
    YesterdayPlayedOld,
    TodayUnplayed,
    TodayPlayed,
    TodayForfeited,
    TodayNotSubmitted,
    Tomorrow,
    Future,
};

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// State without art. Future leaves the switch for the last return, which gives every path a value.
const char* artClass(State state) {
    switch (state) {
        case State::Cabinet:
            return "DCTileHistory";
        case State::Syncing:
            return "DCTileSyncing";
        case State::Unavailable:
            return "DCTileUnavailable";
        case State::YesterdayForfeited:
            return "DCTileYesterdayForfeited";
        case State::YesterdayNotSubmitted:
            return "DCTileYesterdayNotSubmitted";
        case State::YesterdayUnplayed:
            return "DCTileYesterdayUnplayed";
        case State::YesterdayPlayed:
            return "DCTileYesterdayPlayed";
        case State::YesterdayPlayedOld:
            return "DCTileYesterdayPlayedOld";
        case State::TodayUnplayed:
            return "DCTileTodayUnplayed";
        case State::TodayPlayed:
            return "DCTileTodayPlayed";
        case State::TodayForfeited:
            return "DCTileTodayForfeited";
        case State::TodayNotSubmitted:
            return "DCTileTodayNotSubmitted";
        case State::Tomorrow:
            return "DCTileTomorrow";
        case State::Future:
            break;
    }
    return "DCTileFuture";
}

// The order of the tests matters: a forfeited match counts as forfeited even if it is also marked
// played. A position of 0 means no placing. Yesterday's match played with position 12 and an empty
// region is YesterdayPlayedOld, with a region it is YesterdayPlayed, and with position 0 it is
// YesterdayNotSubmitted. Day states are returned only where m is not null, because bake
// dereferences it for fillDay.
State stateOf(const Tile& tile) {
    const auto& m = tile.match;
    const bool playable = m && m->isPlayable();
    const State waiting = tile.syncing ? State::Syncing : State::Unavailable;
    switch (tile.type) {
        case Tile::history:
            return State::Cabinet;
        case Tile::yesterday:
            if (!playable) return waiting;
            if (m->forfeited) return State::YesterdayForfeited;
            if (m->played && m->position != 0)
                return m->region.empty() ? State::YesterdayPlayedOld : State::YesterdayPlayed;
            return m->played ? State::YesterdayNotSubmitted : State::YesterdayUnplayed;
        case Tile::today:
            if (!playable) return waiting;
            if (m->forfeited) return State::TodayForfeited;
            if (m->played) return m->position != 0 ? State::TodayPlayed : State::TodayNotSubmitted;
            return State::TodayUnplayed;
        case Tile::tomorrow:
            return playable ? State::Tomorrow : waiting;
        case Tile::future:
            // A later day needs no more than a theme, since fillDay stops before it touches the
            // players or the venue.
            return m && !m->theme.empty() ? State::Future : waiting;
        default:
            break;
    }
    platform::log::warning(kLog, "a tile of kind " + std::to_string(tile.type) + " shows as unavailable");
    return waiting;
}

bool isToday(State s) {
    return s == State::TodayUnplayed || s == State::TodayPlayed || s == State::TodayForfeited ||
           s == State::TodayNotSubmitted;
}
bool isYesterday(State s) {
    return s == State::YesterdayForfeited || s == State::YesterdayNotSubmitted ||
           s == State::YesterdayUnplayed || s == State::YesterdayPlayed || s == State::YesterdayPlayedOld;
}
// Played here means placed. The not-submitted states are played matches too, but they have no
// position to put on the graph.
bool isPlayed(State s) {
    return s == State::YesterdayPlayed || s == State::YesterdayPlayedOld || s == State::TodayPlayed;
}
// Adds the matches that were played without getting a position: their score is known all the same.
bool hasScore(State s) {
    return isPlayed(s) || s == State::YesterdayNotSubmitted || s == State::TodayNotSubmitted;
}
bool hasMatchText(State s) {
    return s == State::YesterdayForfeited || s == State::YesterdayUnplayed || s == State::TodayUnplayed ||
           s == State::TodayForfeited || s == State::Tomorrow;
}
// Where the theme may hide who plays: the days still to be played.
bool announces(State s) {
    return s == State::TodayUnplayed || s == State::Tomorrow;
}

// Null means that the state's art gets no message from here; the text of the unavailable tile is
// set in bake.
const char* messageKey(State s) {
    switch (s) {
        case State::YesterdayForfeited:
        case State::TodayForfeited:
            return "dailyForfeited";
        case State::YesterdayNotSubmitted:
        case State::TodayNotSubmitted:
            return "dailyNotSubmitted";
        case State::YesterdayUnplayed:
            return "dailyYesterdayNotPlayed";
        default:
            return nullptr;
    }
}

// An invisible rectangle of the full tile size, so the baked bitmap covers the same frame whatever
// the art fills.
std::shared_ptr<platform::Shape> backing() {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x000000, 0);
    shape->graphics().drawRect(0, 0, DailyChallengeItemRenderer::tileWidth,
                               DailyChallengeItemRenderer::tileHeight);
    return shape;
}

// Pads to at least two digits and never cuts: 7 gives 07 and 123 gives 123. It expects no negative
// number, which updateTime ensures by clamping at zero.
std::string twoDigits(std::int64_t n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

void fillCabinet(platform::DisplayObjectContainer& art, const Tile& tile) {
    widgets::setFittedText(art, "title", StringsStore::get("dailyTrophyCabinet"));
    // The names are also the prefixes of the art's children: gold leads to goldCount and
    // goldTrophy. The art must hold both children for all three kinds, as they are dereferenced
    // unchecked when a count is zero.
    for (auto [name, count] :
         {std::pair{"gold", tile.goldTrophyCount}, std::pair{"silver", tile.silverTrophyCount},
          std::pair{"bronze", tile.bronzeTrophyCount}}) {
        const std::string kind = name;
        if (count > 0) {
            widgets::setFittedText(art, kind + "Count", std::to_string(count));
            continue;
        }
        // With none won, the number is hidden and the grey trophy takes the place of the coloured
        // one.
        ArtLibrary::child(art, kind + "Count")->setVisible(false);
        match::replaceDisplayObject(*ArtLibrary::child(art, kind + "Trophy"),
                                    ArtLibrary::create("DailyChallengeTrophyGrey"));
    }
}

void fillDay(platform::DisplayObjectContainer& art, State state, const data::DailyMatchConfig& m) {
    // The theme hides the names just while the match is still ahead. On Tomorrow or TodayUnplayed,
    // tuesday shows the mystery strings; the same match once forfeited shows the full names.
    const bool mystery = announces(state) && m.theme == "tuesday";
    using dailyTile::Arrows;
    dailyTile::showLogo(art, m.theme,
                        state == State::Future ? Arrows::AsDrawn
                        : mystery              ? Arrows::Shown
                                               : Arrows::Hidden);
    // Has to return before the match is dereferenced below, because stateOf checked no more than
    // the theme for this state.
    if (state == State::Future) {
        dailyTile::showCourt(art, "unknown");
        return;
    }
    // From here on the match, its venue and its player must exist, and the opponent too for states
    // that are not placed.
    const auto& match = *m.match;
    dailyTile::showCourt(art, match.venue->id);
    dailyTile::placeCharacter(art, "character1",
                              DailyChallengeItemRenderer::getCharacterClipLeft(*match.player), *match.player);
    // Placed results show the user's character alone, next to the graph and the result.
    if (!isPlayed(state))
        dailyTile::placeCharacter(art, "character2",
                                  DailyChallengeItemRenderer::getCharacterClipRight(*match.opponent),
                                  *match.opponent);
    if (hasMatchText(state)) {
        const std::string player = mystery ? StringsStore::get("dailyMysteryPlayer") : match.player->fullName;
        const std::string opponent =
            mystery ? StringsStore::get("dailyMysteryOpponent") : match.opponent->fullName;
        widgets::setFittedText(art, "match",
                               player + "\n" + StringsStore::get("dailyVersus") + "\n" + opponent);
    }
    if (const char* key = messageKey(state)) widgets::setFittedText(art, "message", StringsStore::get(key));
    if (isYesterday(state) || state == State::Tomorrow) {
        auto label =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(art, "label"));
        if (label)
            widgets::setFittedText(
                *label, "day",
                StringsStore::get(state == State::Tomorrow ? "dailyTomorrow" : "dailyYesterday"));
    }
    if (hasScore(state)) {
        if (auto score =
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(art, "score")))
            dailyTile::fillScore(*score, m);
    }
    if (isPlayed(state)) {
        const bool old = state == State::YesterdayPlayedOld;
        // The old art gets the position without a region, and its needle below uses the old
        // graph's formula; the two choices belong together.
        widgets::setFittedText(art, "result", dailyTile::positionText(m.position, old ? "" : m.region));
        if (auto graph =
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(art, "graph")))
            dailyTile::placeNeedle(*graph, m.theme,
                                   old ? dailyTile::oldGraphNeedleY(m.position, m.total)
                                       : dailyTile::graphNeedleY(m.position, m.total));
    }
    // Neither the old art nor today's placed tile gets a trophy set here.
    if (state == State::YesterdayPlayed) dailyTile::placeTrophy(art, m.trophy);
    if (state == State::TodayUnplayed)
        widgets::setFittedText(art, "sets",
                               std::to_string(match.numberOfSets()) + " " + StringsStore::get("set"));
}

}  // namespace

// All that one bake creates, kept together so that it can be dropped as a whole. A non-null _built
// is also how the other methods know that the tile has been baked.
struct DailyChallengeItemRenderer::Built {
    State state = State::Unavailable;
    std::shared_ptr<engine::UpdateableBitmapSprite> tile;
    std::shared_ptr<engine::StandardButton> button;
    platform::ConnectionSet buttonHandlers;
    // Today's countdown: the art's label, its own bitmap and the text it shows.
    std::shared_ptr<platform::DisplayObjectContainer> label;
    // A bitmap of its own lets the clock redraw this small label without baking the whole tile
    // again.
    std::shared_ptr<engine::UpdateableBitmapSprite> countdown;
    std::optional<data::Date> endTime;
    // Starts empty, so the first updateTime always finds a different text and draws it.
    std::string shownTime;
    platform::ConnectionSet ticking;
};

DailyChallengeItemRenderer::DailyChallengeItemRenderer(bool lazy) : _lazy(lazy) {}

DailyChallengeItemRenderer::~DailyChallengeItemRenderer() {
    dispose();
}

void DailyChallengeItemRenderer::setData(std::any data) {
    // A tile on show takes its new data at once.
    const bool shown = _built != nullptr;
    // Comes after shown is read, because it resets _built, and before the new data is stored,
    // because it also clears _data and _pending. An unusable item therefore leaves an empty tile.
    dispose();
    // The pointer form of any_cast answers null for a wrong type instead of throwing; the second
    // test below catches an empty shared pointer.
    auto* tile = std::any_cast<std::shared_ptr<DailyChallengeTileData>>(&data);
    if (!tile || !*tile) {
        platform::log::warning(kLog, "an item without tile data is left empty");
        return;
    }
    // Copied first because tile points into data, which the next line moves from.
    auto taken = *tile;
    _data = std::move(data);
    if (_lazy && !shown)
        _pending = true;
    else
        bake(taken);
}

// Does nothing unless data is waiting, so it can be called repeatedly. An empty tile has nothing
// pending and so counts as built.
void DailyChallengeItemRenderer::build() {
    if (!_pending) return;
    _pending = false;
    if (auto* tile = std::any_cast<std::shared_ptr<DailyChallengeTileData>>(&_data); tile && *tile)
        bake(*tile);
}

// Expects a tile with nothing baked on it: setData disposes first, and build gets here only with
// data left pending after such a dispose. Syncing art is used as drawn, without any text set.
void DailyChallengeItemRenderer::bake(const std::shared_ptr<DailyChallengeTileData>& tile) {
    const double s = ScreenSize::scale;
    auto built = std::make_unique<Built>();
    built->state = stateOf(*tile);
    const State state = built->state;
    auto art = ArtLibrary::createContainer(artClass(state));

    if (state == State::Cabinet) {
        fillCabinet(*art, *tile);
    } else if (state != State::Syncing && state != State::Unavailable) {
        fillDay(*art, state, *tile->match);
    } else if (state == State::Unavailable) {
        widgets::setFittedText(*art, "title", StringsStore::get("dailyUnavailableTitle"));
        widgets::setFittedText(*art, "message", StringsStore::get("dailyUnavailableMessage"));
    }

    // The live button lies above the bitmap, where the art keeps its place.
    const char* placeholder = state == State::Cabinet         ? "button"
                              : state == State::TodayUnplayed ? "playBtn"
                                                              : nullptr;
    // The art's placeholder supplies the position and scale for the real button. Its coordinates
    // are in art units, so with a screen scale of 1.5 an x of 200 puts the button at 300. The
    // placeholder is then removed, or it would be baked into the bitmap under the live button.
    if (placeholder) {
        auto place = ArtLibrary::child(*art, placeholder);
        const bool history = state == State::Cabinet;
        built->button = std::make_shared<engine::StandardButton>(
            StringsStore::get(history ? "dailyHistoryButton" : "playButton"), place->scaleX());
        built->button->setName(history ? "historyBtn" : "playBtn");
        built->button->setX(place->x() * s);
        built->button->setY(place->y() * s);
        built->button->downAndUpEnabled = true;
        if (history)
            built->buttonHandlers += built->button->downAndUp.add([this] { _showHistory.dispatch(); });
        else
            built->buttonHandlers +=
                built->button->downAndUp.add([this, tile] { _playMatch.dispatch(tile); });
        if (place->parent()) place->parent()->removeChild(place.get());
    }

    // The label is hidden before the art is baked, otherwise a frozen copy would stay in the
    // bitmap beneath the running countdown. Art without a label simply gets no countdown.
    if (isToday(state)) {
        built->label =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*art, "label"));
        built->endTime = tile->match->endTime;
        if (built->label) built->label->setVisible(false);
    }

    auto whole = std::make_shared<platform::Sprite>();
    whole->addChild(backing());
    whole->addChild(art);
    built->tile = std::make_shared<engine::UpdateableBitmapSprite>(whole, 1);
    built->tile->setName(artClass(state));
    built->tile->setMouseEnabled(false);
    // A day not yet reached, or its unknown theme, reads as still far off.
    if (state == State::Future || (state == State::Unavailable && tile->type == Tile::future))
        built->tile->setAlpha(0.5);
    addChild(built->tile);
    if (built->button) addChild(built->button);

    // _built must be set before startCountdown, which reads the label and the end time from it.
    _built = std::move(built);
    if (_built->label) startCountdown();
}

// Needs a _built that has a label; bake checks this before calling.
void DailyChallengeItemRenderer::startCountdown() {
    const double s = ScreenSize::scale;
    auto& b = *_built;
    // Undoes the hiding done in bake, so that the label's own bitmap has something to draw.
    b.label->setVisible(true);
    widgets::setFittedText(*b.label, "day", StringsStore::get("dailyToday"));
    b.countdown = std::make_shared<engine::UpdateableBitmapSprite>(b.label, b.label->scaleX());
    b.countdown->setName("countdown");
    b.countdown->setMouseEnabled(false);
    b.countdown->setX(b.label->x() * s);
    b.countdown->setY(b.label->y() * s);
    addChild(b.countdown);
    // Shows the time left straight away. Without a clock so far, the text stays at this value
    // until setTick connects one.
    updateTime();
    if (_tick) b.ticking += _tick->add([this](double) { updateTime(); });
}

void DailyChallengeItemRenderer::updateTime() {
    if (!_built || !_built->countdown) return;
    auto& b = *_built;
    // With 3725900 ms left, truncation gives 3725 seconds, shown as 01:02:05. A missing end time
    // or one already past gives 00:00:00. Hours are not turned into days, so 49 hours read
    // 49:00:00.
    const double leftMs = b.endTime ? b.endTime->time - data::Date::now().time : 0;
    const auto seconds = static_cast<std::int64_t>(std::max(0.0, std::trunc(leftMs / 1000)));
    const std::string text =
        twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
    // Ticks that fall within the same second end here, which saves redrawing an unchanged bitmap.
    if (text == b.shownTime) return;
    b.shownTime = text;
    // The text goes into the label first, because update redraws the bitmap from that art.
    widgets::setFittedText(*b.label, "time", text);
    b.countdown->update();
}

// The clock may come before or after the bake: it is kept for startCountdown, and a countdown
// already running is moved over to it. Clearing first drops the old clock's connection, so the
// time is not updated from two clocks.
void DailyChallengeItemRenderer::setTick(platform::Listenable<double> tick) {
    _tick = tick;
    if (_built && _built->countdown) {
        _built->ticking.clear();
        _built->ticking += _tick->add([this](double) { updateTime(); });
    }
}

// Connections are cut before the sprites are disposed, so no tick or press can reach parts already
// taken down. _tick is kept, which lets the next data count down without another setTick. Repeated
// calls do no harm, as _built is null by then.
void DailyChallengeItemRenderer::dispose() {
    if (_built) {
        auto& b = *_built;
        b.ticking.clear();
        b.buttonHandlers.clear();
        for (auto* sprite : {b.countdown.get(), b.tile.get()})
            if (sprite) sprite->dispose();
        if (b.button) b.button->dispose();
        _built.reset();
    }
    // Stands outside the test above, so children go even when nothing was baked.
    while (numChildren() > 0)
        removeChildAt(0);
    _data.reset();
    _pending = false;
}

std::shared_ptr<platform::DisplayObjectContainer> DailyChallengeItemRenderer::getCharacterClipLeft(
    const engine::PlayerConfig& player) {
    return widgets::CharacterManager::getCharacterClipLeft(player);
}

// The side in the class name is the reverse of the playing hand: a right-handed woman gets
// CharacterFemaleLeft and a left-handed man CharacterMaleRight.
std::shared_ptr<platform::DisplayObjectContainer> DailyChallengeItemRenderer::getCharacterClipRight(
    const engine::PlayerConfig& player) {
    // The other art of the pair the left player would get.
    const std::string cls = std::string(player.female ? "CharacterFemale" : "CharacterMale") +
                            (player.leftHanded ? "Right" : "Left");
    return ArtLibrary::createContainer(cls);
}

}  // namespace lobwick::menus
