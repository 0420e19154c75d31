/*
 * Builds the scorecard entity through EntityCreator and then plays the parts around it: the tests
 * dispatch bus and screen messages, click buttons, and set by hand what the renderer or a system
 * would change. Scorecard answers with flags and timers, such as startShow with showTime and
 * startHide with hideTime, while its container holds the children and the state of the replay
 * offer. build() has to run before the buttons exist, and buildForfeitDialog() before those of the
 * dialog. Dispatching takes effect at once, so every check directly follows its message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/components/common/Display.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scorecard.h"
#include "engine/components/match/ScorecardDisplay1.h"
#include "engine/components/match/ScorecardDisplay3.h"
#include "engine/components/match/ScorecardDisplay5.h"
#include "engine/config/GameDisplayDepths.h"
#include "engine/core/EntityCreator.h"
#include "engine/core/MessageBus.h"
#include "engine/core/ScreenMessages.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/ScorecardContainer.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/ecs/Entity.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

using platform::DisplayObject;

class ScorecardTest : public ::testing::Test {
  protected:
    testing::ScopedScreen screen;
    testing::IdStringsStore strings;
    // Declared before the creator, which is built on it and so has to be destroyed first.
    MessageBus bus;
    ScreenMessages told;
    EntityCreator creator{bus};
    platform::ecs::Entity match{"match"};
    std::shared_ptr<Participants> participants = std::make_shared<Participants>();
    std::shared_ptr<MatchConfig> config = exampleMatchConfig(std::make_shared<VenueConfig>("park", "Hard"));
    std::shared_ptr<platform::ecs::Entity> entity;
    // Owned by the entity, and always that of the latest make(); entity keeps it alive.
    Scorecard* card = nullptr;

    void SetUp() override { match.add(participants); }
    // The entities are disposed of while both message sources still exist, and only then are the
    // remaining listeners dropped.
    void TearDown() override {
        creator.disposeAll();
        bus.removeAll();
        told.removeAll();
    }
    // May be called several times in one test, after changing config; entity and card then refer
    // to the newest scorecard.
    Scorecard& make(bool debug = false) {
        entity = creator.createScorecard(match, config, told.heard(), debug);
        card = entity->get<Scorecard>();
        // Throws instead of using ASSERT_NE, which needs a function returning void, while this one
        // returns a reference.
        if (!card) throw std::runtime_error("no scorecard");
        // As the first showing does.
        card->build();
        return *card;
    }
    ScorecardContainer& box() { return *card->container; }
    // Raw pointers in drawing order, the backmost first, which lets a test compare the whole list
    // in one go.
    std::vector<DisplayObject*> children() {
        std::vector<DisplayObject*> out;
        for (const auto& c : box().children())
            out.push_back(c.get());
        return out;
    }
    // Width on the screen: the art's own width times the UI scale, measured on a fresh copy so
    // that no scorecard is touched.
    static double artWidth(const char* className) {
        auto art = platform::ArtLibrary::create(className);
        return art->width() * ScreenSize::scale;
    }
};

TEST_F(ScorecardTest, TheEntityAndTheContainersChildrenBackToFront) {
    // Set before make(), as the control buttons are chosen from the method; debug adds the two
    // cheat buttons.
    config->userControlMethod = UserControlOptions::mouse;
    Scorecard& s = make(true);
    EXPECT_EQ(entity->name(), "scorecard");
    auto* display = entity->get<Display>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->displayObject, s.container);
    // The display is created hidden and exempt from updates, so adding the entity does not make
    // the card appear.
    EXPECT_TRUE(display->noUpdate);
    EXPECT_FALSE(display->visible);
    auto* position = entity->get<Position>();
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->point.y, GameDisplayDepths::scoreCard);
    EXPECT_EQ(entity->get<Participants>(), participants.get());
    EXPECT_EQ(entity->get<MatchConfig>(), config.get());

    // The card comes third, above replay and continue, and the corner buttons come after it. Of
    // each pair of sound and control buttons only the one matching the current setting is a child.
    EXPECT_EQ(children(),
              (std::vector<DisplayObject*>{
                  s.replayBtn().get(), s.continueBtn().get(), s.card.get(), s.forfeitBtn().get(),
                  s.cheatWinBtn().get(), s.cheatLoseBtn().get(), s.soundOnBtn().get(), s.mouseBtn().get()}));
    EXPECT_FALSE(s.replayBtn()->visible());
    EXPECT_TRUE(s.trackpadBtn());
    // The counterpart exists but has no parent, ready to take the other's place when the setting
    // changes.
    EXPECT_EQ(s.trackpadBtn()->parent(), nullptr);
    EXPECT_EQ(s.soundOffBtn()->parent(), nullptr);
    EXPECT_FALSE(s.startShow || s.startHide || s.paused || s.restartGameOnHide);
    EXPECT_EQ(s.showTime, 0);
    EXPECT_EQ(s.hideTime, 0);

    // The dialog is made when first opened, once, its buttons where the art marks them.
    EXPECT_FALSE(s.forfeitDialog);
    EXPECT_FALSE(s.forfeitYes());
    s.buildForfeitDialog();
    ASSERT_TRUE(s.forfeitDialog);
    const auto dialog = s.forfeitDialog;
    // A second call has to return without building, or the pointer would change and buttons
    // already in use would be replaced.
    s.buildForfeitDialog();
    EXPECT_EQ(s.forfeitDialog, dialog);
    EXPECT_EQ(s.forfeitDialog->numChildren(), 3);
    EXPECT_EQ(s.forfeitDialog->getChildAt(0), s.forfeitConfirm);
    EXPECT_EQ(s.forfeitDialog->getChildAt(1), s.forfeitYes());
    EXPECT_EQ(s.forfeitDialog->getChildAt(2), s.forfeitNo());
    EXPECT_EQ(s.forfeitYes()->label, "<scorecardForfeitConfirm>");
    EXPECT_EQ(s.forfeitNo()->label, "<scorecardForfeitCancel>");
    auto dialogArt = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        platform::ArtLibrary::create("ScorecardForfeitConfirm"));
    // The art's marker children give the positions, in unscaled units, so they are multiplied by
    // the scale before comparing.
    EXPECT_DOUBLE_EQ(s.forfeitYes()->x(), dialogArt->getChildByName("yesBtn")->x() * ScreenSize::scale);
    EXPECT_DOUBLE_EQ(s.forfeitNo()->x(), dialogArt->getChildByName("noBtn")->x() * ScreenSize::scale);
}

TEST_F(ScorecardTest, ButtonsByModeVolumeMethodAndDebug) {
    // Positions count from the middle of the container, so half the safe width is the right edge
    // and minus half the safe height the top.
    const double cornerX = ScreenSize::safeDisplayWidth / 2;
    struct Case {
        const char* mode;
        bool debug;
        double volume;
        int method;
    };
    // Each case changes several settings at once: between them they cover a match and the
    // tutorial, debug on and off, sound on and muted, and the touch, trackpad and keyboard
    // methods.
    for (Case c : {Case{"club", true, 1, UserControlOptions::touch},
                   Case{"tutorial", true, 0, UserControlOptions::trackpad},
                   Case{"tutorial", false, 1, UserControlOptions::keyboard}}) {
        config->gameMode = c.mode;
        config->initialVolume = c.volume;
        config->userControlMethod = c.method;
        Scorecard& s = make(c.debug);
        const bool tutorial = std::string(c.mode) == "tutorial";
        EXPECT_EQ(s.forfeitBtn() == nullptr, tutorial) << c.mode;
        EXPECT_EQ(s.cheatWinBtn() != nullptr, c.debug);
        if (c.debug) {
            // The corner buttons run from right to left in steps of the forfeit button's width W.
            // In a match the cheat buttons stand at cornerX - W and cornerX - 2W; in the tutorial
            // there is no forfeit button, so they move up to cornerX and cornerX - W.
            const double anchor = tutorial ? cornerX : cornerX - artWidth("ScorecardForfeit");
            EXPECT_NEAR(s.cheatWinBtn()->x(), anchor, 1e-9) << c.mode;
            EXPECT_NEAR(s.cheatLoseBtn()->x(), anchor - artWidth("ScorecardForfeit"), 1e-9);
            EXPECT_DOUBLE_EQ(s.cheatWinBtn()->y(), -ScreenSize::safeDisplayHeight / 2);
        }
        // Exactly one sound button is in the container: a volume above 0 shows soundOnBtn, a
        // volume of 0 shows soundOffBtn.
        EXPECT_EQ(s.soundOnBtn()->parent() == card->container.get(), c.volume > 0);
        EXPECT_EQ(s.soundOffBtn()->parent() == card->container.get(), c.volume == 0);
        // The control buttons switch between mouse and trackpad, so they are not made at all for
        // touch or keyboard.
        const bool desktop =
            c.method == UserControlOptions::mouse || c.method == UserControlOptions::trackpad;
        EXPECT_EQ(s.mouseBtn() != nullptr, desktop);
        if (c.method == UserControlOptions::trackpad) {
            EXPECT_EQ(s.trackpadBtn()->parent(), card->container.get());
        }
    }
}

TEST_F(ScorecardTest, TheCardFollowsTheNumberOfSets) {
    // The one-set and three-set cards need an exact match; any other number tried here, 2 as well
    // as 5, gets the five-set card.
    for (auto [sets, oneSet, threeSets] : {std::tuple{1, true, false}, std::tuple{3, false, true},
                                           std::tuple{2, false, false}, std::tuple{5, false, false}}) {
        config->setNumberOfSets(sets);
        Scorecard& s = make();
        auto* source = s.card->source.get();
        EXPECT_EQ(dynamic_cast<ScorecardDisplay1*>(source) != nullptr, oneSet) << sets;
        EXPECT_EQ(dynamic_cast<ScorecardDisplay3*>(source) != nullptr, threeSets) << sets;
        EXPECT_EQ(dynamic_cast<ScorecardDisplay5*>(source) != nullptr, !oneSet && !threeSets) << sets;
        auto* display = dynamic_cast<ScorecardDisplay*>(source);
        ASSERT_NE(display, nullptr);
        // The badge stays hidden until a personal best is given to the card.
        EXPECT_FALSE(display->child("personalBest")->visible());
    }
}

TEST_F(ScorecardTest, EveryButtonOnlyRaisesItsFlag) {
    config->userControlMethod = UserControlOptions::mouse;
    Scorecard& s = make(true);
    // Needed first, because the yes and no buttons are null until the dialog is built.
    s.buildForfeitDialog();
    struct Press {
        std::shared_ptr<BitmapButton> button;
        // A pointer to a member, so that one loop can read a different flag of the same scorecard
        // for each button.
        bool Scorecard::*flag;
    };
    // The sound buttons show the present state and ask for the opposite, so soundOnBtn raises
    // soundOff. The control buttons are different: mouseBtn raises mouseControl. Clicks are
    // dispatched directly, so buttons outside the container can be tried as well.
    for (const Press& p :
         {Press{s.soundOnBtn(), &Scorecard::soundOff}, Press{s.soundOffBtn(), &Scorecard::soundOn},
          Press{s.forfeitBtn(), &Scorecard::forfeit}, Press{s.forfeitYes(), &Scorecard::forfeitConfirmed},
          Press{s.forfeitNo(), &Scorecard::forfeitCancelled},
          Press{s.continueBtn(), &Scorecard::continueBtnPressed},
          Press{s.mouseBtn(), &Scorecard::mouseControl}, Press{s.trackpadBtn(), &Scorecard::trackpadControl},
          Press{s.cheatWinBtn(), &Scorecard::cheatWin}, Press{s.cheatLoseBtn(), &Scorecard::cheatLose}}) {
        ASSERT_TRUE(p.button);
        // Checked before the click, which also shows that no earlier button in the list has raised
        // this flag by mistake.
        EXPECT_FALSE(s.*p.flag);
        p.button->click.dispatch();
        EXPECT_TRUE(s.*p.flag);
    }
    // Set first so that its clearing can be seen. The replay button keeps its state in the
    // container, not in a flag of Scorecard: a press asks for a video and forgets that an earlier
    // one had started.
    box().rewardedVideoStarted = true;
    s.replayBtn()->click.dispatch();
    EXPECT_TRUE(box().rewardedVideoRequest);
    EXPECT_FALSE(box().rewardedVideoStarted);

    // A replaced button no longer sets its flag; the new one does.
    auto old = s.continueBtn();
    // Lowered because the loop above has already raised it. setContinueBtn has to detach the
    // listener from the old button, which this test still holds and can click.
    s.continueBtnPressed = false;
    s.setContinueBtn(std::make_shared<BitmapButton>());
    old->click.dispatch();
    EXPECT_FALSE(s.continueBtnPressed);
    s.continueBtn()->click.dispatch();
    EXPECT_TRUE(s.continueBtnPressed);
}

// The card is drawn over its own buttons, so the art must keep them clear of the card: a press on
// the middle of each button reaches that button, on every card.
TEST_F(ScorecardTest, APressOnEachCardButtonReachesIt) {
    for (int sets : {1, 3, 5}) {
        SCOPED_TRACE(sets);
        config->setNumberOfSets(sets);
        Scorecard& s = make();
        // The container and the replay button both start hidden, so they are shown by hand before
        // the hit test.
        box().setVisible(true);
        s.replayBtn()->setVisible(true);
        // The children are placed around the container's origin, so it goes to the middle of the
        // stage.
        box().setX(screen.stage->stageWidth() / 2.0);
        box().setY(screen.stage->stageHeight() / 2.0);
        screen.stage->addChild(card->container);
        for (const auto& button : {s.continueBtn(), s.replayBtn()}) {
            const auto b = button->getBounds(screen.stage.get());
            DisplayObject* hit = screen.stage->hitTest(b.x + b.width / 2, b.y + b.height / 2);
            // The hit may be on something inside the button, so the search climbs through the
            // parents. If the card covers the button, the climb ends at null and the comparison
            // fails.
            while (hit && hit != button.get())
                hit = hit->parent();
            EXPECT_EQ(hit, button.get());
        }
        // The stage is shared by the three passes, and a card left on it could take the next one's
        // presses.
        screen.stage->removeChild(card->container.get());
    }
}

TEST_F(ScorecardTest, BackKeyOpensClosesAndClosesOnlyTheDialog) {
    Scorecard& s = make();
    // The back key goes by the container's visibility and by whether the dialog is on display,
    // with the dialog coming first.
    bus.backButton.dispatch();  // hidden: a pause card opens
    EXPECT_TRUE(s.startShow);
    EXPECT_TRUE(s.paused);
    EXPECT_DOUBLE_EQ(s.showTime, Scorecard::scorecardTransitionTime);

    box().setVisible(true);  // the renderer has shown it
    s.buildForfeitDialog();
    auto holder = std::make_shared<platform::Sprite>();
    // Having a parent is what makes the dialog count as open, so any holder will do; taking it out
    // again below closes it.
    holder->addChild(s.forfeitDialog);
    bus.backButton.dispatch();
    EXPECT_TRUE(s.forfeitCancelled) << "the open dialog is closed";
    EXPECT_FALSE(s.startHide);

    holder->removeChild(s.forfeitDialog.get());
    bus.backButton.dispatch();
    EXPECT_TRUE(s.startHide);
    // A hide takes back the show that was asked for before it: startShow is lowered and showTime
    // goes to 0, so the two never run together.
    EXPECT_FALSE(s.startShow);
    EXPECT_DOUBLE_EQ(s.hideTime, Scorecard::scorecardTransitionTime);
    EXPECT_EQ(s.showTime, 0);
}

TEST_F(ScorecardTest, TogglePauseDuringTheFadeOutRestartsIt) {
    Scorecard& s = make();
    bus.togglePause.dispatch();
    EXPECT_TRUE(s.paused);
    EXPECT_TRUE(s.startShow);
    // Visibility is never set in this test, yet the second toggle asks for a hide: toggling goes
    // by the paused state, not by the container as the back key does.
    bus.togglePause.dispatch();
    EXPECT_TRUE(s.startHide);
    EXPECT_TRUE(s.paused) << "until the fade-out ends";
    // Puts the scorecard in the state of a fade-out partly done: the request has been taken and
    // 0.05 is left on the timer.
    s.startHide = false;
    s.hideTime = 0.05;  // the system is fading out
    // Still paused, so this toggle is another hide and not a new show; the timer goes from 0.05
    // back to its full length.
    bus.togglePause.dispatch();
    EXPECT_TRUE(s.startHide);
    EXPECT_DOUBLE_EQ(s.hideTime, Scorecard::scorecardTransitionTime);

    bus.showScorecard.dispatch();  // a show cancels the hide under way
    EXPECT_TRUE(s.startShow && s.restartGameOnHide);
    EXPECT_FALSE(s.startHide);
    EXPECT_EQ(s.hideTime, 0);
}

TEST_F(ScorecardTest, TheReplayOfferFollowsTheGameAndTheVideo) {
    Scorecard& s = make();
    // The offer needs a lost game that has just finished and an available video that has neither
    // started nor been watched. The steps below change one of these at a time, on one scorecard,
    // so their order matters.
    auto replay = [&] { return s.replayBtn()->visible(); };

    bus.togglePause.dispatch();  // a pause card during play
    told.rewardVideoAvailable.dispatch(true);
    EXPECT_FALSE(replay()) << "never on a pause card opened during play";
    bus.togglePause.dispatch();

    bus.gameComplete.dispatch(true);  // a won game
    bus.showScorecard.dispatch();
    EXPECT_FALSE(replay());
    EXPECT_FALSE(box().lostLastGame);
    // Closing a card shown after a game has to report the finished game and save it, and
    // showScorecard raises both requests.
    EXPECT_TRUE(s.dispatchGameComplete && s.saveGameOnHide);

    // Withdrawn again because the first step made a video available, which would bring the offer
    // up as soon as the game is lost.
    told.rewardVideoAvailable.dispatch(false);
    bus.gameComplete.dispatch(false);  // a lost game
    bus.showScorecard.dispatch();
    EXPECT_FALSE(replay()) << "only once a video is available";
    // The rule is applied again when availability changes, so a card already up can gain the offer
    // late.
    told.rewardVideoAvailable.dispatch(true);
    EXPECT_TRUE(replay());

    s.replayBtn()->click.dispatch();
    EXPECT_TRUE(replay()) << "pressing does not apply the rule";
    box().rewardedVideoRequest = false;  // the system sent the request
    told.rewardVideoStarted.dispatch();
    EXPECT_FALSE(replay());
    told.rewardVideoPlayed.dispatch(false);
    EXPECT_TRUE(replay()) << "back when the video ends unwatched";

    // The application goes to the background: the lost game's card becomes a pause card.
    s.paused = true;
    told.rewardVideoAvailable.dispatch(true);
    EXPECT_TRUE(replay()) << "the card keeps the offer";

    bus.backButton.dispatch();  // hidden container: the rule holds through the show
    box().setVisible(true);
    bus.backButton.dispatch();  // closing: the visibility stays for the end of the fade-out
    // From here the rule would refuse the offer, but it is not applied on closing, so the button
    // does not vanish while the card fades. The next video message applies it, and the button
    // goes.
    EXPECT_FALSE(box().gameJustFinished);
    EXPECT_TRUE(replay());
    told.rewardVideoPlayed.dispatch(true);
    EXPECT_FALSE(replay());
    EXPECT_TRUE(box().rewardedVideoWatched);
}

}  // namespace
}  // namespace lobwick::engine
