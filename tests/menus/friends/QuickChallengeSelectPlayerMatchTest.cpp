// Next's match played for real: the character picker hands its configuration to a real match
// view on automatic play, the set is played to its end, the user's result lands in the challenge
// and the hub opens at the challenge's tile.
#include <gtest/gtest.h>

#include <string>

#include "QuickChallengeSelectPlayerFixture.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "menus/matchView/GameView.h"
#include "menus/matchView/PreMatchTip.h"

namespace lobwick::menus::test {
namespace {

class SelectPlayerMatchTest : public SelectPlayerTest {
  protected:
    std::vector<const char*> fakeScreens() const override { return {"MainMenu", "FriendChallengeMenu"}; }
    void registerScreens(shell::App& a) override {
        SelectPlayerTest::registerScreens(a);
        a.setScreenFactory("GameView", [](shell::App& app, const shell::ScreenArgs& args) {
            auto view =
                std::make_shared<GameView>(&app.uiTick(), &app, app.storeManager(), args.config, args.extra);
            view->setAutoPlay(true);
            return view;
        });
    }
};

TEST_F(SelectPlayerMatchTest, TheChosenCharacterPlaysTheSetToItsEndAndTheHubFollows) {
    settings().store(data::Id::tutorialCompleted, 1);
    settings().store(data::Id::tutorial2017Completed, 1);
    const auto c = stored("club5");
    settings().store(data::Id::quickChallengePlayersMaleMenuPosition, 3);
    ASSERT_TRUE(open(c->id));
    const std::string chosen = picker()->currentPlayer()->player->id;
    ASSERT_TRUE(tap("nextBtn"));
    settle();
    auto* view = screen<GameView>();
    ASSERT_TRUE(view) << current();
    // The pre-match card waits for Play.
    for (int i = 0; i < 500 && !(view->tip() && lobwick::test::findShown(*host, "playBtn")); ++i)
        host->step();
    ASSERT_TRUE(tap("playBtn"));
    // Once the user's play is recorded, the final card waits for a tap anywhere.
    int frames = 0;
    while (frames < 400000 && current() == "GameView") {
        host->step(50);
        frames += 50;
        auto now = quick().retrieveChallenge(c->id);
        if (now && now->you && now->you->status == data::QuickChallengePlayerStatus::played)
            host->tap(host->stage().stageWidth() / 2.0, host->stage().stageHeight() / 2.0);
    }
    settle();
    ASSERT_EQ(current(), "FriendChallengeMenu") << "after " << frames << " frames";
    ASSERT_TRUE(lastShown());
    EXPECT_EQ(lastShown()->challengeId, c->id);

    // The user's play is in the store, with the character chosen.
    auto after = quick().retrieveChallenge(c->id);
    ASSERT_TRUE(after && after->you);
    EXPECT_EQ(after->status, data::QuickChallengeStatus::inProgress);
    EXPECT_EQ(after->you->status, data::QuickChallengePlayerStatus::played);
    ASSERT_TRUE(after->you->character);
    EXPECT_EQ(after->you->character->id, chosen);
    ASSERT_TRUE(after->you->score && after->you->score->player && after->you->score->opponent);
    EXPECT_EQ(after->you->score->player->sets + after->you->score->opponent->sets, 1);
}

}  // namespace
}  // namespace lobwick::menus::test
