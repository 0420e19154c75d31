/*
 * Checks how a mount puts match worlds on the stage and takes them off again. Each test builds
 * worlds from a fresh example config, on a scoped screen and a virtual clock. The tests then look
 * at the stage's children, the worlds' own flags and the text on stderr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MatchMount.h"
#include "engine/Tennis.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/time/TimeSource.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/TestFinish.h"

namespace lobwick {
namespace {

class MatchMountTest : public ::testing::Test {
  protected:
    engine::testing::ScopedScreen screen{1334, 750, 326};
    engine::testing::IdStringsStore strings;
    platform::VirtualTimeSource clock;
    // Refers to `clock`, so it must be declared after it and is undone before the clock goes.
    platform::ScopedTimeSource clockScope{clock};

    // Returns a new config on each call, so a test may alter its own, as the incomplete match
    // does, without touching another world's.
    std::shared_ptr<engine::MatchConfig> config() {
        auto c = engine::exampleMatchConfig(
            std::make_shared<engine::VenueConfig>("park", "Hard", "Park1", "Park2"));
        c->finishSystem = engine::testing::TestFinishSystem::factory([](auto) {});
        c->finishComponent =
            platform::ecs::AnyObject::of(std::make_shared<engine::testing::TestFinishComponent>());
        return c;
    }
};

TEST_F(MatchMountTest, WorldsStandOnACentredContainerThatGoesWithTheirDisposal) {
    platform::Stage& stage = *screen.stage;
    const int before = stage.numChildren();
    // Held outside the mount's block: the worlds outlive the mount through these pointers, so
    // their disposed state comes from the mount's own work and not from the last reference going.
    std::shared_ptr<engine::Tennis> first, second, droppedEarly;
    {
        MatchMount mount(stage);
        ASSERT_EQ(stage.numChildren(), before + 1);
        EXPECT_TRUE(stage.contains(&mount.container()));
        EXPECT_DOUBLE_EQ(mount.container().x(), engine::ScreenSize::stageCentre.x);
        EXPECT_DOUBLE_EQ(mount.container().y(), engine::ScreenSize::stageCentre.y);

        first = mount.build(config(), true, MatchMount::Ticks::byHand, "test");
        second = mount.build(config(), true, MatchMount::Ticks::byHand, "test");
        droppedEarly = mount.build(config(), true, MatchMount::Ticks::byHand, "test");
        ASSERT_TRUE(first && second && droppedEarly);
        EXPECT_TRUE(first->initialised());
        // Disposes one world by hand while the mount still stands, so the mount's end meets a
        // world that is already gone.
        droppedEarly->dispose();
        EXPECT_FALSE(first->disposed());
    }
    // The worlds still in play went with the mount; the one disposed before was left alone.
    EXPECT_TRUE(first->disposed());
    EXPECT_TRUE(second->disposed());
    EXPECT_TRUE(droppedEarly->disposed());
    EXPECT_EQ(stage.numChildren(), before);
}

TEST_F(MatchMountTest, AnIncompleteMatchBuildsNothingAndSaysWhoseItWas) {
    MatchMount mount(*screen.stage);
    auto incomplete = config();
    // Without a venue, build returns null instead of a partial world.
    incomplete->venue = nullptr;

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(mount.build(incomplete, true, MatchMount::Ticks::byHand, "demo"), nullptr);
    const std::string named = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(named.find("demo: the match world was not built\n"), std::string::npos) << named;

    ::testing::internal::CaptureStderr();
    // A null name keeps the message off stderr; the result is null as before.
    EXPECT_EQ(mount.build(incomplete, true, MatchMount::Ticks::byHand, nullptr), nullptr);
    const std::string silent = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(silent.find("the match world was not built"), std::string::npos) << silent;

    // Unmounting twice is allowed, and the mount's destructor still runs after both calls.
    mount.unmount();
    mount.unmount();
    EXPECT_FALSE(screen.stage->contains(&mount.container()));
}

}  // namespace
}  // namespace lobwick
