/*
 * Runs the black fade, the fade under and the fade out on a hand-dispatched tick and compares each
 * step with a written line. Listeners append the names of dispatched signals to a shared text,
 * which is emptied after each tick, so a line shows just what that tick did and the alpha it left.
 * Alpha moves by 5 a second, so one half of a fade lasts 0.2 s. The expected indexes rely on the
 * root starting with two children: a plain sprite, then the old view.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/ScreenSize.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"
#include "shell/transitions/BlackFadeTransition.h"
#include "shell/transitions/FadeOutTransition.h"
#include "shell/transitions/FadeUnderTransition.h"

namespace lobwick::shell {
namespace {

// Ticks are sixteenths of a second or longer, so the fades' sums are exact.
constexpr double kShort = 0.0625;
// Longer than the 0.2 s of a half, so one such tick ends it.
constexpr double kLong = 0.25;

// Four significant digits without trailing zeros: 0.3125 stays as it is and a full alpha reads
// "1".
std::string alphaText(double a) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.4g", a);
    return buf;
}

class TransitionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The new view's position is taken from these statics, so they are set before a fade
        // starts.
        engine::ScreenSize::stageWidth = 1334;
        engine::ScreenSize::stageHeight = 750;
        engine::ScreenSize::stageCentre = {667, 375};
        root->addChild(std::make_shared<platform::Sprite>());  // something below the screens
        // The old view lies at index 1, above the sprite at 0; the new one isn't on the root yet.
        root->addChild(from);
        to->setAlpha(0);  // left faded out by an earlier fade
    }

    // One line per step: what was dispatched, then the cover's alpha ("-": off the display).
    std::string line(const BlackFadeTransition& fade) {
        // Takes the names gathered since the last call and empties them, so a signal shows up in
        // one line only.
        std::string out = events.empty() ? "" : events + " ";
        events.clear();
        // A negative index means the cover isn't a child of the root.
        const bool shown = root->getChildIndex(fade.cover().get()) >= 0;
        return out + (shown ? alphaText(fade.cover()->alpha()) : "-");
    }

    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> from = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> to = std::make_shared<platform::Sprite>();
    std::string events;
};

TEST_F(TransitionsTest, BlackFadeStepsOneThingATick) {
    struct Case {
        const char* name;
        std::vector<double> ticks;
        std::vector<std::string> lines;  // the start first, then one per tick
    };
    // With short ticks the cover gains 0.0625 × 5 = 0.3125 each time: three steps reach 0.9375 and
    // the fourth stops at 1. The mid-point and the prepared view take a tick each, then three
    // ticks fade down to 0.0625, the next removes the cover and the last completes: eleven in all.
    // In the third case the tick of 5 s only announces the new view, and the fade down starts with
    // the 0.1 s after it.
    const Case cases[] = {
        {"short ticks",
         std::vector<double>(11, kShort),
         {"begin 0", "0.3125", "0.625", "0.9375", "1", "midPoint 1", "newViewPrepared 1", "0.6875", "0.375",
          "0.0625", "-", "complete -"}},
        {"ticks over a half end it at once: five ticks in all",
         std::vector<double>(5, kLong),
         {"begin 0", "1", "midPoint 1", "newViewPrepared 1", "-", "complete -"}},
        {"the seconds of the tick after the mid-point are not counted",
         {kLong, kLong, 5.0, 0.1, 0.1, kShort},
         {"begin 0", "1", "midPoint 1", "newViewPrepared 1", "0.5", "-", "complete -"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlackFadeTransition fade(*root, tick);
        fade.begin().add([this] { events += "begin"; });
        fade.midPoint().add([this] { events += "midPoint"; });
        // Also checks that the signal hands over the new view and not the old one.
        fade.newViewPrepared().add([this](const std::shared_ptr<platform::DisplayObject>& v) {
            events += "newViewPrepared";
            EXPECT_EQ(v, to);
        });
        fade.complete().add([this] { events += "complete"; });
        // The fade of the case before took this view off the root, so it is put back before the
        // next start.
        root->addChild(from);
        std::vector<std::string> seen;
        fade.start(from, to);
        // The first line is taken before any tick, which shows that begin is dispatched inside
        // start.
        seen.push_back(line(fade));
        for (double dt : c.ticks) {
            tick.dispatch(dt);
            seen.push_back(line(fade));
        }
        EXPECT_EQ(seen, c.lines);
        EXPECT_FALSE(fade.running());
        // A finished fade has to leave the tick, or it would keep running on later ones.
        EXPECT_EQ(tick.numListeners(), 0u);
    }
}

// Follows the child indexes through the five long ticks, since the views must change places while
// the cover hides them.
TEST_F(TransitionsTest, BlackFadeSwapsTheViewsUnderTheCover) {
    BlackFadeTransition fade(*root, tick);
    const auto index = [this](const auto& o) { return root->getChildIndex(o.get()); };
    fade.start(from, to);
    EXPECT_EQ(index(fade.cover()), 2) << "on top";
    tick.dispatch(kLong);
    // Gone with the tick that reaches full black, one tick before the mid-point is announced.
    EXPECT_EQ(index(from), -1) << "the old view leaves once the screen is black";
    tick.dispatch(kLong);
    // Already on the root after the second tick, although newViewPrepared follows with the third.
    EXPECT_EQ(index(to), 1);
    EXPECT_EQ(index(fade.cover()), 2) << "the new view lies directly below the cover";
    EXPECT_EQ(to->alpha(), 1) << "a view shown again is not left invisible";
    EXPECT_EQ(to->x(), 667);
    EXPECT_EQ(to->y(), 375);
    // The three ticks left: the view is announced, the cover is removed, the fade completes.
    for (int i = 0; i < 3; ++i)
        tick.dispatch(kLong);
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_EQ(index(to), 1);

    // At a depth: the cover goes there, and the next view again right below it.
    fade.start(to, from, 0);
    // Depth 0 puts the cover below everything else on the root.
    EXPECT_EQ(index(fade.cover()), 0);
    tick.dispatch(kLong);
    tick.dispatch(kLong);
    EXPECT_EQ(index(from), 0);
    // Putting the next view in at 0 pushes the cover up to 1.
    EXPECT_EQ(index(fade.cover()), 1);
}

// The listener starts the same fade again while it is still dispatching its completion, so the
// fade must have cleaned up before it dispatches.
TEST_F(TransitionsTest, BlackFadeMayStartAgainFromItsCompletion) {
    BlackFadeTransition fade(*root, tick);
    int completes = 0;
    fade.complete().add([&] {
        // Restarts after the first completion only, or the fades would follow each other without
        // end.
        if (++completes == 1) fade.start(to, from);
    });
    fade.start(from, to);
    int ticks = 0;
    // The limit of 20 ends the loop if the second fade never completes.
    while (completes < 2 && ticks < 20) {
        tick.dispatch(kLong);
        ++ticks;
    }
    EXPECT_EQ(ticks, 10) << "the second fade takes its own five ticks";
    EXPECT_EQ(root->getChildIndex(from.get()), 1);
    EXPECT_EQ(root->getChildIndex(to.get()), -1);
}

TEST_F(TransitionsTest, FadeUnderUncoversTheNewViewBelowTheOld) {
    struct Case {
        const char* name;
        std::vector<double> ticks;
        std::vector<std::string> lines;  // the old view's alpha, "-" once off the display
        // The last alpha written before the old view leaves; the tick that removes it writes none,
        // so a single long tick leaves it at 1.
        double finalAlpha;               // not restored
    };
    // The first tick after start changes nothing, whatever its length, which keeps the seconds
    // spent on preparing a screen out of the fade. Short ticks then give 0.6875, 0.375 and 0.0625,
    // the next one removes the view and one more completes.
    const Case cases[] = {
        {"short ticks",
         std::vector<double>(6, kShort),
         {"begin newViewPrepared 1", "1", "0.6875", "0.375", "0.0625", "-", "complete -"},
         0.0625},
        {"long ticks: three in all",
         std::vector<double>(3, kLong),
         {"begin newViewPrepared 1", "1", "-", "complete -"},
         1},
        {"the first tick is not counted",
         {5.0, 0.1, kLong, kLong},
         {"begin newViewPrepared 1", "1", "0.5", "-", "complete -"},
         0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before left behind: the old view was removed with its last alpha,
        // the new one was made opaque.
        root->addChild(from);
        from->setAlpha(1);
        to->setAlpha(0);
        FadeUnderTransition fade(*root, tick);
        fade.begin().add([this] { events += "begin"; });
        fade.newViewPrepared().add([this](const std::shared_ptr<platform::DisplayObject>& v) {
            events += " newViewPrepared";
            EXPECT_EQ(v, to);
        });
        fade.complete().add([this] { events += "complete"; });
        // Watches the old view itself, since this fade has no cover.
        const auto snapshot = [&] {
            std::string out = events.empty() ? "" : events + " ";
            events.clear();
            return out + (root->getChildIndex(from.get()) >= 0 ? alphaText(from->alpha()) : "-");
        };
        std::vector<std::string> seen;
        fade.start(from, to);
        EXPECT_EQ(root->getChildIndex(to.get()), 1) << "directly below the old view";
        EXPECT_EQ(to->alpha(), 1);
        seen.push_back(snapshot());
        for (double dt : c.ticks) {
            tick.dispatch(dt);
            seen.push_back(snapshot());
        }
        EXPECT_EQ(seen, c.lines);
        EXPECT_NEAR(from->alpha(), c.finalAlpha, 1e-9);
        EXPECT_FALSE(fade.running());
    }
}

// The place normally comes from the old view's index. Without it the given depth counts, and -1
// means on top.
TEST_F(TransitionsTest, FadeUnderWithoutTheOldViewOnTheRootUsesTheDepth) {
    root->removeChild(from.get());
    FadeUnderTransition fade(*root, tick);
    fade.start(from, to, 0);
    EXPECT_EQ(root->getChildIndex(to.get()), 0);
    // Starts anew while the first fade still runs; the view stands for both sides because it isn't
    // on the root either.
    fade.start(from, from, -1);
    EXPECT_EQ(root->getChildIndex(from.get()), root->numChildren() - 1) << "on top without a depth";
}

// Works on one view and is given no root. The first tick counts here, unlike in the fade under,
// and the fourth, which would go below zero, completes and leaves the alpha at 0.0625.
TEST_F(TransitionsTest, FadeOutLeavesTheViewToItsOwner) {
    FadeOutTransition fade(from, tick);
    int completes = 0;
    fade.complete().add([&] { ++completes; });
    fade.start();
    std::vector<std::string> alphas;
    // One tick more than the fade needs, to show that nothing follows its completion.
    for (int i = 0; i < 5; ++i) {
        tick.dispatch(kShort);
        alphas.push_back(alphaText(from->alpha()) + (completes ? " complete" : ""));
    }
    EXPECT_EQ(alphas,
              (std::vector<std::string>{"0.6875", "0.375", "0.0625", "0.0625 complete", "0.0625 complete"}));
    EXPECT_EQ(completes, 1);
    EXPECT_GE(root->getChildIndex(from.get()), 0) << "not removed";
}

}  // namespace
}  // namespace lobwick::shell
