// The simulated device of a run: the stand-ins the program installs and the scenario files that
// set their answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nativeExtensions/StandIns.h"
#include "platform/core/Log.h"
#include "platform/native/DeviceScenario.h"
#include "platform/native/NativeBridge.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::platform::LogCapture;
using lobwick::platform::LogLevel;
using lobwick::platform::native::DeviceScenario;
using lobwick::platform::native::NativeBridge;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

const fs::path kFixtures = fs::path(LOBWICK_TEST_FIXTURES) / "device";
const char* const kRoads[] = {"signed-in.json", "refused.json", "offline.json", "share-cancelled.json"};

// A section counts as served when an installed side answers to its name, and apply must return the
// same number. With three sides and sections for two of them, both counts would be 2.
TEST(DeviceScenarioRun, EveryRoadsFileIsTakenWholeByTheStandIns) {
    for (const char* road : kRoads) {
        SCOPED_TRACE(road);
        const lobwick::test::TempDir storage("device-roads");
        NativeBridge& bridge = NativeBridge::main();
        // The bridge is shared by the whole process. Resetting it first drops sides left by an
        // earlier test, or by a case whose assertion returned before the reset at the end.
        bridge.reset();
        // The sides must be installed before the count below, which walks them, and before apply,
        // which sets their answers.
        lobwick::nativeExtensions::installDesktopStandIns(storage.path());
        DeviceScenario scenario;
        ASSERT_TRUE(scenario.load(kFixtures / road));
        int served = 0;
        for (const auto& [id, side] : bridge.sides())
            served += scenario.section(DeviceScenario::sectionName(id)).is_object() ? 1 : 0;
        // Capture starts just before apply, so only what is logged from here on is judged.
        LogCapture logs;
        EXPECT_EQ(scenario.apply(bridge), served);
        for (const auto& line : logs.lines())
            if (line.level >= LogLevel::Warning) ADD_FAILURE() << line.category << ": " << line.message;
        bridge.reset();
    }
}

TEST(DeviceScenarioRun, ABadScenarioIsLoggedAndTheRunGoesOn) {
    const lobwick::test::TempDir dir("device-bad");
    // Cut off inside the word true, so the file exists but does not parse: this gives the second
    // reason, not the first.
    std::ofstream(dir / "broken.json") << "{\"gameCenter\": {\"supported\": tru";
    struct Case {
        fs::path file;
        const char* reason;
    };
    for (const Case& c :
         {Case{dir / "missing.json", "no such file"}, Case{dir / "broken.json", "not valid JSON"}}) {
        SCOPED_TRACE(c.file.string());
        const auto r = runTool(LOBWICK_PROGRAM, "--headless --mute --seed 5 --frames 5 --storage-dir " +
                                                    shellQuoted((dir / "data").string()) +
                                                    " --device-scenario " + shellQuoted(c.file.string()));
        EXPECT_EQ(r.status, 0) << r.output;
        // The message names the file and the match ends at the colon; the reason after it differs
        // by case and is looked for separately.
        EXPECT_NE(r.output.find("the device scenario " + c.file.string() + " is not used: "),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
}

// A fresh install on a simulated device, as the program runs it: what its start-up asked of the
// device's services, in the trace.
struct TracedRun {
    lobwick::test::ToolRun run;
    std::vector<std::string> calls;     // each native call's description
    std::vector<std::string> messages;  // each delivered status message as "id level"
};

// Runs the program with a trace file and sorts its JSON lines by type: native entries fill calls,
// nativeStatus entries fill messages, and others are passed over. The trace is read only after
// runTool has returned, when the program has finished writing it.
TracedRun traceRun(const lobwick::test::TempDir& dir, const fs::path& scenario) {
    TracedRun t;
    const fs::path trace = dir / "trace.jsonl";
    t.run = runTool(LOBWICK_PROGRAM, "--headless --mute --seed 5 --frames 300 --storage-dir " +
                                         shellQuoted((dir / "data").string()) + " --device-scenario " +
                                         shellQuoted(scenario.string()) + " --trace " +
                                         shellQuoted(trace.string()));
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.value("type", "") == "native") t.calls.push_back(entry.value("call", ""));
        if (entry.value("type", "") == "nativeStatus")
            t.messages.push_back(entry.value("id", "") + " " + entry.value("level", ""));
    }
    return t;
}

// A part of a line is enough, which lets the callers leave out whatever surrounds the text.
bool has(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

TEST(DeviceScenarioRun, TheTraceOfARunShowsTheNativeCallsItsStartUpMadeAndTheirAnswers) {
    const std::string gameCenter = "com.quillmoor.nativeExtensions.GameCenter";
    struct Case {
        const char* road;
        const char* answer;  // the game services' answer to the sign-in
    };
    for (const Case& c : {Case{"signed-in.json", "LocalPlayerAuthenticated"},
                          Case{"refused.json", "LocalPlayerNotAuthenticated"}}) {
        SCOPED_TRACE(c.road);
        const lobwick::test::TempDir dir("device-trace");
        const TracedRun t = traceRun(dir, kFixtures / c.road);
        ASSERT_EQ(t.run.status, 0) << t.run.output;
#if LOBWICK_DEVICE_STANDINS
        EXPECT_TRUE(has(t.calls, gameCenter + " GC_isSupported() -> true")) << t.run.output;
        // The call itself returns none: the sign-in's outcome arrives as a status message, which
        // is why the answer is looked for in messages.
        EXPECT_TRUE(has(t.calls, gameCenter + " GC_authenticateLocalPlayer() -> none")) << t.run.output;
        EXPECT_TRUE(has(t.messages, gameCenter + " " + c.answer)) << t.run.output;
        // What the program made in the storage directory is the user's alone.
        for (const auto& entry : fs::recursive_directory_iterator(dir / "data")) {
            if (!entry.is_directory()) continue;
            // perms::all is 0777, so set-id and sticky bits are left out and the rest must equal
            // 0700.
            EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_all) << entry.path();
        }
        // The recursive walk yields what lies inside the directory but not the directory itself,
        // so that is checked here.
        EXPECT_EQ(fs::status(dir / "data").permissions() & fs::perms::all, fs::perms::owner_all);
#else
        EXPECT_FALSE(has(t.calls, gameCenter)) << "a build without stand-ins has no native side";
        EXPECT_TRUE(t.calls.empty());
        EXPECT_NE(t.run.output.find("this build has no device stand-ins"), std::string::npos) << t.run.output;
#endif
    }
}

}  // namespace
