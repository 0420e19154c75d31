// The built program played through a slam as a user would: from the hub to the slam list, an
// edition's intro, its women's player menu and the draw; the first round won on automatic play, the
// draw saved and left at the quarter-final, resumed after a restart with the same bracket, then
// forfeited; a first-round forfeit; and a slam match killed mid-match, restored, and returning to
// its draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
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

std::string playerArgs(const fs::path& storage) {
    return "--headless --mute --autoplay --seed 1 --trace screens,analytics --storage-dir " +
           shellQuoted(storage.string());
}

lobwick::test::ToolRun play(const fs::path& storage, const fs::path& script) {
    return runTool(LOBWICK_PROGRAM, playerArgs(storage) + " --script " + shellQuoted(script.string()));
}

std::string write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
    return file.string();
}

std::string one(Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    return st.step() ? st.getText(0).value_or("") : std::string();
}

// A storage directory past onboarding, the hub on its slams tile, the slams' welcome read, the
// list on the 2019 southern open, and the women's seed 1 unlocked and centred on its menu: on
// automatic play the computer wins the first round with the top seed, never with seed 16.
struct Storage {
    fs::path dir;
    std::string seed1;  // the player id of the women's seed 1
};

Storage slamReady(const fs::path& dir) {
    const auto first =
        runTool(LOBWICK_PROGRAM, "--headless --mute --frames 1 --storage-dir " + shellQuoted(dir.string()));
    EXPECT_EQ(first.status, 0) << first.output;
    Storage s{dir, {}};
    {
        Database players(dir / "players.db", OpenMode::ReadOnly);
        s.seed1 = one(
            players, "SELECT playerId FROM slams WHERE slamId = 'au2019' AND gender = 'female' AND seed = 1");
    }
    EXPECT_FALSE(s.seed1.empty());
    Database settings(dir / "settings.db", OpenMode::ReadWrite);
    for (const char* row :
         {"('tutorialCompleted', 1)", "('tutorial2017Completed', 1)", "('mainMenuPosition', 3)",
          "('tutorialSlamsFirstMsg', 1)", "('slamsMenuPosition', 0)", "('slamAus2015WomenMenuPosition', 15)"})
        settings.exec(std::string("REPLACE INTO settings (id, value) VALUES ") + row);
    Database progress(dir / "progress.db", OpenMode::ReadWrite);
    progress.exec(
        "INSERT INTO slam (slamId, playerId, roundsWon, timesWon, unlocked, newUnlock) VALUES ('au2019', '" +
        s.seed1 + "', -1, 0, 1, 0)");
    return s;
}

int count(const fs::path& db, const std::string& sql) {
    Database d(db, OpenMode::ReadOnly);
    return std::stoi(one(d, sql));
}

// The screens the trace shows, in order.
std::vector<std::string> screens(const std::string& output) {
    std::vector<std::string> shown;
    const std::regex line("(^|\n)screen [0-9]+ ([A-Za-z0-9]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        shown.push_back((*it)[2]);
    return shown;
}

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// From the hub to the intro of the 2019 southern open.
const std::string kToTheIntro =
    "wait-screen MainMenu\n"
    "tap menuSlams\n"
    "wait-screen SlamsMenu\n"
    "tap menuSlamAus2019\n"
    "wait-screen SlamIntro2014\n";
// On to its women's menu and a new draw for seed 1.
const std::string kToANewDraw = kToTheIntro +
                                "tap womensPlayButton\n"
                                "wait-screen SlamMenu2014\n"
                                "frames 60\n"
                                "tap seed1/tile\n"
                                "wait-screen SlamDraw\n";
// The first round's computer matches played and the user's match started from its pre-match card.
const std::string kToTheFirstMatch = kToANewDraw +
                                     // Seven computer matches, one every half second.
                                     "frames 300\n"
                                     "tap playBtn\n"
                                     "wait-screen GameView\n"
                                     "wait-shown playBtn 300\n"
                                     "frames 60\n"
                                     "tap playBtn\n";
// The first won match asks for a rating over the draw it returns to.
const char* const kPastTheRating =
    "wait-shown rateDialog/cancel 400000\n"
    "frames 30\n"
    "tap rateDialog/cancel\n"
    "wait-screen SlamDraw\n";

TEST(SlamRun, AWonFirstRoundIsSavedAtTheQuarterFinalResumedWithTheSameBracketAndForfeited) {
    const lobwick::test::TempDir dir("slam-run");
    const Storage s = slamReady(dir / "data");
    const fs::path left = dir / "left.png", resumed = dir / "resumed.png";

    const auto first = play(s.dir, write(dir / "first.txt", kToTheFirstMatch + kPastTheRating +
                                                                // The quarter-final's three computer matches.
                                                                "frames 200\n"
                                                                "screenshot " +
                                                                left.string() +
                                                                "\n"
                                                                "tap saveBtn\n"
                                                                "wait-screen SlamIntro2014\n"));
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(screens(first.output),
              (std::vector<std::string>{"Splash", "MainMenu", "SlamsMenu", "SlamIntro2014", "SlamMenu2014",
                                        "SlamDraw", "GameView", "SlamDraw", "SlamIntro2014"}))
        << first.output;
    EXPECT_NE(first.output.find("\"Match completed\" {\"gameMode\":\"au2019\",\"level\":1.0"),
              std::string::npos);
    EXPECT_NE(first.output.find("\"won\":true}"), std::string::npos) << first.output;
    // Saved and left: the draw in the slams-in-progress table, nothing in the saved match's rows.
    EXPECT_EQ(
        count(s.dir / "progress.db",
              "SELECT count(*) FROM slamProgress WHERE slamId = 'au2019' AND gender = 'female' AND seed = 1"),
        1);
    EXPECT_EQ(count(s.dir / "settings.db", "SELECT count(*) FROM current"), 0);

    // A restart: the women's button resumes the draw without the player menu, and the bracket is
    // the one that was left, pixel for pixel; then the forfeit after a round won logs its event.
    const auto second = play(s.dir, write(dir / "second.txt", kToTheIntro +
                                                                  "tap womensPlayButton\n"
                                                                  "wait-screen SlamDraw\n"
                                                                  "frames 200\n"
                                                                  "screenshot " +
                                                                  resumed.string() +
                                                                  "\n"
                                                                  "tap forfeitBtn\n"
                                                                  "frames 30\n"
                                                                  "tap yesBtn\n"
                                                                  "wait-screen SlamMenu2014\n"));
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(screens(second.output), (std::vector<std::string>{"Splash", "MainMenu", "SlamsMenu",
                                                                "SlamIntro2014", "SlamDraw", "SlamMenu2014"}))
        << second.output;
    ASSERT_TRUE(fs::exists(left) && fs::exists(resumed));
    EXPECT_TRUE(bytes(left) == bytes(resumed)) << "the resumed bracket differs from the one left";
    EXPECT_NE(second.output.find("\"The Slams - AU2019 - forfeited\" {\"player\":\"" + s.seed1 + "\"}"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(count(s.dir / "progress.db", "SELECT count(*) FROM slamProgress"), 0);
    EXPECT_EQ(count(s.dir / "settings.db", "SELECT count(*) FROM current"), 0);
}

TEST(SlamRun, AForfeitInTheFirstRoundLogsNoEventAndLeavesNoDraw) {
    const lobwick::test::TempDir dir("slam-run-forfeit");
    const Storage s = slamReady(dir / "data");
    const auto r = play(s.dir, write(dir / "forfeit.txt", kToANewDraw + "frames 90\n"
                                                                        "tap forfeitBtn\n"
                                                                        "frames 30\n"
                                                                        "tap yesBtn\n"
                                                                        "wait-screen SlamMenu2014\n"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(screens(r.output), (std::vector<std::string>{"Splash", "MainMenu", "SlamsMenu", "SlamIntro2014",
                                                           "SlamMenu2014", "SlamDraw", "SlamMenu2014"}))
        << r.output;
    EXPECT_EQ(r.output.find("forfeited\""), std::string::npos) << r.output;
    EXPECT_EQ(count(s.dir / "progress.db", "SELECT count(*) FROM slamProgress"), 0);
    EXPECT_EQ(count(s.dir / "settings.db", "SELECT count(*) FROM current"), 0);
}

TEST(SlamRun, ASlamMatchKilledMidMatchIsRestoredAndReturnsToItsDraw) {
    const lobwick::test::TempDir dir("slam-run-kill");
    const Storage s = slamReady(dir / "data");
    // Into the first match, then stopped with it saved.
    const auto started = play(s.dir, write(dir / "start.txt", kToTheFirstMatch + "frames 1200\n"));
    ASSERT_EQ(started.status, 0) << started.output;
    EXPECT_EQ(count(s.dir / "settings.db", "SELECT count(*) FROM current WHERE id = 'slamStatus'"), 1);
    // Played on from the saved match and killed at its seventh point.
    const auto killed = runTool(LOBWICK_PROGRAM, playerArgs(s.dir) + " --points 7 --hard-exit");
    ASSERT_EQ(killed.status, 0) << killed.output;
    ASSERT_NE(killed.output.find("hard exit at point 7"), std::string::npos) << killed.output;

    const auto restored = play(s.dir, write(dir / "restored.txt", std::string("wait-screen RestartGameView\n"
                                                                              // Its card, closed.
                                                                              "wait-shown continueBtn 600\n"
                                                                              "frames 30\n"
                                                                              "tap continueBtn\n") +
                                                                      kPastTheRating + "frames 200\n"));
    ASSERT_EQ(restored.status, 0) << restored.output;
    EXPECT_EQ(screens(restored.output), (std::vector<std::string>{"Splash", "RestartGameView", "SlamDraw"}))
        << restored.output;
    EXPECT_NE(restored.output.find("restored: points 2-1 games 1-0"), std::string::npos) << restored.output;
    EXPECT_NE(restored.output.find("\"won\":true}"), std::string::npos) << restored.output;
    // Back on the draw, one round further: the quarter-final's match is saved again only at its Play.
    EXPECT_EQ(count(s.dir / "settings.db", "SELECT count(*) FROM current WHERE id = 'matchId'"), 0);
    EXPECT_EQ(count(s.dir / "settings.db", "SELECT count(*) FROM current WHERE id = 'slamStatus'"), 1);
}

}  // namespace
