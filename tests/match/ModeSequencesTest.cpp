/*
 * Checks how the closing sequences of the match modes differ: when their steps fall, what a tap
 * does at a given moment, and which art, texts and sounds come up. Result data and
 * config.gameLevel are set before a sequence starts, because the timetable depends on them.
 * Depending on the moment, a tap does nothing, moves the sequence's clock to scorecardTime so that
 * the steps passed run on the next update, or asks to leave. Tests that start several sequences on
 * the shared match entity first remove the old system and finish component. The last test checks
 * the trophy frames without a sequence.
 */
#include <functional>

#include "data/config/GameModes.h"
#include "match/FinishFixture.h"
#include "match/systems/FinishClubSystem.h"
#include "match/systems/FinishDailyChallengeSystem.h"
#include "match/systems/FinishFriendChallengeSystem.h"
#include "match/systems/FinishSlamSystem.h"
#include "match/systems/FinishTutorialSystem.h"
#include "match/systems/FinishWorldDomSystem.h"
#include "platform/display/MovieClip.h"

namespace lobwick::match::test {
namespace {

using engine::FinishClub;
using engine::FinishSlam;
using engine::FinishTutorial;
using engine::FinishWorldDom;

template <class S>
std::vector<double> times(const S& s) {
    std::vector<double> t;
    for (const auto& st : s.endStates())
        t.push_back(st.time);
    return t;
}

TEST_F(FinishTest, WorldDomTimetableByBestAndStars) {
    struct Case {
        const char* what;
        // The values are, in order: a new best, won before, stars held before, won now, stars now.
        // A first win with 1 star is {true, false, 0, true, 1}.
        FinishWorldDom finish;
        // Reveals start at 3.0 and come a second apart: the badge on a first win, then a step for
        // each star not yet held. Going from 1 star to 3 makes 3.0 and 4.0.
        std::vector<double> steps;
        // The fade-out comes 3.8 s after the last reveal, as in 6.0 + 3.8 = 9.8, and at 6.8 when
        // there is no reveal.
        double hide;
    } cases[] = {
        {"lost", {false, false, 0, false, 0}, {2.0, 2.2, 2.3, 2.6}, 6.8},
        {"won, no new best", {false, true, 2, true, 2}, {2.0, 2.2}, 6.8},
        {"first win, 1 star", {true, false, 0, true, 1}, {2.0, 2.2, 3.0, 4.0}, 7.8},
        {"first win, 2 stars", {true, false, 0, true, 2}, {2.0, 2.2, 3.0, 4.0, 5.0}, 8.8},
        {"first win, 3 stars", {true, false, 0, true, 3}, {2.0, 2.2, 3.0, 4.0, 5.0, 6.0}, 9.8},
        {"1 star before, now 3", {true, true, 1, true, 3}, {2.0, 2.2, 3.0, 4.0}, 7.8},
        {"2 stars before, now 3", {true, true, 2, true, 3}, {2.0, 2.2, 3.0}, 6.8},
        {"new best, no more stars", {true, true, 2, true, 2}, {2.0, 2.2}, 6.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.removeAllSystems();
        matchEntity->remove<FinishWorldDom>();
        auto& s = start<FinishWorldDomSystem>(std::make_shared<FinishWorldDom>(c.finish));
        auto expected = c.steps;
        // EXPECT_EQ on doubles is exact, so the last two times are built as sums from hide; a
        // literal could differ in the last bit.
        for (double t : {c.hide, c.hide + 0.2, c.hide + 0.4})
            expected.push_back(t);
        EXPECT_EQ(times(s), expected);
        EXPECT_EQ(s.scorecardTime, c.hide);
    }
}

TEST_F(FinishTest, WorldDomRevealsEachWithItsSoundAndASkipShowsThemTogether) {
    auto& s = start<FinishWorldDomSystem>(
        std::make_shared<FinishWorldDom>(FinishWorldDom{true, false, 0, true, 3}));
    runTo(3.05);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Dominated"});
    // Emptied so that the next check sees the sounds requested from here on.
    audio->toPlay.clear();
    runTo(4.05);
    EXPECT_EQ(sounds(), std::vector<std::string>{"FlamingBall"});
    audio->toPlay.clear();
    runTo(9.85);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"FlamingBall"}));  // two stars, one request per tick class
    EXPECT_LT(s.card()->alpha(), 1);                                 // fading out from 9.8 s
}

TEST_F(FinishTest, WorldDomTapAtTwoAndAHalfShowsBadgeAndStarsAtOnce) {
    auto& s = start<FinishWorldDomSystem>(
        std::make_shared<FinishWorldDom>(FinishWorldDom{true, false, 0, true, 3}));
    runTo(2.5);
    EXPECT_TRUE(sounds().empty());
    s.tap();
    // The tap moved the clock to 9.8, and this tick runs the badge step and the three star steps
    // together, so both sounds are asked for at once.
    world.update(1.0 / 60);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Dominated", "FlamingBall"}));
    EXPECT_EQ(s.state, 6);  // the hide step
    EXPECT_GT(s.card()->alpha(), 0.9);
    world.update(0.25);
    EXPECT_FALSE(s.card());  // the statistics card took its place
    EXPECT_TRUE(s.scorecardSprite());
}

TEST_F(FinishTest, WorldDomLossShowsTheOpponentAndBothLines) {
    auto& s = start<FinishWorldDomSystem>(
        std::make_shared<FinishWorldDom>(FinishWorldDom{false, true, 2, false, 0}));
    runTo(2.25);
    ASSERT_TRUE(s.card());
    auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(s.card()->source);
    auto message = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("message"));
    ASSERT_TRUE(message);
    // The expected text is a key in angle brackets, so this checks which text was chosen: the one
    // for a loss after an earlier win.
    EXPECT_EQ(message->text(), "<endWorldDomLostAfterWin1>");
    EXPECT_FALSE(message->visible());
    runTo(2.35);
    EXPECT_TRUE(message->visible());
    EXPECT_FALSE(art->getChildByName("subMessage")->visible());
    runTo(2.65);
    EXPECT_TRUE(art->getChildByName("subMessage")->visible());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(FinishTest, TutorialLeavesAfterTwoSecondsOnOrdinaryLevels) {
    config->gameLevel = 1;
    auto& s = start<FinishTutorialSystem>(std::make_shared<FinishTutorial>(FinishTutorial{true, 2}));
    // With gameLevel 1 there is a single step, and it leaves by itself: no card, no blur, and the
    // tap at 1.5 s does not bring it forward.
    EXPECT_EQ(times(s), std::vector<double>{2.0});
    runTo(1.5);
    s.tap();
    EXPECT_EQ(exits, 0);
    runTo(2.01);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(blurs, 0);
    EXPECT_EQ(container.numChildren(), 0);
}

TEST_F(FinishTest, TutorialTrophyCardTapFromThreePointTwoOrForcedAtFive) {
    config->gameLevel = 2;
    auto& s = start<FinishTutorialSystem>(std::make_shared<FinishTutorial>(FinishTutorial{false, 2}));
    EXPECT_EQ(times(s), (std::vector<double>{2.0, 2.3, 2.6, 2.9, 3.2, 5.0}));
    runTo(2.5);
    EXPECT_EQ(blurs, 1);
    EXPECT_EQ(container.numChildren(), 2);  // trophy card and title, no second line
    s.tap();
    EXPECT_EQ(exits, 0);
    runTo(3.5);
    s.tap();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(container.numChildren(), 0);
    // Leaving by tap does not cancel the step at 5.0, which asks to leave once more.
    runTo(5.01);
    EXPECT_EQ(exits, 2);  // a repeat that the match view ignores
}

TEST_F(FinishTest, TutorialTrophyWaitsForTheClockWithoutATap) {
    config->gameLevel = 2;
    start<FinishTutorialSystem>(std::make_shared<FinishTutorial>(FinishTutorial{true, 2}));
    runTo(4.9);
    EXPECT_EQ(exits, 0);
    // Cleanup does not wait for the exit; by 4.9 it has run and the exit at 5.0 is still to come.
    EXPECT_EQ(cleanups, 1);
    runTo(5.01);
    EXPECT_EQ(exits, 1);
}

TEST_F(FinishTest, SlamTimetables) {
    struct Case {
        bool won;
        int level;
        // Winning at level 4 holds the message 7 s longer, to 13.8 instead of 6.8, and a tap goes
        // to that fade-out. In the other rows a tap goes to 8.8, past the last step at 7.2, and so
        // to the end of the sequence.
        double hide, skip;
    } cases[] = {{true, 4, 13.8, 13.8}, {false, 4, 6.8, 8.8}, {true, 2, 6.8, 8.8}, {false, 1, 6.8, 8.8}};
    for (const auto& c : cases) {
        world.removeAllSystems();
        matchEntity->remove<FinishSlam>();
        config->gameLevel = c.level;
        auto& s = start<FinishSlamSystem>(std::make_shared<FinishSlam>(FinishSlam{c.won, false}));
        EXPECT_EQ(times(s), (std::vector<double>{2.0, 2.3, 2.6, 2.9, c.hide, c.hide + 0.2, c.hide + 0.4}));
        EXPECT_EQ(s.scorecardTime, c.skip);
    }
}

TEST_F(FinishTest, SlamSkipBeyondTheLastStepBringsTheEndState) {
    config->gameLevel = 2;
    auto& s = start<FinishSlamSystem>(std::make_shared<FinishSlam>(FinishSlam{true, true}));
    runTo(2.65);
    ASSERT_TRUE(s.unlockedPanel());
    EXPECT_NEAR(s.unlockedPanel()->alpha(), 0.25, 1e-6);  // with the second line from 2.6 s
    runTo(3.0);
    s.tap();
    // The clock has jumped from 3.0 to 8.8, so the steps at 6.8, 7.0 and 7.2 run in this one tick.
    // The statistics card is by then long past its fade-in and shows at full.
    world.update(1.0 / 60);
    EXPECT_EQ(s.state, 6);
    EXPECT_EQ(s.scorecardSprite()->alpha(), 1);
    EXPECT_FALSE(s.unlockedPanel());
    EXPECT_EQ(container.numChildren(), 1);
    s.tap();
    EXPECT_EQ(exits, 1);
}

TEST_F(FinishTest, SlamChampionHoldsTheCardUntilThirteenPointEight) {
    config->gameLevel = 4;
    auto& s = start<FinishSlamSystem>(std::make_shared<FinishSlam>(FinishSlam{true, false}));
    runTo(13.7);
    EXPECT_EQ(container.numChildren(), 2);  // trophy card and one line, no unlocked panel
    EXPECT_EQ(container.getChildAt(0)->alpha(), 1);
    runTo(13.9);
    EXPECT_NEAR(container.getChildAt(0)->alpha(), 0.5, 1e-6);
    (void)s;
}

TEST_F(FinishTest, SlamBragTemplate) {
    strings.texts["bragMessageSlamWinTwitter"] = "beat \\1 in the \\2 of \\3";
    // The markers stand for the opponent, the round and the event. The last two are looked up by
    // key: gameLevel 3 selects Round3 and gameMode au2014 selects SlamName_au2014, so both are set
    // before the start.
    strings.texts["bragMessageSlamRound3"] = "semi-final";
    strings.texts["bragMessageSlamName_au2014"] = "the Southern Open";
    config->gameMode = "au2014";
    config->gameLevel = 3;
    auto& s = start<FinishSlamSystem>(std::make_shared<FinishSlam>(FinishSlam{true, false}));
    world.update(0);
    EXPECT_EQ(s.getBraggingMessage(SocialService::twitter),
              "beat Big Serve Sam in the semi-final of the Southern Open");
}

// A tap at each point of each mode's sequence, and what the next tick shows.
TEST_F(FinishTest, ATapAtEachPointOfEveryModesSequence) {
    // With nothing, the clock just runs on. With fadeOut it jumps to the hide step and the message
    // starts to fade. With endState the statistics card is at full and the exit armed, but this
    // tap does not leave yet. With leaves, the tap itself asks to leave.
    enum class After { nothing, fadeOut, endState, leaves };
    using Tap = std::pair<double, After>;
    struct Mode {
        const char* name;
        // A function, so that each tap point gets a fresh sequence. The lambdas spell out
        // FinishSequence& because a deduced return type would drop the reference.
        std::function<FinishSequence&()> start;
        double hide, last;
        std::vector<Tap> taps;
    };
    // Standard: skip to the card's fade-out at 6.8 s; a tap once it fades does nothing more.
    const std::vector<Tap> standard{{1.0, After::nothing}, {2.1, After::fadeOut}, {3.5, After::fadeOut},
                                    {6.9, After::nothing}, {7.1, After::nothing}, {7.3, After::leaves}};
    const Mode modes[] = {
        {"club",
         [&]() -> FinishSequence& {
             return start<FinishClubSystem>(std::make_shared<FinishClub>(FinishClub{true, false}));
         },
         6.8, 7.2, standard},
        {"daily",
         [&]() -> FinishSequence& {
             return start<FinishDailyChallengeSystem>(
                 std::make_shared<engine::FinishDailyChallenge>(engine::FinishDailyChallenge{false}));
         },
         6.8, 7.2, standard},
        {"friend",
         [&]() -> FinishSequence& {
             return start<FinishFriendChallengeSystem>(
                 std::make_shared<engine::FinishFriendChallenge>(engine::FinishFriendChallenge{true}));
         },
         6.8, 7.2, standard},
        {"world domination, first win with 3 stars",
         [&]() -> FinishSequence& {
             return start<FinishWorldDomSystem>(
                 std::make_shared<FinishWorldDom>(FinishWorldDom{true, false, 0, true, 3}));
         },
         9.8,
         10.2,
         {{1.0, After::nothing},
          {2.1, After::fadeOut},
          {4.5, After::fadeOut},
          {9.9, After::nothing},
          {10.1, After::nothing},
          {10.3, After::leaves}}},
        {"slam quarter-final won",
         [&]() -> FinishSequence& {
             config->gameLevel = 2;
             return start<FinishSlamSystem>(std::make_shared<FinishSlam>(FinishSlam{true, true}));
         },
         6.8,
         7.2,
         // The target, 8.8 s, lies beyond the last step: the end state at once, even mid fade-out.
         {{1.0, After::nothing},
          {2.1, After::endState},
          {3.5, After::endState},
          {6.9, After::endState},
          {7.1, After::nothing},
          {7.3, After::leaves}}},
        {"slam final won",
         [&]() -> FinishSequence& {
             // Here scorecardTime is the fade-out step itself, so a tap during the long hold, as
             // at 9.0, fades the card and does not jump to the end.
             config->gameLevel = 4;
             return start<FinishSlamSystem>(std::make_shared<FinishSlam>(FinishSlam{true, false}));
         },
         13.8,
         14.2,
         {{1.0, After::nothing},
          {2.1, After::fadeOut},
          {9.0, After::fadeOut},
          {13.9, After::nothing},
          {14.1, After::nothing},
          {14.3, After::leaves}}},
    };
    const double dt = 1.0 / 60;
    for (const auto& m : modes)
        for (const auto& [at, after] : m.taps) {
            SCOPED_TRACE(std::string(m.name) + ", tap at " + std::to_string(at));
            // The runs share one match entity. Whatever finish component the previous mode left
            // comes off, and elapsed and exits return to 0, as runTo counts on from elapsed and
            // the checks below expect a fresh count.
            world.removeAllSystems();
            matchEntity->remove<FinishClub>();
            matchEntity->remove<engine::FinishDailyChallenge>();
            matchEntity->remove<engine::FinishFriendChallenge>();
            matchEntity->remove<FinishWorldDom>();
            matchEntity->remove<FinishSlam>();
            elapsed = 0;
            exits = 0;
            FinishSequence& s = m.start();
            runTo(at);
            const int before = s.state;
            s.tap();
            world.update(dt);
            switch (after) {
                case After::nothing:
                    EXPECT_NEAR(s.timer, at + dt, 1e-9);
                    EXPECT_GE(s.state, before);
                    EXPECT_EQ(exits, 0);
                    break;
                case After::fadeOut:
                    EXPECT_NEAR(s.timer, m.hide + dt, 1e-9);
                    ASSERT_GE(container.numChildren(), 1);
                    // 1 - 5/60 for every child, those not yet faded in at the tap included,
                    // because the skipped steps bring them to 1 first.
                    for (int i = 0; i < container.numChildren(); ++i)
                        EXPECT_NEAR(container.getChildAt(i)->alpha(), 1 - dt * 5, 1e-9);
                    EXPECT_FALSE(s.scorecardSprite());
                    break;
                case After::endState:
                    EXPECT_TRUE(s.exitArmed());
                    ASSERT_TRUE(s.scorecardSprite());
                    EXPECT_EQ(s.scorecardSprite()->alpha(), 1);
                    EXPECT_EQ(container.numChildren(), 1);
                    EXPECT_EQ(exits, 0);
                    break;
                case After::leaves:
                    EXPECT_GE(at, m.last);
                    EXPECT_EQ(exits, 1);
                    break;
            }
            // A sequence that has been skipped is ahead of elapsed, so running to last + 0.05 puts
            // it past its last step too.
            if (after != After::leaves) {
                // Nothing leaves before the end state; a tap there leaves.
                runTo(m.last + 0.05);
                s.tap();
                EXPECT_EQ(exits, 1);
            }
        }
}

TEST(TrophyArtTest, EveryVenueOfASlamFinalOrTheTutorialHasItsFrameAndTheCardShowsIt) {
    std::vector<std::string> venues{"training"};
    for (auto slam : data::GameModes::slams)
        venues.emplace_back(data::GameModes::slamVenueId(slam));
    engine::MatchConfig config;
    auto player = std::make_shared<engine::PlayerConfig>();
    for (bool female : {false, true}) {
        player->female = female;
        for (const auto& id : venues) {
            SCOPED_TRACE(id + (female ? ", female" : ", male"));
            config.venue = data::Venues::byId(id);
            ASSERT_TRUE(config.venue);
            auto clip =
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(trophyCharacter(config, *player));
            ASSERT_TRUE(clip);
            auto trophy = std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName("trophy"));
            ASSERT_TRUE(trophy);
            // The frame is identified by its label, which has to equal the venue id; a new slam
            // venue needs a frame of that name in the trophy art.
            EXPECT_EQ(trophy->currentFrameLabel(), id);
        }
    }
}

}  // namespace
}  // namespace lobwick::match::test
