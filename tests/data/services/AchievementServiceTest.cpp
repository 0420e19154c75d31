#include "data/services/AchievementService.h"

#include "data/DataTest.h"
#include "data/db/AchievementsStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/Achievements.h"
#include "nativeExtensions/gameCenter/DesktopGameServices.h"

#include <set>

namespace lobwick::data::test {
namespace {

using nativeExtensions::ScriptedGameCenter;
using nativeExtensions::ScriptedPlayGames;

using Answer = ScriptedGameCenter::Answer;

class AchievementServiceTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        settings = std::make_unique<SettingsStore>();
        store = std::make_unique<AchievementsStore>(settings->connection);
    }
    std::vector<std::string> reportedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : gc.reports)
            ids.push_back(r.id);
        return ids;
    }
    int events(const std::string& name) const { return static_cast<int>(sink->events(name).size()); }

    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AchievementsStore> store;
    ScriptedGameCenter gc;
    ScriptedPlayGames pg;
};

TEST_F(AchievementServiceTest, WithoutTheListServiceEveryCallUnlocksWhenSignedIn) {
    gc.scenario.supported = false;
    pg.available = pg.signedIn = true;
    AchievementService service(*store, &gc, &pg);
    for (int i = 0; i < 3; ++i)
        service.achievementComplete(Achievements::bagel);
    EXPECT_EQ(pg.unlocked.size(), 3u);
    pg.signedIn = false;
    service.achievementComplete(Achievements::bagel);
    EXPECT_EQ(pg.unlocked.size(), 3u);
    EXPECT_TRUE(gc.calls.empty());
    EXPECT_FALSE(service.loading());
}

TEST_F(AchievementServiceTest, ReachedBeforeTheListLoadsThenReportedInOrderOneAtATime) {
    gc.scenario.achievements = {{Achievements::ace, 1.0}, {Achievements::bagel, 0.2}};
    AchievementService service(*store, &gc, &pg);
    service.achievementComplete(Achievements::ace);
    service.achievementComplete(Achievements::bagel);
    service.achievementComplete(Achievements::firstServe);
    EXPECT_TRUE(gc.reports.empty());
    gc.deliver();  // signed in
    gc.deliver();  // list loaded: ace is unlocked there, bagel goes out
    EXPECT_EQ(reportedIds(), std::vector<std::string>{Achievements::bagel});
    EXPECT_TRUE(gc.reports[0].banner);
    EXPECT_EQ(store->retrieve(Achievements::ace), 1);
    gc.deliver();  // reported: firstServe follows
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::bagel, Achievements::firstServe}));
    gc.deliver();
    EXPECT_FALSE(service.sending());
    EXPECT_EQ(events("Achievements"), 2);
    EXPECT_EQ(events("Game Center"), 1);
    // Known unlocked now: a new call is not reported again.
    service.achievementComplete(Achievements::bagel);
    EXPECT_EQ(gc.reports.size(), 2u);
    EXPECT_TRUE(pg.unlocked.empty());
}

TEST_F(AchievementServiceTest, AfterTheListEveryAchievementIsReportedNotOnlyQueuedOnes) {
    AchievementService service(*store, &gc, &pg);
    gc.deliver();
    gc.deliver();
    service.achievementComplete(Achievements::topDog);
    EXPECT_EQ(reportedIds(), std::vector<std::string>{Achievements::topDog});
    service.achievementComplete(Achievements::seedSlam);  // waits for the answer
    EXPECT_EQ(gc.reports.size(), 1u);
    gc.deliver();
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::topDog, Achievements::seedSlam}));
}

TEST_F(AchievementServiceTest, ReportedBeforeInTheStoreGoesWithoutBannerOrEvent) {
    store->store(Achievements::dominate, 1);
    AchievementService service(*store, &gc, &pg);
    gc.deliver();
    gc.deliver();
    service.achievementComplete(Achievements::dominate);
    ASSERT_EQ(gc.reports.size(), 1u);
    EXPECT_FALSE(gc.reports[0].banner);
    EXPECT_EQ(events("Achievements"), 0);
}

TEST_F(AchievementServiceTest, NotSignedInQueuesUntilTheNextStartUpDropsThem) {
    gc.scenario.signIn = Answer::no;
    AchievementService service(*store, &gc, &pg);
    gc.deliver();
    service.achievementComplete(Achievements::ace);
    service.achievementComplete(Achievements::hitWinner);
    EXPECT_EQ(service.queue().size(), 2u);
    EXPECT_TRUE(gc.reports.empty());
    service.returnFromBackground();
    EXPECT_TRUE(service.queue().empty());
    EXPECT_TRUE(pg.unlocked.empty());
}

TEST_F(AchievementServiceTest, AFailedReportLetsTheNextGoAtOnce) {
    gc.scenario.report = Answer::no;
    AchievementService service(*store, &gc, &pg);
    gc.deliver();
    gc.deliver();
    service.achievementComplete(Achievements::ace);
    service.achievementComplete(Achievements::hitWinner);
    EXPECT_EQ(gc.reports.size(), 1u);
    gc.deliver();
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::ace, Achievements::hitWinner}));
    EXPECT_EQ(store->retrieve(Achievements::ace), 1);  // reported with its banner once
}

TEST_F(AchievementServiceTest, AnAnswerThatNeverComesDoesNotBlockAfterTheBackground) {
    gc.scenario.report = Answer::none;
    AchievementService service(*store, &gc, &pg);
    gc.deliver();
    gc.deliver();
    service.achievementComplete(Achievements::ace);
    EXPECT_TRUE(service.sending());
    service.returnFromBackground();
    EXPECT_FALSE(service.sending());
    gc.deliver();
    gc.deliver();
    service.achievementComplete(Achievements::hitWinner);
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{Achievements::ace, Achievements::hitWinner}));
}

TEST_F(AchievementServiceTest, AFailedLoadStillDrainsTheQueue) {
    gc.scenario.load = Answer::no;
    AchievementService service(*store, &gc, &pg);
    service.achievementComplete(Achievements::ace);
    gc.deliver();
    gc.deliver();
    EXPECT_FALSE(service.loading());
    EXPECT_EQ(reportedIds(), std::vector<std::string>{Achievements::ace});
}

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
