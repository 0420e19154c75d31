/*
 * Draws one carousel item from its record: setData stores the record, and build picks one of three
 * forms (hint, locked level, open level) and bakes it. fillHalf fills the art that open and locked
 * halves share; openHalfArt adds the stars and lockedHalfArt the unlock text. Only open halves
 * become buttons, and a tap sends the half's match through _matchSelected. dispose empties the
 * item for the next record but keeps that signal's listeners.
 */
#include "menus/worldDom/WorldDomItemRenderer.h"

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
#include "widgets/utils/CharacterManager.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr double kTileWidth = 580;
constexpr double kTileHeight = 440;
constexpr double kHalfHeight = 220;
constexpr double kHintSize = 440;

// A transparent rectangle, so a baked picture or a tap area covers at least that box.
std::shared_ptr<platform::Shape> box(double x, double y, double w, double h) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x000000, 0);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

std::string levelText(int level) {
    return StringsStore::get("worldDomLevel") + " " + std::to_string(level);
}

bool isWon(const std::optional<data::BestScoreWorldDom>& best) {
    return best && best->won;
}

}  // namespace

WorldDomItemRenderer::WorldDomItemRenderer() = default;

WorldDomItemRenderer::~WorldDomItemRenderer() {
    dispose();
}

void WorldDomItemRenderer::setData(std::any data) {
    auto tile = widgets::itemRecord<WorldDomTileData>(data, "WorldDomItemRenderer", "a tile record");
    // The comparison is of pointers: a record changed in place is not drawn again, while a new
    // record with equal values is.
    if (!tile || tile == _tile) return;
    dispose();
    _tile = std::move(tile);
    _data = std::move(data);
}

std::shared_ptr<platform::DisplayObjectContainer> WorldDomItemRenderer::levelArt(int level) {
    auto art = ArtLibrary::createContainer("WDTileLevel");
    widgets::setFittedText(*art, "level", levelText(level));
    return art;
}

std::string WorldDomItemRenderer::bestScoreMessage(const std::optional<data::BestScoreWorldDom>& best) {
    if (!best) return StringsStore::get("menuBestScore") + " -";
    return StringsStore::get("menuBestScore") + " " + best->scoreText;
}

// Level 5 names level 4. Level 1 would name level 0, but WorldDomMenu never locks the first level.
std::string WorldDomItemRenderer::lockedMessage(int level) {
    return StringsStore::get("worldDomUnlock1") + " " + std::to_string(level - 1) + " " +
           StringsStore::get("worldDomUnlock2");
}

std::shared_ptr<platform::DisplayObjectContainer> WorldDomItemRenderer::openHalfArt(
    bool top, const engine::MatchConfig& match, const std::optional<data::BestScoreWorldDom>& best,
    const engine::StandardButtonMaker* maker) {
    // When won is true, best has a value, so best->stars is read below without another check.
    const bool won = isWon(best);
    const std::string className =
        std::string(won ? "WDTileDominated" : "WDTileUnlock") + (top ? "Top" : "Bottom");
    auto art = fillHalf(className, match, bestScoreMessage(best), maker);
    if (won) {
        // Fewer stars than three: the missing ones are grey.
        for (auto [name, needed] : {std::pair{"star3", 3}, std::pair{"star2", 2}}) {
            // With 2 stars only star3 turns grey; with 1 both star3 and star2 do. No other star is
            // replaced.
            if (best->stars >= needed) continue;
            auto star = ArtLibrary::child(*art, name);
            auto* holder = star ? star->parent() : nullptr;
            if (!holder) continue;
            // The grey star is drawn about its origin; the gold one may be drawn anywhere in its
            // own space, so the grey one takes its transform and is then centred where it was.
            const platform::Rectangle was = star->getBounds(holder);
            auto grey = ArtLibrary::create("WDStarDisabled");
            grey->setName(std::string(name) + "Disabled");
            match::replaceDisplayObject(*star, grey);
            // Both boxes are in the holder's space, the one grey's x and y are in. If the star
            // spanned 100 to 140 and the grey one lands on 90 to 120, the centres are 120 and 105,
            // so grey moves right by 15.
            const platform::Rectangle now = grey->getBounds(holder);
            grey->setX(grey->x() + (was.x + was.width / 2) - (now.x + now.width / 2));
            grey->setY(grey->y() + (was.y + was.height / 2) - (now.y + now.height / 2));
        }
    }
    return art;
}

std::shared_ptr<platform::DisplayObjectContainer> WorldDomItemRenderer::lockedHalfArt(
    bool top, const engine::MatchConfig& match, int level) {
    // Without a maker fillHalf adds no play button; the message tells which level to win instead.
    return fillHalf(top ? "WDTileLockedTop" : "WDTileLockedBottom", match, lockedMessage(level), nullptr);
}

// Fills in what the data allows. Without an opponent the name is empty and the art's own figure
// stays; it also stays when no character clip comes back.
std::shared_ptr<platform::DisplayObjectContainer> WorldDomItemRenderer::fillHalf(
    const std::string& className, const engine::MatchConfig& match, const std::string& message,
    const engine::StandardButtonMaker* maker) {
    auto art = ArtLibrary::createContainer(className);
    const auto& opponent = match.opponent;
    widgets::setFittedText(*art, "fullName", opponent ? opponent->fullName : "");

    if (auto court = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*art, "court"))) {
        const std::string venue = match.venue ? match.venue->id : "";
        // The label is checked first, so an unknown or missing venue shows frame 1 and is logged.
        if (!venue.empty() && widgets::clipHasFrameLabel(*court, venue)) {
            court->gotoAndStop(venue);
        } else {
            platform::log::warning("WorldDomItemRenderer",
                                   "no court picture for venue \"" + venue + "\": the first one shows");
            court->gotoAndStop(1);
        }
    }

    if (opponent) {
        if (auto place = ArtLibrary::child(*art, "character")) {
            auto character = widgets::CharacterManager::getCharacterClip(*opponent);
            if (character) {
                match::configureMenuCharacter(*character, *opponent);
                match::replaceDisplayObject(*place, character);
            }
        }
    }

    widgets::setFittedText(*art, "message", message);

    if (maker) {
        if (auto place = art->getChildByName("playBtn")) {
            widgets::replaceStandIn(*place, maker->up());
        }
    }
    return art;
}

std::shared_ptr<engine::BitmapButton> WorldDomItemRenderer::makeHalf(
    bool top, const std::shared_ptr<engine::MatchConfig>& match,
    const std::optional<data::BestScoreWorldDom>& best, const engine::StandardButtonMaker& maker) {
    auto art = openHalfArt(top, *match, best, &maker);
    const double s = ScreenSize::scale;
    auto picture = std::make_shared<engine::BitmapSprite>(art, 1);
    // Both halves share one origin and differ in where they take taps. The box is not baked with
    // the picture, so it is scaled by hand: at a scale of 0.5 the top half covers y 0 to 110 and
    // the bottom one 110 to 220, both 290 wide.
    auto hit = box(0, top ? 0 : kHalfHeight * s, kTileWidth * s, kHalfHeight * s);
    auto button = std::make_shared<engine::BitmapButton>(picture, nullptr, hit);
    button->setName(match->id);
    button->downAndUpEnabled = true;
    // The handler holds the shared match, so the match lives at least as long as the connection.
    _buttons += button->downAndUp.add([this, match] { _matchSelected.dispatch(match); });
    return button;
}

void WorldDomItemRenderer::build() {
    if (_built || !_tile) return;
    const auto& t = *_tile;
    // A name per item, so a shown half has a path of names.
    setName(t.isUnlockSlams ? "hint" : "level" + std::to_string(t.level));
    if (t.isUnlockSlams) {
        auto holder = std::make_shared<platform::Sprite>();
        // The centring below assumes a picture 440 wide, and this box keeps it from being
        // narrower. At a scale of 1 the hint then sits at x 70.
        holder->addChild(box(0, 0, kHintSize, kHintSize));
        auto art = ArtLibrary::createContainer("UnlockContentSlams");
        ArtLibrary::child(*art, "title")->setVisible(false);
        widgets::setFittedText(*art, "message", StringsStore::get("TheSlamsLockedTileMsg"));
        holder->addChild(art);
        _background = std::make_shared<engine::BitmapSprite>(holder, 1);
        // The hint is narrower than a level: centred in the item.
        _background->setX((kTileWidth - kHintSize) / 2 * ScreenSize::scale);
        _background->setMouseEnabled(false);
        addChild(_background);
        _built = true;
        return;
    }
    // Checked before any half is drawn, as locked and open levels alike read both matches through
    // these pointers.
    if (!t.match1 || !t.match2) {
        platform::log::warning("WorldDomItemRenderer", "a level without its two matches is left empty");
        return;
    }
    // A locked level takes no taps, so both halves and the banner go into one picture instead of
    // buttons.
    if (t.locked) {
        auto holder = std::make_shared<platform::Sprite>();
        holder->addChild(box(0, 0, kTileWidth, kTileHeight));
        holder->addChild(lockedHalfArt(true, *t.match1, t.level));
        holder->addChild(lockedHalfArt(false, *t.match2, t.level));
        holder->addChild(levelArt(t.level));
        _background = std::make_shared<engine::BitmapSprite>(holder, 1);
        _background->setMouseEnabled(false);
        addChild(_background);
        _built = true;
        return;
    }
    // One maker serves both halves. It can be local because fillHalf calls up() on it during the
    // call and no pointer to it is kept.
    engine::StandardButtonMaker maker(StringsStore::get("playButton"));
    _match1Btn = makeHalf(true, t.match1, t.match1Best, maker);
    _match2Btn = makeHalf(false, t.match2, t.match2Best, maker);
    addChild(_match1Btn);
    addChild(_match2Btn);
    // Over the halves, where the art leaves it room; it takes no tap.
    _background = std::make_shared<engine::BitmapSprite>(levelArt(t.level), 1);
    _background->setMouseEnabled(false);
    addChild(_background);
    _built = true;
}

// Leaves the item as it was before setData, so that build can draw again. The tap handlers go
// first, before the buttons they are attached to.
void WorldDomItemRenderer::dispose() {
    _buttons.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _match1Btn);
    widgets::disposeChild(*this, _match2Btn);
    while (numChildren() > 0)
        removeChildAt(0);
    _tile.reset();
    _data.reset();
    _built = false;
}

}  // namespace lobwick::menus
