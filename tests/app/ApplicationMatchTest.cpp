// Real runs of the program: the application's club match played through its match view, killed
// and resumed, and a lost game replayed after a watched video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>

#include "data/db/Database.h"
#include "platform/display/BitmapData.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

std::string run(const fs::path& storage, const std::string& args, int seed = 5) {
    const auto r =
        runTool(LOBWICK_PROGRAM, "--headless --mute --seed " + std::to_string(seed) + " --storage-dir " +
                                     shellQuoted(storage.string()) + " " + args);
    EXPECT_EQ(r.status, 0) << r.output;
    return r.output;
}

// A storage directory made by a first start, with onboarding done: the pre-match card shows Play
// and the match ends as any club match.
void onboarded(const fs::path& storage) {
    run(storage, "--frames 1");
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadWrite);
    db.exec("REPLACE INTO settings (id, value) VALUES ('tutorialCompleted', 1)");
}

std::string script(const lobwick::test::TempDir& dir, const std::string& steps) {
    const fs::path file = dir / "script.txt";
    std::ofstream(file) << steps;
    return "--script " + shellQuoted(file.string());
}

// The text after `prefix` on its first (or last) line, or "".
std::string line(const std::string& output, const std::string& prefix, bool last = false) {
    const std::regex re("(^|\n)" + prefix + "([^\n]*)");
    std::string found;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), re); it != std::sregex_iterator();
         ++it) {
        found = (*it)[2].str();
        if (!last) break;
    }
    return found;
}

int played(const std::string& score) {
    std::smatch m;
    return std::regex_search(score, m, std::regex("played (\\d+)$")) ? std::stoi(m[1]) : -1;
}

double setting(const fs::path& storage, const char* id) {
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT value FROM settings WHERE id = :id");
    st.bind(":id", std::string(id));
    return st.step() ? st.getDouble(0) : -1;
}

int rows(const fs::path& db, const std::string& sql) {
    lobwick::data::Database d(db, lobwick::data::OpenMode::ReadOnly);
    auto st = d.prepare(sql);
    return st.step() ? st.getInt32(0) : -1;
}

// Pressed Play on the first screen's card, played to its end by the computer, the match hands its
// result back: recorded in the counters and the club's progress, the saved match gone, and the
// screen it was started from shown again.
TEST(ApplicationMatch, AClubMatchStartedFromAScriptPlaysToItsEndAndHandsBackItsResult) {
    const lobwick::test::TempDir dir("app-match");
    const fs::path storage = dir / "data";
    onboarded(storage);
    const std::string out = run(storage, "--games 1 --trace screens " + script(dir,
                                                                               "wait-screen GameView 600\n"
                                                                               "wait-shown playBtn 300\n"
                                                                               "tap playBtn\n"
                                                                               "frames 60000\n"));
    EXPECT_EQ(line(out, "new match: "), "club club20") << out;
    const std::string finished = line(out, "match finished: ");
    ASSERT_NE(finished, "") << out;
    EXPECT_NE(out.find("match over"), std::string::npos) << out;
    // One game of one set: the winner has it.
    EXPECT_TRUE(std::regex_search(finished, std::regex("games 0-0 sets (1-0|0-1)"))) << finished;
    EXPECT_EQ(setting(storage, "matchesWon") + setting(storage, "matchesLost"), 1) << out;
    EXPECT_EQ(rows(storage / "progress.db", "SELECT COUNT(*) FROM club WHERE matchId = 'club20'"), 1);
    EXPECT_EQ(rows(storage / "settings.db", "SELECT COUNT(*) FROM current WHERE id LIKE 'match%'"), 0);
    // The screens: the splash, the match view, and after the match the screen it was started from,
    // the splash, which chooses the first screen again.
    const std::regex screens("screen (\\d+) (\\w+)");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), screens); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[2]);
    ASSERT_GE(names.size(), 3u) << out;
    EXPECT_EQ(names[0], "Splash");
    EXPECT_EQ(names[1], "GameView");
    EXPECT_EQ(names[2], "Splash") << out;
    EXPECT_LT(out.find("match finished: "), out.find("screen", out.find("screen 240 GameView") + 1)) << out;
}

// Killed after a point's save, the next start resumes the match in its restart view with the saved
// score on its board, behind its scorecard: pictured at phone and tablet sizes.
TEST(ApplicationMatch, AMatchKilledMidPlayIsResumedBehindItsScorecardAtTheNextStart) {
    const lobwick::test::TempDir dir("app-kill");
    const fs::path storage = dir / "data";
    onboarded(storage);
    std::string out = run(storage, "--autoplay --hard-exit --points 5");
    ASSERT_NE(out.find("new match: club club20"), std::string::npos) << out;
    ASSERT_NE(out.find("hard exit at point 5"), std::string::npos) << out;
    const std::string last = line(out, "saved: ", true);
    EXPECT_EQ(played(last), 5) << out;

    const fs::path shots = fs::path(LOBWICK_BINARY_DIR) / "screenshots" / "app";
    fs::create_directories(shots);
    for (const char* size : {"1334x750", "2732x2048"}) {
        SCOPED_TRACE(size);
        const fs::path shot = shots / (std::string("restored-match-") + size + ".png");
        fs::remove(shot);
        out = run(storage, std::string("--screen ") + size + " --trace screens " +
                               script(dir, "wait-screen RestartGameView 600\nframes 60\nscreenshot " +
                                               shot.string() + "\n"));
        EXPECT_NE(out.find("prepared 61 RestartGameView"), std::string::npos) << out;
        EXPECT_EQ(line(out, "restored: "), last) << out;
        // Behind its scorecard nothing moves without the user.
        EXPECT_EQ(line(out, "stopped: "), last) << out;
        std::smatch m;
        const std::string board = line(out, "board: ");
        ASSERT_TRUE(std::regex_match(board, m, std::regex("\\S+ \\S+ (\\d) (\\d) \\| \\S+ \\S+ (\\d) (\\d)")))
            << board;
        EXPECT_NE(
            last.find("games " + m[1].str() + "-" + m[3].str() + " sets " + m[2].str() + "-" + m[4].str()),
            std::string::npos)
            << board << " / " << last;
        const auto picture = lobwick::platform::BitmapData::decodePng(shot.string());
        ASSERT_TRUE(picture);
        EXPECT_EQ(std::to_string(picture->width()) + "x" + std::to_string(picture->height()), size);
    }

    // Played on by the computer from there, the saved score is where it carries on.
    out = run(storage, "--autoplay --hard-exit --points 8");
    EXPECT_EQ(line(out, "restored: "), last) << out;
    EXPECT_NE(out.find("hard exit at point 8"), std::string::npos) << out;
}

// The video watched, the replay starts where the lost game started: fewer points played, at love,
// one game fewer for the opponent than after the loss.
void expectTheLostGameReplayed(const std::string& out) {
    EXPECT_NE(out.find("\"Mulligan offered\" {\"accepted\":true"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Mulligan used\" {\"gameMode\":\"club\",\"level\":20.0,\"restart\":false}"),
              std::string::npos)
        << out;
    const std::string lost = line(out, "saved: ", true);
    const std::string replay = line(out, "restored: ");
    ASSERT_NE(replay, "") << out;
    std::smatch a, b;
    ASSERT_TRUE(std::regex_search(lost, a, std::regex("games (\\d+)-(\\d+) sets (\\d+)-(\\d+)"))) << lost;
    ASSERT_TRUE(
        std::regex_search(replay, b, std::regex("^points 0-0 games (\\d+)-(\\d+) sets (\\d+)-(\\d+)")))
        << replay;
    EXPECT_LT(played(replay), played(lost));
    EXPECT_EQ(b[1], a[1]);
    EXPECT_EQ(std::stoi(b[2]), std::stoi(a[2]) - 1) << lost << " / " << replay;
}

// The user plays the match until the first lost game's card offers the replay, and takes it;
// `ready` comes once the match view is up.
std::string mulliganSteps(const std::string& ready) {
    return "wait-screen GameView 600\n" + ready +
           "wait-shown playBtn 300\n"
           "tap playBtn\n"
           "wait-shown replayBtn 200000\n"
           // Once per install the hostess tells of it.
           "wait-shown yesButton 60\n"
           "tap yesButton\n"
           // Its card's fade-out, within the second the lost game's card stays up for.
           "frames 40\n"
           "tap replayBtn\n"
           "wait-screen RestartGameView 600\n"
           "frames 30\n";
}

// A lost game's card offers the replay while a video is ready; watched to its end, the match is
// played again from the backup made at that game's start, in a restart view.
TEST(ApplicationMatch, AMulliganWithAWatchedVideoReplaysTheLostGameFromItsBackup) {
    const lobwick::test::TempDir dir("app-mulligan");
    const fs::path storage = dir / "data";
    onboarded(storage);
    const std::string out =
        // The club's top match is one set: given, the developer's match entry opens on it.
        run(storage,
            "--sets 1 --trace screens,analytics " +
                script(dir, mulliganSteps(
                                // Once the program has started its controller, which asks for a video.
                                "rewarded-video available watched\n")),
            // The user's side loses its second game.
            7);
    expectTheLostGameReplayed(out);
}

// The same through the ad network's desktop side alone: the match's start asks for a video, which
// loads, plays for its three seconds over the card and is watched to its end.
TEST(ApplicationMatch, ALostGameIsReplayedForAVideoTheAdNetworkServes) {
    const lobwick::test::TempDir dir("app-mulligan-ads");
    const fs::path storage = dir / "data";
    onboarded(storage);
    const std::string ads = std::string(LOBWICK_TEST_FIXTURES) + "/device/ads-fill.json";
    const std::string out = run(storage,
                                "--sets 1 --device-scenario " + shellQuoted(ads) +
                                    " --trace screens,analytics " + script(dir, mulliganSteps("")),
                                7);
    expectTheLostGameReplayed(out);
}

// Ten matches, each in a run of its own on a 16:9 screen (a wider one counts as notched and never
// gets the menu banner): the hub after each draws the banner as the shipped ramp says, never below
// 3 finished matches, always from 10, and a banner drawn is placed once its advert has loaded.
TEST(ApplicationMatch, TheMenuBannerFollowsTheRampOfFinishedMatches) {
    const lobwick::test::TempDir dir("app-banner-ramp");
    const fs::path storage = dir / "data";
    onboarded(storage);
    const std::string ads = std::string(LOBWICK_TEST_FIXTURES) + "/device/ads-fill.json";
    const std::string steps = script(dir,
                                     "wait-screen GameView 600\n"
                                     "wait-shown playBtn 300\n"
                                     "tap playBtn\n"
                                     "wait-screen MainMenu 100000\n"
                                     "frames 60\n");
    std::string drawn;
    for (int match = 1; match <= 10; ++match) {
        SCOPED_TRACE(match);
        const std::string out = run(storage,
                                    "--games 1 --screen 1920x1080 --device-scenario " + shellQuoted(ads) +
                                        " --trace screens,analytics " + steps,
                                    match);
        EXPECT_EQ(setting(storage, "matchesWon") + setting(storage, "matchesLost"), match) << out;
        const bool requested = out.find("\"Banner menu requested\"") != std::string::npos;
        EXPECT_EQ(out.find("\"Banner menu loaded\"") != std::string::npos, requested) << out;
        if (match < 3 || match >= 10) {
            EXPECT_EQ(requested, match >= 10) << out;
        }
        drawn += requested ? '+' : '-';
    }
    std::cout << "banner draws by finished matches 1-10: " << drawn << '\n';
}

}  // namespace
