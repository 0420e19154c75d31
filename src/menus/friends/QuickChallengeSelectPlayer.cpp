/*
 * Lets the user pick a character for a stored challenge and starts the match with it. prepare
 * loads the challenge by id, places the controls from positions read out of the background art,
 * and bakes one attribute panel per character. From then on playerChanged keeps the current
 * character, the highlighted row and the visible panel in step with the list. nextSelected builds
 * the match configuration from that character and the challenge, and gives up with a log entry if
 * a needed part is missing. The list position is remembered between visits under a key that
 * depends on the opponent's gender.
 */
#include "menus/friends/QuickChallengeSelectPlayer.h"

#include <any>
#include <cmath>

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/Venues.h"
#include "data/postMatch/PostFriendChallengeScoreHandler.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/components/finish/FinishFriendChallenge.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "match/systems/FinishFriendChallengeSystem.h"
#include "match/utils/configureMenuCharacter.h"
#include "menus/friends/PlayerNameListItemRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/ecs/AnyObject.h"
#include "platform/text/TextField.h"
#include "widgets/BackButton.h"
#include "widgets/CentredList.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/disposeChild.h"
#include "widgets/utils/getShortenName.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr const char* kTag = "QuickChallengeSelectPlayer";
// Layout units: the list's rows and window, and its place from the `list` point.
constexpr double kRowHeight = 54;
constexpr double kListWidth = 470;
constexpr double kListHeight = 340;
constexpr double kListLeft = 445;
constexpr double kListUp = 127;
// The first visit's glide from the last character to the first.
constexpr double kFirstVisitScroll = 1;

// An unknown label falls back to the first frame, so the clip does not stay on whatever frame it
// had. This suits art that must show something; the difficulty clip is handled apart and hidden
// instead.
void gotoLabel(platform::MovieClip& clip, const std::string& label) {
    if (widgets::clipHasFrameLabel(clip, label)) {
        clip.gotoAndStop(label);
    } else {
        platform::log::warning(kTag,
                               "no frame \"" + label + "\" in \"" + clip.name() + "\": the first one shows");
        clip.gotoAndStop(1);
    }
}

void logAbandoned(const std::string& why) {
    data::ErrorLog::logErrorMsg("QuickChallengeSelectPlayer.nextSelected", why + ": no match is started");
}

}  // namespace

QuickChallengeSelectPlayer::QuickChallengeSelectPlayer(platform::Signal<double>* tick_, shell::App* app_,
                                                       data::StoreManager* storeManager_, int challengeId)
    : ViewContainer(tick_, app_, storeManager_), _challengeId(challengeId) {
    setName("QuickChallengeSelectPlayer");
}

QuickChallengeSelectPlayer::~QuickChallengeSelectPlayer() = default;

shell::ScreenFactory QuickChallengeSelectPlayer::factory() {
    return [](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        return std::make_shared<QuickChallengeSelectPlayer>(&a.uiTick(), &a, a.storeManager(),
                                                            args.challengeId);
    };
}

std::shared_ptr<platform::DisplayObjectContainer> QuickChallengeSelectPlayer::panelArt(
    const ListPlayerInfo& info) {
    // Called once per character while the list is filled. The texts, bars and figure are set on
    // live art, and the caller bakes the result into a bitmap.
    auto art = ArtLibrary::createContainer("FriendPlayerAttributes");
    auto stats =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*art, "stats"));
    if (stats) {
        for (auto [field, key] :
             {std::pair{"speedLabel", "statsSpeed"}, std::pair{"accuracyLabel", "statsAccuracy"},
              std::pair{"powerLabel", "statsPower"}, std::pair{"styleLabel", "statsStyle"}})
            widgets::setFittedText(*stats, field, StringsStore::get(key));
        // Names with a slash lead to a child inside a child, here the bar within each rating's
        // group. barWidth turns the rating into the width to set.
        for (auto [bar, rating] :
             {std::pair{"speed/bar", info.speed()}, std::pair{"accuracy/bar", info.accuracy()},
              std::pair{"power/bar", info.power()}})
            ArtLibrary::child(*stats, bar)->setWidth(ListPlayerInfo::barWidth(rating));
        widgets::setFittedText(*stats, "style", StringsStore::get(ListPlayerInfo::styleTextId(info.style())));
    }
    auto figure = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*art, "player"));
    if (figure && info.player) {
        const engine::PlayerConfig& player = *info.player;
        // The label joins gender and hand: a left-handed woman gives "femaleLeft", a right-handed
        // man "maleRight". The body is looked up only after this, so the one configured belongs to
        // the frame on show.
        gotoLabel(*figure,
                  std::string(player.female ? "female" : "male") + (player.leftHanded ? "Left" : "Right"));
        if (auto body = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                ArtLibrary::child(*figure, "player")))
            match::configureMenuCharacter(*body, player);
    }
    return art;
}

// --- building ---

void QuickChallengeSelectPlayer::prepare() {
    // The order below matters. buildBackground supplies the positions and two of the controls, and
    // setData needs both the list and the panel holder because it ends by selecting a character.
    // If the challenge is not found, _list and _challenge stay null, and the other methods test
    // for that.
    if (storeManager && storeManager->quickStore)
        _challenge = storeManager->quickStore->retrieveChallenge(_challengeId);
    if (!_challenge) {
        // Asked in the middle of this screen's change: the shell runs it once this screen has
        // started, and this screen, built of nothing, starts, stops and goes quietly.
        platform::log::warning(
            kTag, "no challenge " + std::to_string(_challengeId) + " in the store: back to the hub");
        if (app) app->showFriendChallengeMenu();
        return;
    }
    const double s = ScreenSize::scale;
    // The characters offered have the same gender as the computer opponent, so each gender has a
    // list of its own and its position is stored apart. Without an opponent the male list is used.
    const bool female = _challenge->opponent && _challenge->opponent->female;
    _positionKey = std::string(female ? data::Id::quickChallengePlayersFemaleMenuPosition
                                      : data::Id::quickChallengePlayersMaleMenuPosition);

    // Comes first among the building steps: it sets _listAt, _fadeAt and _attributesAt, makes
    // _nextBtn and _friendPic, and adds the background below all later children.
    buildBackground();

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    _list = std::make_shared<widgets::CentredList>(
        widgets::ItemRendererClass::of<PlayerNameListItemRenderer>(), kRowHeight * s, tick->listenable());
    _list->setName("playerList");
    _list->setWidth(kListWidth * s);
    _list->setHeight(kListHeight * s);
    _list->setX(_listAt.x);
    _list->setY(_listAt.y);
    addChild(_list);

    _fade = std::make_shared<engine::BitmapSprite>(ArtLibrary::createContainer("SlamListFade"), 1);
    // A holder that takes no press, so the presses on the fade reach the list beneath and drag it.
    _fadeHolder = std::make_shared<platform::Sprite>();
    _fadeHolder->setName("listFade");
    _fadeHolder->setMouseEnabled(false);
    _fadeHolder->setMouseChildren(false);
    _fadeHolder->addChild(_fade);
    _fadeHolder->setX(_fadeAt.x);
    _fadeHolder->setY(_fadeAt.y);
    _panelHolder = std::make_shared<platform::Sprite>();
    _panelHolder->setMouseEnabled(false);
    _panelHolder->setMouseChildren(false);

    // Selects the opening character through playerChanged, which fills _panelHolder even though
    // the holder is not yet on the screen.
    setData();
    // Later children lie on top, so the fade covers the list, and the two buttons come last to
    // stay above everything else.
    addChild(_fadeHolder);
    addChild(_panelHolder);
    if (_friendPic) addChild(_friendPic);
    addChild(_nextBtn);
    addChild(_backBtn);
}

// Reads the art in layout units and multiplies by the screen scale for what becomes a child of the
// screen. Placeholders replaced by live controls are hidden before the art is baked; otherwise
// they would stay in the picture beneath the real ones.
void QuickChallengeSelectPlayer::buildBackground() {
    const double s = ScreenSize::scale;
    auto art = ArtLibrary::createContainer("QuickChallengeChoosePlayer");
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*art, "background")))
        gotoLabel(*clip, _challenge->venue);
    widgets::setFittedText(*art, "message", StringsStore::get("slamPlayerChoosePrompt"));
    // The opponent's panel is moved within the art, so its x is turned back into layout units: a
    // safe width of 1200 at a scale of 2 gives -300.
    if (auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            ArtLibrary::child(*art, "opponent"))) {
        if (auto field = ArtLibrary::textField(*panel, "fullName"))
            field->setText(
                widgets::getShortenName(*field, _challenge->opponent ? _challenge->opponent->shortName : ""));
        if (auto diff = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*panel, "diff"))) {
            // As on the hub's tiles: a difficulty without a frame shows no balls rather than wrong ones.
            const std::string label = "difficulty" + std::to_string(_challenge->difficulty);
            if (widgets::clipHasFrameLabel(*diff, label))
                diff->gotoAndStop(label);
            else
                diff->setVisible(false);
        }
        // Its origin is its left side; the safe area keeps the name clear of a notch.
        panel->setX(-ScreenSize::safeDisplayWidth / 2 / s);
    }
    // Puts a live control where its placeholder is: x -200 at a scale of 1.5 becomes -300.
    auto placeAt = [s](platform::DisplayObject& obj, const platform::DisplayObject& place) {
        obj.setX(place.x() * s);
        obj.setY(place.y() * s);
    };

    auto nextPlace = ArtLibrary::child(*art, "nextBtn");
    _nextBtn = std::make_shared<engine::StandardButton>(StringsStore::get("nextButton"), nextPlace->scaleX());
    _nextBtn->setName("nextBtn");
    placeAt(*_nextBtn, *nextPlace);
    nextPlace->setVisible(false);

    auto fadePlace = ArtLibrary::child(*art, "listFade");
    fadePlace->setVisible(false);
    auto attributesPlace = ArtLibrary::child(*art, "attributes");
    // Only stored here; setData later gives this position to every attribute panel.
    _attributesAt = {attributesPlace->x() * s, attributesPlace->y() * s};
    attributesPlace->setVisible(false);

    auto listPlace = ArtLibrary::child(*art, "list");
    auto picPlace = ArtLibrary::child(*art, "friendProfilePic");
    _friendPic = std::make_shared<widgets::ProfilePic>(
        _challenge->friend_ ? _challenge->friend_->imageUrl : "", picPlace->width(), true);
    _friendPic->setName("friendProfilePic");
    _friendPic->setMouseEnabled(false);
    placeAt(*_friendPic, *picPlace);

    // Baking comes after all changes to the art, as the bitmap is what the screen shows from here
    // on. The placeholders' positions can still be read from the art below.
    _background = std::make_shared<engine::BitmapSprite>(art, 1);
    _background->setName("background");
    addChild(_background);
    // The list's origin is offset from its point in the art before scaling: a point at x 100 and a
    // scale of 1.5 gives (100 - 445) * 1.5 = -517.5.
    _listAt = {(listPlace->x() - kListLeft) * s, (listPlace->y() - kListUp) * s};
    _fadeAt = {fadePlace->x() * s, fadePlace->y() * s};
}

void QuickChallengeSelectPlayer::setData() {
    _tileData.clear();
    _currentPlayer.reset();
    const bool female = _challenge->opponent && _challenge->opponent->female;
    const std::string gender = female ? "female" : "male";
    data::PlayersStore::Players characters;
    if (storeManager && storeManager->playersStore) {
        if (auto found = storeManager->playersStore->retrieveFriendsChallengePlayers(gender))
            characters = std::move(*found);
    }
    // Missing entries are removed before rows are numbered, so listIndex, the index in _tileData
    // and the list's own index all agree, and info->player is never null below.
    std::erase_if(characters, [](const auto& p) { return !p; });
    if (characters.empty())
        data::ErrorLog::logErrorMsg("QuickChallengeSelectPlayer.setData",
                                    "no " + gender + " friend-challenge characters: the list is empty");

    // If the friend has already played, the row of that character gets the friend's picture. An
    // empty id means not played yet, and is tested so that it cannot match a character whose id is
    // empty.
    const auto* friendSide = _challenge->friend_.get();
    const std::string friendPlayed =
        friendSide && friendSide->character ? friendSide->character->id : std::string();
    const int n = static_cast<int>(characters.size());
    std::vector<std::any> rows;
    for (int i = 0; i < n; ++i) {
        auto info = std::make_shared<ListPlayerInfo>();
        info->listIndex = i;
        info->listLength = n;
        info->player = characters[static_cast<std::size_t>(i)];
        if (!friendPlayed.empty() && info->player->id == friendPlayed)
            info->friendProfilePic = friendSide->imageUrl;
        // Baked now for every character, so moving through the list later only swaps finished
        // bitmaps.
        info->display = std::make_shared<engine::BitmapSprite>(panelArt(*info), 1);
        info->display->setName("attributes");
        info->display->setX(_attributesAt.x);
        info->display->setY(_attributesAt.y);
        // The row and _tileData share one record, which lets dispose free the panel through
        // _tileData.
        rows.emplace_back(info);
        _tileData.push_back(std::move(info));
    }
    _list->setData(std::move(rows));

    auto* settings = storeManager ? storeManager->settingsStore.get() : nullptr;
    // Without a settings store the value is 0, so the branch for -1 below is reached only when
    // settings is not null.
    const double stored = settings ? settings->retrieve(_positionKey) : 0;
    // Stays 0 unless the stored value is usable. With 8 characters, a stored 3 opens on 3, a
    // stored 9 opens on 0 because the list may have become shorter, and -1 opens on 7.
    int position = 0;
    _scrollAtStart = false;
    if (stored == -1) {
        // Never shown: open on the last and glide to the first once started. Stored at once, so a
        // run that ends here opens on the first next time.
        position = std::max(0, n - 1);
        // With a single character the last is also the first, so there is nothing to glide over.
        _scrollAtStart = n > 1;
        settings->store(_positionKey, 0);
    } else if (std::isfinite(stored) && stored >= 0 && stored < n) {
        position = static_cast<int>(stored);
    }
    // itemChanged is connected only in start, so the opening character is selected by the direct
    // call that follows. With an empty list that call finds index 0 out of range and leaves no
    // current character.
    _list->scrollToIndexInstantly(position);
    playerChanged(position);
}

// --- lifecycle ---

void QuickChallengeSelectPlayer::start() {
    ViewContainer::start();
    // _list is null when prepare found no challenge; the buttons were not made either.
    if (!_list) return;
    whileStarted += _backBtn->click.add([this] { back(); });
    whileStarted += _nextBtn->click.add([this] { nextSelected(); });
    // Connected before the glide begins, so the highlight and the panel follow it on its way to
    // the first character.
    whileStarted += _list->itemChanged().add(this, &QuickChallengeSelectPlayer::playerChanged);
    // Cleared once used, so starting again after a stop does not repeat the glide and move the
    // user off the chosen character.
    if (_scrollAtStart) {
        _list->scrollTo(0, kFirstVisitScroll);
        _scrollAtStart = false;
    }
}

void QuickChallengeSelectPlayer::stop() {
    if (_list) {
        _list->stop();
        // An empty list has no position worth keeping, and storing one would overwrite the place
        // remembered from an earlier visit.
        if (storeManager && storeManager->settingsStore && !_tileData.empty())
            storeManager->settingsStore->store(_positionKey, _list->currentItem);
    }
    ViewContainer::stop();
}

void QuickChallengeSelectPlayer::dispose() {
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _list);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _nextBtn);
    widgets::disposeChild(*this, _fade);
    widgets::disposeChild(*this, _friendPic);
    // The holders are emptied before they are released, which takes the current panel off the
    // display list before the panels themselves are disposed below.
    for (auto* holder : {&_fadeHolder, &_panelHolder}) {
        if (!*holder) continue;
        while ((*holder)->numChildren() > 0)
            (*holder)->removeChildAt(0);
        if ((*holder)->parent() == this) removeChild(holder->get());
        holder->reset();
    }
    // Only one panel is on show at a time, so the rest can be reached only through their records
    // and are freed here. The pointer is cleared because a row may still share the record.
    for (auto& info : _tileData)
        if (info->display) {
            info->display->dispose();
            info->display.reset();
        }
    while (numChildren() > 0)
        removeChildAt(0);
    _tileData.clear();
    _currentPlayer.reset();
}

// --- choosing ---

void QuickChallengeSelectPlayer::playerChanged(int index) {
    // Serves both the direct call in setData and the list's signal. An index outside the records
    // changes nothing, so the earlier choice stands.
    if (index < 0 || index >= static_cast<int>(_tileData.size())) return;
    _currentPlayer = _tileData[static_cast<std::size_t>(index)];
    // Every row is told the new index, as the row that loses the highlight has to change as well
    // as the one that gains it.
    for (const auto& renderer : _list->itemRenderers)
        if (auto* row = dynamic_cast<PlayerNameListItemRenderer*>(renderer.get()))
            row->highlightedPlayerChanged(index);
    // The holder is emptied first so that it shows one panel at most. The old panel is only taken
    // off, not disposed, and can be shown again.
    while (_panelHolder->numChildren() > 0)
        _panelHolder->removeChildAt(0);
    if (_currentPlayer->display) _panelHolder->addChild(_currentPlayer->display);
}

void QuickChallengeSelectPlayer::nextSelected() {
    if (!_challenge) return;
    // These checks come before anything is written. Each failure logs its reason and leaves the
    // user on this screen.
    if (!_currentPlayer || !_currentPlayer->player) return logAbandoned("no character to play");
    if (!_challenge->you)
        return logAbandoned("challenge " + std::to_string(_challenge->id) + " has no user record");
    if (!_challenge->friend_)
        return logAbandoned("challenge " + std::to_string(_challenge->id) + " has no friend's profile");
    // The configuration is made before the character is recorded, so a failure in matchConfig
    // leaves the challenge as it was.
    auto config = matchConfig(_currentPlayer->player);
    if (!config) return;
    _challenge->you->character = _currentPlayer->player;
    // The match view stores the played character and racquet colours when the match starts.
    if (app) app->startMatch(std::move(config), std::any(_challenge));
}

// Relies on nextSelected for a challenge and a character that are not null. Venue, opponent and
// racquets are checked before the configuration is created, so the result is either complete in
// these parts or null.
std::shared_ptr<engine::MatchConfig> QuickChallengeSelectPlayer::matchConfig(
    const std::shared_ptr<engine::PlayerConfig>& character) {
    const std::string id = std::to_string(_challenge->id);
    auto venue = data::Venues::byId(_challenge->venue);
    if (!venue) {
        logAbandoned("challenge " + id + " has an unknown venue \"" + _challenge->venue + "\"");
        return nullptr;
    }
    if (!_challenge->opponent) {
        logAbandoned("challenge " + id + " has no computer opponent");
        return nullptr;
    }
    // A missing store manager or configuration store ends in the same way as a missing racquet,
    // with a log entry and no match.
    auto* config = storeManager ? storeManager->configStore.get() : nullptr;
    auto playerRacquet = config ? config->retrieveRacquet(std::string(data::Id::racquetStandard)) : nullptr;
    auto opponentRacquet = config ? config->retrieveRacquet(std::string(data::Id::racquetStandard)) : nullptr;
    if (!playerRacquet || !opponentRacquet) {
        logAbandoned("no standard racquet");
        return nullptr;
    }
    auto cfg = std::make_shared<engine::MatchConfig>();
    cfg->id = id;
    cfg->gameMode = std::string(data::GameModes::quick);
    cfg->gameLevel = 1;
    cfg->venue = venue;
    // Both players are copied, so marking this one as user controlled does not change the
    // character record shared with the list and the challenge.
    cfg->player = std::make_shared<engine::PlayerConfig>(*character);
    cfg->player->userControlled = true;
    cfg->setPlayerRacquet(std::move(playerRacquet));
    cfg->opponent = std::make_shared<engine::PlayerConfig>(*_challenge->opponent);
    cfg->opponentRacquet = std::move(opponentRacquet);
    cfg->setNumberOfSets(1);
    cfg->celebrationLevel = 1;
    cfg->title = "MATCH TITLE";
    // One finish component goes both to the match and to the score handler, so the two work on the
    // same object. Dereferencing storeManager here is covered by the racquet check, which cannot
    // pass without it.
    auto finish = std::make_shared<engine::FinishFriendChallenge>();
    cfg->finishComponent = platform::ecs::AnyObject::of(finish);
    cfg->finishSystem = match::FinishFriendChallengeSystem::factory();
    cfg->postMatchScoreHandler =
        std::make_shared<data::PostFriendChallengeScoreHandler>(*storeManager, finish, _challenge);
    return cfg;
}

// --- leaving ---

void QuickChallengeSelectPlayer::back() {
    // Returns to the hub at this challenge. Without a challenge it does nothing, because prepare
    // has already asked for the hub.
    if (app && _challenge) app->showFriendChallengeMenu(_challenge->id);
}

void QuickChallengeSelectPlayer::handleBackButton(platform::Event&) {
    back();
}

}  // namespace lobwick::menus
