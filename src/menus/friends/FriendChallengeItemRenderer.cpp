/*
 * Shows one friend challenge tile by turning its data into a fixed picture with live parts on top.
 * setData drops the old tile, then build picks a kind from the data, fills that kind's art, swaps
 * the placeholders in it for real buttons and pictures, and draws the rest as one background.
 * Clicks are passed on through the renderer's own signals, with the challenge where the tile has
 * one. Taking a new model empties those signals, so listeners have to be added after setData, not
 * before.
 */
#include "menus/friends/FriendChallengeItemRenderer.h"

#include <string>
#include <tuple>

#include "engine/display/BitmapButton.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/display/getColourTransform.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "widgets/CloseFCTileButton.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/getShortenName.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;
using Tile = FriendChallengeTileData;

namespace {

constexpr const char* kLog = "FriendChallengeItemRenderer";

// The look of a tile, which decides its art, its live parts and its button. None stands for data
// that cannot be shown, and nothing is built for it.
enum class Kind { None, History, New, Active, Pending, Result };

// The order of the tests matters: a finished challenge is a Result whatever the sides did, so one
// cancelled after you played does not read as Pending. Of the unfinished ones, those your side has
// "played" are Pending; the rest, including those without a side for you, are Active.
Kind kindOf(const Tile& tile) {
    switch (tile.type) {
        case Tile::history:
            return Kind::History;
        case Tile::newChallenge:
            return Kind::New;
        case Tile::quick: {
            const auto& c = tile.quickChallenge;
            if (!c) {
                platform::log::warning(kLog, "a challenge tile without its challenge is left empty");
                return Kind::None;
            }
            if (c->status == "complete" || c->status == "cancelled") return Kind::Result;
            if (c->you && c->you->status == "played") return Kind::Pending;
            return Kind::Active;
        }
        default:
            platform::log::warning(kLog, "a tile of kind " + std::to_string(tile.type) + " is left empty");
            return Kind::None;
    }
}

const char* artClass(Kind kind) {
    switch (kind) {
        case Kind::History:
            return "FriendChallengeHistoryTile";
        case Kind::New:
            return "FriendChallengeNewTile";
        case Kind::Active:
            return "FriendChallengeActiveTile";
        case Kind::Pending:
            return "FriendChallengePendingTile";
        case Kind::Result:
            return "FriendChallengeResultTile";
        case Kind::None:
            break;
    }
    return "";
}

// The search resumes after the inserted text, so a replacement that itself contains the searched
// text is not replaced again. With "vs #opponent!" and "Kim", the match is at 3 and the next
// search starts at 6. The searched text must not be empty: it would be found at every position.
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A frame the art lacks is logged: the clip stays at its first frame, or is hidden when asked.
void showFrame(platform::DisplayObjectContainer& art, const char* name, const std::string& label,
               bool hideWithout = false) {
    // A missing child and a child that is not a clip both come out null here and are only logged.
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(art, name));
    if (!clip) {
        platform::log::warning(kLog, std::string("\"") + name + "\" has no frames to choose from");
        return;
    }
    if (widgets::clipHasFrameLabel(*clip, label)) {
        clip->gotoAndStop(label);
        return;
    }
    platform::log::warning(kLog, std::string("no \"") + label + "\" frame in \"" + name + "\"");
    if (hideWithout) clip->setVisible(false);
}

// The place may sit deeper in the art, so it is removed from its own parent. Its position and
// scale must have been used by then.
void removeFromArt(const platform::DisplayObjectPtr& place) {
    if (place && place->parent()) place->parent()->removeChild(place.get());
}

std::shared_ptr<platform::Shape> backing() {
    // A rectangle with zero alpha and the tile's full size. It goes under the art, so the picture
    // spans the whole tile even where the art is smaller.
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x000000, 0);
    shape->graphics().drawRect(0, 0, FriendChallengeItemRenderer::tileWidth,
                               FriendChallengeItemRenderer::tileHeight);
    return shape;
}

// A side the record lacks reads as nobody: no name, no picture, no score.
const data::QuickChallengePlayer& sideOf(const std::shared_ptr<data::QuickChallengePlayer>& side) {
    // One shared empty side serves every call. Otherwise the result refers into the record, so it
    // may be used only while the challenge keeps that side.
    static const data::QuickChallengePlayer nobody;
    return side ? *side : nobody;
}

// Shortens the name against the text field it will be shown in; without such a field the name
// comes back unchanged.
std::string shortName(platform::DisplayObjectContainer& art, const char* field, const std::string& name) {
    auto tf = ArtLibrary::textField(art, field);
    return tf ? widgets::getShortenName(*tf, name) : name;
}

// The user's games and the computer's, "0-0" included; "-" when the side has no score.
std::string gamesText(const data::QuickChallengePlayer& side) {
    // Both halves of the score are needed: 6 and 4 give "6-4", while a score with one half missing
    // gives "-".
    const auto& s = side.score;
    if (!s || !s->player || !s->opponent) return "-";
    return std::to_string(s->player->games) + "-" + std::to_string(s->opponent->games);
}

// One differing colour is enough. A side without a score has not shown a racquet yet, so it does
// not count, whatever its colours.
bool playedSpecialRacquet(const data::QuickChallengePlayer& side, const Tile& tile) {
    return side.score && (side.racquetHighlightColour != tile.standardRacquetHighlightColour ||
                          side.racquetLowlightColour != tile.standardRacquetLowlightColour);
}

}  // namespace

// Everything made for one model, kept together so that dispose can drop it at once. Parts a kind
// does not use stay null: history and new tiles have no pictures, close button or racquet, and a
// pending tile has no action button.
struct FriendChallengeItemRenderer::Built {
    std::shared_ptr<engine::UpdateableBitmapSprite> background;
    std::shared_ptr<engine::BitmapButton> actionButton;
    std::shared_ptr<widgets::CloseFCTileButton> closeButton;
    std::shared_ptr<widgets::ProfilePic> youPic;
    std::shared_ptr<widgets::ProfilePic> friendPic;
    std::shared_ptr<engine::UpdateableBitmapSprite> racquet;
    platform::ConnectionSet handlers;
};

FriendChallengeItemRenderer::FriendChallengeItemRenderer() = default;

FriendChallengeItemRenderer::~FriendChallengeItemRenderer() {
    dispose();
}

void FriendChallengeItemRenderer::setData(std::any data) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // wrong data ends in the warning below.
    auto* tile = std::any_cast<std::shared_ptr<FriendChallengeTileData>>(&data);
    // Tiles are compared by pointer, not by content: a tile object changed in place and given
    // again is not redrawn unless dispose ran in between.
    const auto* shown = std::any_cast<std::shared_ptr<FriendChallengeTileData>>(&_data);
    // The model on show keeps its tile and the hub's listeners.
    if (_built && tile && *tile && shown && *shown == *tile) return;
    // Comes before the check, so that unusable data leaves an empty tile and not the previous one.
    dispose();
    if (!tile || !*tile) {
        platform::log::warning(kLog, "an item without tile data is left empty");
        return;
    }
    // tile points into data, which is moved from on the next line, so the model is copied out
    // first. The copy also keeps it alive while build runs.
    auto model = *tile;
    _data = std::move(data);
    build(model);
}

void FriendChallengeItemRenderer::setTick(platform::Listenable<double>) {}

void FriendChallengeItemRenderer::build(const std::shared_ptr<FriendChallengeTileData>& tile) {
    const Kind kind = kindOf(*tile);
    // _built stays null, so the same tile given again is tried anew and not taken for the one on
    // show.
    if (kind == Kind::None) return;
    const double s = ScreenSize::scale;
    auto built = std::make_unique<Built>();
    auto art = ArtLibrary::createContainer(artClass(kind));
    const auto& challenge = tile->quickChallenge;
    // The references point at the sides themselves, which the challenge owns, and not at the
    // temporary pointers passed in. A tile without a challenge gets the empty side for both.
    const auto& you = sideOf(challenge ? challenge->you : nullptr);
    const auto& friendSide = sideOf(challenge ? challenge->friend_ : nullptr);

    // Where a live object stands: the placeholder's place in the art, times the UI scale.
    auto placeAt = [s](platform::DisplayObject& obj, const platform::DisplayObject& place) {
        obj.setX(place.x() * s);
        obj.setY(place.y() * s);
    };

    switch (kind) {
        case Kind::History:
            showFrame(*art, "court", "history");
            showFrame(*art, "background", "history");
            widgets::setFittedText(*art, "title", StringsStore::get("friendHistoryTitle"));
            widgets::setFittedText(*art, "results", StringsStore::get("friendHistoryResults"));
            // One count to a line: 3 wins, 1 loss and 0 draws become "3", "1" and "0" below one
            // another.
            widgets::setFittedText(*art, "counts",
                                   std::to_string(tile->numWins) + "\n" + std::to_string(tile->numLoses) +
                                       "\n" + std::to_string(tile->numDraws));
            break;
        case Kind::New:
            showFrame(*art, "court", "new");
            showFrame(*art, "background", "new");
            widgets::setFittedText(*art, "title", StringsStore::get("friendNewChallengeTitle"));
            widgets::setFittedText(*art, "message", StringsStore::get("friendNewChallengeDescription"));
            break;
        // Active, Pending and Result share this branch. The challenge is not null here, because
        // kindOf gives None to a quick tile without one.
        default: {
            const std::string opponent = challenge->opponent ? challenge->opponent->shortName : std::string();
            widgets::setFittedText(
                *art, "title", replaceAll(StringsStore::get("friendChallengeTitle"), "#opponent", opponent));
            showFrame(*art, "court", challenge->venue);
            showFrame(*art, "background", "quick");
            // Difficulty 2 asks for the frame "difficulty2". When the art lacks it the clip is
            // hidden, since its first frame could show another difficulty.
            showFrame(*art, "diff", "difficulty" + std::to_string(challenge->difficulty), true);
            if (kind == Kind::Pending) {
                // The name is shortened on its own, before the message is put in front of it; the
                // joined text is then fitted as a whole.
                const std::string name = shortName(*art, "message", friendSide.name);
                widgets::setFittedText(*art, "message", StringsStore::get("friendPendingMessage") + name);
                widgets::setFittedText(*art, "resultTitle", StringsStore::get("friendTileResultTitle"));
                widgets::setFittedText(*art, "resultScore", gamesText(you));
            } else {
                const std::string a = shortName(*art, "vs", you.name);
                const std::string b = shortName(*art, "vs", friendSide.name);
                // Shortening makes the field one line; the pairing takes three.
                if (auto vs = ArtLibrary::textField(*art, "vs")) vs->setMultiline(true);
                widgets::setFittedText(*art, "vs", a + "\n" + StringsStore::get("dailyVersus") + "\n" + b);
            }
            // Each entry ties a name in the art to a side and to the member of built that receives
            // the picture, so both pictures take the same steps.
            for (auto [name, side, pic] : {std::tuple{"youPic", &you, &built->youPic},
                                           std::tuple{"friendPic", &friendSide, &built->friendPic}}) {
                auto place = ArtLibrary::child(*art, name);
                *pic = std::make_shared<widgets::ProfilePic>(side->imageUrl, place->width(), true);
                (*pic)->setName(name);
                (*pic)->setMouseEnabled(false);
                placeAt(**pic, *place);
                place->setVisible(false);
            }
            auto closePlace = ArtLibrary::child(*art, "closeBtn");
            built->closeButton = std::make_shared<widgets::CloseFCTileButton>();
            built->closeButton->setName("closeBtn");
            // The scale comes from the placeholder as it is; the UI scale is applied to the
            // position alone.
            built->closeButton->setScaleX(closePlace->scaleX());
            built->closeButton->setScaleY(closePlace->scaleY());
            placeAt(*built->closeButton, *closePlace);
            // The handler copies the shared pointer, so the challenge lives as long as the
            // connection. It also holds this, which is why dispose clears the handlers.
            built->handlers += built->closeButton->downAndUp.add(
                [this, challenge] { _deleteQuickChallenge.dispatch(challenge); });
            // The live button takes over, so the placeholder must not be drawn into the background
            // beneath it.
            removeFromArt(closePlace);

            if (kind != Kind::Result) {
                auto racquetPlace = ArtLibrary::child(*art, "racquet");
                // Hidden even when no racquet follows, or the placeholder would show in the
                // finished picture.
                racquetPlace->setVisible(false);
                // An active tile shows the friend's racquet, as you have yet to play; a pending
                // one shows yours. A friend without a score gives no racquet at all.
                const auto& player = kind == Kind::Active ? friendSide : you;
                if (playedSpecialRacquet(player, *tile)) {
                    auto racquet = ArtLibrary::createContainer("TileRacquet");
                    // The two parts are tinted separately while the racquet is still art, before
                    // it becomes one sprite.
                    ArtLibrary::child(*racquet, "racquet/highlight")
                        ->setColorTransform(engine::getColourTransform(player.racquetHighlightColour));
                    ArtLibrary::child(*racquet, "racquet/lowlight")
                        ->setColorTransform(engine::getColourTransform(player.racquetLowlightColour));
                    built->racquet =
                        std::make_shared<engine::UpdateableBitmapSprite>(racquet, racquetPlace->scaleX());
                    built->racquet->setName("racquet");
                    built->racquet->setMouseEnabled(false);
                    placeAt(*built->racquet, *racquetPlace);
                }
            }
            break;
        }
    }

    // The action button of the kind, in its placeholder's place; the placeholder leaves the art.
    const char* button = kind == Kind::History  ? "historyBtn"
                         : kind == Kind::New    ? "newBtn"
                         : kind == Kind::Active ? "playBtn"
                         : kind == Kind::Result ? "resultBtn"
                                                : nullptr;
    // Null for a pending tile alone, which has nothing to press but its close button.
    if (button) {
        auto place = ArtLibrary::child(*art, button);
        if (kind == Kind::New) {
            auto b = std::make_shared<engine::BitmapButton>();
            b->scale = place->scaleX();
            const std::string label = StringsStore::get("newChallengeBtn");
            // Makes the up face first, then the down face; both carry the same text in each of
            // their two labels.
            for (bool down : {false, true}) {
                auto face =
                    ArtLibrary::createContainer(down ? "NewChallengeButtonDown" : "NewChallengeButtonUp");
                widgets::setFittedText(*face, "label1", label);
                widgets::setFittedText(*face, "label2", label);
                if (down)
                    b->setDownState(face);
                else
                    b->setUpState(face);
            }
            built->actionButton = b;
        } else {
            const char* key = kind == Kind::History  ? "quickHistoryButton"
                              : kind == Kind::Active ? "playButton"
                                                     : "resultButton";
            built->actionButton =
                std::make_shared<engine::StandardButton>(StringsStore::get(key), place->scaleX());
        }
        built->actionButton->setName(button);
        placeAt(*built->actionButton, *place);
        auto& signal = built->actionButton->downAndUp;
        // The default case is Result: Pending has no button and None returned early, so neither
        // gets here.
        switch (kind) {
            case Kind::History:
                built->handlers += signal.add([this] { _showHistory.dispatch(); });
                break;
            case Kind::New:
                built->handlers += signal.add([this] { _newChallenge.dispatch(); });
                break;
            case Kind::Active:
                built->handlers += signal.add([this, challenge] { _playQuickChallenge.dispatch(challenge); });
                break;
            default:
                built->handlers +=
                    signal.add([this, challenge] { _showQuickChallengeResult.dispatch(challenge); });
                break;
        }
        // Has to follow the reading of its scale and position above and come before the art is
        // made into the background below.
        removeFromArt(place);
    }

    // By now the texts and frames are set and the placeholders are hidden or gone, so the art can
    // become the background. The backing goes in first, to lie beneath it.
    auto whole = std::make_shared<platform::Sprite>();
    whole->addChild(backing());
    whole->addChild(art);
    built->background = std::make_shared<engine::UpdateableBitmapSprite>(whole, 1);
    built->background->setName(artClass(kind));
    built->background->setMouseEnabled(false);

    // The order of adding is the order of depth: the background lies lowest and the action button
    // on top.
    addChild(built->background);
    if (built->youPic) addChild(built->youPic);
    if (built->friendPic) addChild(built->friendPic);
    if (built->racquet) addChild(built->racquet);
    if (built->closeButton) addChild(built->closeButton);
    if (built->actionButton) addChild(built->actionButton);
    // Stored last, because setData takes a _built that is not null as a sign that the model in
    // _data is on show.
    _built = std::move(built);
}

// Returns the renderer to its empty state. It runs before each new model as well as at the end,
// and a second call in a row finds nothing left to drop.
void FriendChallengeItemRenderer::dispose() {
    _playQuickChallenge.removeAll();
    _showQuickChallengeResult.removeAll();
    _deleteQuickChallenge.removeAll();
    _newChallenge.removeAll();
    _showHistory.removeAll();
    if (_built) {
        auto& b = *_built;
        // Disconnected before the buttons are disposed, so no click can reach this renderer
        // through a button on its way out.
        b.handlers.clear();
        for (auto* sprite : {b.background.get(), b.racquet.get()})
            if (sprite) sprite->dispose();
        // The cast gives both pointers one type, which the list in the loop needs; a null close
        // button stays null and is skipped.
        for (auto* button : {b.actionButton.get(), static_cast<engine::BitmapButton*>(b.closeButton.get())})
            if (button) button->dispose();
        for (auto* pic : {b.youPic.get(), b.friendPic.get()})
            if (pic) pic->dispose();
        _built.reset();
    }
    // Removing the first child moves the others down, so index 0 is right until none are left.
    while (numChildren() > 0)
        removeChildAt(0);
    // A recycled renderer given its old model again builds it anew.
    _data.reset();
}

}  // namespace lobwick::menus
