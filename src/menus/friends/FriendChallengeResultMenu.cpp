/*
 * Shows how one friend challenge ended and offers a rematch or the way back to the hub. prepare
 * writes the scorecard, arrow and figures into one piece of art, turns that into the background,
 * and lays the profile pictures, the winner overlay and the two buttons over it in that order. The
 * helpers read the same record, with sideOf standing in for a missing side, and they must change
 * the art before it becomes the background. A rematch is stored as a new challenge, whose id is
 * then passed to the hub.
 */
#include "menus/friends/FriendChallengeResultMenu.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/config/Venues.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/display/getColourTransform.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/Racquet.h"
#include "match/utils/configureMenuCharacter.h"
#include "menus/friends/FriendMessageDialog.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/random/RandomSource.h"
#include "platform/text/TextField.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/CharacterManager.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/disposeChild.h"
#include "widgets/utils/getShortenName.h"

namespace lobwick::menus {

using data::QuickChallenge;
using data::QuickChallengePlayer;
using data::QuickChallengePlayerStatus;
using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;
using platform::DisplayObjectContainer;

namespace {

constexpr const char* kTag = "FriendChallengeResultMenu";

// A side the record lacks reads as nobody: no name, no picture, no character, no score.
const QuickChallengePlayer& sideOf(const std::shared_ptr<QuickChallengePlayer>& side) {
    // Static because a reference is returned. For a real side the reference points into the
    // challenge, so it holds as long as _challenge is not replaced.
    static const QuickChallengePlayer nobody;
    return side ? *side : nobody;
}

bool hasScore(const QuickChallengePlayer& side) {
    return side.score != nullptr;
}

void hide(DisplayObjectContainer& art, const char* name) {
    ArtLibrary::child(art, name)->setVisible(false);
}

// A frame the art lacks is logged and the clip stays where it was.
void showFrame(DisplayObjectContainer& art, const char* name, const std::string& label) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(art, name));
    // The cast gives null both for a missing child and for one that is not a movie clip, so the
    // warning covers the two cases.
    if (!clip) {
        platform::log::warning(kTag, std::string("\"") + name + "\" has no frames to choose from");
        return;
    }
    if (widgets::clipHasFrameLabel(*clip, label))
        clip->gotoAndStop(label);
    else
        platform::log::warning(kTag, std::string("no \"") + label + "\" frame in \"" + name + "\"");
}

void setText(DisplayObjectContainer& art, const char* name, const std::string& text) {
    widgets::setFittedText(art, name, text);
}

// The end-of-match figure of the side's character, dressed, in the place of the art's figure.
void putFigure(DisplayObjectContainer& art, const char* place, const QuickChallengePlayer& side, bool won) {
    // Without a character there is nothing to dress, and the place stays as placeFigures left it,
    // hidden.
    if (!side.character) {
        platform::log::warning(kTag, std::string("no character for \"") + place + "\": no figure shown");
        return;
    }
    auto old = ArtLibrary::child(art, place);
    auto figure = widgets::CharacterManager::getCharacterEndClip(*side.character, won);
    if (!figure) return;
    match::configureMenuCharacter(*figure, *side.character);
    // The figure takes over the placeholder's name, so a later lookup by that name finds the
    // figure. It is made visible last because the placeholder it replaces had been hidden.
    figure->setName(place);
    match::replaceDisplayObject(*old, figure);
    figure->setVisible(true);
}

}  // namespace

FriendChallengeResultMenu::FriendChallengeResultMenu(platform::Signal<double>* tick_, shell::App* app_,
                                                     data::StoreManager* storeManager_,
                                                     std::shared_ptr<QuickChallenge> challenge)
    : ViewContainer(tick_, app_, storeManager_), _challenge(std::move(challenge)) {
    setName("FriendChallengeResultMenu");
}

FriendChallengeResultMenu::~FriendChallengeResultMenu() = default;

shell::ScreenFactory FriendChallengeResultMenu::factory() {
    return [](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        return std::make_shared<FriendChallengeResultMenu>(&a.uiTick(), &a, a.storeManager(), args.challenge);
    };
}

data::QuickStore* FriendChallengeResultMenu::store() const {
    return storeManager ? storeManager->quickStore.get() : nullptr;
}

// --- building ---

void FriendChallengeResultMenu::prepare() {
    if (!_challenge) {
        // Nothing to show; continue and Back still lead to the hub.
        platform::log::warning(kTag, "shown without a challenge: only the way back is offered");
        // An empty record lets the code below use _challenge without testing it. Its sides are
        // null, so sideOf gives nobody for both and rematch finds no user's side to copy.
        _challenge = std::make_shared<QuickChallenge>();
    }
    // Opening the result is enough to take the challenge off the hub's menu. It happens before
    // rematch can count that menu, so the challenge on show does not use up a place under the
    // limit.
    if (auto* quick = store(); quick && _challenge->id != 0) quick->removeChallengeFromMenu(*_challenge);

    const double s = ScreenSize::scale;
    auto art = ArtLibrary::createContainer("FriendChallengeResult");
    // These four calls change the art and so must come before the background is made from it
    // below. The rematch button belongs here too, because its face is hidden in the art once the
    // live button exists.
    fillScorecard(*art);
    showArrowAndLogOutcome(*art);
    placeFigures(*art);
    makeRematchButton(*art);

    auto youPlace = ArtLibrary::child(*art, "p1profilePic");
    auto friendPlace = ArtLibrary::child(*art, "p2profilePic");
    // The placeholders are hidden so they do not show in the background, but they are kept for
    // their position and width.
    youPlace->setVisible(false);
    friendPlace->setVisible(false);
    _background = std::make_shared<engine::UpdateableBitmapSprite>(art, 1);
    _background->setName("background");
    _background->setMouseEnabled(false);
    addChild(_background);

    const auto& you = sideOf(_challenge->you);
    const auto& friendSide = sideOf(_challenge->friend_);
    // Pointers to the two members are used so that one loop can fill both. The width is passed on
    // in art units, while the position is scaled here.
    for (auto [pic, side, place, name] :
         {std::tuple{&_youPic, &you, youPlace, "p1profilePic"},
          std::tuple{&_friendPic, &friendSide, friendPlace, "p2profilePic"}}) {
        *pic = std::make_shared<widgets::ProfilePic>(side->imageUrl, place->width(), true);
        (*pic)->setName(name);
        (*pic)->setMouseEnabled(false);
        (*pic)->setX(place->x() * s);
        (*pic)->setY(place->y() * s);
        addChild(*pic);
    }

    // Added after the pictures, so the winner label and the racquets lie over them. Background,
    // pictures and overlay take no mouse input, which leaves the taps to the buttons.
    _overlay = std::make_shared<engine::UpdateableBitmapSprite>(makeOverlay(), 1);
    _overlay->setName("overlay");
    _overlay->setMouseEnabled(false);
    addChild(_overlay);

    // Made earlier from the art but added only now, so it lies above the overlay.
    addChild(_rematchBtn);
    _continueBtn = std::make_shared<engine::StandardButton>(StringsStore::get("continueButton"));
    _continueBtn->setName("continueBtn");
    auto next = ArtLibrary::child(*art, "nextBtn");
    _continueBtn->setX(next->x() * s);
    _continueBtn->setY(next->y() * s);
    addChild(_continueBtn);
}

void FriendChallengeResultMenu::fillScorecard(DisplayObjectContainer& art) {
    const QuickChallenge& c = *_challenge;
    showFrame(art, "background", c.venue);
    auto card = std::dynamic_pointer_cast<DisplayObjectContainer>(ArtLibrary::child(art, "scorecard"));
    // Without a scorecard container the names and results have nowhere to go; the venue frame
    // chosen above still stands.
    if (!card) return;
    setText(*card, "title/fullName", c.opponent ? c.opponent->shortName : std::string());
    // The frame label is built from the number: difficulty 2 asks for the frame "difficulty2". A
    // label the art lacks leaves the frame unchanged.
    showFrame(*card, "title/diff", "difficulty" + std::to_string(c.difficulty));
    setText(*card, "games", StringsStore::get("fcResultLabel"));
    setText(*card, "points", StringsStore::get("fcPointsDifferenceLabel"));
    setText(*card, "vs", StringsStore::get("dailyVersus"));
    // The overlay is made from art of its own in makeOverlay and laid over the pictures, so the
    // one inside this art must not show.
    hide(art, "overlay");

    const auto& you = sideOf(c.you);
    const auto& friendSide = sideOf(c.friend_);
    // One pass per side; the strings are the names of that side's fields on the card. A side
    // without a score gets a dash for both games and points.
    for (auto [side, name, player, games, points] :
         {std::tuple{&you, "p1name", "p1player", "p1games", "p1points"},
          std::tuple{&friendSide, "p2name", "p2player", "p2games", "p2points"}}) {
        auto field = ArtLibrary::textField(*card, name);
        // The name is shortened to suit this particular field, so the field itself is passed along
        // with the text.
        field->setText(widgets::getShortenName(*field, side->name));
        setText(*card, player, side->character ? side->character->shortName : std::string());
        setText(*card, games, side->score ? side->score->result() : "-");
        setText(*card, points, side->score ? side->score->pointsDifference() : "-");
    }
}

// Results are equal only when both sides have a score and their result texts match: a winner
// against a side without a score won on games, as far as the screen can tell.
void FriendChallengeResultMenu::showArrowAndLogOutcome(DisplayObjectContainer& art) {
    auto card = std::dynamic_pointer_cast<DisplayObjectContainer>(ArtLibrary::child(art, "scorecard"));
    if (!card) return;
    // The four arrows start hidden, and at most one is shown again below.
    for (const char* arrow : {"p1gamesArrow", "p1pointsArrow", "p2gamesArrow", "p2pointsArrow"})
        hide(*card, arrow);
    const auto& you = sideOf(_challenge->you);
    const auto& friendSide = sideOf(_challenge->friend_);
    // Both scores are tested before either is read. Equal results mean that the games could not
    // decide it, so the winner's arrow goes to the points line instead of the games line.
    const bool equal = you.score && friendSide.score && you.score->result() == friendSide.score->result();
    const char* arrow = nullptr;
    const char* outcome = nullptr;
    // If the user won and both result texts match, this gives p1pointsArrow and winPoints; with
    // different texts it gives p1gamesArrow and winGames. The logged outcome is the same for a
    // friend's win, so it tells how the challenge was decided but not by whom.
    if (you.status == QuickChallengePlayerStatus::winner) {
        arrow = equal ? "p1pointsArrow" : "p1gamesArrow";
        outcome = equal ? "winPoints" : "winGames";
    } else if (friendSide.status == QuickChallengePlayerStatus::winner) {
        arrow = equal ? "p2pointsArrow" : "p2gamesArrow";
        outcome = equal ? "winPoints" : "winGames";
    } else if (you.status == QuickChallengePlayerStatus::draw) {
        outcome = "draw";
    }
    if (arrow) ArtLibrary::child(*card, arrow)->setVisible(true);
    // A challenge with neither a winner nor a draw, such as a cancelled one, shows no arrow and
    // logs no outcome.
    if (outcome)
        platform::Analytics::main().logEvent("Quick challenge outcome", {{"result", std::string(outcome)}});
}

void FriendChallengeResultMenu::placeFigures(DisplayObjectContainer& art) {
    // The eight figures start hidden, so an unexpected status leaves the place empty instead of
    // showing several figures at once.
    for (const char* figure : {"p1playerChicken", "p1playerWin", "p1playerLose", "p1playerDraw",
                               "p2playerChicken", "p2playerWin", "p2playerLose", "p2playerDraw"})
        hide(art, figure);
    const auto& you = sideOf(_challenge->you);
    const auto& friendSide = sideOf(_challenge->friend_);
    // Cancelled is tested before winner, because the side that gave up gets the chicken from the
    // art and not a figure of its character.
    if (you.status == QuickChallengePlayerStatus::cancelled) {
        ArtLibrary::child(art, "p1playerChicken")->setVisible(true);
        // The character is tested here so that putFigure does not warn: a challenge can be given
        // up before the other side has a character on record.
        if (friendSide.character) putFigure(art, "p2playerWin", friendSide, true);
    } else if (friendSide.status == QuickChallengePlayerStatus::cancelled) {
        if (you.character) putFigure(art, "p1playerWin", you, true);
        ArtLibrary::child(art, "p2playerChicken")->setVisible(true);
    } else if (you.status == QuickChallengePlayerStatus::winner) {
        putFigure(art, "p1playerWin", you, true);
        putFigure(art, "p2playerLose", friendSide, false);
    } else if (friendSide.status == QuickChallengePlayerStatus::winner) {
        putFigure(art, "p1playerLose", you, false);
        putFigure(art, "p2playerWin", friendSide, true);
    } else if (friendSide.status == QuickChallengePlayerStatus::draw) {
        putFigure(art, "p1playerDraw", you, false);
        putFigure(art, "p2playerDraw", friendSide, false);
    }
}

// Turns the card's rematch art into a live button. The label is set first so that the button gets
// it, and the face is hidden last so that the background is drawn without it.
void FriendChallengeResultMenu::makeRematchButton(DisplayObjectContainer& art) {
    const double s = ScreenSize::scale;
    auto card = ArtLibrary::child(art, "scorecard");
    auto face = ArtLibrary::child(art, "scorecard/rematch");
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(face))
        setText(*container, "label", StringsStore::get("fcRematchButton"));
    _rematchBtn = std::make_shared<engine::BitmapButton>(face);
    _rematchBtn->setName("rematchBtn");
    // The face lies inside the scorecard, so the two positions are added before scaling. A face at
    // 40 in a card at -100 is at -60 in the art, or -120 at a scale of 2.
    _rematchBtn->setX((face->x() + card->x()) * s);
    _rematchBtn->setY((face->y() + card->y()) * s);
    face->setVisible(false);
}

std::shared_ptr<DisplayObjectContainer> FriendChallengeResultMenu::makeOverlay() {
    auto art = ArtLibrary::createContainer("FriendChallengeResultOverlay");
    const auto& you = sideOf(_challenge->you);
    const auto& friendSide = sideOf(_challenge->friend_);
    // A side wins by its own status or because the other side cancelled, so a forfeit names a
    // winner even when no status says so.
    const bool youWon = you.status == QuickChallengePlayerStatus::winner ||
                        friendSide.status == QuickChallengePlayerStatus::cancelled;
    const bool friendWon = friendSide.status == QuickChallengePlayerStatus::winner ||
                           you.status == QuickChallengePlayerStatus::cancelled;
    // The draw label is also the fallback: a record with no winner and no cancelled side is shown
    // as a draw.
    const char* shown = youWon ? "p1winner" : friendWon ? "p2winner" : "draw";
    for (const char* label : {"p1winner", "p2winner", "draw"})
        hide(*art, label);
    setText(*art, shown, StringsStore::get(youWon || friendWon ? "fcWinner" : "fcDraw"));
    ArtLibrary::child(*art, shown)->setVisible(true);

    std::shared_ptr<engine::Racquet> standard;
    if (storeManager && storeManager->configStore)
        standard = storeManager->configStore->retrieveRacquet(std::string(data::Id::racquetStandard));
    // Logged only when at least one side has a score, since without a score no racquet would be
    // shown anyway.
    if (!standard && (hasScore(you) || hasScore(friendSide)))
        platform::log::warning(kTag, "no standard racquet to compare with: no racquet is shown");
    for (auto [side, name] : {std::pair{&you, "p1racquet"}, std::pair{&friendSide, "p2racquet"}}) {
        auto racquet = std::dynamic_pointer_cast<DisplayObjectContainer>(ArtLibrary::child(*art, name));
        if (!racquet) continue;
        // A racquet appears only for a side that has a score and whose racquet differs from the
        // standard one; one differing colour of the two is enough. Without the standard racquet
        // the test is false for both sides.
        const bool special = hasScore(*side) && standard &&
                             (side->racquetHighlightColour != standard->highlightColour ||
                              side->racquetLowlightColour != standard->lowlightColour);
        racquet->setVisible(special);
        // The colours are left alone on a hidden racquet, as they would not be seen.
        if (!special) continue;
        ArtLibrary::child(*racquet, "highlight")
            ->setColorTransform(engine::getColourTransform(side->racquetHighlightColour));
        ArtLibrary::child(*racquet, "lowlight")
            ->setColorTransform(engine::getColourTransform(side->racquetLowlightColour));
    }
    return art;
}

// --- the ways on ---

void FriendChallengeResultMenu::rematch() {
    // Ignores taps on the button while the limit message is open, so the message is not shown
    // again over itself.
    if (_message.showing()) return;
    auto* quick = store();
    const std::size_t shown = quick ? quick->retrieveMenu().size() : 0;
    // The same limit as the hub's new-challenge tile, counted afresh at the tap. It is tested
    // before the record, so the message appears even when the record could not be replayed.
    if (shown >= static_cast<std::size_t>(data::AppConfig::quickChallengeLimit)) {
        _message.show(StringsStore::get("friendChallengeLimitReached"));
        return;
    }
    // A reference is enough: nothing below replaces _challenge, and the new challenge is built
    // beside it.
    const QuickChallenge& shownChallenge = *_challenge;
    // A rematch is played against the same friend as the same user: without either side, or
    // without the computer opponent, there is nothing to play again.
    const char* missing = !shownChallenge.you        ? "the user's side"
                          : !shownChallenge.friend_  ? "the friend's side"
                          : !shownChallenge.opponent ? "the computer opponent"
                                                     : nullptr;
    if (missing) {
        platform::log::warning(kTag, std::string("no rematch: the challenge has no record of ") + missing);
        return;
    }
    // Without a store the count above is 0 and passes the limit, so the missing store has to be
    // caught here, before anything is built.
    if (!quick) {
        platform::log::warning(kTag, "no rematch: there is no friend-challenge store");
        return;
    }

    // Copies only who the player is. Score, character and racquet colours stay unset, so the new
    // challenge starts without anything from the finished match.
    auto side = [](const QuickChallengePlayer& from, std::string_view status) {
        auto p = std::make_shared<QuickChallengePlayer>();
        p->id = from.id;
        p->idType = from.idType;
        p->name = from.name;
        p->imageUrl = from.imageUrl;
        p->status = std::string(status);
        return p;
    };
    QuickChallenge next;
    next.status = data::QuickChallengeStatus::inProgress;
    next.startTime = data::Date::now();
    next.numberOfSets = shownChallenge.numberOfSets;
    next.difficulty = shownChallenge.difficulty;
    // The one who taps rematch becomes the challenger, even if the friend sent the first
    // challenge.
    next.you = side(*shownChallenge.you, QuickChallengePlayerStatus::challenging);
    next.friend_ = side(*shownChallenge.friend_, QuickChallengePlayerStatus::challenged);
    // A copy, so the new challenge has an opponent object of its own and does not share the one in
    // the old record.
    next.opponent = std::make_shared<engine::PlayerConfig>(*shownChallenge.opponent);
    const auto& venues = data::Venues::quickChallengeVenues();
    const auto count = static_cast<double>(venues.size());
    // Scales the random value to an index: with 5 venues, 0.5 gives floor(2.5) = 2 and 0.99 gives
    // 4. The cap turns a value of exactly 1 from index 5 into 4. The draw ignores the old venue,
    // so the same one can come up again.
    const auto index =
        std::min(static_cast<std::size_t>(std::floor(count * platform::random())), venues.size() - 1);
    next.venue = venues[index] ? venues[index]->id : std::string();
    quick->storeNewChallenge(next);
    // The id is read only after the challenge has been stored, and the hub uses it to centre the
    // new tile. If it were 0, the hub would choose a tile by rank.
    if (app) app->showFriendChallengeMenu(next.id);
}

void FriendChallengeResultMenu::toHub() {
    // 0 asks for no particular challenge, so the hub picks the tile itself.
    if (app) app->showFriendChallengeMenu(0);
}

// --- start and stop ---

void FriendChallengeResultMenu::start() {
    ViewContainer::start();
    // The buttons exist only after prepare, so a start without it joins nothing. The connections
    // go into whileStarted, which stop empties, so that starting again does not leave two
    // listeners on a button.
    if (_rematchBtn) whileStarted += _rematchBtn->click.add([this] { rematch(); });
    if (_continueBtn) whileStarted += _continueBtn->click.add([this] { toHub(); });
}

void FriendChallengeResultMenu::handleBackButton(platform::Event&) {
    toHub();
}

void FriendChallengeResultMenu::stop() {
    whileStarted.clear();
    ViewContainer::stop();
}

// Clears the listeners itself and so does not need stop to have run. The challenge is kept, so
// prepare could build the screen again from the same record.
void FriendChallengeResultMenu::dispose() {
    whileStarted.clear();
    _message.close();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _overlay);
    widgets::disposeChild(*this, _rematchBtn);
    widgets::disposeChild(*this, _continueBtn);
    widgets::disposeChild(*this, _youPic);
    widgets::disposeChild(*this, _friendPic);
    // Removes children that are not among the named members, so none stay attached to the
    // container.
    while (numChildren() > 0)
        removeChildAt(0);
}

}  // namespace lobwick::menus
