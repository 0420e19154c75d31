/*
 * Checks which set counts a match accepts: a bad one leaves the world uninitialised with a logged
 * reason, a good one initialises it.
 */
#include <gtest/gtest.h>

#include "engine/Tennis.h"
#include "platform/core/Log.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/RecordingScoreHandler.h"

namespace lobwick::engine::testing {
namespace {

class MatchLengthTest : public WorldTest {};

TEST_F(MatchLengthTest, AMatchHasOneThreeOrFiveSetsAndAnyOtherCountIsRefused) {
    for (int sets : {0, 2, 4, 6, -1}) {
        SCOPED_TRACE(sets);
        config->setNumberOfSets(sets);
        // Must exist before build, which is where the refusal is logged.
        platform::LogCapture capture;
        build();
        EXPECT_FALSE(world->initialised());
        EXPECT_TRUE(capture.contains("a match has 1, 3 or 5 sets, not " + std::to_string(sets)));
        world->start();  // does nothing
        // Drops the refused world so that the next count is tried on a new one.
        world.reset();
    }
    for (int sets : {1, 3, 5}) {
        SCOPED_TRACE(sets);
        config->setNumberOfSets(sets);
        build();
        EXPECT_TRUE(world->initialised());
        world->dispose();
        world.reset();
    }
}

}  // namespace
}  // namespace lobwick::engine::testing
