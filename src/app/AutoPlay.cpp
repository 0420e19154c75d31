/*
 * Plays computer-against-computer matches until the asked number of points is reached, then prints
 * the sum of their outcomes. Each match gets a world of its own with a PointRunner that counts;
 * the world is ticked by hand, and its counts and random state are taken over before it is
 * disposed of. The totals are printed after a stuck point too, but not when a match cannot be
 * configured or built.
 */
#include "app/AutoPlay.h"
#include "app/MatchMount.h"

#include "app/MatchTexts.h"
#include "app/PlayMatch.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/Tennis.h"
#include "engine/core/SystemPriorities.h"
#include "engine/systems/PointRunner.h"
#include "engine/vo/MatchConfig.h"
#include "platform/host/HeadlessHost.h"
#include "platform/random/RandomSource.h"

namespace lobwick {

namespace {

// Match time after which a point that has not ended counts as stuck.
constexpr double stuckPointSeconds = 120;

void add(engine::PointRunner::Counts& to, const engine::PointRunner::Counts& c) {
    to.points += c.points;
    to.aces += c.aces;
    to.winners += c.winners;
    to.outs += c.outs;
    to.nets += c.nets;
    to.faults += c.faults;
    to.doubleFaults += c.doubleFaults;
    to.lets += c.lets;
    to.reTosses += c.reTosses;
    to.serverWon += c.serverWon;
    for (const auto& [length, n] : c.rallyLengths)
        to.rallyLengths[length] += n;
}

void printCounts(const engine::PointRunner::Counts& c) {
    std::printf("points: %d\n", c.points);
    std::printf("server won: %d\n", c.serverWon);
    std::printf("aces: %d\n", c.aces);
    std::printf("winners: %d\n", c.winners);
    std::printf("outs: %d\n", c.outs);
    std::printf("nets: %d\n", c.nets);
    std::printf("faults: %d\n", c.faults);
    std::printf("double faults: %d\n", c.doubleFaults);
    std::printf("lets: %d\n", c.lets);
    std::printf("re-tosses: %d\n", c.reTosses);
    std::printf("rally length (strokes per point, serve included):\n");
    // Starting at 1 keeps the division below from dividing by zero should every count be zero. The
    // longest bar has 50 marks and the rest are rounded to scale: with most at 40, a length seen
    // 10 times gives 12.5 + 0.5, so 13 marks.
    int most = 1;
    for (const auto& [length, n] : c.rallyLengths)
        most = std::max(most, n);
    for (const auto& [length, n] : c.rallyLengths)
        std::printf("%4d %5d %s\n", length, n,
                    std::string(static_cast<std::size_t>(50.0 * n / most + 0.5), '#').c_str());
    std::fflush(stdout);
}

}  // namespace

int runAutoPlay(platform::HeadlessHost& host, const CommandLine& cl) {
    MatchTexts texts;
    MatchMount mount(host.stage());

    engine::PointRunner::Counts counts;
    int status = 0;
    // A match that ends before the points are played is followed by another, which carries on
    // the random sequence where the last one left it.
    std::optional<platform::SeededRandomSource::State> carried;
    while (status == 0 && counts.points < cl.points) {
        auto config = programMatchConfig(cl, 0);
        if (!config) return 2;
        // Seed and number of draws go together: the seed alone would replay the sequence from its
        // start.
        if (carried) {
            config->seed = carried->seed;
            config->seedDraws = carried->draws;
        }
        // Ticked here, frame after frame, without drawing the stage.
        auto world = mount.build(config, true, MatchMount::Ticks::byHand, "autoplay");
        if (!world) return 1;
        auto& runner =
            world->gameEngine().addSystem(std::make_shared<engine::PointRunner>(world->messageBus()),
                                          engine::SystemPriorities::updateMatch);
        world->start();
        // The runner counts its own match, so the target is checked against the earlier total plus
        // its count: with 100 points asked and 60 already played, this match stops at 40.
        const int before = counts.points;
        while (before + runner.counts().points < cl.points && !runner.matchOver()) {
            world->gameTick().dispatch(cl.frameTime);
            if (world->disposed()) break;
            if (runner.pointTime() > stuckPointSeconds) {
                std::fprintf(stderr, "autoplay: point %d did not end within %.0f s of match time\n",
                             before + runner.counts().points + 1, stuckPointSeconds);
                status = 1;
                break;
            }
        }
        // Taken before dispose, and for a stuck match too, so that its finished points still reach
        // the printed totals.
        add(counts, runner.counts());
        carried = world->random().state();
        world->dispose();
    }
    printCounts(counts);
    return status;
}

}  // namespace lobwick
