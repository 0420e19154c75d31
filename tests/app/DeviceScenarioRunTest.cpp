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

TEST(DeviceScenarioRun, EveryRoadsFileIsTakenWholeByTheStandIns) {
    for (const char* road : kRoads) {
        SCOPED_TRACE(road);
        const lobwick::test::TempDir storage("device-roads");
        NativeBridge& bridge = NativeBridge::main();
        bridge.reset();
        lobwick::nativeExtensions::installDesktopStandIns(storage.path());
        DeviceScenario scenario;
        ASSERT_TRUE(scenario.load(kFixtures / road));
        int served = 0;
        for (const auto& [id, side] : bridge.sides())
            served += scenario.section(DeviceScenario::sectionName(id)).is_object() ? 1 : 0;
        LogCapture logs;
        EXPECT_EQ(scenario.apply(bridge), served);
        for (const auto& line : logs.lines())
            if (line.level >= LogLevel::Warning) ADD_FAILURE() << line.category << ": " << line.message;
        bridge.reset();
    }
}

TEST(DeviceScenarioRun, ABadScenarioIsLoggedAndTheRunGoesOn) {
    const lobwick::test::TempDir dir("device-bad");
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
        EXPECT_NE(r.output.find("the device scenario " + c.file.string() + " is not used: "),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
}

}  // namespace
