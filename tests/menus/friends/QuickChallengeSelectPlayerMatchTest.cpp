// Next's match played for real: the character picker hands its configuration to a real match
// view on automatic play, the set is played to its end, the user's result lands in the challenge
// and the hub (or, when the friend had played, the result screen) follows.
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

using data::QuickChallengePlayerStatus;
using data::QuickChallengeStatus;

class SelectPlayerMatchTest : public SelectPlayerTest {
  protected:
    std::vector<const char*> fakeScreens() const override {
        return {"MainMenu", "FriendChallengeMenu", "FriendChallengeResultMenu"};
    }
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

TEST_F(SelectPlayerMatchTest, TheChosenCharacterPlaysTheSetToItsEndAndTheChallengesScreenFollows) {
    struct Case {
        const char* name;
        std::string friendPlayed;
        const char* then;
        std::string_view status;
    };
    const Case cases[] = {
        {"the user plays first", "", "FriendChallengeMenu", QuickChallengeStatus::inProgress},
        {"the friend played first", "friendMale4", "FriendChallengeResultMenu",
         QuickChallengeStatus::complete},
    };
    settings().store(data::Id::tutorialCompleted, 1);
    settings().store(data::Id::tutorial2017Completed, 1);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        closeApp();
        shown.clear();
        const auto c = stored("club5", k.friendPlayed);
        settings().store(data::Id::quickChallengePlayersMaleMenuPosition, 3);
        ASSERT_TRUE(open(c->id));
        const std::string chosen = picker()->currentPlayer()->player->id;
        ASSERT_TRUE(tap("nextBtn"));
        settle();
        auto* view = screen<GameView>();
        ASSERT_TRUE(view) << current();
        // The pre-match card waits for Play.
        for (int i = 0; i < 500 && !lobwick::test::findShown(*host, "playBtn"); ++i)
            host->step();
        ASSERT_TRUE(tap("playBtn"));
        // Once the user's play is recorded, the final card waits for a tap anywhere.
        int frames = 0;
        while (frames < 400000 && current() == "GameView") {
            host->step(50);
            frames += 50;
            auto now = quick().retrieveChallenge(c->id);
            if (now && now->you && now->you->status != "challenged")
                host->tap(host->stage().stageWidth() / 2.0, host->stage().stageHeight() / 2.0);
        }
        settle();
        ASSERT_EQ(current(), k.then) << "after " << frames << " frames";
        ASSERT_TRUE(lastShown());
        if (k.friendPlayed.empty())
            EXPECT_EQ(lastShown()->challengeId, c->id);
        else
            ASSERT_TRUE(lastShown()->challenge && lastShown()->challenge->id == c->id);

        // The user's play is in the store, with the character chosen.
        auto after = quick().retrieveChallenge(c->id);
        ASSERT_TRUE(after && after->you);
        EXPECT_EQ(after->status, k.status);
        if (k.friendPlayed.empty())
            EXPECT_EQ(after->you->status, QuickChallengePlayerStatus::played);
        else
            EXPECT_NE(after->you->status, QuickChallengePlayerStatus::challenged);
        ASSERT_TRUE(after->you->character);
        EXPECT_EQ(after->you->character->id, chosen);
        ASSERT_TRUE(after->you->score && after->you->score->player && after->you->score->opponent);
        EXPECT_EQ(after->you->score->player->sets + after->you->score->opponent->sets, 1);
    }
}

}  // namespace
}  // namespace lobwick::menus::test
