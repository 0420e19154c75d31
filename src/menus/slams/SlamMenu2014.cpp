/*
 * Builds and runs the carousel from which the user picks a player of a 2014 to 2019 slam.
 * prepareAhead does the work in small pieces and prepare runs those that remain; the carousel and
 * its records come first, because the background prints the titles counted from them. start
 * connects the input, then plays the tour of newly unlocked players or, without one, the
 * first-visit slide if it is due. Picking a tile settles the player's progress record and opens
 * the draw. stop saves the centred position for the next buildCarousel to read, and dispose resets
 * the state so the menu can be prepared again.
 */
#include "menus/slams/SlamMenu2014.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>

#include "data/config/GameModes.h"
#include "data/config/SlamEditions.h"
#include "data/config/Venues.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "menus/slams/Slam2014ItemRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/time/Timer.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/LazyItems.h"
#include "widgets/PageIndicator.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using platform::ArtLibrary;

namespace {

// The full field: the size setMenuData checks for and the second number of the titles count. The
// carousel itself takes however many usable seeds it finds.
constexpr int kSeeds = 16;
// The background's picture in this many steps, a few of its parts each.
constexpr int kBackgroundSteps = 3;
// Shorter than a tour step: with tourStepMs at 1000, each tile rests about half a second before
// the next move.
constexpr double kTourScrollSeconds = 0.5;
constexpr double kSlideSeconds = 1;

}  // namespace

// Checks the id, then scans the editions for the one whose mode equals it. An id that passes the
// check but matches no edition also gives none.
std::optional<SlamMenu2014::SlamEntry> SlamMenu2014::slamEntry(const std::string& slamId) {
    if (!data::GameModes::is2014or15or17or19Slam(slamId)) return std::nullopt;
    for (const data::SlamEdition* edition : data::SlamEditions::all) {
        if (edition->mode() != slamId) continue;
        // "menuSlam" + the country's code + the year.
        const std::string code(edition->menuName().substr(8, 3));
        // A menu name "menuSlamAbc2016" gives the code "Abc", the art "MenuSlamAbc2014" and, from
        // the edition's year "2016", the year "16". The art's name ends in 2014 whatever the
        // season; buildBackground writes the year into it.
        return SlamEntry{std::string(edition->venue()), "MenuSlam" + code + "2014",
                         std::string(edition->year().substr(2)), std::string(edition->womenListPosition()),
                         std::string(edition->menListPosition())};
    }
    return std::nullopt;
}

SlamMenu2014::SlamMenu2014(platform::Signal<double>* tick_, shell::App* app_,
                           data::StoreManager* storeManager_, std::string slamId, std::string gender)
    : ViewContainer(tick_, app_, storeManager_), _slamId(std::move(slamId)), _gender(std::move(gender)) {
    setName("SlamMenu2014");
}

// Defined here because the header only forward-declares Timer and SteppedBitmap, and destroying
// their unique_ptrs needs the complete types.
SlamMenu2014::~SlamMenu2014() {
    if (_tourTimer) _tourTimer->stop();
}

// NaN stands for a missing settings store. Test the result before casting it to int, since that
// cast is undefined for NaN.
double SlamMenu2014::setting(std::string_view key) const {
    return storeManager && storeManager->settingsStore ? storeManager->settingsStore->retrieve(key) : NAN;
}

void SlamMenu2014::storeSetting(std::string_view key, double value) {
    // The position key stays empty when the slam id has no entry; nothing is stored then.
    if (!key.empty() && storeManager && storeManager->settingsStore)
        storeManager->settingsStore->store(key, value);
}

void SlamMenu2014::prepare() {
    // Pieces already done ahead are not repeated: _prepared and _baking carry over between calls.
    while (prepareAhead()) {
    }
    // The fade from black's frames are light: each bakes a tile.
    if (_menu) _fadeInBuilds = widgets::buildWhileResting(*tick, *_menu, [] { return false; });
}

// Does one piece of work a call and returns false once nothing in view is left to bake. After the
// first two pieces the state of _baking picks the branch, not the count.
bool SlamMenu2014::prepareAhead() {
    if (_prepared == 0) {
        buildCarousel();
    } else if (_prepared == 1) {
        buildBackground();
    } else if (_baking && !_baking->done()) {
        _baking->step();
    } else if (_baking) {
        // placeControls resets _baking, so this branch runs once and later calls go on to the
        // tiles.
        placeControls();
    } else if (!_menu || !widgets::buildNextNearby(*_menu, 0)) {
        // Only what shows now: the rest is baked on later frames, always a tile ahead of a move.
        return false;
    }
    ++_prepared;
    return true;
}

void SlamMenu2014::buildCarousel() {
    const double s = ScreenSize::scale;
    _entry = slamEntry(_slamId);
    if (_entry) {
        _positionKey = _gender == "female" ? _entry->womenPositionKey : _entry->menPositionKey;
        _venue = data::Venues::byId(_entry->venueId);
        _trophy = _entry->venueId + "_" + _gender;
    } else {
        platform::log::error("SlamMenu2014",
                             "\"" + _slamId + "\" is no slam of 2014 to 2019: no players to show");
    }

    _menu = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<Slam2014ItemRenderer>(),
                                                    580 * s, tick->listenable());
    _menu->setName("carousel");
    _menu->setWidth(ScreenSize::displayWidth);
    _menu->setHeight(520 * s);
    _menu->setX(-ScreenSize::displayWidth / 2);
    _menu->setY(-235 * s);
    // Must come before any scroll: it gives the list its data and fills _tiles, whose size bounds
    // the stored position.
    setMenuData();

    const int items = static_cast<int>(_tiles.size());
    const double stored = setting(_positionKey);
    const int p = std::isfinite(stored) ? static_cast<int>(stored) : 0;
    _startIndex = 0;
    if (p == -1) {
        // Never opened: from seed 1 the carousel slides to seed 16 once started.
        storeSetting(_positionKey, 0);
        // With 16 tiles this jumps to index 15, and start later slides to 0. The 0 stored above
        // keeps the slide to one visit.
        if (items > 0) _menu->scrollToIndexInstantly(items - 1);
        _slideDue = true;
    } else if (p > 0 && p < items) {
        _menu->scrollToIndexInstantly(p);
        // The tour returns here after its last player; in the other cases it stays 0.
        _startIndex = p;
    } else if (p != 0) {
        // Reached by a position below -1 or past the last tile, such as 16 of 16. The list is not
        // scrolled.
        platform::log::warning("SlamMenu2014", _positionKey + " holds " + std::to_string(p) + " of " +
                                                   std::to_string(items) + " tiles: the first tile shows");
    }

    // The tiles bake as they come into view (a slide or a tour passes many).
    // A tile bakes in two builds: a move brings in whole tiles.
    _layout += _menu->move().add([this] {
        widgets::buildNearby(*_menu, 1);
        widgets::buildNearby(*_menu, 1);
    });
}

// Needs _baking and _menu in place. Takes over the finished picture, then adds the children from
// back to front.
void SlamMenu2014::placeControls() {
    const double s = ScreenSize::scale;
    const int items = static_cast<int>(_tiles.size());
    _background = std::make_shared<engine::BitmapSprite>();
    _background->adopt(_baking->finish());
    _baking.reset();
    _background->setName("background");

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    _pageIndicator = std::make_shared<widgets::PageIndicator>(items);
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(268 * s);
    _pageIndicator->setVisible(items > 0);
    // itemChanged is not connected until start, so the opening page is set by hand. Without tiles
    // the upper bound is max(0, -1) = 0, which keeps the clamp's range valid.
    _pageIndicator->setPage(std::clamp(_menu->currentItem, 0, std::max(0, items - 1)));

    addChild(_background);
    addChild(_menu);
    addChild(_pageIndicator);
    // Over the carousel: the tiles reach down beside it on the narrower screens.
    addChild(_backBtn);
}

void SlamMenu2014::setMenuData() {
    // Emptied first, so preparing again after dispose counts no tile, tour stop or title twice.
    _tiles.clear();
    _tour.clear();
    _titles = 0;
    std::vector<data::SeedConfig> seeds;
    if (_entry && storeManager && storeManager->playersStore) {
        if (auto found = storeManager->playersStore->retrieveSlamGender(_slamId, _gender))
            seeds = std::move(*found);
        else
            platform::log::warning("SlamMenu2014", "no seeded players of " + _slamId + " " + _gender);
    }
    // A wrong count is only logged and the menu goes on with the seeds it has. An empty list is
    // excluded because the warning above covers it.
    if (_entry && !seeds.empty() && seeds.size() != kSeeds)
        data::ErrorLog::logErrorMsg("SlamMenu2014.setMenuData", _slamId + " " + _gender + " has " +
                                                                    std::to_string(seeds.size()) +
                                                                    " seeded players instead of 16");
    std::map<std::string, data::BestResultSlam> records;
    if (_entry && storeManager && storeManager->progressStore)
        records = storeManager->progressStore->retrieveAllSlam(_slamId);

    // Walks the seeds backwards: with 16 in ascending order, all with a player row, seed 16 gets
    // index 0 and seed 1 gets index 15.
    for (auto it = seeds.rbegin(); it != seeds.rend(); ++it) {
        if (!it->player) {
            data::ErrorLog::logErrorMsg("SlamMenu2014.setMenuData",
                                        "seed " + std::to_string(it->seed) + " of " + _slamId + " (\"" +
                                            it->playerId + "\") has no player row: it is left out");
            // Skipping a seed shifts the tiles after it, so a tile's index can't be worked out
            // from its seed number.
            continue;
        }
        auto info = std::make_shared<SlamPlayerInfo2014>();
        info->slamId = _slamId;
        info->trophy = _trophy;
        info->venue = _venue;
        info->player = std::make_shared<data::SeedConfig>(*it);
        if (auto found = records.find(it->playerId); found != records.end()) {
            info->best = found->second;
            // Four rounds won is a title, the same test as SlamPlayerInfo::champion().
            if (info->best->roundsWon == 4) ++_titles;
            if (info->best->newUnlock) {
                // Taken before the tile is added below, so the size is the index it will get: with
                // two tiles in place, 2.
                _tour.push_back(static_cast<int>(_tiles.size()));
                // Cleared and written back so that the next visit's tour leaves this player out.
                // The progress store needs no check here, because records is empty without it.
                info->best->newUnlock = false;
                storeManager->progressStore->storeSlam(*info->best);
            }
        }
        _tiles.push_back(std::move(info));
    }

    // The list gets shared pointers, so its data and _tiles refer to the same tile objects.
    std::vector<std::any> data;
    for (const auto& tile : _tiles)
        data.emplace_back(tile);
    _menu->setData(std::move(data));
}

void SlamMenu2014::buildBackground() {
    const double s = ScreenSize::scale;
    auto holder = std::make_shared<platform::Sprite>();
    if (_entry) {
        auto art = ArtLibrary::createContainer(_entry->backgroundArt);
        widgets::setFittedText(*art, "year", _entry->year);
        holder->addChild(art);
    } else {
        holder->addChild(ArtLibrary::create("MenuBackground"));
    }
    auto count = ArtLibrary::createContainer("SlamWinsCount");
    if (auto trophy = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*count, "trophy"))) {
        // Asked before the jump, so art without this label shows its first frame instead.
        if (widgets::clipHasFrameLabel(*trophy, _trophy))
            trophy->gotoAndStop(_trophy);
        else
            trophy->gotoAndStop(1);
    }
    widgets::setFittedText(*count, "count", std::to_string(_titles) + "/" + std::to_string(kSeeds));
    // Baked at the UI scale, this lands on the safe area's upper right corner.
    count->setX(ScreenSize::safeDisplayWidth / 2 / s);
    // Divided by the scale because baking multiplies by it again: at scale 2, a safe height of 600
    // gives -150 here and -300 in the picture.
    count->setY(-ScreenSize::safeDisplayHeight / 2 / s);
    holder->addChild(count);
    // A few of its parts a frame while the fade covers it.
    _baking = std::make_unique<engine::SteppedBitmap>(holder, s, s, kBackgroundSteps);
}

void SlamMenu2014::start() {
    ViewContainer::start();
    // Past this check _backBtn is used directly, so prepare must have run to its end before start.
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showSlamIntro2014(_slamId);
    });
    whileStarted += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });
    // Connects the renderers present at this moment; one created later would not report a choice
    // through this loop.
    for (const auto& renderer : _menu->itemRenderers)
        if (auto* tile = dynamic_cast<Slam2014ItemRenderer*>(renderer.get()))
            whileStarted += tile->playerSelected().add(this, &SlamMenu2014::onPlayerSelected);
    // The rest of the tiles, one a frame while the carousel rests, so a later drag finds them baked.
    _fadeInBuilds.disconnect();
    // The fade's own builder is dropped first, so that two don't bake on the same tick. This one
    // is also told when the app is changing screens.
    whileStarted +=
        widgets::buildWhileResting(*tick, *_menu, [this] { return app && app->isChangingScreen(); });

    // The tour goes first: when the slide is due as well, only the tour plays.
    if (!_tour.empty() && app) {
        _tourTimer = std::make_unique<platform::Timer>(tourStepMs, 0, app->timers());
        _tourHandlers += _tourTimer->timer.add([this] { tourStep(); });
        _tourTimer->start();
        // The first step is made by hand instead of waiting for the timer. With 3 and 9 queued,
        // the carousel heads for 3 at once, for 9 after one second, and back to _startIndex after
        // two.
        tourStep();
    } else if (_slideDue) {
        _menu->scrollToIndex(0, kSlideSeconds);
    }
    // Cleared whether or not the slide played, so a second start does not replay it.
    _slideDue = false;
}

void SlamMenu2014::tourStep() {
    if (!_menu) return;
    // The queue is found empty one step after the last player; that extra step scrolls back and
    // ends the tour.
    if (_tour.empty()) {
        _menu->scrollToIndex(_startIndex, kTourScrollSeconds);
        stopTour();
        return;
    }
    const int index = _tour.front();
    _tour.pop_front();
    _menu->scrollToIndex(index, kTourScrollSeconds);
}

// Leaves the players not yet shown in _tour, so a start after an early stop takes the tour up from
// there.
void SlamMenu2014::stopTour() {
    // Only stopped here: this may run inside the timer's own event; dispose frees it.
    if (_tourTimer) _tourTimer->stop();
    _tourHandlers.clear();
}

// The timer object stays after the tour ends, so its presence alone does not mean a tour is
// running.
bool SlamMenu2014::touring() const {
    return _tourTimer && _tourTimer->running();
}

// Gives the player a record with at least 0 rounds won, then opens the draw. The draw opens even
// when the record can't be read or there is no progress store.
void SlamMenu2014::onPlayerSelected(const std::shared_ptr<SlamPlayerInfo2014>& info) {
    if (!info || !info->player || !app) return;
    auto* progress = storeManager ? storeManager->progressStore.get() : nullptr;
    if (progress) {
        // The lookup tells a failed read from a record that does not exist; only the second may
        // lead to a new record.
        const auto lookup = progress->lookupSlam(_slamId, info->player->playerId);
        if (lookup.failed) {
            // A record that could not be read may still be there: writing a fresh one would lose it.
            data::ErrorLog::logErrorMsg("SlamMenu2014.playerSelected",
                                        "the record of " + info->player->playerId + " in " + _slamId +
                                            " could not be read: it is left as it is");
        } else if (lookup.record) {
            // Only a negative count is raised to 0. A record with 3 rounds won keeps its 3 when
            // the player is chosen again.
            if (lookup.record->roundsWon < 0) {
                auto lifted = *lookup.record;
                lifted.roundsWon = 0;
                progress->storeSlam(lifted);
            }
        } else {
            data::BestResultSlam fresh;
            fresh.slamId = _slamId;
            fresh.playerId = info->player->playerId;
            fresh.roundsWon = 0;
            fresh.timesWon = 0;
            fresh.unlocked = true;
            fresh.newUnlock = false;
            progress->storeSlam(fresh);
        }
    }
    // The draw marks its seeds as it plays: it gets a copy of the tile's.
    app->showSlamDraw(std::make_shared<data::SeedConfig>(*info->player));
}

void SlamMenu2014::handleBackButton(platform::Event&) {
    if (app) app->showSlamIntro2014(_slamId);
}

void SlamMenu2014::stop() {
    _fadeInBuilds.disconnect();
    // A tour still running would move a carousel no one is looking at.
    stopTour();
    if (_menu) {
        _menu->stop();
        // Read after the list has stopped, and read back by buildCarousel on the next visit.
        storeSetting(_positionKey, _menu->currentItem);
    }
    ViewContainer::stop();
}

void SlamMenu2014::dispose() {
    stopTour();
    _tourTimer.reset();
    // The handlers capture this and use the children, so they are cut before the children are
    // disposed.
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    while (numChildren() > 0)
        removeChildAt(0);
    _tiles.clear();
    _tour.clear();
    _layout.clear();
    _baking.reset();
    // Back to the first piece, so a later prepare builds everything anew.
    _prepared = 0;
    _fadeInBuilds.disconnect();
}

}  // namespace lobwick::menus
