/*
 * Drives the counter with hand-dispatched ticks, first off the stage and then on it, and checks
 * its text, stacking and position.
 */
#include "app/Stats.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace lobwick {
namespace {

TEST(Stats, CountsFramesOnceASecondAtTheBottomRightAboveEverythingWhileShown) {
    platform::Signal<double> tick;
    auto stage = std::make_shared<platform::Stage>(1334, 750);
    auto root = std::make_shared<platform::Sprite>();
    stage->addChild(root);
    auto stats = std::make_shared<Stats>(tick);

    // Off the display nothing is counted.
    for (int i = 0; i < 10; ++i)
        tick.dispatch(0.25);
    EXPECT_EQ(stats->text().text(), "");

    root->addChild(stats);
    // Added after the counter, which can then be the last child below only by moving back to the
    // top.
    root->addChild(std::make_shared<platform::Sprite>());
    for (int i = 0; i < 3; ++i)
        tick.dispatch(0.25);
    EXPECT_EQ(stats->text().text(), "") << "not a second yet";
    // The fourth quarter makes exactly 1.0, since 0.25 adds up without rounding.
    tick.dispatch(0.25);
    // Searching back from position 0 matches a prefix only, leaving later lines unchecked.
    EXPECT_EQ(stats->text().text().rfind("FPS: 4 / 60\n", 0), 0u) << stats->text().text();
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1).get(), stats.get());
    EXPECT_EQ(stats->x(), 1334 - Stats::insetX);
    EXPECT_EQ(stats->y(), 750 - Stats::insetY);
}

}  // namespace
}  // namespace lobwick
