#include "app/SavedMatchRun.h"
#include "app/AppStores.h"
#include "app/Lobwick.h"
#include "app/MatchMount.h"
#include "app/MatchTexts.h"
#include "app/PlayMatch.h"
#include "app/ScriptDriver.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "data/postMatch/ResultSteps.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "engine/components/common/Display.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/core/MessageBus.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/systems/ScorecardSystem.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "match/systems/FinishSequence.h"
#include "menus/matchView/GameView.h"
#include "menus/matchView/GameViewBase.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ecs/Engine.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/text/TextField.h"
#include "platform/time/TickTime.h"
#include "shell/App.h"

namespace lobwick {

namespace {

// The match a new run plays: the last club level, one set of six games.
constexpr const char* newMatchId = "club20";
// Match time the end sequence of an auto-played match is watched before the computer leaves it.
constexpr double endSequenceSeconds = 12;
// Moments of the end sequence, in match time after the last point: the result card at full (its
// texts are printed), then the statistics card with the share tray; pictured with --screenshots.
struct EndMoment {
    double after;
    const char* name;
};
constexpr EndMoment endMoments[] = {{3.0, "finish-card"}, {8.0, "finish-end"}};

std::string boardText(engine::Tennis& world) {
    auto* entity = world.gameEngine().getEntityByName("scoreboard");
    auto* board = entity ? entity->get<engine::Scoreboard>() : nullptr;
    auto* art = board && board->image
                    ? dynamic_cast<platform::DisplayObjectContainer*>(board->image->source.get())
                    : nullptr;
    if (!art) return "?";
    std::string out;
    for (const char* f :
         {"name1", "points1", "games1", "sets1", "|", "name2", "points2", "games2", "sets2"}) {
        auto t = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(f));
        out += std::string(out.empty() ? "" : " ") + (f[0] == '|' ? "|" : t ? t->text() : "?");
    }
    return out;
}

// Points, games and sets of both players, user first, from the world's scores.
std::string scoreText(engine::Tennis& world) {
    auto* p = world.gameEngine().getEntityByName("player");
    auto* o = world.gameEngine().getEntityByName("opponent");
    const engine::Score* a = p ? p->get<engine::Score>() : nullptr;
    const engine::Score* b = o ? o->get<engine::Score>() : nullptr;
    if (!a || !b) return "?";
    return "points " + std::to_string(a->points) + "-" + std::to_string(b->points) + " games " +
           std::to_string(a->games) + "-" + std::to_string(b->games) + " sets " + std::to_string(a->sets) +
           "-" + std::to_string(b->sets) + " played " + std::to_string(a->totalPoints + b->totalPoints);
}

int pointsPlayed(engine::Tennis& world) {
    auto* p = world.gameEngine().getEntityByName("player");
    auto* o = world.gameEngine().getEntityByName("opponent");
    const engine::Score* a = p ? p->get<engine::Score>() : nullptr;
    const engine::Score* b = o ? o->get<engine::Score>() : nullptr;
    return a && b ? a->totalPoints + b->totalPoints : 0;
}

double threadCpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

MatchRunReport::MatchRunReport(shell::App& app, platform::HeadlessHost& host, Options options)
    : _app(app), _host(host), _options(std::move(options)) {
    _appListeners += _app.screenChanged().add([this](const std::string&) { attach(_app.currentView()); });
    // A resumed match is built and restarted under the splash.
    _appListeners +=
        _app.firstScreenPrepared().add([this](const std::string&) { attach(_app.preparedFirstScreen()); });
    _appListeners += _host.loop().frames().add([this](double) { onFrame(); });
    if (!_options.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(_options.screenshotDir, ec);
    }
    attach(_app.currentView());
}

MatchRunReport::~MatchRunReport() = default;

void MatchRunReport::attach(shell::ViewContainer* screen) {
    auto* view = dynamic_cast<menus::GameViewBase*>(screen);
    if (view == _view) return;
    // A finished match's end sequence hands over to the next screen: its match is over.
    if (_view && _finishedAt >= 0) _over = true;
    _viewListeners.clear();
    _view = view;
    _pressedPlay = _closedCard = _left = false;
    _cardDeadline = -1;
    _finishedAt = -1;
    _moment = 0;
    if (!_view) return;
    // A resumed match's world was built and restarted when the view was prepared.
    if (_view->game()) {
        hookWorld(_view->matchHasStarted());
        return;
    }
    _viewListeners += _view->worldBuilt().add([this] { hookWorld(false); });
}

std::string MatchRunReport::savedState() const {
    auto* stores = _app.storeManager();
    if (!stores || !stores->matchConfigurator) return {};
    const auto record = stores->matchConfigurator->restoreData();
    return record && record->matchEngineState ? *record->matchEngineState : std::string();
}

void MatchRunReport::hookWorld(bool started) {
    engine::Tennis* world = _view ? _view->game() : nullptr;
    if (!world) return;
    _restored = !_view->isNewMatch();
    const engine::MatchConfig& config = *_view->match();
    auto playId = [this] {
        auto* stores = _app.storeManager();
        const auto record =
            stores && stores->matchConfigurator ? stores->matchConfigurator->restoreData() : std::nullopt;
        return record && record->matchPlayId ? *record->matchPlayId : std::string("?");
    };
    // Once the match has (re)started and the view has saved it.
    auto begun = [this, world, playId] {
        _lastState = savedState();
        if (_restored) {
            std::printf("restored: %s\n", scoreText(*world).c_str());
            std::printf("board: %s\n", boardText(*world).c_str());
        }
        std::printf("play: %s\n", playId().c_str());
        std::fflush(stdout);
    };
    if (!_restored) std::printf("new match: %s %s\n", config.gameMode.c_str(), config.id.c_str());
    if (started)
        begun();
    else
        // After the view's own listener, which saves the match as it starts.
        _viewListeners += world->messenger.matchStarted.add(begun);
    std::fflush(stdout);
    _viewListeners += world->messenger.scoreChanged.add([this] { onScoreChanged(); });
    _viewListeners += world->messenger.matchFinished.add([this, world](bool) {
        _finishedAt = static_cast<double>(_host.frameCount()) * _host.frameTimeStep();
        std::printf("match finished: %s\n", scoreText(*world).c_str());
        std::fflush(stdout);
    });
    _viewListeners += world->messenger.matchComplete.add([this](auto, auto) { _over = true; });
}

void MatchRunReport::onScoreChanged() {
    engine::Tennis* world = _view ? _view->game() : nullptr;
    if (!world || world->finished()) return;
    // The view has saved: a write that held changed what the store holds.
    const std::string state = savedState();
    const bool stored = !state.empty() && state != _lastState;
    _lastState = state;
    if (stored) {
        std::printf("saved: %s\n", scoreText(*world).c_str());
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "not saved: %s\n", scoreText(*world).c_str());
    }
    const int played = pointsPlayed(*world);
    if (_options.hardExitAt > 0 && played >= _options.hardExitAt) {
        std::printf("hard exit at point %d\n", played);
        std::fflush(stdout);
        std::_Exit(0);
    }
}

void MatchRunReport::onFrame() {
    if (!_view || _app.currentView() != _view) return;
    engine::Tennis* world = _view->game();
    if (_options.autoPlay && !world && !_pressedPlay) {
        pressThroughTheCard();
        return;
    }
    if (!world || world->disposed()) return;
    if (_options.autoPlay && _restored && !_closedCard && _view->started()) {
        // The user closes the pause card to play on. A card between games closes by itself under
        // automatic play, as it does in play; it is closed by hand when it has not by its time.
        const double now = static_cast<double>(_host.frameCount()) * _host.frameTimeStep();
        if (_cardDeadline < 0) {
            auto* card = world->gameEngine().getSystem<engine::ScorecardSystem>();
            const double left = card ? card->autoCloseScorecardTimeRemaining() : 0;
            _cardDeadline = now + (left > 0 ? left + 1 : 0);
        }
        if (platform::ticks::reached(now, _cardDeadline)) {
            _closedCard = true;
            auto* entity = world->gameEngine().getEntityByName("scorecard");
            auto* display = entity ? entity->get<engine::Display>() : nullptr;
            if (display && display->visible) _host.pressBack();
        }
    }
    if (_finishedAt < 0) return;
    const double now = static_cast<double>(_host.frameCount()) * _host.frameTimeStep();
    const double sinceEnd = now - _finishedAt;
    if (_moment < std::size(endMoments) && platform::ticks::reached(sinceEnd, endMoments[_moment].after)) {
        if (_moment == 0) {
            auto* sequence = world->gameEngine().getSystem<match::FinishSequence>();
            const match::FinishSequence::CardTexts texts =
                sequence ? sequence->cardTexts() : match::FinishSequence::CardTexts{};
            std::printf("end card: %s | %s\n", texts.headline.c_str(), texts.message.c_str());
        }
        if (!_options.screenshotDir.empty()) {
            const auto path = std::filesystem::path(_options.screenshotDir) /
                              (std::string(endMoments[_moment].name) + ".png");
            if (_host.screenshot(path)) {
                std::printf("screenshot: %s\n", path.string().c_str());
            } else {
                std::fprintf(stderr, "could not write %s\n", path.string().c_str());
                _ok = false;
            }
        }
        std::fflush(stdout);
        ++_moment;
    }
    // The computer, which plays the user's end in a headless run, taps to leave once the end
    // sequence has had its time.
    if (!_left && sinceEnd > endSequenceSeconds) {
        _left = true;
        world->messageBus().exitMatch.dispatch();
    }
}

// As the user would: Play once the card shows it; during onboarding's racquet step first the
// hostess's answer, the change button, the kit bag's equip (or choose) button.
void MatchRunReport::pressThroughTheCard() {
    if (!_view->started()) return;
    // A press waits for the fades it starts.
    if (_host.frameCount() < _nextPress) return;
    platform::Stage& stage = _host.stage();
    platform::DisplayObject* target = nullptr;
    // The card's own buttons lie under the kit bag while it is open.
    auto* card = dynamic_cast<menus::GameView*>(_view);
    const bool bagOpen = card && card->racquetSelector();
    for (const char* name : {"yesButton", "equipBtn", "chooseBtn", "playBtn", "changeBtn"}) {
        if (bagOpen && (std::string_view(name) == "playBtn" || std::string_view(name) == "changeBtn"))
            continue;
        if ((target = findShownObject(stage, name))) {
            _pressedPlay = std::string_view(name) == "playBtn";
            break;
        }
    }
    if (!target) return;
    const platform::Rectangle b = target->getBounds(nullptr);
    _host.tap(b.x + b.width / 2, b.y + b.height / 2);
    _nextPress = _host.frameCount() + 45;
}

void MatchRunReport::printEnd() {
    if (_over) {
        std::printf("match over\n");
    } else if (engine::Tennis* world = _view ? _view->game() : nullptr) {
        std::printf("stopped: %s\n", scoreText(*world).c_str());
        std::printf("board: %s\n", boardText(*world).c_str());
    }
    std::fflush(stdout);
}

int runApplicationMatch(platform::HeadlessHost& host, const CommandLine& cl) {
    MatchTexts texts;
    auto stores = initStores();
    if (stores->matchConfigurator->completeFinishedMatch()) {
        std::printf("finished match completed\n");
        std::fflush(stdout);
    }
    // The kill tool's aim at the end of this run's match: the process dies at that step of its
    // result.
    if (const char* step = std::getenv("LOBWICK_KILL_AT_RESULT_STEP"))
        data::ResultSteps::hook = [at = std::string(step)](std::string_view s) {
            if (s == at) std::raise(SIGKILL);
        };
    auto main = startApplication(host, cl, true, stores.get());
    int status = 0;
    {
        MatchRunReport report(main->app(), host, {true, cl.points, cl.screenshotDir});
        // A match the computer plays ends long before this much match time.
        const double limit = 6 * 3600 / host.frameTimeStep();
        for (double i = 0; i < limit && !report.over() && !host.exited(); ++i)
            host.step();
        report.printEnd();
        if (!report.over()) status = 1;
        if (!report.ok()) status = 1;
        if (!cl.screenshot.empty() && !host.screenshot(cl.screenshot)) status = 1;
    }
    main->shutdown();
    main.reset();
    stores.reset();
    return status;
}

SavedMatchFigures benchSavedMatch(platform::HeadlessHost& host, int repeats) {
    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    };
    SavedMatchFigures figures;
    const std::filesystem::path before = platform::paths::storageDir();
    std::string pattern = (std::filesystem::temp_directory_path() / "lobwick-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return figures;
    const std::filesystem::path scratch = pattern;
    platform::paths::setStorageDir(scratch);
    {
        const auto stores = initStores();
        data::StoreManager& sm = *stores;
        data::MatchConfigurator& mc = *sm.matchConfigurator;
        MatchMount mount(host.stage());
        auto config = newClubMatch(sm, newMatchId);
        std::shared_ptr<engine::Tennis> world;
        if (config) {
            mc.configureMatch(*config);
            world = mount.build(config, true, MatchMount::Ticks::byHand, nullptr);
        }
        if (world) {
            world->start();
            int points = 0;
            world->messenger.scoreChanged.add([&points] { ++points; });
            for (int i = 0; i < 60 * 600 && points < 6; ++i)
                world->gameTick().dispatch(1.0 / 60);
            // Warm, as in a match: the log has grown to its working size.
            for (int i = 0; i < 50; ++i)
                mc.storeMatch(*config, *world);
            auto t = Clock::now();
            const double cpu = threadCpuMs();
            for (int i = 0; i < repeats; ++i)
                mc.storeMatch(*config, *world);
            if (mc.hasStoredMatch()) {
                figures.writeCpu = (threadCpuMs() - cpu) / repeats;
                figures.write = msSince(t) / repeats;
            }

            if (auto restored = mc.restoreMatchConfig()) {
                mc.configureMatch(*restored->match);
                auto fresh = mount.build(restored->match, true, MatchMount::Ticks::byHand, nullptr);
                bool ok = fresh != nullptr;
                t = Clock::now();
                for (int i = 0; i < repeats && ok; ++i)
                    ok = mc.overlayRestoredState(*fresh);
                if (ok) figures.restore = msSince(t) / repeats;
            }
        }
    }
    platform::paths::setStorageDir(before);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return figures;
}

}  // namespace lobwick
