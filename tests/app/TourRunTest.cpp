// The whole game toured in one run of the built program as a user would, against a local game
// server of its own: tools/scripts/tour.txt shows every screen class the application
// registers at least once and photographs each, and the log holds no error. A first run on the
// user's friend's device sends the challenge that the tour plays to its result. Under the asan build
// the same run is the leak check: a leak makes the program's exit fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ServerRun.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

const fs::path kSource = LOBWICK_SOURCE_DIR;

std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every screen class the application registers, as its registration names it.
std::set<std::string> registeredScreens() {
    const std::string source = text(kSource / "src/app/ScreenFactories.cpp");
    std::set<std::string> classes;
    const std::regex entry("setScreenFactory\\(\\s*\"([A-Za-z0-9]+)\"");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), entry); it != std::sregex_iterator();
         ++it)
        classes.insert((*it)[1]);
    return classes;
}

// Laid over another screen, never shown through a screen change, so the trace never names them:
// the script waits for each to be shown instead (the kit bag over the pre-match card).
const std::set<std::string> kOverlays = {"KitBag"};

// The files the script photographs to, as it names them (relative to the build tree).
std::vector<std::string> screenshots(const std::string& script) {
    std::vector<std::string> files;
    const std::regex step("(^|\n)screenshot ([^\n]+)");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), step); it != std::sregex_iterator();
         ++it)
        files.push_back((*it)[2]);
    return files;
}

// Past onboarding, the daily challenge available, the welcomes of the daily challenge, the slams
// and world domination read, no rating asked for, the hub on the club and the slam list on the
// 2012 US open; then a club match saved at its third point, which the tour starts by resuming.
fs::path tourReady(const fs::path& dir) {
    lobwick::test::preparedStorage(
        dir, {"('tutorialCompleted', 1)", "('tutorial2017Completed', 1)", "('isDailyChallengeAvailable', 1)",
              "('tutorialShowDCUnlockAnim', 1)", "('tutorialDCFirstMsg', 1)", "('tutorialSlamsFirstMsg', 1)",
              "('tutorialWorldDomFirstMsg', 1)", "('ratingComplete', 1)", "('mainMenuPosition', 1)",
              "('slamsMenuPosition', 20)"});
    const auto saved = runTool(LOBWICK_PROGRAM,
                               "--headless --mute --autoplay --seed 3 --points 3 --hard-exit "
                               "--storage-dir " +
                                   shellQuoted(dir.string()));
    EXPECT_EQ(saved.status, 0) << saved.output;
    EXPECT_NE(saved.output.find("hard exit at point 3"), std::string::npos) << saved.output;
    return dir;
}

// The user's friend ("400", on a device of their own) sends the user a challenge against the first
// opponent on offer and plays it, so the tour finds it on the server to play, finishing it.
void friendSendsAChallenge(const fs::path& dir, const std::string& url) {
    lobwick::test::preparedStorage(
        dir, {"('tutorialCompleted', 1)", "('tutorial2017Completed', 1)", "('ratingComplete', 1)",
              "('mainMenuPosition', 4)", "('quickTutorialShown', 1)"});
    const auto sent = runTool(
        LOBWICK_PROGRAM,
        "--headless --mute --autoplay --seed 5 --friend-challenges --storage-dir " +
            shellQuoted(dir.string()) + " --game-server " + url + " --device-scenario " +
            shellQuoted((kSource / "tests/fixtures/device/tour-friend.json").string()) + " --script " +
            shellQuoted(lobwick::test::writeFile(dir.parent_path() / "friend.txt",
                                                 "wait-screen MainMenu\n"
                                                 "tap menuFriendsChallenge\n"
                                                 "wait-screen FriendChallengeMenu\n"
                                                 "tap newBtn\n"
                                                 "wait-shown friendRow0 600\n"
                                                 "frames 60\n"
                                                 "tap selectBtn\n"
                                                 "wait-screen QuickChallengeSelectChallenge\n"
                                                 "tap opponent0\n"
                                                 "wait-screen FriendChallengeMenu\n"
                                                 "tap playBtn\n"
                                                 "wait-screen QuickChallengeSelectPlayer\n"
                                                 "frames 90\n"
                                                 "tap nextBtn\n"
                                                 "wait-screen GameView\n"
                                                 "wait-shown playBtn 300\n"
                                                 "frames 60\n"
                                                 "tap playBtn\n"
                                                 "wait-screen FriendChallengeMenu 400000\n"
                                                 // The upload.
                                                 "frames 30\n"
                                                 "wait-network-idle\n")));
    ASSERT_EQ(sent.status, 0) << sent.output;
    ASSERT_NE(lobwick::test::readOne(dir / "daily.db", "SELECT serverId FROM quick WHERE friendId = '300'"),
              "")
        << "the friend's challenge never reached the server";
}

TEST(TourRun, EveryRegisteredScreenIsShownAndPhotographedWithNoErrorLogged) {
    const std::set<std::string> registered = registeredScreens();
    // The registration's form is what is read: a change of it must not pass as "nothing to show".
    ASSERT_TRUE(registered.count("MainMenu") && registered.count("GameView") && registered.count("KitBag"))
        << "no screen registrations read from src/app/ScreenFactories.cpp";

    const lobwick::test::TempDir dir("tour-run");
    const lobwick::test::OwnGameServer server(dir / "server");
    const std::string& url = server.url();
    ASSERT_FALSE(url.empty()) << "the local game server did not start";
    friendSendsAChallenge(dir / "friend", url);
    if (HasFatalFailure()) return;
    const fs::path storage = tourReady(dir / "data");
    const fs::path script = kSource / "tools/scripts/tour.txt";
    // The script's screenshots are named relative to the build tree.
    fs::current_path(LOBWICK_BINARY_DIR);
    lobwick::test::shotsDir("tour");

    const auto r =
        runTool(LOBWICK_PROGRAM,
                "--headless --mute --autoplay --seed 3 --friend-challenges --trace screens "
                "--storage-dir " +
                    shellQuoted(storage.string()) + " --game-server " + url + " --device-scenario " +
                    shellQuoted((kSource / "tests/fixtures/device/tour.json").string()) + " --script " +
                    shellQuoted(script.string()));
    ASSERT_EQ(r.status, 0) << r.output;

    const auto shown = lobwick::test::shownScreens(r.output);
    std::vector<std::string> missed;
    for (const auto& screen : registered)
        if (!kOverlays.count(screen) && std::find(shown.begin(), shown.end(), screen) == shown.end())
            missed.push_back(screen);
    EXPECT_TRUE(missed.empty()) << "registered screens the tour never shows: "
                                << ::testing::PrintToString(missed) << "\n"
                                << r.output;
    EXPECT_EQ(lobwick::test::errorLines(r.output), std::vector<std::string>{}) << r.output;

    const auto files = screenshots(text(script));
    ASSERT_FALSE(files.empty());
    for (const auto& file : files)
        EXPECT_EQ(text(file).substr(0, 8), "\x89PNG\r\n\x1a\n") << file << " is no picture";
}

}  // namespace
