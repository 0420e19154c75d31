/*
 * Checks how a scenario file in JSON is loaded and handed out to the native sides installed in a
 * bridge. load() keeps the parsed object or, on failure, logs the path with a reason and keeps
 * nothing. apply() then derives a section name from each extension id and offers that section to
 * the side, which records what it takes. The tests write their files to a temporary folder and
 * read the log through a capture.
 */
#include "platform/native/DeviceScenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/native/NativeBridge.h"
#include "support/TempDir.h"
#include "support/native/TestSide.h"

using namespace lobwick::platform;
using namespace lobwick::platform::native;
using lobwick::test::TestSide;
namespace fs = std::filesystem;

TEST(DeviceScenario, ABadFileIsLoggedWithItsPathAndLeavesNoScenario) {
    const lobwick::test::TempDir dir("scenario-bad");
    struct Case {
        const char* name;
        const char* content;  // null: not written
        const char* reason;
    };
    const Case cases[] = {{"missing.json", nullptr, "no such file"},
                          {"empty.json", "", "not valid JSON"},
                          {"broken.json", "{\"facebook\": {", "not valid JSON"},
                          {"list.json", "[{\"facebook\": {}}]", "not a JSON object"},
                          {"text.json", "\"facebook\"", "not a JSON object"},
                          {"null.json", "null", "not a JSON object"}};
    // A folder has a path that exists but cannot be read as a file, so load must fail there too.
    fs::create_directory(dir / "folder.json");
    DeviceScenario scenario;
    ASSERT_FALSE(scenario.load(dir / "folder.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / c.name;
        // A null content skips the write, so missing.json never comes to exist.
        if (c.content) std::ofstream(file) << c.content;
        // A good load first: a bad one after it leaves nothing of it.
        std::ofstream(dir / "good.json") << R"({"facebook": {"session": true}})";
        ASSERT_TRUE(scenario.load(dir / "good.json"));
        // Captured only after the good load, so the messages checked below come from the bad one.
        LogCapture logs;
        EXPECT_FALSE(scenario.load(file));
        EXPECT_FALSE(scenario.loaded());
        EXPECT_TRUE(scenario.section("facebook").is_null());
        EXPECT_TRUE(logs.contains(file.string(), LogLevel::Error));
        EXPECT_TRUE(logs.contains(c.reason, LogLevel::Error));
    }
}

TEST(DeviceScenario, EachInstalledSideGetsItsOwnSectionAndARefusalIsLogged) {
    const lobwick::test::TempDir dir("scenario-apply");
    std::ofstream(dir / "s.json") << R"({
        "gameCenter": {"supported": true, "signIn": "accept"},
        "social": {"ok": false, "launch": "send"},
        "keychain": ["not", "an", "object"],
        "network": null,
        "playGames": {"available": false}
    })";
    NativeBridge& bridge = NativeBridge::main();
    // The bridge is shared by the whole process; sides left by another test would be offered
    // sections too.
    bridge.reset();
    auto gameCenter = std::make_shared<TestSide>(), social = std::make_shared<TestSide>(),
         keychain = std::make_shared<TestSide>(), network = std::make_shared<TestSide>(),
         facebook = std::make_shared<TestSide>();
    // The last part of each id decides the section: GameCenter is offered "gameCenter".
    bridge.install("com.example.nativeExtensions.GameCenter", gameCenter);
    bridge.install("com.example.nativeExtensions.Social", social);
    bridge.install("com.example.nativeExtensions.Keychain", keychain);
    bridge.install("com.example.nativeExtensions.Network", network);
    bridge.install("com.example.nativeExtensions.Facebook", facebook);

    DeviceScenario scenario;
    ASSERT_TRUE(scenario.load(dir / "s.json"));
    EXPECT_EQ(scenario.path(), dir / "s.json");
    LogCapture logs;
    // Counts the sides that took their section. Only gameCenter did: social refused, keychain is
    // not an object, network is null and facebook has no section.
    EXPECT_EQ(scenario.apply(bridge), 1);
    ASSERT_EQ(gameCenter->sections.size(), 1u);
    EXPECT_EQ(gameCenter->sections[0]["signIn"], "accept");
    EXPECT_TRUE(social->sections.empty());
    EXPECT_TRUE(logs.contains("\"social\" of " + (dir / "s.json").string() + " was refused: \"ok\" is false",
                              LogLevel::Error));
    EXPECT_TRUE(keychain->sections.empty());
    EXPECT_TRUE(logs.contains(
        "\"keychain\" of " + (dir / "s.json").string() + " was refused: it is not a JSON object",
        LogLevel::Error));
    EXPECT_TRUE(network->sections.empty() && facebook->sections.empty()) << "no section: nothing to take";
    // One error each for social and keychain. A null or absent section is passed over without an
    // error.
    EXPECT_EQ(logs.count(LogLevel::Error), 2u);
    // A section no side serves is there for the application to read.
    EXPECT_EQ(scenario.section("playGames")["available"], false);
    EXPECT_TRUE(scenario.section("absent").is_null());
    bridge.reset();
}

// The name is the text after the last dot with only its first letter lowered, so GameCenter keeps
// its inner capital. An id without a dot is used whole, and one that ends in a dot gives an empty
// name.
TEST(DeviceScenario, ASectionIsNamedAfterTheLastPartOfTheExtensionId) {
    const std::pair<const char*, const char*> cases[] = {
        {"com.quillmoor.nativeExtensions.GameCenter", "gameCenter"},
        {"com.quillmoor.nativeExtensions.Facebook", "facebook"},
        {"Keychain", "keychain"},
        {"com.example.social", "social"},
        {"com.example.", ""},
        {"", ""}};
    for (const auto& [id, name] : cases)
        EXPECT_EQ(DeviceScenario::sectionName(id), name) << id;
}
