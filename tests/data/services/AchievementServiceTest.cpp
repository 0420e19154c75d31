/*
 * Checks when the achievement service reports an achievement, when it holds it back and when it
 * gives up. The native side is scripted: a test sets the scenario, constructs the service, and
 * then calls deliver() once for each step, first the sign-in, then the achievement list, then each
 * report's answer. Between the steps it reads the recorded native calls, the store and the logged
 * events. The scenario for support and sign-in has to be set before the service is constructed,
 * because construction already starts the sign-in.
 */
#include "data/services/AchievementService.h"

#include "data/DataTest.h"
#include "data/db/AchievementsStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/Achievements.h"
#include "nativeExtensions/gameCenter/DesktopGameCenter.h"
#include "nativeExtensions/gameCenter/GameCenter.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "platform/native/NativeBridge.h"

#include <set>

namespace lobwick::data::test {
namespace {

using nativeExtensions::DesktopGameCenter;
using nativeExtensions::GameCenter;
using nativeExtensions::ScriptedPlayGames;
using platform::native::NativeBridge;

using Answer = DesktopGameCenter::Outcome;

// The service over the game-service wrapper with the desktop's native side installed; `deliver`
// hands out the native side's queued answers as the main loop would between frames.
class AchievementServiceTest : public DataTest {
  protected:
    // The bridge is emptied before the new native side is installed, so no calls or answers of an
    // earlier test remain. Support is switched on before any service can ask for it.
    void SetUp() override {
        DataTest::SetUp();
        NativeBridge::main().reset();
        side = std::make_shared<DesktopGameCenter>();
        side->scenario.supported = true;
        NativeBridge::main().install(GameCenter::extensionId, side);
        GameCenter::reset();
        settings = std::make_unique<SettingsStore>();
        store = std::make_unique<AchievementsStore>(settings->connection);
    }
    // The wrapper and the bridge are shared by the whole process, so both are cleared here and the
    // next test starts without this one's listeners or queued answers.
    void TearDown() override {
        GameCenter::reset();
        NativeBridge::main().reset();
        DataTest::TearDown();
    }
    DesktopGameCenter::Scenario& scenario() { return side->scenario; }
    // Hands out the answers queued so far. A request made while an answer is handled gets its own
    // answer in the next call, which is why sign-in and list take two.
    void deliver() { NativeBridge::main().deliver(); }

    struct Report {
        std::string id;
        bool banner = false;
    };
    // Reads the reports back from the recorded calls: argument 0 is the achievement id and
    // argument 2 the banner flag. A flag that is not a boolean reads as no banner.
    std::vector<Report> reports() const {
        std::vector<Report> out;
        for (const auto& c : NativeBridge::main().calls())
            if (c.method == "GC_reportAchievement")
                out.push_back({*c.args.at(0).asText(), c.args.at(2).asBool().value_or(false)});
        return out;
    }
    // Keeps the order of sending and any repeats, so a comparison with a list checks both.
    std::vector<std::string> reportedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : reports())
            ids.push_back(r.id);
        return ids;
    }
    // The calls after "GC_isSupported".
    std::size_t requests() const {
        std::size_t n = 0;
        for (const auto& c : NativeBridge::main().calls())
            if (c.method != "GC_isSupported") ++n;
        return n;
    }
    int events(const std::string& name) const { return static_cast<int>(sink->events(name).size()); }

    std::shared_ptr<DesktopGameCenter> side;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AchievementsStore> store;
    ScriptedPlayGames pg;
};

// Without the list service there is no queue and no memory of earlier unlocks: three calls give
// three unlocks. A call while signed out is dropped and leaves the count at 3. The native side is
// asked only whether it is supported.
TEST_F(AchievementServiceTest, WithoutTheListServiceEveryCallUnlocksWhenSignedIn) {
    scenario().supported = false;
    pg.available = pg.signedIn = true;
    AchievementService service(*store, &pg);
    for (int i = 0; i < 3; ++i)
        service.achievementComplete(Achievements::bagel);
    EXPECT_EQ(pg.unlocked.size(), 3u);
    pg.signedIn = false;
    service.achievementComplete(Achievements::bagel);
    EXPECT_EQ(pg.unlocked.size(), 3u);
    EXPECT_EQ(requests(), 0u);
    EXPECT_FALSE(service.loading());
}

// Three achievements wait for the list. Progress 1.0 means ace is already unlocked, so it is noted
// in the store and never sent; bagel at 0.2 and the unlisted firstServe are sent, the second only
// after the first is answered.
TEST_F(AchievementServiceTest, ReachedBeforeTheListLoadsThenReportedInOrderOneAtATime) {
    scenario().achievements = {{Achievements::ace, 1.0}, {Achievements::bagel, 0.2}};
    AchievementService service(*store, &pg);
    service.achievementComplete(Achievements::ace);
    service.achievementComplete(Achievements::bagel);
    service.achievementComplete(Achievements::firstServe);
    EXPECT_TRUE(reports().empty());
    deliver();  // signed in
    deliver();  // list loaded: ace is unlocked there, bagel goes out
    EXPECT_EQ(reportedIds(), std::vector<std::string>{Achievements::bagel});
    EXPECT_TRUE(reports()[0].banner);
    EXPECT_EQ(store->retrieve(Achievements::ace), 1);
    deliver();  // reported: firstServe follows
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::bagel, Achievements::firstServe}));
    deliver();
    EXPECT_FALSE(service.sending());
    // One event for each of the two reports sent; ace, known from the list, adds none.
    EXPECT_EQ(events("Achievements"), 2);
    EXPECT_EQ(events("Game Center"), 1);
    // Known unlocked now: a new call is not reported again.
    service.achievementComplete(Achievements::bagel);
    EXPECT_EQ(reports().size(), 2u);
    EXPECT_TRUE(pg.unlocked.empty());
}

// Nothing is queued when the list arrives. The first achievement after it goes out within the call
// itself, and the second is held until that report is answered.
TEST_F(AchievementServiceTest, AfterTheListEveryAchievementIsReportedNotOnlyQueuedOnes) {
    AchievementService service(*store, &pg);
    deliver();
    deliver();
    service.achievementComplete(Achievements::topDog);
    EXPECT_EQ(reportedIds(), std::vector<std::string>{Achievements::topDog});
    service.achievementComplete(Achievements::seedSlam);  // waits for the answer
    EXPECT_EQ(reports().size(), 1u);
    deliver();
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::topDog, Achievements::seedSlam}));
}

TEST_F(AchievementServiceTest, ReportedBeforeInTheStoreGoesWithoutBannerOrEvent) {
    // Written before the service exists, as if an earlier run had already shown the banner. The
    // report is still sent, only silently.
    store->store(Achievements::dominate, 1);
    AchievementService service(*store, &pg);
    deliver();
    deliver();
    service.achievementComplete(Achievements::dominate);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_FALSE(reports()[0].banner);
    EXPECT_EQ(events("Achievements"), 0);
}

// A refused sign-in leaves both achievements in the queue. Coming back from the background starts
// anew and empties it, and they are not passed to the other game service either.
TEST_F(AchievementServiceTest, NotSignedInQueuesUntilTheNextStartUpDropsThem) {
    scenario().signIn = Answer::no;
    AchievementService service(*store, &pg);
    deliver();
    service.achievementComplete(Achievements::ace);
    service.achievementComplete(Achievements::hitWinner);
    EXPECT_EQ(service.queue().size(), 2u);
    EXPECT_TRUE(reports().empty());
    service.returnFromBackground();
    EXPECT_TRUE(service.queue().empty());
    EXPECT_TRUE(pg.unlocked.empty());
}

// A refused report frees the way just as an accepted one does, so hitWinner follows on the same
// delivery. The store still notes ace, which means a later report of it would come without a
// banner.
TEST_F(AchievementServiceTest, AFailedReportLetsTheNextGoAtOnce) {
    scenario().report = Answer::no;
    AchievementService service(*store, &pg);
    deliver();
    deliver();
    service.achievementComplete(Achievements::ace);
    service.achievementComplete(Achievements::hitWinner);
    EXPECT_EQ(reports().size(), 1u);
    deliver();
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::ace, Achievements::hitWinner}));
    EXPECT_EQ(store->retrieve(Achievements::ace), 1);  // reported with its banner once
}

TEST_F(AchievementServiceTest, AnAnswerThatNeverComesDoesNotBlockAfterTheBackground) {
    // With no answer at all, sending stays true and would hold back every later achievement; only
    // the return from the background ends the wait.
    scenario().report = Answer::none;
    AchievementService service(*store, &pg);
    deliver();
    deliver();
    service.achievementComplete(Achievements::ace);
    EXPECT_TRUE(service.sending());
    service.returnFromBackground();
    EXPECT_FALSE(service.sending());
    // The new start-up needs its own two steps, sign-in and list, before hitWinner can go out. The
    // unanswered ace is not sent a second time.
    deliver();
    deliver();
    service.achievementComplete(Achievements::hitWinner);
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::ace, Achievements::hitWinner}));
}

// A list that fails to load ends the loading state as well, and the queue is then reported without
// knowing what is already unlocked.
TEST_F(AchievementServiceTest, AFailedLoadStillDrainsTheQueue) {
    scenario().load = Answer::no;
    AchievementService service(*store, &pg);
    service.achievementComplete(Achievements::ace);
    deliver();
    deliver();
    EXPECT_FALSE(service.loading());
    EXPECT_EQ(reportedIds(), std::vector<std::string>{Achievements::ace});
}

// Construction and two returns make three sign-ins, each with its own list request and event. The
// listener count must stay 1, or every answer would be handled several times.
TEST_F(AchievementServiceTest, EveryStartUpSignsInAgainButListensOnce) {
    AchievementService service(*store, &pg);
    service.returnFromBackground();
    service.returnFromBackground();
    EXPECT_EQ(GameCenter::localPlayerAuthenticated.numListeners(), 1u);
    deliver();  // three sign-ins answered: each asks for the list once
    // Counts by adding the comparison's result, 1 for a list request and 0 for another call.
    std::size_t loads = 0;
    for (const auto& c : NativeBridge::main().calls())
        loads += c.method == "GC_getAchievements";
    EXPECT_EQ(loads, 3u);
    EXPECT_EQ(events("Game Center"), 3);
}

TEST_F(AchievementServiceTest, AServiceGoneBeforeTheAnswersIsNeverCalled) {
    {
        // The block ends the service's life while the list request is still unanswered and ace is
        // waiting. Its end must remove the listeners, or the next delivery would call an object
        // that no longer exists.
        AchievementService service(*store, &pg);
        deliver();
        service.achievementComplete(Achievements::ace);
    }
    EXPECT_EQ(GameCenter::achievementsLoadComplete.numListeners(), 0u);
    EXPECT_EQ(GameCenter::localPlayerAchievementReported.numListeners(), 0u);
    deliver();  // the list arrives for nobody
    deliver();
    EXPECT_TRUE(reports().empty());
}

// Checks the id constants against typing slips. Since the first 16 of 18 characters are the same,
// two ids differ only in the last two, and a copied id would shrink the set below 15.
TEST(AchievementsTest, FifteenIdsOfEighteenCharactersSharingSixteen) {
    const auto& all = Achievements::all();
    std::set<std::string> distinct;
    for (const auto* id : all) {
        EXPECT_EQ(id->size(), 18u);
        EXPECT_EQ(id->substr(0, 16), all[0]->substr(0, 16));
        distinct.insert(*id);
    }
    EXPECT_EQ(distinct.size(), 15u);
}

}  // namespace
}  // namespace lobwick::data::test
