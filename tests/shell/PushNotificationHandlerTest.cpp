/*
 * Parses the JSON text that the payload builders write and compares it with the expected objects,
 * so that spacing and key order do not matter but value types and escaping do.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "shell/PushNotificationHandler.h"
#include "shell/PushNotificationType.h"

namespace lobwick::shell {
namespace {

TEST(PushNotificationHandler, EachBuilderWritesItsTypeAndData) {
    // The slam id goes in as a number and the challenge ids as texts. The id with a quote inside
    // has to come back unchanged, which a builder that joined strings without escaping would not
    // manage.
    const struct {
        const char* name;
        std::string payload;
        nlohmann::json expected;
    } cases[] = {
        {"slam",
         PushNotificationHandler::createSlamPushNotification(3),
         {{"type", "slamPushNotification"}, {"data", {{"slamId", 3}}}}},
        {"local challenge",
         PushNotificationHandler::createChallengeLocalNotification("12"),
         {{"type", "challengeLocalNotification"}, {"data", {{"challengeId", "12"}}}}},
        {"pushed challenge",
         PushNotificationHandler::createChallengePushNotification("a\"b"),
         {{"type", "challengePushNotification"}, {"data", {{"challengeId", "a\"b"}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With exceptions turned off, bad JSON gives a discarded value, so the assertion can print
        // the payload before anything is compared.
        const auto parsed = nlohmann::json::parse(c.payload, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << c.payload;
        EXPECT_EQ(parsed, c.expected);
    }
    // The slam's id is a number, not a text.
    EXPECT_TRUE(
        nlohmann::json::parse(PushNotificationHandler::createSlamPushNotification(3))["data"]["slamId"]
            .is_number_integer());
    EXPECT_STREQ(PushNotificationType::dcLocalNotification, "dcLocalNotification");
}

}  // namespace
}  // namespace lobwick::shell
