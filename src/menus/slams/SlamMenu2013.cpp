/*
 * Shows the seeds of one gender in a 2013 slam as a list, with a panel and a play button for the
 * player in its centre. Preparing goes in a fixed order: background, models and start row, that
 * row's panel in two pieces, the list, then rows and nearby panels. Rows and panels share the
 * SlamPlayerInfo objects in _items, and _current is the one whose panel shows. Once started, a
 * change of the centred row swaps the panel, while each tick may bake one more. stop saves the
 * row, and play opens the draw for _current.
 */
#include "menus/slams/SlamMenu2013.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>
#include <utility>

#include "data/config/SlamEditions.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/utils/configureMenuCharacter.h"
#include "menus/slams/Slam2013ItemRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredList.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/PlayerRatings.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

// The panels baked before the screen shows: the centred row's and this many each side.
constexpr int kPanelsAhead = 2;
// The rows baked on one frame of the fade, each a few looks.
constexpr int kRowsAPiece = 4;

// The row a first visit opens on before it glides to the first: seed 16.
constexpr int kFirstVisitRow = 15;

// Used for the art class of a known edition: "fr2013" gives "Fra" if its prefix is that of France.
// An id that fits no country falls back to "Aus".
std::string countryCode(const std::string& slamId) {
    for (const auto* country : {&data::SlamEditions::australia, &data::SlamEditions::france,
                                &data::SlamEditions::england, &data::SlamEditions::usa})
        if (slamId.starts_with(country->prefix)) return std::string(country->code);
    return "Aus";
}

// Checks the label first, so a missing one ends on frame 1 with a warning in the log.
void gotoLabel(platform::MovieClip& clip, const std::string& label) {
    if (widgets::clipHasFrameLabel(clip, label)) {
        clip.gotoAndStop(label);
    } else {
        platform::log::warning("SlamMenu2013",
                               "no frame \"" + label + "\" in \"" + clip.name() + "\": the first one shows");
        clip.gotoAndStop(1);
    }
}

}  // namespace

SlamMenu2013::SlamMenu2013(platform::Signal<double>* tick_, shell::App* app_,
                           data::StoreManager* storeManager_, std::string slamId, std::string gender)
    : ViewContainer(tick_, app_, storeManager_), _slamId(std::move(slamId)), _gender(std::move(gender)) {
    setName("SlamMenu2013");
}

SlamMenu2013::~SlamMenu2013() = default;

// Turns a stored result into the panel's line, or into an empty text when there is nothing to
// tell, which panelArt takes as the sign to hide the field. roundsWon counts from 0 and the text
// ids from 1: 2 rounds won reads "slamRound3", the round reached. 4 won is the title.
std::string SlamMenu2013::bestText(const std::optional<data::BestResultSlam>& best) {
    if (!best) return "";
    if (best->roundsWon == 4)
        return StringsStore::get("menuBestScore") + " " + StringsStore::get("slamChampion");
    // -1 is a player unlocked but never played with: no round reached yet.
    if (best->roundsWon < 0 || best->roundsWon > 3) return "";
    return StringsStore::get("menuBestScore") + " " +
           StringsStore::get("slamRound" + std::to_string(best->roundsWon + 1));
}

// Builds the filled but not yet baked art of one player's panel. It changes nothing in the menu,
// so prepareAhead can make it on one frame and hand it to bakePanel on a later one.
std::shared_ptr<platform::DisplayObjectContainer> SlamMenu2013::panelArt(const SlamPlayerInfo& info) {
    auto art = ArtLibrary::createContainer("SlamPlayerAttributes");
    auto stats =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*art, "stats"));
    if (stats) {
        for (auto [field, key] :
             {std::pair{"seedLabel", "statsSeed"}, std::pair{"speedLabel", "statsSpeed"},
              std::pair{"accuracyLabel", "statsAccuracy"}, std::pair{"powerLabel", "statsPower"},
              std::pair{"styleLabel", "statsStyle"}})
            widgets::setFittedText(*stats, field, StringsStore::get(key));
        widgets::setFittedText(*stats, "seed", std::to_string(info.seed()));
        const widgets::PlayerRatings r = info.ratings();
        // Ratings are held to 0 to 1 before they become a width, so a rating of 1.2 draws the same
        // full bar as 1.
        for (auto [bar, rating] : {std::pair{"speed/bar", r.speed}, std::pair{"accuracy/bar", r.accuracy},
                                   std::pair{"power/bar", r.power}})
            ArtLibrary::child(*stats, bar)
                ->setWidth(widgets::PlayerRatings::barWidth(std::clamp(rating, 0.0, 1.0)));
        widgets::setFittedText(*stats, "style",
                               StringsStore::get(widgets::PlayerRatings::styleTextId(r.style)));
        const std::string best = bestText(info.best);
        auto field = ArtLibrary::textField(*stats, "best");
        if (best.empty())
            field->setVisible(false);
        else
            widgets::setFittedText(*stats, "best", best);
    }

    auto figure = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*art, "player"));
    if (figure && info.player.player) {
        const engine::PlayerConfig& player = *info.player.player;
        // Any gender other than "female" is drawn with the male frames.
        const bool female = info.player.gender == "female";
        const std::string gender = female ? "female" : "male";
        std::shared_ptr<platform::DisplayObjectContainer> part;
        // A champion stands on the "femaleWin" or "maleWin" frame, inside a trophy clip that has a
        // frame per venue. Others stand on a frame such as "maleLeft" and are found under
        // "player". In both cases the figure's frame is set before its child is looked up, so the
        // part dressed at the end belongs to the frame that shows.
        if (info.champion()) {
            gotoLabel(*figure, gender + "Win");
            auto holder = std::dynamic_pointer_cast<platform::MovieClip>(
                ArtLibrary::child(*figure, female ? "trophyFemale" : "trophyMale"));
            if (holder) gotoLabel(*holder, info.trophy);
            part = holder;
        } else {
            // The figure holds the racquet in the player's own hand.
            gotoLabel(*figure, gender + (player.leftHanded ? "Left" : "Right"));
            part = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                ArtLibrary::child(*figure, "player"));
        }
        if (part) match::configureMenuCharacter(*part, player);
    }
    return art;
}

void SlamMenu2013::prepare() {
    while (prepareAhead()) {
    }
}

// Each call does one piece, and the order matters: setData needs the position key and trophy from
// the background, the panel needs the start row from setData, and fillList shows that panel with
// the list. A piece with nothing to do, such as the panel of an empty list, still counts, so the
// sequence moves on.
bool SlamMenu2013::prepareAhead() {
    if (_prepared == 0) {
        buildBackground();
    } else if (_prepared == 1) {
        setData();
    } else if (_prepared == 2) {
        // The start row's panel, ready when the list shows: its art on one frame, its picture on
        // the next.
        if (_startRow >= 0 && _startRow < static_cast<int>(_items.size()))
            _startArt = panelArt(*_items[static_cast<std::size_t>(_startRow)]);
    } else if (_prepared == 3) {
        // _startArt is set only for a start row inside _items, so the index holds here. The
        // exchange leaves the member empty, and the art passes to bakePanel.
        if (_startArt)
            bakePanel(*_items[static_cast<std::size_t>(_startRow)], std::exchange(_startArt, nullptr));
    } else if (_prepared == 4) {
        buildList();
        fillList();
    } else if (!buildRows(kRowsAPiece) && !bakeNextPanel(kPanelsAhead)) {
        // The panels further off are baked once the screen has started, one a frame.
        return false;
    }
    ++_prepared;
    return true;
}

void SlamMenu2013::buildBackground() {
    const double s = ScreenSize::scale;
    const data::SlamEdition* edition = data::SlamEditions::find(_slamId);
    if (edition && edition->year() == "2013") {
        // Women and men have their own keys, so each list remembers its own row.
        _positionKey =
            std::string(_gender == "female" ? edition->womenListPosition() : edition->menListPosition());
        _trophy = std::string(edition->venue());
        _artClass = "SlamSelect" + countryCode(_slamId);
    } else {
        data::ErrorLog::logErrorMsg("SlamMenu2013.prepare",
                                    "\"" + _slamId + "\" is no 2013 slam: the list is empty");
        // An empty key makes setData skip the seeds and the stored row, and stop store nothing.
        _positionKey.clear();
        _trophy.clear();
        _artClass = "SlamSelectAus";
    }

    auto art = ArtLibrary::createContainer(_artClass);
    widgets::setFittedText(*art, "choose_txt", StringsStore::get("slamPlayerChoosePrompt"));
    auto place = ArtLibrary::child(*art, "playBtn");
    // The art only marks where the play button goes, so the mark is measured, then hidden before
    // the picture is made. bakePanel gives these values to each player's button, so this must come
    // before the first panel.
    _playBtnPosition = {place->x() * s, place->y() * s};
    _playBtnScale = place->scaleX();
    place->setVisible(false);
    _background = std::make_shared<engine::BitmapSprite>(art, 1);
    _background->setName("background");
    addChild(_background);
}

// Creates the list, the fade and the back button. Only the list is added here; fillList adds the
// other two once the first panel is in, which settles what lies over what.
void SlamMenu2013::buildList() {
    const double s = ScreenSize::scale;
    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    _list = std::make_shared<widgets::CentredList>(widgets::ItemRendererClass::of<Slam2013ItemRenderer>(),
                                                   54 * s, tick->listenable());
    _list->setName("list");
    _list->setWidth(470 * s);
    _list->setHeight(340 * s);
    _list->setX(-445 * s);
    _list->setY(-127 * s);
    addChild(_list);

    _fade = std::make_shared<engine::BitmapSprite>(ArtLibrary::createContainer("SlamListFade"), 1);
    // A picture counts as its holder's surface for a press; in a holder that takes none, the
    // presses on the fade reach the list beneath and drag it.
    _fadeHolder = std::make_shared<platform::Sprite>();
    _fadeHolder->setName("fade");
    _fadeHolder->setMouseEnabled(false);
    _fadeHolder->setMouseChildren(false);
    _fadeHolder->addChild(_fade);
}

// The list with its models, at its start row with that player's panel.
void SlamMenu2013::fillList() {
    _list->setData(std::vector<std::any>(_items.begin(), _items.end()));
    // The itemChanged listener is connected only in start, so playerChanged is called by hand for
    // the start row. It also sets _current, from which buildRows below takes its centre; without
    // it the first row built would be row 0.
    _list->scrollToIndexInstantly(_startRow);
    playerChanged(_startRow);
    // The centred row shows with the list; the others follow on the next frames of the fade.
    buildRows(1);
    addChild(_fadeHolder);
    // Over the fade, which reaches its corner on the smaller phones.
    addChild(_backBtn);
    // The current player's panel and button lie over the fade.
    if (_current) {
        // The panel went in before the fade and the back button, so it is raised over them now.
        // The button is raised second and so ends on top of its panel.
        if (_current->display) setChildIndex(_current->display.get(), numChildren() - 1);
        if (_current->playBtn) setChildIndex(_current->playBtn.get(), numChildren() - 1);
    }
}

// Makes one model per playable seed and decides the row to open on. It only fills _items,
// _startRow and _firstVisit; the list does not exist yet when prepareAhead calls it.
void SlamMenu2013::setData() {
    _items.clear();
    _current.reset();
    std::vector<data::SeedConfig> seeds;
    if (!_positionKey.empty() && storeManager && storeManager->playersStore) {
        if (auto found = storeManager->playersStore->retrieveSlamGender(_slamId, _gender))
            seeds = std::move(*found);
        else
            data::ErrorLog::logErrorMsg("SlamMenu2013.setData", "no " + _gender + " seeds for \"" + _slamId +
                                                                    "\": the list is empty");
    }
    std::erase_if(seeds, [this](const data::SeedConfig& seed) {
        if (seed.player) return false;
        data::ErrorLog::logErrorMsg("SlamMenu2013.setData", "seed " + std::to_string(seed.seed) + " of \"" +
                                                                _slamId + "\" (\"" + seed.playerId +
                                                                "\") has no player row and is left out");
        return true;
    });
    std::map<std::string, data::BestResultSlam> bests;
    if (storeManager && storeManager->progressStore)
        bests = storeManager->progressStore->retrieveAllSlam(_slamId);

    // The index counts the seeds left after the removal above, so it matches the row in the list
    // even when a seed number is missing.
    const int n = static_cast<int>(seeds.size());
    for (int i = 0; i < n; ++i) {
        auto info = std::make_shared<SlamPlayerInfo>();
        info->listIndex = i;
        info->listLength = n;
        info->slamId = _slamId;
        info->trophy = _trophy;
        info->player = seeds[static_cast<std::size_t>(i)];
        // A player without a stored result keeps an empty best.
        if (auto it = bests.find(info->player.playerId); it != bests.end()) info->best = it->second;
        _items.push_back(std::move(info));
    }

    const double stored = _positionKey.empty() || !storeManager || !storeManager->settingsStore
                              ? 0
                              : storeManager->settingsStore->retrieve(_positionKey);
    int position = 0;
    _firstVisit = false;
    // -1 marks a list not visited yet. It can only have come from the settings store, so the
    // pointers used below are not null.
    if (stored == -1) {
        // Seed 16, or the last seed there is, gliding to seed 1 once started; stored at once so a
        // run that ends here opens on the first row next time.
        position = std::max(0, std::min(kFirstVisitRow, n - 1));
        _firstVisit = n > 1;
        storeManager->settingsStore->store(_positionKey, 0);
    } else if (std::isfinite(stored) && stored >= 0 && stored < n) {
        position = static_cast<int>(stored);
    }
    _startRow = position;
}

// Builds at most the given number of rows and returns whether it built one; prepareAhead goes on
// to the panels when it returns false. From a highlighted row 3 the order is 3, 4, 2, 5, 1. At
// distance 0 the same row comes up twice, and the second time it is skipped as already built.
bool SlamMenu2013::buildRows(int most) {
    if (!_list) return false;
    const auto& renderers = _list->itemRenderers;
    const int n = static_cast<int>(renderers.size());
    const int highlighted = _current ? _current->listIndex : 0;
    int built = 0;
    // Nearest the centred row first.
    for (int d = 0; d < n && built < most; ++d)
        for (int i : {highlighted + d, highlighted - d}) {
            if (i < 0 || i >= n || built == most) continue;
            auto* row = dynamic_cast<Slam2013ItemRenderer*>(renderers[static_cast<std::size_t>(i)].get());
            if (!row || row->built()) continue;
            row->build();
            // The row learns which one is highlighted right after it is built, so its look fits
            // the list at once.
            row->highlightedPlayerChanged(highlighted);
            ++built;
        }
    return built > 0;
}

// Gives a player the baked panel and the play button, once: a panel already there ends the call.
// Both are kept in the model, so coming back to a player costs no new baking. Art made earlier can
// be handed in; with null it is made here.
void SlamMenu2013::bakePanel(SlamPlayerInfo& info, std::shared_ptr<platform::DisplayObjectContainer> art) {
    if (info.display) return;
    info.display = std::make_shared<engine::BitmapSprite>(art ? std::move(art) : panelArt(info), 1);
    info.display->setName("panel");
    info.display->setMouseEnabled(false);
    // Its play button comes with it: the two show together.
    info.playBtn = std::make_shared<engine::StandardButton>(StringsStore::get("playButton"), _playBtnScale);
    info.playBtn->setName("playBtn");
    info.playBtn->setX(_playBtnPosition.x);
    info.playBtn->setY(_playBtnPosition.y);
    // start connects the buttons that exist at that time, and one made later connects itself here.
    // Between them a button is connected once for each start.
    if (started()) whileStarted += info.playBtn->click.add([this] { playSelected(); });
}

// Bakes at most one panel, the nearest one missing within reach rows of the current player, and
// returns false when that range has them all. With the current row at 0 and a reach of 2, the rows
// tried are 0, 1 and 2, as negative ones are skipped.
bool SlamMenu2013::bakeNextPanel(int reach) {
    const int n = static_cast<int>(_items.size());
    const int middle = _current ? _current->listIndex : 0;
    for (int d = 0; d <= reach; ++d)
        for (int i : {middle + d, middle - d}) {
            if (i < 0 || i >= n || _items[static_cast<std::size_t>(i)]->display) continue;
            bakePanel(*_items[static_cast<std::size_t>(i)]);
            return true;
        }
    return false;
}

void SlamMenu2013::start() {
    ViewContainer::start();
    if (!_list) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showSlamIntro2013(_slamId);
    });
    for (const auto& item : _items)
        if (item->playBtn) whileStarted += item->playBtn->click.add([this] { playSelected(); });
    // Connected before the glide below begins, so the panel follows the rows as they pass the
    // centre.
    whileStarted += _list->itemChanged().add(this, &SlamMenu2013::playerChanged);
    // One panel a frame, nearest the centred row first, so a glide rarely waits for one.
    whileStarted += tick->add([this](double) {
        // A reach as long as the list covers it from whichever row is current. Nothing is baked
        // while the app changes screens, which leaves those frames to the change.
        if (!(app && app->isChangingScreen())) bakeNextPanel(static_cast<int>(_items.size()));
    });
    if (_firstVisit) {
        _list->scrollTo(0, 1);
        // Cleared so that a later start of the same screen does not glide again.
        _firstVisit = false;
    }
}

// Swaps the panel and button on show for those of the given row. An index outside the list changes
// nothing, which also covers an empty list, where fillList still calls this with row 0.
void SlamMenu2013::playerChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    if (_current) {
        // The old pair is only taken off the screen. It stays in its model, ready for the next
        // time its row is centred.
        if (_current->display && _current->display->parent() == this) removeChild(_current->display.get());
        if (_current->playBtn && _current->playBtn->parent() == this) removeChild(_current->playBtn.get());
    }
    _current = _items[static_cast<std::size_t>(index)];
    // Usually baked ahead by the ticks; a row reached sooner gets its panel here, so the two lines
    // that add it have something to add.
    bakePanel(*_current);
    for (const auto& renderer : _list->itemRenderers)
        if (auto* row = dynamic_cast<Slam2013ItemRenderer*>(renderer.get()))
            row->highlightedPlayerChanged(index);
    addChild(_current->display);
    addChild(_current->playBtn);
}

// The same handler serves every play button, as it reads _current at the press. The draw gets a
// copy of the seed, not the one in the model.
void SlamMenu2013::playSelected() {
    // The draw writes the records after its matches; choosing writes nothing.
    if (app && _current) app->showSlamDraw(std::make_shared<data::SeedConfig>(_current->player));
}

void SlamMenu2013::handleBackButton(platform::Event&) {
    if (app) app->showSlamIntro2013(_slamId);
}

// The list is stopped before its row is read. Leaving in the middle of the first glide therefore
// stores the row reached, in place of the 0 that setData wrote.
void SlamMenu2013::stop() {
    if (_list) {
        _list->stop();
        if (!_positionKey.empty() && storeManager && storeManager->settingsStore)
            storeManager->settingsStore->store(_positionKey, _list->currentItem);
    }
    ViewContainer::stop();
}

void SlamMenu2013::dispose() {
    _layout.clear();
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _list);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _fade);
    if (_fadeHolder) {
        // Before fillList has run, the holder exists without a parent, so it is removed only if it
        // is on this screen.
        if (_fadeHolder->parent() == this) removeChild(_fadeHolder.get());
        _fadeHolder.reset();
    }
    // Panels and buttons belong to the models, and at most one pair is on the screen, so each
    // model is gone through here and not just the children.
    for (auto& item : _items) {
        widgets::disposeChild(*this, item->display);
        widgets::disposeChild(*this, item->playBtn);
    }
    while (numChildren() > 0)
        removeChildAt(0);
    _items.clear();
    _current.reset();
    // Still set if the preparing ended between the two pieces of the start row's panel.
    _startArt.reset();
    // The next prepareAhead begins with the background again and reads seeds, results and the
    // stored row afresh.
    _prepared = 0;
}

}  // namespace lobwick::menus
