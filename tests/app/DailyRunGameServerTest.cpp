// The built program played through the daily challenge as a user would, against the local game
// server that CTest starts: with the server down the week never arrives and the days turn
// unavailable; with it up today's match is played on automatic play, left and killed mid-match
// (the forfeit mark is in the store while it runs), restored and won, its result stored, submitted,
// provisional, confirmed on the menu's next read, and the new trophy announced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::data::Database;
using lobwick::data::OpenMode;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

// The served week is built around the headless clock's start: Tuesday 2023-11-14 22:13:20 UTC.
constexpr const char* kToday = "20231114";

std::string server() {
    std::ifstream in(LOBWICK_GAMESERVER_PORT_FILE);
    int port = 0;
    in >> port;
    return port > 0 ? "http://127.0.0.1:" + std::to_string(port) : std::string();
}

// Kept in the build tree to be looked at.
fs::path shotFile(const std::string& what) {
    const auto dir = fs::path(LOBWICK_BINARY_DIR) / "screenshots" / "daily";
    fs::create_directories(dir);
    return dir / ("run-" + what + "-1334x750.png");
}

std::string write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
    return file.string();
}

// On automatic play seed 5 wins today's match by enough games for a trophy place. The frames the
// script waits for an answer are many: the network runs in real time while the frames do not.
lobwick::test::ToolRun play(const fs::path& storage, const std::string& gameServer,
                            const std::string& extra) {
    return runTool(LOBWICK_PROGRAM,
                   "--headless --mute --autoplay --seed 5 --trace screens,analytics --storage-dir " +
                       shellQuoted(storage.string()) + " --game-server " + gameServer + " " + extra);
}

std::string one(const fs::path& db, const std::string& sql) {
    Database d(db, OpenMode::ReadOnly);
    auto st = d.prepare(sql);
    return st.step() ? st.getText(0).value_or("") : std::string();
}

// A storage directory past onboarding with the daily challenge available and its welcome read,
// the hub centred on the daily tile (its stored place counts from 1), no rating asked for.
fs::path dailyReady(const fs::path& dir) {
    const auto first =
        runTool(LOBWICK_PROGRAM, "--headless --mute --frames 1 --storage-dir " + shellQuoted(dir.string()));
    EXPECT_EQ(first.status, 0) << first.output;
    Database settings(dir / "settings.db", OpenMode::ReadWrite);
    for (const char* row : {"('tutorialCompleted', 1)", "('tutorial2017Completed', 1)",
                            "('isDailyChallengeAvailable', 1)", "('tutorialShowDCUnlockAnim', 1)",
                            "('tutorialDCFirstMsg', 1)", "('mainMenuPosition', 3)", "('ratingComplete', 1)"})
        settings.exec(std::string("REPLACE INTO settings (id, value) VALUES ") + row);
    return dir;
}

std::vector<std::string> screens(const std::string& output) {
    std::vector<std::string> shown;
    const std::regex line("(^|\n)screen [0-9]+ ([A-Za-z0-9]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        shown.push_back((*it)[2]);
    return shown;
}

const std::string kToTheMenu =
    "wait-screen MainMenu\n"
    "tap menuDailyChallenge\n"
    "wait-screen DailyChallengeMenu\n";

TEST(DailyRun, WithTheServerDownTheDaysTurnUnavailableAndTheSyncButtonComesBack) {
    const lobwick::test::TempDir dir("daily-run-down");
    const fs::path storage = dailyReady(dir / "data");
    const fs::path shot = shotFile("server-down");
    // Nothing listens on the discard port.
    const auto r =
        play(storage, "http://127.0.0.1:9",
             "--script " + shellQuoted(write(dir / "down.txt", kToTheMenu +
                                                                   "wait-shown DCTileUnavailable 60000\n"
                                                                   "wait-shown syncBtn 300\n"
                                                                   "expect-hidden syncSpinner\n"
                                                                   "screenshot " +
                                                                   shot.string() + "\n")));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(screens(r.output), (std::vector<std::string>{"Splash", "MainMenu", "DailyChallengeMenu"}))
        << r.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(one(storage / "daily.db", "SELECT count(*) FROM matches"), "0");
}

TEST(DailyRun, TodaysMatchIsPlayedKilledRestoredWonSubmittedConfirmedAndItsTrophyAnnounced) {
    const std::string url = server();
    ASSERT_FALSE(url.empty()) << "the local game server's port file is missing: "
                              << LOBWICK_GAMESERVER_PORT_FILE;
    const lobwick::test::TempDir dir("daily-run");
    const fs::path storage = dailyReady(dir / "data");
    const fs::path daily = storage / "daily.db";
    const std::string today = std::string("SELECT %s FROM matches WHERE id = ") + kToday;
    auto column = [&](const std::string& name) {
        return one(daily, std::regex_replace(today, std::regex("%s"), name));
    };

    // The week fetched, today's match started from its tile, and the program left mid-match.
    const auto started =
        play(storage, url,
             "--script " + shellQuoted(write(dir / "start.txt", kToTheMenu + "wait-shown playBtn 60000\n"
                                                                             "frames 30\n"
                                                                             "tap playBtn\n"
                                                                             "wait-screen GameView\n"
                                                                             "wait-shown playBtn 300\n"
                                                                             "frames 60\n"
                                                                             "tap playBtn\n"
                                                                             "frames 600\n")));
    ASSERT_EQ(started.status, 0) << started.output;
    EXPECT_EQ(one(daily, "SELECT count(*) FROM matches"), "7");
    // Play began: the match counts as forfeited until a result is stored.
    EXPECT_EQ(column("forfeited"), "1");
    EXPECT_NE(column("played"), "1");
    // Played on from its save and killed at its seventh point.
    const auto killed = play(storage, url, "--points 7 --hard-exit");
    ASSERT_EQ(killed.status, 0) << killed.output;
    ASSERT_NE(killed.output.find("hard exit at point 7"), std::string::npos) << killed.output;
    EXPECT_EQ(column("forfeited"), "1");

    // Restored, played out and won; back on a new daily menu, whose next read confirms the
    // provisional position the submission earned, with its trophy.
    const fs::path shot = shotFile("new-trophy");
    const auto restored = play(storage, url,
                               "--script " + shellQuoted(write(dir / "restored.txt",
                                                               "wait-screen RestartGameView\n"
                                                               "wait-shown continueBtn 600\n"
                                                               "frames 30\n"
                                                               "tap continueBtn\n"
                                                               "wait-screen DailyChallengeMenu 400000\n"
                                                               "wait-shown newTrophies 60000\n"
                                                               "expect-hidden syncSpinner\n"
                                                               "screenshot " +
                                                                   shot.string() + "\n")));
    ASSERT_EQ(restored.status, 0) << restored.output;
    EXPECT_EQ(screens(restored.output),
              (std::vector<std::string>{"Splash", "RestartGameView", "DailyChallengeMenu"}))
        << restored.output;
    EXPECT_NE(restored.output.find("\"won\":true}"), std::string::npos) << restored.output;
    EXPECT_EQ(column("played"), "1");
    EXPECT_EQ(column("forfeited"), "0");
    EXPECT_EQ(column("provisional"), "0");
    EXPECT_GT(std::stoi(column("position")), 0);
    EXPECT_EQ(column("total"), "250");
    EXPECT_EQ(column("region"), "Europe");
    EXPECT_NE(column("trophy"), "0");
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
