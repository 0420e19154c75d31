/*
 * Runs the screen of a sixteen-seed slam bracket: computer matches are played one by one on the
 * tick, then the user's own match is offered, with buttons to play, forfeit or, in some editions,
 * save. prepareAhead builds the screen a step a call, counted in _prepared, and prepare runs
 * whatever steps remain. _status holds the progress of the draw, and its seedMap turns a seed into
 * the bracket position where its name and glow are found. Changes during play are made in _art and
 * reach the screen when bake redraws _background from it.
 */
#include "menus/slams/SlamDraw.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "data/config/GameModes.h"
#include "data/config/SlamEditions.h"
#include "data/config/Venues.h"
#include "data/postMatch/PostSlamScoreHandler.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/components/finish/FinishSlam.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/systems/FinishSlamSystem.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtNode.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"
#include "widgets/utils/getShortenName.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr const char* kTag = "SlamDraw";
// The bracket's picture in this many steps: its backdrop is the one big part.
constexpr int kBackgroundSteps = 6;
// How long a frame of the fade waits for the backdrop drawn on the worker.
constexpr std::chrono::milliseconds kBackdropWait{6};

// Chooses the background's style, the player menu to return to, and whether an in-progress row has
// to be deleted.
enum class Generation { of2012, of2013, of2014 };

// An id that is in neither of the two later groups counts as of2012, an unknown one included.
Generation generationOf(const std::string& slamId) {
    if (data::GameModes::is2014or15or17or19Slam(slamId)) return Generation::of2014;
    const auto* edition = data::SlamEditions::find(slamId);
    if (edition && edition->year() == "2013") return Generation::of2013;
    return Generation::of2012;
}

// "SlamDrawAus2012", by the edition's country code and the style of its generation.
std::string backgroundClass(const std::string& slamId) {
    const auto* edition = data::SlamEditions::find(slamId);
    // Used when the edition is unknown.
    std::string code = "Aus";
    // Relies on a menu name that begins with "menuSlam": the three letters after it are the code,
    // so "menuSlamAus" gives "Aus".
    if (edition) code = std::string(edition->menuName().substr(std::string_view("menuSlam").size(), 3));
    switch (generationOf(slamId)) {
        case Generation::of2012:
            return "SlamDraw" + code + "2012";
        case Generation::of2013:
            return "SlamDraw" + code + "2013";
        case Generation::of2014:
            break;
    }
    return "SlamDraw" + code + "2014";
}

// Gives null both for a null object and for one that is not a container, so callers have one test
// to make.
std::shared_ptr<platform::DisplayObjectContainer> container(const platform::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(o);
}

// An art object's position in its grand-parent's frame (a placeholder inside the bracket, read
// in the background's frame, whose registration point is the screen's origin).
platform::Point inBackground(const platform::DisplayObject& object, const platform::DisplayObject& bracket) {
    // The bracket's scale applies to the child's offset and not to its own position: a bracket at
    // x 100 with scale 0.5 puts a child at x 40 on 120. Rotation is not taken into account.
    return {bracket.x() + object.x() * bracket.scaleX(), bracket.y() + object.y() * bracket.scaleY()};
}

// Empty without a player row; the full name serves when there is no short one.
std::string shortNameOf(const data::SeedConfig& seed) {
    if (!seed.player) return {};
    return seed.player->shortName.empty() ? seed.player->fullName : seed.player->shortName;
}

}  // namespace

SlamDraw::SlamDraw(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_,
                   std::shared_ptr<data::SeedConfig> you, std::shared_ptr<data::SlamStatus> status,
                   std::vector<std::shared_ptr<data::SeedConfig>> seeds)
    : ViewContainer(tick_, app_, storeManager_),
      _you(std::move(you)),
      _status(std::move(status)),
      _seeds(std::move(seeds)) {
    setName("slamDraw");
    if (!_you) {
        data::ErrorLog::logErrorMsg("SlamDraw.SlamDraw", "no seed to play: the draw shows no one");
        // An empty seed takes the place of the missing one, because the rest of the class reads
        // through _you without testing it.
        _you = std::make_shared<data::SeedConfig>();
    }
    const bool oldTutorial = app && app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial();
    // Fixed here for the whole draw: the same number goes into the shown text, a new status and
    // the match that is offered.
    _setsPerMatch = data::GameModes::getSetsForSlams(_you->slamId, _you->gender, oldTutorial);
}

SlamDraw::~SlamDraw() = default;

// Arguments that carry a whole draw bring back its status and seeds. With a seed alone the
// constructor's defaults apply, and buildDraw makes a status if there is none.
shell::ScreenFactory SlamDraw::factory() {
    return [](shell::App& app_, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        if (args.slamDraw)
            return std::make_shared<SlamDraw>(&app_.uiTick(), &app_, app_.storeManager(), args.slamDraw->you,
                                              args.slamDraw->status, args.slamDraw->seeds);
        return std::make_shared<SlamDraw>(&app_.uiTick(), &app_, app_.storeManager(), args.seed);
    };
}

std::string SlamDraw::slamId() const {
    return _you->slamId;
}

std::string SlamDraw::slamGender() const {
    return _you->gender;
}

// Fills _seeds with 16 slots, seed n at index n - 1, null where no usable entry was found. A list
// that came with the constructor is kept untouched.
void SlamDraw::readSeeds() {
    if (!_seeds.empty()) return;
    _seeds.assign(16, nullptr);
    std::optional<std::vector<data::SeedConfig>> found;
    if (storeManager && storeManager->playersStore)
        found = storeManager->playersStore->retrieveSlamGender(_you->slamId, _you->gender);
    if (!found)
        data::ErrorLog::logErrorMsg("SlamDraw.prepare", "no seeded players for " + _you->slamId + " " +
                                                            _you->gender + ": only the user's seed is drawn");
    for (const auto& s : found.value_or(std::vector<data::SeedConfig>{})) {
        if (s.seed < 1 || s.seed > 16) {
            platform::log::warning(kTag,
                                   "seed " + std::to_string(s.seed) + " of " + s.slamId + " is left out");
            continue;
        }
        if (!s.player) {
            platform::log::warning(kTag, "seed " + std::to_string(s.seed) + " (" + s.playerId +
                                             ") has no player row: the slot is a walkover");
            continue;
        }
        auto& slot = _seeds[static_cast<std::size_t>(s.seed - 1)];
        // The first entry for a seed keeps the slot; a later one with the same number is dropped
        // without a warning.
        if (!slot) slot = std::make_shared<data::SeedConfig>(s);
    }
    // A seed outside the range still gets a slot: 0 goes to that of seed 1, and 20 to that of seed
    // 16.
    const int seed = std::clamp(_you->seed, 1, 16);
    // Makes _you and its slot one shared object. If the stored entry is the same player, _you
    // takes it over; if the slot is empty or holds someone else, _you replaces it.
    if (auto& mine = _seeds[static_cast<std::size_t>(seed - 1)]; mine && mine->playerId == _you->playerId)
        _you = mine;
    else
        mine = _you;
    const auto missing = std::count(_seeds.begin(), _seeds.end(), nullptr);
    if (missing > 0)
        platform::log::warning(kTag, std::to_string(missing) + " of the 16 seeds of " + _you->slamId +
                                         " are missing: their first-round opponents get walkovers");
}

// Runs the remaining steps in one go. While the backdrop is still being drawn each pass waits a
// few milliseconds for it, so the loop does not spin. Once all is prepared the first call returns
// false and nothing happens.
void SlamDraw::prepare() {
    while (prepareAhead()) {
    }
}

// Does one step and returns true, or returns false when nothing was left to do. The first three
// steps go by _prepared; the later ones go by what _backdrop and _baking hold.
bool SlamDraw::prepareAhead() {
    if (_prepared == 0) {
        buildDraw();
    } else if (_prepared == 1) {
        // On the frame after the art's building, which the worker's start would slow.
        drawBackdropAhead(backgroundClass(_you->slamId));
        // Needs the bracket that buildDraw found, with its placeholders still in it.
        placeButtons(*_bracket);
    } else if (_prepared == 2) {
        // Must follow placeButtons: fillDraw takes the placeholders out of the bracket, and the
        // buttons' positions would be lost with them.
        fillDraw();
    } else if (_backdrop.valid()) {
        // Waited for a little a frame, so no frame carries what is left of the worker's drawing;
        // prepare waits until it is done.
        if (_backdrop.wait_for(kBackdropWait) != std::future_status::ready) return true;
        // Comes before the first step of the baking, so the worker's picture is handed over before
        // the baking draws that part itself.
        takeBackdrop();
    } else if (_baking && !_baking->done()) {
        _baking->step();
    } else if (_baking) {
        // Resets _baking, so the next call finds nothing left and returns false.
        placeBackground();
    } else {
        return false;
    }
    ++_prepared;
    return true;
}

// Starts the worker only when the class has parsed art with a first shape to draw. Otherwise
// _backdrop stays invalid, prepareAhead skips the waiting, and the baking draws the whole picture.
void SlamDraw::drawBackdropAhead(const std::string& className) {
    _backdrop = {};
    const auto art = ArtLibrary::parsed(className);
    // The root as parsed, holding a copy of its first shape alone: nothing the main thread touches.
    std::optional<platform::ArtNode> first;
    if (art) first = ArtLibrary::firstShapeAlone(*art);
    if (!first) return;
    if (!_worker) _worker = std::make_unique<platform::WorkerPool>(1);
    const double s = ScreenSize::scale;
    // The job owns the moved node and a copy of the scale, so it reads nothing of this view while
    // the main thread goes on.
    _backdrop = _worker->submit([first = std::move(*first), s] {
        return engine::convertDisplayObjectToBitmap(*ArtLibrary::build(first), s, s);
    });
}

// Called once the future is ready. Any failure leaves taken false, which costs only time: the
// baking then draws the first part like the others.
void SlamDraw::takeBackdrop() {
    bool taken = false;
    try {
        // get() rethrows what the drawing threw, and the catch below turns it into a warning.
        taken = _baking && _baking->takeFirstPart(_backdrop.get());
    } catch (const std::exception& e) {
        platform::log::warning(kTag, std::string("the backdrop was not drawn ahead: ") + e.what());
    }
    _backdrop = {};
    // Its one job is done: the thread goes at once.
    _worker.reset();
    if (!taken) platform::log::info(kTag, "the backdrop is drawn with the rest of the draw's picture");
}

void SlamDraw::buildDraw() {
    // Comes first, because a new status is made from the filled _seeds and from _you, which
    // readSeeds may exchange for the stored entry.
    readSeeds();
    const std::string id = _you->slamId;
    _venue = data::Venues::byId(data::GameModes::slamVenueId(id));

    _art = ArtLibrary::createContainer(backgroundClass(id));
    if (data::GameModes::is2014or15or17or19Slam(id)) {
        std::string sets = StringsStore::get("setsCount");
        // The number takes the place of the first '#': "# sets" with 3 becomes "3 sets". A text
        // without the sign is shown unchanged.
        if (const auto at = sets.find('#'); at != std::string::npos)
            sets.replace(at, 1, std::to_string(_setsPerMatch));
        widgets::setFittedText(*_art, "setCount", sets);
        // The last two characters of the id: one that ends in 2014 shows 14. A shorter id is shown
        // whole.
        widgets::setFittedText(*_art, "year", id.size() >= 2 ? id.substr(id.size() - 2) : id);
    }
    _bracket = container(ArtLibrary::child(*_art, "draw"));
    // An empty sprite replaces a missing bracket, so the later steps can use _bracket without a
    // test.
    if (!_bracket) _bracket = std::make_shared<platform::Sprite>();

    if (_status) {
        // A status that was handed in is kept and given this screen's bracket.
        _status->replaceClip(_bracket);
    } else {
        _status = std::make_shared<data::SlamStatus>(_setsPerMatch, _seeds, *_you, _bracket);
        _status->prepareFirstRoundOpponent();
    }
    if (_status->isOver()) {
        // Stored after the user's last match but before its rows were cleared: nothing is left to
        // play, so the saved rows go and the edition's player menu opens once the screen starts.
        _over = true;
        platform::log::warning(kTag, "the draw of " + id + " is over: its saved rows are cleared");
        if (storeManager && storeManager->matchConfigurator) storeManager->matchConfigurator->clearAll();
        // Only this generation has the save button, whose handler stores such a row.
        if (generationOf(id) == Generation::of2014 && storeManager && storeManager->progressStore)
            storeManager->progressStore->deleteInProgressSlam(id, _you->gender);
    }
}

void SlamDraw::fillDraw() {
    widgets::setFittedText(*_bracket, "nextMatchLevel", StringsStore::get("drawPlaying"));
    // The round shown is the one after those completed: 0 completed reads slamRound1. The clamp
    // keeps a draw with 4 completed at slamRound4.
    const int round = std::clamp(_status->roundsComplete + 1, 1, 4);
    widgets::setFittedText(*_bracket, "nextMatchPlayers",
                           StringsStore::get("slamRound" + std::to_string(round)));
    // The real buttons are separate children above the picture, so their placeholders must not be
    // baked into it.
    for (const char* placeholder : {"playBtn", "forfeitBtn", "saveBtn"})
        if (auto p = ArtLibrary::child(*_bracket, placeholder); p && p->parent())
            p->parent()->removeChild(p.get());
    writeNames(*_bracket);

    _lastMatch.reset();
    _match.reset();
    _bakes = 0;
    _countdown = matchTime;
    // The names and the display are brought up to date before the baking starts, because its parts
    // are drawn from _art over the following frames.
    _status->updateDisplay();
    // The whole bracket is a big picture: a few of its parts a frame while the fade covers it.
    const double s = ScreenSize::scale;
    _baking = std::make_unique<engine::SteppedBitmap>(_art, s, s, kBackgroundSteps);
}

// Expects a finished _baking. The buttons exist since placeButtons and join the screen only here,
// together with the picture they lie on.
void SlamDraw::placeBackground() {
    _background = std::make_shared<engine::UpdateableBitmapSprite>();
    // Kept for later: bake redraws from this art after each match.
    _background->source = _art;
    _background->scale = 1;
    _background->adopt(_baking->finish());
    _baking.reset();
    _background->setName("background");
    _background->setMouseEnabled(false);
    ++_bakes;
    // Added before the buttons, so they are drawn above it.
    addChild(_background);
    addChild(_forfeitBtn);
    if (_saveBtn) addChild(_saveBtn);
    addChild(_playBtn);
    // Stays disabled until offerUserMatch has a match for it to start.
    _playBtn->disable();
}

// Makes the buttons and sets their positions but does not add them; placeBackground does that.
void SlamDraw::placeButtons(platform::DisplayObjectContainer& bracket) {
    const double s = ScreenSize::scale;
    // Moves the button to its placeholder, in screen pixels, and returns the placeholder's scale.
    // Without a placeholder the button stays where it is and the scale is 1.
    auto place = [&](platform::DisplayObject& button, const char* placeholder) {
        auto at = ArtLibrary::child(bracket, placeholder);
        if (!at) return 1.0;
        const platform::Point p = inBackground(*at, bracket);
        button.setX(p.x * s);
        button.setY(p.y * s);
        return at->scaleX();
    };
    auto labelled = [](const char* cls, const std::string& text) { return widgets::labelledArt(cls, text); };

    _forfeitBtn = std::make_shared<engine::BitmapButton>();
    _forfeitBtn->setName("forfeitBtn");
    _forfeitBtn->scale = place(*_forfeitBtn, "forfeitBtn");
    const std::string forfeitText = StringsStore::get("scorecardForfeit");
    _forfeitBtn->setUpState(labelled("ScorecardForfeit", forfeitText));
    _forfeitBtn->setDownState(labelled("ScorecardForfeitDown", forfeitText));

    // A null button is how placeBackground and start know that this edition cannot be saved.
    _saveBtn.reset();
    if (data::GameModes::is2014or15or17or19Slam(_you->slamId)) {
        _saveBtn = std::make_shared<engine::BitmapButton>();
        _saveBtn->setName("saveBtn");
        _saveBtn->scale = place(*_saveBtn, "saveBtn");
        const std::string saveText = StringsStore::get("scorecardSave");
        _saveBtn->setUpState(labelled("ScorecardSave", saveText));
        _saveBtn->setDownState(labelled("ScorecardSaveDown", saveText));
    }

    auto at = ArtLibrary::child(bracket, "playBtn");
    // The play button takes its scale when it is made, so the value returned by place below is not
    // needed.
    _playBtn =
        std::make_shared<engine::StandardButton>(StringsStore::get("playButton"), at ? at->scaleX() : 1.0);
    _playBtn->setName("playBtn");
    place(*_playBtn, "playBtn");
}

void SlamDraw::writeNames(platform::DisplayObjectContainer& bracket) {
    // Indexed by bracket position, 1 to 16; entry 0 stays null.
    _names.assign(17, nullptr);
    for (int p = 1; p <= 16; ++p) {
        _names[static_cast<std::size_t>(p)] =
            container(ArtLibrary::child(bracket, "player" + std::to_string(p)));
        if (auto& clip = _names[static_cast<std::size_t>(p)]) {
            // Blanked first, so a position whose seed is missing shows no text from the art.
            if (auto name = ArtLibrary::textField(*clip, "playerName")) name->setText("");
            if (auto glow = ArtLibrary::child(*clip, "highlight")) glow->setVisible(false);
        }
    }
    const auto& map = _status->seedMap;
    for (std::size_t s = 1; s <= 16 && s <= _seeds.size(); ++s) {
        const auto& seed = _seeds[s - 1];
        // seedMap goes from seed to position: if it holds 12 for seed 3, that name is written into
        // the clip player12.
        auto& clip = _names[static_cast<std::size_t>(map[s])];
        if (!seed || !clip) continue;
        if (auto name = ArtLibrary::textField(*clip, "playerName"))
            name->setText(widgets::getShortenName(*name, shortNameOf(*seed)));
    }

    // A seed outside 1 to 16 gets position 0, whose entry is null, so the method ends without
    // placing a tag.
    const int position = _you->seed >= 1 && _you->seed <= 16 ? map[static_cast<std::size_t>(_you->seed)] : 0;
    auto& old = position > 0 ? _names[static_cast<std::size_t>(position)] : _names[0];
    if (!old) return;
    // Positions 1 to 8 take the left tag, 9 to 16 the right one.
    auto tag = ArtLibrary::createContainer(position <= 8 ? "SlamDrawPlayerMeLeft" : "SlamDrawPlayerMeRight");
    tag->setName("playerMe");
    if (auto name = ArtLibrary::textField(*tag, "playerName"))
        name->setText(widgets::getShortenName(*name, shortNameOf(*_you)));
    if (auto glow = ArtLibrary::child(*tag, "highlight")) glow->setVisible(false);
    match::replaceDisplayObject(*old, tag);
    // old refers to the entry in _names, so setHighlight will find the tag's glow and not that of
    // the clip it replaced.
    old = tag;
}

// Redraws the picture from _art; texts and highlights changed there stay unseen until then. Before
// placeBackground there is nothing to redraw, and nothing is counted.
void SlamDraw::bake() {
    if (!_background) return;
    _background->update();
    ++_bakes;
}

void SlamDraw::start() {
    ViewContainer::start();
    // A finished draw leaves at once, before any listener is connected or the step begins.
    if (_over) {
        leaveFinishedDraw();
        return;
    }
    if (_forfeitBtn) whileStarted += _forfeitBtn->click.add([this] { openPanel(); });
    if (_saveBtn) whileStarted += _saveBtn->click.add([this] { saveAndLeave(); });
    // A full matchTime passes before the first match is played, after a restart too.
    _countdown = matchTime;
    startStep();
}

void SlamDraw::startStep() {
    // A second call while the step runs changes nothing, so the countdown is never reduced twice a
    // tick.
    if (!tick || _step.connected()) return;
    _step = tick->add([this](double seconds) { step(seconds); });
}

void SlamDraw::stopStep() {
    _step.disconnect();
}

// Plays one computer match each time the countdown runs out. What is left over from a tick is
// dropped: from 1 second with ticks of 0.4, the match is played on the third tick at -0.2, and the
// countdown starts again from the full matchTime.
void SlamDraw::step(double seconds) {
    _countdown -= seconds;
    if (_countdown > 0) return;
    // The previous pair goes dark before the next one lights, so two results never glow together.
    if (_lastMatch) {
        setHighlight(_lastMatch->player1, false);
        setHighlight(_lastMatch->player2, false);
    }
    // Null when there is no further computer match to play, which brings on the user's own.
    _lastMatch = _status->playNextMatch();
    if (_lastMatch) {
        setHighlight(_lastMatch->player1, true);
        setHighlight(_lastMatch->player2, true);
        _status->updateDisplay();
        bake();
        _countdown = matchTime;
        return;
    }
    // The countdown is zero or less here and is not set again, which is how closePanel knows not
    // to restart the step.
    stopStep();
    offerUserMatch();
}

// Changes the art alone, so a bake has to follow before it shows. Glow and shadow are opposites:
// one is visible while the other is hidden.
void SlamDraw::setHighlight(const std::shared_ptr<data::SeedConfig>& player, bool on) {
    // The range test protects the read of seedMap below.
    if (!player || player->seed < 1 || player->seed > 16) return;
    const auto position = static_cast<std::size_t>(_status->seedMap[static_cast<std::size_t>(player->seed)]);
    const auto& clip = position < _names.size() ? _names[position] : nullptr;
    if (!clip) return;
    if (auto glow = ArtLibrary::child(*clip, "highlight")) glow->setVisible(on);
    if (auto shade = ArtLibrary::child(*clip, "shadow")) shade->setVisible(!on);
}

void SlamDraw::offerUserMatch() {
    const auto next = _status->getNextPlayerMatch();
    if (!next || !next->player1 || !next->player2 || !next->player1->player || !next->player2->player) {
        // An opponent missing from the players database: there is no match to build, and the way
        // out (forfeit, Back) stays.
        data::ErrorLog::logErrorMsg("SlamDraw.step", "no match to offer in " + _you->slamId +
                                                         (next ? ": the opponent's seed is missing" : ""));
        bake();
        return;
    }
    setHighlight(next->player1, true);
    setHighlight(next->player2, true);

    const int round = _status->roundsComplete + 1;
    auto config = std::make_shared<engine::MatchConfig>();
    // A copy, because userControlled is set on it and the seed's own player row must stay
    // unchanged. The opponent is not altered and is shared.
    config->player = std::make_shared<engine::PlayerConfig>(*next->player1->player);
    config->player->userControlled = true;
    config->opponent = next->player2->player;
    config->id = _you->slamId;
    config->gameMode = _you->slamId;
    config->gameLevel = round;
    config->venue = _venue;
    config->setNumberOfSets(_setsPerMatch);
    // Three completed rounds make this the fourth and last, which gets the higher level.
    config->celebrationLevel = _status->roundsComplete == 3 ? 2 : 1;
    _match = config;

    widgets::setFittedText(
        *_bracket, "nextMatchLevel",
        StringsStore::get("drawNext") + ": " + StringsStore::get("slamRound" + std::to_string(round)));
    widgets::setFittedText(*_bracket, "nextMatchPlayers",
                           shortNameOf(*next->player1) + " " + StringsStore::get("drawVersus") + " " +
                               shortNameOf(*next->player2));
    // Cleared first, so a match offered again does not leave two handlers on one click.
    _playListener.clear();
    _playListener += _playBtn->click.add([this] { onPlay(); });
    // Brings the new texts and the pair's glow to the screen.
    bake();
    _playBtn->enable();
}

void SlamDraw::onPlay() {
    // Dropped at once, so a second click cannot start the match again.
    _playListener.clear();
    if (!_match || !app || !storeManager) return;
    auto finish = std::make_shared<engine::FinishSlam>();
    // The same finish object goes to the match and to the score handler, so both work on one piece
    // of state.
    _match->finishComponent = platform::ecs::AnyObject::of(finish);
    _match->finishSystem = match::FinishSlamSystem::factory();
    _match->postMatchScoreHandler =
        std::make_shared<data::PostSlamScoreHandler>(*storeManager, _status, finish, *_you);
    // Saved with the match, so the draw survives the app stopping while it is played.
    if (storeManager->matchConfigurator) storeManager->matchConfigurator->storeSlam(*_you, *_status);
    app->startMatch(_match);
}

void SlamDraw::openPanel() {
    // One panel at a time, and none over a finished draw.
    if (_panel || _over) return;
    // The matches pause while the question is open; closePanel starts them again.
    stopStep();
    const double s = ScreenSize::scale;
    auto art = ArtLibrary::createContainer("ScorecardForfeitConfirm");
    widgets::setFittedText(*art, "message", StringsStore::get("slamForfeitMessage"));
    // Hidden before the panel's picture is made, so it shows without them. They stay in the art
    // because their positions are read below for the real buttons.
    for (const char* hidden : {"yesBtn", "noBtn", "warning"})
        if (auto child = ArtLibrary::child(*art, hidden)) child->setVisible(false);
    _panelArt = std::make_shared<engine::BitmapButton>(art);
    _panelArt->setName("forfeitPanel");
    _panelArt->blockEvents();
    _yesBtn = std::make_shared<engine::StandardButton>(StringsStore::get("scorecardForfeitConfirm"));
    _yesBtn->setName("yesBtn");
    _noBtn = std::make_shared<engine::StandardButton>(StringsStore::get("scorecardForfeitCancel"));
    _noBtn->setName("noBtn");
    for (auto& [button, placeholder] : {std::pair{_yesBtn, "yesBtn"}, std::pair{_noBtn, "noBtn"}}) {
        if (auto at = ArtLibrary::child(*art, placeholder)) {
            button->setX(at->x() * s);
            button->setY(at->y() * s);
        }
        // Set on the panel and on both its buttons, which lie above the draw's own.
        button->blockEvents();
    }
    _panel = std::make_shared<platform::Sprite>();
    _panel->setName("forfeitDialog");
    _panel->addChild(_panelArt);
    _panel->addChild(_yesBtn);
    _panel->addChild(_noBtn);
    addChild(_panel);
    _panelListeners += _yesBtn->click.add([this] { forfeit(); });
    _panelListeners += _noBtn->click.add([this] { closePanel(); });
}

void SlamDraw::closePanel() {
    if (!_panel) return;
    // Both answers are disconnected before their buttons are taken down.
    _panelListeners.clear();
    if (_panel->parent() == this) removeChild(_panel.get());
    for (engine::BitmapButton* button : {_panelArt.get(), static_cast<engine::BitmapButton*>(_yesBtn.get()),
                                         static_cast<engine::BitmapButton*>(_noBtn.get())})
        if (button) button->dispose();
    _panel.reset();
    _panelArt.reset();
    _yesBtn.reset();
    _noBtn.reset();
    // Computer matches remain while the countdown runs; once the user's match is offered the step
    // stays off.
    if (_countdown > 0 && started()) startStep();
}

void SlamDraw::forfeit() {
    _panelListeners.clear();
    const std::string id = _you->slamId;
    // A slam given up before its first round is complete is not logged.
    if (_status && _status->roundsComplete > 0) {
        std::string upper = id;
        // toupper is defined only for values that fit an unsigned char, hence the parameter type
        // of the lambda.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        platform::Analytics::main().logEvent("The Slams - " + upper + " - forfeited",
                                             {{"player", _you->player ? _you->player->id : _you->playerId}});
    }
    if (storeManager && storeManager->matchConfigurator) storeManager->matchConfigurator->clearAll();
    if (generationOf(id) == Generation::of2014 && storeManager && storeManager->progressStore)
        storeManager->progressStore->deleteInProgressSlam(id, _you->gender);
    showPlayerMenu();
}

// Does nothing while the forfeit panel is open, so the question has to be answered first.
void SlamDraw::saveAndLeave() {
    if (!storeManager || !app || !_status || _panel) return;
    stopStep();
    // The draw is stored before the match rows are cleared, so its progress is written before the
    // other rows go.
    if (storeManager->progressStore)
        storeManager->progressStore->storeInProgressSlam(*_you, _status->toJson());
    // The next start-up must not reopen the draw from the saved-match rows.
    if (storeManager->currentMatchStore) storeManager->currentMatchStore->clear();
    app->showSlamIntro2014(_you->slamId);
}

void SlamDraw::leaveFinishedDraw() {
    stopStep();
    showPlayerMenu();
}

// The 2012 menu is opened by the slam alone; the later ones are given the user's gender as well.
void SlamDraw::showPlayerMenu() {
    if (!app) return;
    const std::string id = _you->slamId;
    switch (generationOf(id)) {
        case Generation::of2012:
            app->showSlam2012(id);
            break;
        case Generation::of2013:
            app->showSlam2013(id, _you->gender);
            break;
        case Generation::of2014:
            app->showSlam2014(id, _you->gender);
            break;
    }
}

// Back opens or closes the forfeit question and does not leave the screen by itself. A finished
// draw ignores it, since start already takes the user away.
void SlamDraw::handleBackButton(platform::Event&) {
    if (_over) return;
    if (_panel)
        closePanel();
    else
        openPanel();
}

void SlamDraw::stop() {
    stopStep();
    // After a stop the play button has no handler. The next start runs the step again, which ends
    // in offerUserMatch and connects it anew.
    _playListener.clear();
    _panelListeners.clear();
    ViewContainer::stop();
}

// Takes down what was built but keeps _you, _seeds and _status, so preparing again continues the
// same draw.
void SlamDraw::dispose() {
    stopStep();
    _playListener.clear();
    _panelListeners.clear();
    if (_panel && _panel->parent() == this) removeChild(_panel.get());
    _panel.reset();
    widgets::disposeChild(*this, _panelArt);
    widgets::disposeChild(*this, _yesBtn);
    widgets::disposeChild(*this, _noBtn);
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _forfeitBtn);
    widgets::disposeChild(*this, _saveBtn);
    widgets::disposeChild(*this, _playBtn);
    _baking.reset();
    _backdrop = {};
    // Back to the first step, so the next prepareAhead begins with buildDraw.
    _prepared = 0;
    _names.clear();
    _bracket.reset();
    _art.reset();
    _lastMatch.reset();
}

}  // namespace lobwick::menus
