/*
 * Tests the in-memory notification service that other tests can install in place of a real one. It
 * can be told how to answer authorisation polls, and it records the calls made to it next to the
 * notifications still pending. The last case installs an instance through a scope object and
 * checks that the default service returns when the scope ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/MemoryLocalNotifications.h"

namespace lobwick::platform {
namespace {

TEST(MemoryLocalNotifications, AuthorisationIsGrantedDeniedOrGivenAtTheNthPollAfterARequest) {
    MemoryLocalNotifications granted;
    EXPECT_TRUE(granted.isAuthorised());

    MemoryLocalNotifications denied;
    denied.deny();
    denied.requestAuthorisation();
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(denied.isAuthorised());

    MemoryLocalNotifications later;
    later.grantAfterPolls(3);
    EXPECT_FALSE(later.isAuthorised()) << "no poll counts before the question";
    EXPECT_FALSE(later.isAuthorised());
    later.requestAuthorisation();
    std::vector<bool> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(later.isAuthorised());
    // The two polls before the request do not count towards the three, so the third answer after
    // it is the first true one. polls() leaves them out as well: six calls were made and it
    // reports 4.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(later.polls(), 4);
}

TEST(MemoryLocalNotifications, RecordsEveryCallAndKeepsWhatIsPending) {
    MemoryLocalNotifications service;
    service.initialise();
    service.setup(true, {{"lobwick", "Lobwick"}});
    LocalNotification a;
    a.id = 998;
    a.delaySeconds = 4;
    service.schedule(a);
    // The same object is reused with a new id. Cancelling 998 still finds the first one, so the
    // change did not reach what was already scheduled.
    a.id = 999;
    service.schedule(a);
    service.cancel(998);
    std::vector<std::string> names;
    for (const auto& c : service.calls())
        names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"initialise", "setup", "schedule", "schedule", "cancel"}));
    EXPECT_EQ(service.cancelledIds(), std::vector<int>{998});
    // Cancelling removes a notification from pending but not from the record of schedule calls.
    ASSERT_EQ(service.scheduledCalls().size(), 2u);
    EXPECT_EQ(service.pending().size(), 1u);
    EXPECT_EQ(service.pending().count(999), 1u);
    EXPECT_TRUE(service.showsWhileActive());
    EXPECT_EQ(service.channels(), (std::vector<NotificationChannel>{{"lobwick", "Lobwick"}}));
}

TEST(LocalNotifications, TheInstalledServiceIsTheOneReachedAndTheDefaultComesBack) {
    auto mine = std::make_shared<MemoryLocalNotifications>();
    // Unsupported, unlike the default, so the two can be told apart by their answers as well as by
    // address.
    mine->setSupported(false);
    {
        ScopedLocalNotifications scoped(mine);
        EXPECT_EQ(&LocalNotifications::main(), mine.get());
        EXPECT_FALSE(LocalNotifications::main().isSupported());
    }
    EXPECT_NE(&LocalNotifications::main(), mine.get());
    EXPECT_TRUE(LocalNotifications::main().isSupported()) << "the in-memory stand-in, granted";
}

}  // namespace
}  // namespace lobwick::platform
