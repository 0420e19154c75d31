/*
 * Runs the court blur system over a small display tree and follows the overlay's opacity tick by
 * tick. The blur component takes the requests to blur, unblur and change ends, and the system
 * works them off one after another, with 0.2 s to a fade, so a tick of 0.05 s moves an opacity by
 * 0.25. A change of ends cross-fades to the other picture through a second overlay and then sends
 * changeEndsNow on the bus, which the fixture counts.
 */
#include "engine/systems/CourtBlurSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/components/common/Display.h"
#include "engine/components/match/CourtBlur.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {
namespace {

using platform::Bitmap;
using platform::BitmapData;

class CourtBlurSystemTest : public ::testing::Test {
  protected:
    // The overlay sits between two other sprites so that its place in the child order can be
    // checked. The second overlay starts with no parent and no picture, as it does again after
    // each cross-fade.
    void SetUp() override {
        blur->blur1 = BitmapData::create(4, 4, 0xFF00FF00);
        blur->blur2 = BitmapData::create(4, 4, 0xFF0000FF);
        blur->overlay = std::make_shared<Bitmap>(blur->blur1);
        blur->overlay2 = std::make_shared<Bitmap>();
        display->displayObject = blur->overlay;
        display->visible = false;
        root->addChild(std::make_shared<platform::Sprite>());  // the court, behind
        root->addChild(blur->overlay);
        root->addChild(std::make_shared<platform::Sprite>());  // the scoreboard, in front
        auto e = std::make_shared<platform::ecs::Entity>("courtBlur");
        e->add(blur);
        e->add(display);
        engine.addEntity(e);
        system = &engine.addSystem(std::make_shared<CourtBlurSystem>(bus), 7);
        bus.changeEndsNow.add([this] { ++swaps; });
    }
    // Ticks of 0.05 s; the overlay's opacity after each.
    std::vector<double> run(int ticks, double dt = 0.05) {
        std::vector<double> alphas;
        for (int i = 0; i < ticks; ++i) {
            engine.update(dt);
            alphas.push_back(blur->overlay->alpha());
        }
        return alphas;
    }
    void expectAlphas(const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << "tick " << i;
    }

    MessageBus bus;
    platform::ecs::Engine engine;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<CourtBlur> blur = std::make_shared<CourtBlur>();
    std::shared_ptr<Display> display = std::make_shared<Display>();
    CourtBlurSystem* system = nullptr;
    int swaps = 0;
};

TEST_F(CourtBlurSystemTest, FadesInStepByStepThenOutInTheOrderAsked) {
    blur->blur();
    blur->unBlur();
    // Both requests were made before the first tick, yet the fade-in runs to its end before the
    // fade-out begins.
    expectAlphas(run(4), {0.25, 0.5, 0.75, 1});
    EXPECT_TRUE(display->visible);
    EXPECT_EQ(blur->blurTime, 0);
    expectAlphas(run(3), {0.75, 0.5, 0.25});
    EXPECT_TRUE(display->visible);
    run(1);
    EXPECT_FALSE(display->visible);
    EXPECT_EQ(blur->unBlurTime, 0);

    // One long step completes a fade at once; a blur during a fade-out runs first.
    blur->blur();
    // A step longer than the whole fade stops at full opacity instead of overshooting.
    expectAlphas(run(1, 0.5), {1});
    blur->unBlur();
    run(1);
    blur->blur();
    // The new fade-in starts again from nothing although the overlay stood at 0.75, and the
    // interrupted fade-out keeps its remaining 0.15 s.
    expectAlphas(run(4), {0.25, 0.5, 0.75, 1});
    // The fade-out resumes where it was. Its last tick hides the display without writing an
    // opacity, which is why 0.25 appears twice.
    expectAlphas(run(3), {0.5, 0.25, 0.25});
    EXPECT_FALSE(display->visible);
}

TEST_F(CourtBlurSystemTest, ChangeOfEndsCrossFadesOnlyWhileBlurredAndThenSwapsTheCourt) {
    blur->changeEnds();
    run(5);
    // The request waits instead of being dropped: no second call is made before the swap further
    // down.
    EXPECT_EQ(swaps, 0);
    EXPECT_FALSE(display->visible);

    // The card shows: fade-in, then the cross-fade just above the overlay; closing waits for it.
    blur->blur();
    run(4);
    blur->unBlur();
    run(1);
    ASSERT_EQ(blur->overlay2->parent(), root.get());
    EXPECT_EQ(root->getChildIndex(blur->overlay2.get()), root->getChildIndex(blur->overlay.get()) + 1);
    EXPECT_EQ(blur->overlay2->bitmapData(), blur->blur2);
    EXPECT_NEAR(blur->overlay2->alpha(), 0.25, 1e-9);
    EXPECT_EQ(blur->overlay->alpha(), 1);
    run(3);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(blur->overlay->bitmapData(), blur->blur2);
    EXPECT_EQ(blur->overlay2->parent(), nullptr);
    EXPECT_EQ(blur->overlay2->bitmapData(), nullptr);
    // The fade-out has not begun to count down while the cross-fade was running, so its full time
    // is left.
    EXPECT_NEAR(blur->unBlurTime, 0.2, 1e-9);
    run(4);
    EXPECT_FALSE(display->visible);

    // A second change of ends goes back to the first end's picture.
    system->blurInstantaneously();
    EXPECT_TRUE(display->visible);
    blur->changeEnds();
    run(4);
    EXPECT_EQ(swaps, 2);
    EXPECT_EQ(blur->overlay->bitmapData(), blur->blur1);
}

TEST_F(CourtBlurSystemTest, AnInstantBlurKeepsAPendingFadeOut) {
    blur->unBlur();
    blur->blur();
    run(1);
    system->blurInstantaneously();
    EXPECT_EQ(blur->blurTime, 0);
    EXPECT_EQ(blur->overlay->alpha(), 1);
    // Only the fade-in was cut short; the fade-out asked for before it still follows.
    expectAlphas(run(3), {0.75, 0.5, 0.25});
}

}  // namespace
}  // namespace lobwick::engine
