/*
 * Drives a rewarded video controller against a scripted ad side and checks the native calls it
 * makes, the signals it raises and the answers its listeners get. A test starts the controller,
 * asks for a load or a show, then delivers network messages in order; the close or a playback
 * error settles the waiting listeners with whether the video was watched. A show that cannot begin
 * is answered false without any message. A failed start and a dispose are both final, while a
 * failed load or show leaves the controller enabled.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AdControllerTest.h"
#include "data/config/AppConfig.h"
#include "menus/adverts/RewardedVideoView.h"
#include "nativeExtensions/mopub/InternalMessages.h"

namespace lobwick::menus::test {
namespace {

namespace msg = nativeExtensions::InternalMessages;
using data::AppConfig;

// The view is built but not started, so a test can script the side first and choose when start()
// runs.
class RewardedVideoViewTest : public AdControllerTest {
  protected:
    void SetUp() override {
        AdControllerTest::SetUp();
        view.rewardedVideoAvailable().add([this](bool a) { available.push_back(a); });
        view.rewardedVideoStarted().add([this] { ++started; });
    }
    void video(const std::vector<std::string>& levels) { deliver("rewardedVideo", levels); }
    // The ad network's video calls since the start: "load UNIT", "show UNIT".
    std::vector<std::string> calls(std::initializer_list<const char*> verbs) const {
        // Builds the expected list from the verbs alone, so {"show"} gives "show " plus the phone
        // unit; the tests compare it with side->videoCalls, which holds what was really asked.
        std::vector<std::string> out;
        for (const char* v : verbs)
            out.push_back(std::string(v) + " " + phoneUnit());
        return out;
    }
    // Tests using this leave the stage as the fixture set it and rely on start() picking the phone
    // unit there.
    static std::string phoneUnit() { return std::string(AppConfig::rewardedVideoPhoneId); }

    RewardedVideoView view;
    std::vector<bool> available;
    int started = 0;
};

TEST_F(RewardedVideoViewTest, StartPicksTheUnitAndLoadsNothing) {
    struct Case {
        double width, height;
        std::string_view unit;
    };
    const Case cases[] = {
        {1334, 750, AppConfig::rewardedVideoPhoneId},
        {2048, 1536, AppConfig::rewardedVideoTabletId},
    };
    for (const Case& c : cases) {
        // A fresh side for each case, installed before start(), keeps the calls and open count of
        // the previous case out of these checks.
        side = lobwick::test::AdSide::install();
        side->scaleFactor = 2;
        setStage(c.width, c.height);
        RewardedVideoView v;
        EXPECT_FALSE(v.isSDKEnabled());
        v.start();
        EXPECT_TRUE(v.isSDKEnabled());
        EXPECT_EQ(v.rewardedVideoId(), c.unit);
        // Starting opens one native video object but asks for no ad; that waits for load().
        EXPECT_TRUE(side->videoCalls.empty());
        EXPECT_EQ(side->open("rewardedVideo"), 1u);

        v.load();
        EXPECT_EQ(side->videoCalls, std::vector<std::string>{"load " + std::string(c.unit)});
        // Asking for a load is not readiness. The answer follows the side's ready set, turning
        // true after the insert with no message delivered in between.
        EXPECT_FALSE(v.isAvailable());
        side->videosReady.insert(std::string(c.unit));
        EXPECT_TRUE(v.isAvailable());
    }
}

TEST_F(RewardedVideoViewTest, LoadOutcomesAndTheStartAreSignalled) {
    view.start();
    video({msg::rewardedVideoLoadSuccess, msg::rewardedVideoLoadFailure, msg::rewardedVideoStarted,
           msg::rewardedVideoClicked});
    // Only the two load outcomes reach this signal, in delivery order; the start has its own
    // counter and the click adds nothing.
    EXPECT_EQ(available, (std::vector<bool>{true, false}));
    EXPECT_EQ(started, 1);
    // A failed load is not retried here.
    EXPECT_TRUE(side->videoCalls.empty());
}

TEST_F(RewardedVideoViewTest, TheAnswerOfAShowAndTheNextLoad) {
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        bool answer;
        // Loads asked after the show, at its end.
        int loads;
    };
    // A completion counts only after the start of the same video. The close asks for the next
    // load, a playback error does not: started, error gives false and no load, and a close after
    // it adds the load but no second answer.
    const Case cases[] = {
        {"watched to the end",
         {msg::rewardedVideoStarted, msg::rewardedVideoCompleted, msg::rewardedVideoClosed},
         true,
         1},
        {"closed early", {msg::rewardedVideoStarted, msg::rewardedVideoClosed}, false, 1},
        {"a completion before the start counts for nothing",
         {msg::rewardedVideoCompleted, msg::rewardedVideoStarted, msg::rewardedVideoClosed},
         false,
         1},
        {"a playback error", {msg::rewardedVideoStarted, msg::rewardedVideoPlaybackError}, false, 0},
        {"a playback error, then the close",
         {msg::rewardedVideoStarted, msg::rewardedVideoPlaybackError, msg::rewardedVideoClosed},
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        side = lobwick::test::AdSide::install();
        RewardedVideoView v;
        v.start();
        std::vector<bool> answers;
        // The number of native calls at the moment of the answer: 1 means only the show had been
        // made, while a load asked first would make it 2.
        std::vector<std::size_t> callsAtAnswer;
        v.show([&](bool watched) {
            answers.push_back(watched);
            callsAtAnswer.push_back(side->videoCalls.size());
        });
        // The show goes to the network although this case never marked the unit as ready, and the
        // listener waits for the messages.
        EXPECT_EQ(side->videoCalls, calls({"show"}));
        EXPECT_TRUE(answers.empty());
        deliver("rewardedVideo", c.messages);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // The answer comes before the next load is asked for.
        EXPECT_EQ(callsAtAnswer, std::vector<std::size_t>{1});
        // One call for the show plus the loads: 2 after a close, ending in a load, or 1 after a
        // lone error, ending in the show.
        EXPECT_EQ(side->videoCalls.size(), 1u + c.loads);
        EXPECT_EQ(side->videoCalls.back(), c.loads ? "load " + phoneUnit() : "show " + phoneUnit());
    }
}

TEST_F(RewardedVideoViewTest, EachListenerIsAnsweredOnce) {
    view.start();
    std::vector<std::string> answers;
    const auto listener = [&](const char* who) {
        // The name is captured by value because the returned callback outlives this call; the
        // answers are shared by reference.
        return [&answers, who](bool watched) {
            answers.push_back(std::string(who) + (watched ? " yes" : " no"));
        };
    };
    int same = 0;
    const auto sameListener = [&same](bool) { ++same; };

    view.show(listener("first"));
    view.show(listener("second"));
    // The address serves as a key: two shows under the same key give one answer, while the two
    // listeners without a key are both kept.
    view.show(&same, sameListener);
    view.show(&same, sameListener);
    video({msg::rewardedVideoStarted, msg::rewardedVideoCompleted, msg::rewardedVideoClosed});
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes", "second yes"}));
    EXPECT_EQ(same, 1);

    // The next video answers only the listeners of its own show.
    view.show(listener("third"));
    // The earlier listeners were dropped once answered, so this close adds only "third no".
    video({msg::rewardedVideoStarted, msg::rewardedVideoClosed});
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes", "second yes", "third no"}));
    EXPECT_EQ(same, 1);
}

TEST_F(RewardedVideoViewTest, AShowThatCannotPlayAnswersFalseAtOnce) {
    std::vector<bool> finished;
    view.rewardedVideoFinished().add([&](bool w) { finished.push_back(w); });
    std::vector<bool> answers;
    const auto answer = [&](bool watched) { answers.push_back(watched); };

    // No message is delivered in this test, so both answers come from within show() itself.
    view.show(answer);  // not started
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(side->videoCalls.empty());

    view.start();
    side->failing = {"showRewardedVideo"};
    view.show(answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The finished signal fires for refused shows too, not only for videos that played.
    EXPECT_EQ(finished, (std::vector<bool>{false, false}));
    EXPECT_EQ(errorTitles().size(), 1u);
}

TEST_F(RewardedVideoViewTest, ANativeFailureOfLoadOrAvailabilityIsLoggedAndAnswersNothingReady) {
    view.start();
    side->videosReady.insert(phoneUnit());
    // Showing is left working, so the video below can play while loading and asking for readiness
    // fail. The unit is in the ready set, so the false answer comes from the failure.
    side->failing = {"loadRewardedVideo", "hasRewardedVideo"};
    view.load();
    EXPECT_FALSE(view.isAvailable());
    // The close of a video still answers, though the next load fails.
    std::vector<bool> answers;
    view.show([&](bool w) { answers.push_back(w); });
    video({msg::rewardedVideoStarted, msg::rewardedVideoCompleted, msg::rewardedVideoClosed});
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Three failures, two titles: the load fails here and again after the close, the availability
    // query once.
    EXPECT_EQ(errorTitles().size(), 2u);  // a repeated report is sent once
    EXPECT_TRUE(view.isSDKEnabled());
}

TEST_F(RewardedVideoViewTest, AFailedStartDisablesTheControllerForGood) {
    struct Case {
        const char* name;
        bool withSide;
        std::set<std::string> failing;
    };
    const Case cases[] = {
        {"no native side", false, {}},
        {"the scale factor fails", true, {"getAdScaleFactor"}},
        {"the video cannot be made", true, {"initialiseRewardedVideo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated reports are dropped within a session, so without this reset an earlier case
        // could swallow the report expected here.
        data::ErrorLog::resetSession();
        sink->clear();
        side = lobwick::test::AdSide::install();
        side->failing = c.failing;
        // Removed after the install, so this case really starts with no side at all.
        if (!c.withSide) removeSide();
        RewardedVideoView v;
        v.start();
        EXPECT_FALSE(v.isSDKEnabled());
        EXPECT_EQ(events(), std::vector<std::string>{"MoPubRewardedVideo failed"});
        EXPECT_EQ(errorTitles().size(), 1u);

        // Once the ad network answers again, the controller still stays off.
        side = lobwick::test::AdSide::install();
        // The new side works and has the unit ready, so the refusals below can only come from the
        // controller's own state.
        side->videosReady.insert(phoneUnit());
        v.start();
        v.load();
        EXPECT_FALSE(v.isSDKEnabled());
        EXPECT_FALSE(v.isAvailable());
        std::vector<bool> answers;
        v.show([&](bool w) { answers.push_back(w); });
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_TRUE(side->videoCalls.empty());
        EXPECT_EQ(side->open("rewardedVideo"), 0u);
    }
}

TEST_F(RewardedVideoViewTest, NothingIsHeardOrAskedAfterDispose) {
    view.start();
    std::vector<bool> finished;
    view.rewardedVideoFinished().add([&](bool w) { finished.push_back(w); });
    side->videosReady.insert(phoneUnit());
    view.dispose();

    // Before the dispose these messages would have raised the available, started and finished
    // signals, and the close would have asked for a load.
    video({msg::rewardedVideoLoadSuccess, msg::rewardedVideoStarted, msg::rewardedVideoPlaybackError,
           msg::rewardedVideoClosed});
    EXPECT_TRUE(available.empty());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(finished.empty());

    view.start();
    view.load();
    EXPECT_FALSE(view.isSDKEnabled());
    EXPECT_FALSE(view.isAvailable());
    std::vector<bool> answers;
    // A disposed controller still answers a show, with false, so the caller is not left waiting.
    view.show([&](bool w) { answers.push_back(w); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(side->videoCalls.empty());
}

}  // namespace
}  // namespace lobwick::menus::test
