/*
 * Checks how a button turns pointer events into its click and downAndUp signals, which picture
 * stands for which state, and what dispose leaves behind. The pointer tests go through
 * ButtonOnStage, where raw hands an event straight to the button while tap goes through the stage,
 * which adds the click. As downAndUp is limited to one per frame, a test that expects a second one
 * advances the stage's frame between taps. The last tests cover the labelled button, whose maker
 * builds three looks that the button snapshots. Pictures depend on the screen scale, so a
 * ScopedScreen is set up before one is taken.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/StandardButton.h"
#include "engine/display/StandardButtonMaker.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::rect;
using lobwick::tests::display::ScopedScreen;

namespace {

// A 100 x 50 button on a 160-dpi stage, counting its signals.
struct ButtonOnStage {
    // Declared first so that the screen is in place before the constructor body takes the button's
    // picture, and is torn down last.
    ScopedScreen screen{1, 400, 300, 160};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300, 160);
    std::shared_ptr<BitmapButton> button;
    int clicks = 0;
    int downAndUps = 0;

    // The button covers x 50 to 150 and y 50 to 100 on the stage, so the usual test point (60, 60)
    // lies 10 px inside it, and a release 6 px further along is still on the button. The listeners
    // capture this, so a fixture must stay where it was built.
    ButtonOnStage() {
        button = std::make_shared<BitmapButton>(rect(0, 0, 100, 50, 0x3366CC));
        button->setX(50);
        button->setY(50);
        stage->addChild(button);
        button->click.add([this] { ++clicks; });
        button->downAndUp.add([this] { ++downAndUps; });
    }
    // Dispatches on the button itself, past the stage, so a press and release sent this way bring
    // no click with them.
    void raw(const char* type, double x, double y) {
        MouseEvent e(type, x, y);
        button->dispatchEvent(e);
    }
    // dx and dy shift the release away from the press; as long as both land on the button, the
    // stage follows them with a click.
    void tap(double x, double y, double dx = 0, double dy = 0) {
        stage->pointerDown(x, y);
        stage->pointerUp(x + dx, y + dy);
    }
};

TEST(BitmapButton, ReleaseDistanceLimitAt160Dpi) {
    struct Case {
        const char* name;
        double dx, dy;
        int downAndUps;
    };
    // The limit is sqrt(32), about 5.66 px, and strict.
    const Case cases[] = {
        {"in place", 0, 0, 1},      {"5 px", 5, 0, 1},
        {"6 px", 6, 0, 0},          {"4 px each way is exactly the limit", 4, 4, 0},
        {"5.6 px down", 0, 5.6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonOnStage b;
        // The limit is kept squared, to be held against dx * dx + dy * dy: 5 px gives 25 and 5.6
        // px gives 31.36, both under 32, while 6 px gives 36 and 4 px each way gives 32 itself,
        // which already fails.
        EXPECT_DOUBLE_EQ(b.button->distanceLimitSq, 32);
        b.raw(MouseEvent::mouseDown, 60, 60);
        EXPECT_EQ(b.button->downX, 60);
        EXPECT_TRUE(b.button->downAndUpEnabled);
        b.raw(MouseEvent::mouseUp, 60 + c.dx, 60 + c.dy);
        // The release disarms the button whether or not it was near enough, so the next release
        // needs a press of its own.
        EXPECT_FALSE(b.button->downAndUpEnabled);
        EXPECT_EQ(b.downAndUps, c.downAndUps);
        EXPECT_EQ(b.clicks, 0);
    }
}

TEST(BitmapButton, ReleaseWithoutAPressOnTheButtonDoesNothing) {
    ButtonOnStage b;
    b.raw(MouseEvent::mouseUp, 60, 60);
    EXPECT_EQ(b.downAndUps, 0);
}

TEST(BitmapButton, AtMostOneDownAndUpPerFrame) {
    struct Case {
        const char* name;
        double dx;  // release distance of every tap
        int taps;
        bool frameBetween;  // a frame event between taps
        int clicks, downAndUps;
    };
    // Both the release and the click can lead to downAndUp. At 2 px the release signals it and the
    // click in the same frame adds none; at 6 px the release is too far away, so the one signal
    // comes with the click. Clicks have no such cap: two taps in one frame give 2 clicks but 1
    // downAndUp.
    const Case cases[] = {
        {"release within the limit then its click", 2, 1, false, 1, 1},
        {"release beyond the limit: the click still counts", 6, 1, false, 1, 1},
        {"two taps in one frame", 0, 2, false, 2, 1},
        {"two taps a frame apart", 0, 2, true, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonOnStage b;
        for (int i = 0; i < c.taps; ++i) {
            // The frame goes between taps and not after the last one, so the guard is still set
            // when it is checked below.
            if (i > 0 && c.frameBetween) b.stage->advanceFrame(1.0 / 60);
            b.tap(60, 60, c.dx);
        }
        EXPECT_EQ(b.clicks, c.clicks);
        EXPECT_EQ(b.downAndUps, c.downAndUps);
        EXPECT_TRUE(b.button->dispatchedThisFrame);
        b.stage->advanceFrame(1.0 / 60);
        EXPECT_FALSE(b.button->dispatchedThisFrame);
        // The guard's frame listener is gone once it has served.
        EXPECT_FALSE(b.button->hasEventListener(Event::enterFrame));
    }
}

TEST(BitmapButton, BlockEventsKeepsPressesFromTheStageButNotFromTheButton) {
    ButtonOnStage b;
    int stageSaw = 0;
    // All three types travel from the button up to the stage, so one unblocked tap adds 3 to the
    // count.
    for (const char* type : {MouseEvent::mouseDown, MouseEvent::mouseUp, MouseEvent::click})
        b.stage->addEventListener(type, [&stageSaw](Event&) { ++stageSaw; });
    b.tap(60, 60);
    EXPECT_EQ(stageSaw, 3);
    // Without this frame the second tap would fall under the per-frame limit, and downAndUps would
    // end at 1 instead of 2.
    b.stage->advanceFrame(1.0 / 60);

    b.button->blockEvents();
    b.tap(60, 60);
    EXPECT_EQ(stageSaw, 3);
    EXPECT_EQ(b.clicks, 2);
    EXPECT_EQ(b.downAndUps, 2);
}

TEST(BitmapButton, StatesShareTheUpPictureUntilGivenTheirOwn) {
    ScopedScreen screen(2, 400, 300);
    auto button = std::make_shared<BitmapButton>();
    // Set before the up picture, because the snapshot uses the scale the button has at that
    // moment: 100 * 0.5 * 2 is 100 pixels, and the bitmap is one pixel wider.
    button->scale = 0.5;
    button->setUpState(rect(0, 0, 100, 40, 0xFF0000));
    ASSERT_TRUE(button->enabledBitmap);
    // Snapshotted at the button's scale times the UI scale.
    EXPECT_EQ(button->enabledBitmap->bitmapData()->width(), 101);
    EXPECT_EQ(button->upState(), button->enabledBitmap);
    EXPECT_EQ(button->overState(), button->enabledBitmap);
    EXPECT_EQ(button->downState(), button->enabledBitmap);
    EXPECT_EQ(button->hitTestState(), button->enabledBitmap);

    auto down = std::make_shared<BitmapSprite>(rect(0, 0, 10, 10, 0x00FF00));
    button->setDownState(down);
    button->setOverState(rect(0, 0, 5, 5, 0));
    EXPECT_EQ(button->downState(), down);  // a BitmapSprite is taken as it is
    // The over picture given above is not taken up: overState goes on answering with the up
    // picture. The hit area does not follow the new down picture either.
    EXPECT_EQ(button->overState(), button->enabledBitmap);
    EXPECT_EQ(button->hitTestState(), button->enabledBitmap);
    button->dispose();
}

TEST(BitmapButton, DisableAndEnable) {
    {
        SCOPED_TRACE("without a disabled picture");
        ButtonOnStage b;
        // With no disabled picture to swap in, disable leaves the look alone and just stops the
        // signals.
        const auto look = b.button->upState();
        b.button->disable();
        EXPECT_EQ(b.button->upState(), look);
        b.tap(60, 60);
        EXPECT_EQ(b.clicks, 0);
        EXPECT_EQ(b.downAndUps, 0);
        b.button->enable();
        b.tap(60, 60);
        EXPECT_EQ(b.clicks, 1);
    }
    {
        SCOPED_TRACE("with a disabled picture, any number of times");
        ButtonOnStage b;
        b.button->setDisabledState(rect(0, 0, 100, 50, 0x888888));
        EXPECT_EQ(b.button->upState(), b.button->enabledBitmap);
        // The two pictures stay in enabledBitmap and disabledBitmap while upState moves between
        // them, which is what lets the swap be repeated.
        for (int i = 0; i < 3; ++i) {
            b.button->disable();
            EXPECT_EQ(b.button->upState(), b.button->disabledBitmap);
            b.button->enable();
            EXPECT_EQ(b.button->upState(), b.button->enabledBitmap);
        }
        b.tap(60, 60);
        EXPECT_EQ(b.clicks, 1);
        b.button->dispose();
    }
}

TEST(BitmapButton, DisposeFreesEveryStatePictureOnceAndDropsListeners) {
    struct Case {
        const char* name;
        bool ownDown, ownDisabled, spriteHitArea;
        long pictures;
    };
    // The up picture counts in every row. The second row adds a down and a disabled picture; the
    // third adds a down picture and the hit sprite, which the test makes but the button frees.
    const Case cases[] = {
        {"one picture for every state", false, false, false, 1},
        {"own down and disabled pictures", true, true, false, 3},
        {"a snapshot as hit area", true, false, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedScreen screen(1, 400, 300);
        // Starts before the case makes its first picture, so that the count matches the pictures
        // column.
        LiveCount live;
        {
            auto hit = c.spriteHitArea ? std::make_shared<BitmapSprite>(rect(0, 0, 9, 9, 0)) : nullptr;
            auto button = std::make_shared<BitmapButton>(
                rect(0, 0, 20, 20, 0xFF0000), c.ownDown ? rect(0, 0, 20, 20, 0x00FF00) : nullptr, hit);
            if (c.ownDisabled) button->setDisabledState(rect(0, 0, 20, 20, 0x777777));
            button->click.add([] {});
            button->downAndUp.add([] {});
            EXPECT_EQ(live.leaked(), c.pictures);
            // Disposing a disabled button is the harder case: where there is a disabled picture,
            // upState no longer returns the enabled one, yet that must be freed too.
            button->disable();
            button->dispose();
            EXPECT_EQ(live.leaked(), 0);
            EXPECT_EQ(button->click.numListeners(), 0u);
            EXPECT_EQ(button->downAndUp.numListeners(), 0u);
            EXPECT_FALSE(button->upState());
            EXPECT_FALSE(button->downState());
            EXPECT_FALSE(button->hitTestState());
        }
        // Destroying the button after dispose must leave the count at 0.
        EXPECT_EQ(live.leaked(), 0);
    }
}

// Gives null when the art is no container or when the named child is no TextField.
std::shared_ptr<TextField> field(const DisplayObjectPtr& art, const char* name) {
    auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(art);
    return c ? std::dynamic_pointer_cast<TextField>(c->getChildByName(name)) : nullptr;
}

TEST(StandardButtonMaker, LabelIsFittedToTheFirstFieldAndCopiedToAllSix) {
    const StandardButtonMaker reference("");
    // The reference maker supplies the designed font size and label positions that the cases are
    // measured against.
    const double designSize = field(reference.up(), "label1")->fontSize();
    struct Case {
        const char* name;
        std::string label;
        bool shrinks;
    };
    const Case cases[] = {
        {"fits", "PLAY", false},
        {"too wide", "CONFIRM THE FORFEIT", true},
        {"far too wide", std::string(400, 'W'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StandardButtonMaker maker(c.label);
        auto first = field(maker.up(), "label1");
        ASSERT_TRUE(first);
        const double size = first->fontSize();
        if (c.shrinks) {
            EXPECT_LT(size, designSize);
            EXPECT_GE(size, 0);
            // A very long label may end at size 0, where there is no width left to check. At a
            // larger size the text must be at least 3 px narrower than its box.
            if (size > 0) {
                EXPECT_LE(first->textWidth(), first->boxWidth() - 3);
            }
        } else {
            EXPECT_EQ(size, designSize);
        }
        // Three looks with two labels each make the six fields. They share the size found on the
        // up look's label1, so the text does not change size when the button is pressed or
        // disabled.
        for (const auto& [art, ref] :
             {std::pair{maker.up(), reference.up()}, std::pair{maker.down(), reference.down()},
              std::pair{maker.disabled(), reference.disabled()}}) {
            for (const char* name : {"label1", "label2"}) {
                SCOPED_TRACE(name);
                auto f = field(art, name);
                auto r = field(ref, name);
                ASSERT_TRUE(f && r);
                EXPECT_EQ(f->text(), c.label);
                EXPECT_EQ(f->fontSize(), size);
                // Shrunk text moves down to stay centred; fitting text stays where it was designed.
                if (c.shrinks) {
                    EXPECT_GT(f->y(), r->y());
                } else {
                    EXPECT_EQ(f->y(), r->y());
                }
            }
        }
    }
}

TEST(StandardButtonMaker, PositionAndScaleApplyToAllThreeLooks) {
    StandardButtonMaker maker("OK");
    maker.setPosition(12, 34);
    maker.setScale(0.75);
    // The position is not multiplied by the scale: x stays 12 and does not become 9.
    for (const auto& art : {maker.up(), maker.down(), maker.disabled()}) {
        EXPECT_EQ(art->x(), 12);
        EXPECT_EQ(art->y(), 34);
        EXPECT_EQ(art->scaleX(), 0.75);
        EXPECT_EQ(art->scaleY(), 0.75);
    }
}

TEST(StandardButton, UpDownAndGreyLooksWithTheDownPictureAsHitArea) {
    ScopedScreen screen(2, 400, 300);
    LiveCount live;
    {
        auto button = std::make_shared<StandardButton>("YES", 0.5);
        EXPECT_EQ(button->label, "YES");
        EXPECT_EQ(button->scale, 0.5);
        ASSERT_TRUE(button->maker);
        // The down picture doubles as the hit area, which is why the count below is 3 pictures and
        // not 4.
        EXPECT_EQ(button->hitTestState(), button->downState());
        EXPECT_NE(button->downState(), button->upState());
        ASSERT_TRUE(button->disabledBitmap);
        // The art is designed at scale 1: at 0.5 on a UI scale of 2 the picture is art-sized.
        const auto artBounds = button->maker->up()->getBounds(button->maker->up().get());
        // The two scales cancel out, 0.5 * 2 = 1, and the tolerance of 1 leaves room for the
        // bitmap's extra pixel.
        EXPECT_NEAR(button->enabledBitmap->bitmapData()->width(), artBounds.width, 1.0);
        EXPECT_EQ(live.leaked(), 3);
        button->dispose();
        EXPECT_EQ(live.leaked(), 0);
    }
}

}  // namespace
