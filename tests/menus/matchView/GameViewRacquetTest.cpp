#include "engine/components/player/PlayerAnimation.h"
#include "engine/display/AnimationNames.h"
#include "engine/display/BitmapFrames.h"
#include "menus/matchView/GameViewFixture.h"
#include "platform/display/BitmapData.h"
#include "shell/ScreenRoles.h"

namespace lobwick::menus::test {
namespace {

// A racquet chooser that chooses when the test says, and closes as the kit bag does.
class FakeChooser : public shell::ViewContainer, public shell::RacquetChooser {
  public:
    FakeChooser(shell::App& app, std::shared_ptr<engine::Racquet> inUse)
        : ViewContainer(&app.uiTick(), &app, app.storeManager()), inUse(std::move(inUse)) {}
    platform::Listenable<std::shared_ptr<engine::Racquet>> chooseRacquet() const override {
        return _choose.listenable();
    }
    platform::Listenable<> closing() const override { return _closing.listenable(); }
    void dispose() override { ++disposals; }
    void choose(std::shared_ptr<engine::Racquet> racquet) {
        _choose.dispatch(std::move(racquet));
        close();
    }
    void close() {
        _closing.dispatch();
        if (auto* p = parent()) p->removeChild(this);
        stop();
        dispose();
    }
    std::shared_ptr<engine::Racquet> inUse;
    int disposals = 0;

  private:
    platform::Signal<std::shared_ptr<engine::Racquet>> _choose;
    platform::Signal<> _closing;
};

class GameViewRacquetTest : public GameViewTest {
  protected:
    void SetUp() override {
        GameViewTest::SetUp();
        app->setScreenFactory("KitBag", [this](shell::App& a, const shell::ScreenArgs& args) {
            chooser = std::make_shared<FakeChooser>(a, args.racquet);
            return chooser;
        });
    }
    std::shared_ptr<FakeChooser> chooser;
};

TEST_F(GameViewRacquetTest, TheKitBagOpensOverTheCardTakesBackAndItsChoiceBecomesTheMatchRacquet) {
    GameView& view = startClubMatch();
    const auto inUse = view.match()->playerRacquet();
    view.tip()->dispatchChange();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->inUse, inUse);
    EXPECT_EQ(view.racquetSelector(), chooser.get());
    EXPECT_EQ(chooser->parent(), &view);
    EXPECT_TRUE(chooser->started());
    // Neither the key nor the card's buttons act while it is open.
    pressBack();
    settle();
    EXPECT_EQ(current(), "GameView");
    view.tip()->dispatchPlay();
    step(4);
    EXPECT_FALSE(view.game());

    // No racquet is never taken.
    auto fresh = std::make_shared<engine::Racquet>(*inUse);
    fresh->id = "pro";
    chooser->choose(nullptr);
    EXPECT_EQ(view.match()->playerRacquet(), inUse);
    EXPECT_FALSE(view.racquetSelector());

    view.tip()->dispatchChange();
    chooser->choose(fresh);
    EXPECT_EQ(view.match()->playerRacquet(), fresh);
    EXPECT_EQ(settings().retrieveString(data::Id::currentRacquet), "pro");
    // Closed, the card and the back button answer again.
    pressBack();
    settle();
    EXPECT_EQ(current(), "ClubMenu");
}

TEST_F(GameViewRacquetTest, PlayIsOffWhileTheKitBagIsOpenAndOnAgainOnceItCloses) {
    GameView& view = startClubMatch();
    view.tip()->dispatchChange();
    ASSERT_TRUE(chooser);
    // The card's signal is off while the kit bag is open; Play comes from the card's own code.
    view.tip()->dispatchPlay();
    EXPECT_TRUE(view.racquetSelector());
    chooser->close();
    view.tip()->dispatchPlay();
    step(5);
    EXPECT_TRUE(view.matchHasStarted());
}

// The world's start is begun behind the card with the racquet then in hand: a racquet chosen
// afterwards is the one the built world's player holds, not the one put away.
TEST_F(GameViewRacquetTest, TheWorldBegunBehindTheCardShowsTheRacquetChosenAfterwards) {
    GameView& view = startClubMatch();
    step(3);
    const auto inUse = view.match()->playerRacquet();
    auto lime = std::make_shared<engine::Racquet>(*inUse);
    lime->id = "lime";
    lime->highlightColour = 0x22EE44;
    lime->lowlightColour = 0x118822;
    view.tip()->dispatchChange();
    ASSERT_TRUE(chooser);
    chooser->choose(lime);
    view.tip()->dispatchPlay();
    step(3);
    ASSERT_TRUE(view.game());
    // The player's first picture, as a world built at once with a racquet draws it.
    const auto firstPicture = [](engine::Tennis& world) {
        std::vector<std::uint32_t> pixels;
        auto* player = world.gameEngine().getEntityByName("player");
        const auto wait =
            player ? player->get<engine::PlayerAnimation>()->framesOf(engine::AnimationNames::wait) : nullptr;
        if (!wait || wait->frames.empty()) return pixels;
        const auto whole = wait->frames.front().picture();
        if (!whole) return pixels;
        const auto& picture = *whole;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels.push_back(picture.getPixel32(x, y));
        return pixels;
    };
    const auto shown = firstPicture(*view.game());
    ASSERT_FALSE(shown.empty());
    const auto builtAtOnce = [&](const std::shared_ptr<engine::Racquet>& racquet) {
        auto config = std::make_shared<engine::MatchConfig>(*view.match());
        config->setPlayerRacquet(racquet);
        auto world = std::make_shared<engine::Tennis>(std::make_shared<platform::Sprite>(), nullptr);
        world->initialise(config, false, false);
        auto pixels = firstPicture(*world);
        world->dispose();
        return pixels;
    };
    EXPECT_TRUE(shown == builtAtOnce(lime));
    EXPECT_FALSE(shown == builtAtOnce(inUse));
}

}  // namespace
}  // namespace lobwick::menus::test
