/*
 * Puts the message over a button at the centre of the stage and taps that same point before and
 * after the message is dismissed. Counters on the button's click and the message's closed signal
 * show which of the two took each tap.
 */
#include <gtest/gtest.h>

#include "engine/display/StandardButton.h"
#include "menus/friends/FriendFixture.h"
#include "menus/friends/FriendMessageDialog.h"
#include "platform/display/Sprite.h"

namespace lobwick::menus::test {
namespace {

class FriendMessageDialogTest : public FriendTest {
  protected:
    // The test adds its objects straight to the stage, so the main menu is the one screen it needs
    // to fake.
    std::vector<const char*> fakeScreens() const override { return {"MainMenu"}; }
};

// The one-button message swallows the taps meant for what lies below and goes at its button.
TEST_F(FriendMessageDialogTest, SwallowsTapsBelowAndClosesOnItsButton) {
    makeApp();
    auto under = std::make_shared<engine::StandardButton>("UNDER");
    under->setName("under");
    under->setX(engine::ScreenSize::stageCentre.x);
    under->setY(engine::ScreenSize::stageCentre.y);
    int pressed = 0;
    auto c = under->click.add([&] { ++pressed; });
    host->stage().addChild(under);
    auto dialog = std::make_shared<FriendMessageDialog>("friendChallengeLimitReached");
    int closed = 0;
    auto d = dialog->closed.add([&] { ++closed; });
    host->stage().addChild(dialog);
    host->step();
    host->tap(engine::ScreenSize::stageCentre.x, engine::ScreenSize::stageCentre.y);
    host->step();
    EXPECT_EQ(pressed, 0);
    ASSERT_NE(find("dismissBtn"), nullptr);
    EXPECT_TRUE(lobwick::test::tapShown(*host, "dismissBtn"));
    host->step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(find("messageDialog"), nullptr);
    // The same tap as before now counts, which proves that the earlier 0 was the message's doing
    // and not a missed button.
    host->tap(engine::ScreenSize::stageCentre.x, engine::ScreenSize::stageCentre.y);
    host->step();
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace lobwick::menus::test
