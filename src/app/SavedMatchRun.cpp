#include "app/SavedMatchRun.h"
#include "app/AppStores.h"
#include "app/MatchMount.h"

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

#include "data/postMatch/PostClubScoreHandler.h"
#include "data/postMatch/ResultSteps.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/MatchSaving.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/core/MessageBus.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/systems/ScorecardSystem.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "match/systems/FinishClubSystem.h"
#include "match/systems/FinishSequence.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ecs/Engine.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/text/TextField.h"
#include "platform/time/TickTime.h"

namespace lobwick {

namespace {

// The match a new saved run plays: the last club level, one set of six games.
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

// A club match as the club menu starts it.
std::shared_ptr<engine::MatchConfig> newClubMatch(data::StoreManager& sm) {
    auto config = sm.playersStore->retrieveMatch(newMatchId);
    if (!config) return nullptr;
    config->celebrationLevel = 1;
    config->pracometer = true;
    auto finish = std::make_shared<engine::FinishClub>();
    config->finishComponent = platform::ecs::AnyObject::of(finish);
    config->finishSystem = match::FinishClubSystem::factory();
    config->postMatchScoreHandler = std::make_shared<data::PostClubScoreHandler>(sm, finish);
    return config;
}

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

bool wantsSavedMatchRun(const CommandLine& cl) {
    if (cl.hardExit) return true;
    if (cl.storageDir.empty() || cl.bench || !cl.demoFinish.empty() || (cl.autoplay && cl.points > 0))
        return false;
    return initStores()->matchConfigurator->hasStoredMatch();
}

int runSavedMatch(platform::HeadlessHost& host, const CommandLine& cl) {
    const auto stores = initStores();
    data::StoreManager& sm = *stores;
    data::MatchConfigurator& mc = *sm.matchConfigurator;

    std::shared_ptr<engine::MatchConfig> config;
    bool restored = false;
    if (mc.completeFinishedMatch()) {
        std::printf("finished match completed\n");
        std::fflush(stdout);
    }
    // The kill tool's aim at the end of this run's match: the process dies at that step of its
    // result.
    if (const char* step = std::getenv("LOBWICK_KILL_AT_RESULT_STEP"))
        data::ResultSteps::hook = [at = std::string(step)](std::string_view s) {
            if (s == at) std::raise(SIGKILL);
        };
    if (mc.hasStoredMatch()) {
        const auto record = mc.restoreData();
        if (auto r = mc.getRestartMatchView()) {
            config = r->match;
            restored = true;
            std::printf("restored match: %s %s, back to %s\n", config->gameMode.c_str(), config->id.c_str(),
                        r->oldView.c_str());
        } else {
            std::printf("saved match %s not restored\n",
                        record && record->matchId ? record->matchId->c_str() : "?");
        }
    }
    if (!config && cl.autoplay && cl.hardExit) {
        config = newClubMatch(sm);
        if (config) std::printf("new match: %s %s\n", config->gameMode.c_str(), config->id.c_str());
    }
    if (!config) {
        std::printf("no match to play\n");
        std::fflush(stdout);
        host.step(cl.frames);
        return cl.hardExit ? 1 : 0;
    }

    MatchMount mount(host.stage());
    // A restored match carries on the sequence of its saved state; this seed is for the rest.
    config->seed = cl.seed;
    mc.configureMatch(*config);
    auto world = mount.build(config, cl.autoplay, MatchMount::Ticks::programFrames, "saved match");
    if (!world) return 1;
    if (restored && !mc.overlayRestoredState(*world)) {
        // Refused: the world is not started, so nothing overwrites the saved state.
        std::printf("saved match refused\n");
        return 1;
    }

    data::MatchSaving saving(mc, config, *world, restored);
    std::printf("play: %s\n", saving.playId().c_str());
    bool over = false;
    double finishedAt = -1;
    world->messenger.matchFinished.add([&world, &finishedAt, &host](bool) {
        finishedAt = static_cast<double>(host.frameCount()) * host.frameTimeStep();
        std::printf("match finished: %s\n", scoreText(*world).c_str());
        std::fflush(stdout);
    });
    world->messenger.matchComplete.add([&over](auto, auto) { over = true; });
    // After the saving's listener, so each line follows its save.
    world->messenger.scoreChanged.add([&world, &cl, &saving] {
        if (world->finished()) return;
        const int played = pointsPlayed(*world);
        if (saving.lastSaveStored()) {
            std::printf("saved: %s\n", scoreText(*world).c_str());
            std::fflush(stdout);
        } else {
            std::fprintf(stderr, "not saved: %s\n", scoreText(*world).c_str());
        }
        if (cl.hardExit && cl.points > 0 && played >= cl.points) {
            std::printf("hard exit at point %d\n", played);
            std::fflush(stdout);
            std::_Exit(0);
        }
    });

    if (restored) {
        world->restart();
        std::printf("restored: %s\n", scoreText(*world).c_str());
        std::printf("board: %s\n", boardText(*world).c_str());
        // The computer stands in for the user, who closes the card to play on. A card between
        // games closes by itself under automatic play, as it does in play.
        auto* card = world->gameEngine().getSystem<engine::ScorecardSystem>();
        if (cl.autoplay && !(card && card->autoCloseScorecardTimeRemaining() > 0)) {
            host.step();
            world->handleBackButton();
        }
    } else {
        world->start();
    }
    std::fflush(stdout);
    if (!cl.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(cl.screenshotDir, ec);
    }
    std::size_t moment = 0;
    bool left = false;
    int status = 0;
    // A hard exit plays on to its point, or to the end of the match.
    const double limit = cl.hardExit ? 6 * 3600 / host.frameTimeStep() : cl.frames;
    for (double i = 0; i < limit && !over && !world->disposed(); ++i) {
        host.step();
        const double now = static_cast<double>(host.frameCount()) * host.frameTimeStep();
        const double sinceEnd = finishedAt >= 0 ? now - finishedAt : -1;
        if (sinceEnd >= 0 && moment < std::size(endMoments) &&
            platform::ticks::reached(sinceEnd, endMoments[moment].after)) {
            if (moment == 0) {
                auto* sequence = world->gameEngine().getSystem<match::FinishSequence>();
                const match::FinishSequence::CardTexts texts =
                    sequence ? sequence->cardTexts() : match::FinishSequence::CardTexts{};
                std::printf("end card: %s | %s\n", texts.headline.c_str(), texts.message.c_str());
            }
            if (!cl.screenshotDir.empty()) {
                const auto path =
                    std::filesystem::path(cl.screenshotDir) / (std::string(endMoments[moment].name) + ".png");
                if (host.screenshot(path)) {
                    std::printf("screenshot: %s\n", path.string().c_str());
                } else {
                    std::fprintf(stderr, "could not write %s\n", path.string().c_str());
                    status = 1;
                }
            }
            std::fflush(stdout);
            ++moment;
        }
        // The computer taps to leave once the end sequence has had its time.
        if (cl.autoplay && !left && sinceEnd > endSequenceSeconds) {
            left = true;
            world->messageBus().exitMatch.dispatch();
        }
    }
    if (over) {
        std::printf("match over\n");
    } else {
        std::printf("stopped: %s\n", scoreText(*world).c_str());
        std::printf("board: %s\n", boardText(*world).c_str());
    }
    std::fflush(stdout);
    if (!cl.screenshot.empty() && !host.screenshot(cl.screenshot)) status = 1;
    mount.unmount();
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
        auto config = newClubMatch(sm);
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
