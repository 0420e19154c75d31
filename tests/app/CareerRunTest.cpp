// The built program played as a player past onboarding would: from the hub to the club, the first
// match won on automatic play, the next opponent open, and the progress kept across a restart.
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
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

lobwick::test::ToolRun play(const fs::path& storage, const fs::path& script) {
    return runTool(LOBWICK_PROGRAM,
                   "--headless --mute --autoplay --seed 3 --trace screens,analytics --storage-dir " +
                       shellQuoted(storage.string()) + " --script " + shellQuoted(script.string()));
}

// A storage directory made by a first start, with onboarding done: the hub opens the game.
fs::path onboarded(const fs::path& storage) {
    const auto first = runTool(LOBWICK_PROGRAM,
                               "--headless --mute --frames 1 --storage-dir " + shellQuoted(storage.string()));
    EXPECT_EQ(first.status, 0) << first.output;
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadWrite);
    db.exec("REPLACE INTO settings (id, value) VALUES ('tutorialCompleted', 1)");
    db.exec("REPLACE INTO settings (id, value) VALUES ('tutorial2017Completed', 1)");
    return storage;
}

// The screens the trace shows, in order.
std::vector<std::string> screens(const std::string& output) {
    std::vector<std::string> shown;
    const std::regex line("(^|\n)screen [0-9]+ ([A-Za-z]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        shown.push_back((*it)[2]);
    return shown;
}

TEST(CareerRun, TheFirstClubMatchWonOpensTheNextAndTheProgressSurvivesARestart) {
    const lobwick::test::TempDir dir("career-run");
    const fs::path storage = onboarded(dir / "data");
    const fs::path first = dir / "first.txt", again = dir / "again.txt";
    std::ofstream(first) << "wait-screen MainMenu\n"
                            "tap menuClub\n"
                            "wait-screen ClubMenu\n"
                            "expect-hidden club2\n"
                            "tap club1\n"
                            "wait-screen GameView\n"
                            // Past onboarding, the card shows Play at once.
                            "wait-shown playBtn 300\n"
                            "frames 60\n"
                            "tap playBtn\n"
                            // The first won match asks for a rating over the ladder.
                            "wait-shown rateDialog/cancel 400000\n"
                            "frames 30\n"
                            "tap rateDialog/cancel\n"
                            "wait-screen ClubMenu\n"
                            "expect-shown club2\n";
    std::ofstream(again) << "wait-screen MainMenu\n"
                            "tap menuClub\n"
                            "wait-screen ClubMenu\n"
                            "expect-shown club1\n"
                            "expect-shown club2\n";

    const auto won = play(storage, first);
    ASSERT_EQ(won.status, 0) << won.output;
    EXPECT_EQ(screens(won.output),
              (std::vector<std::string>{"Splash", "MainMenu", "ClubMenu", "GameView", "ClubMenu"}))
        << won.output;
    EXPECT_NE(won.output.find("new match: club club1\n"), std::string::npos) << won.output;
    // The user's side takes the one set.
    EXPECT_NE(won.output.find("match finished: points 0-0 games 0-0 sets 1-0"), std::string::npos)
        << won.output;

    const auto restarted = play(storage, again);
    ASSERT_EQ(restarted.status, 0) << restarted.output;
    EXPECT_EQ(screens(restarted.output), (std::vector<std::string>{"Splash", "MainMenu", "ClubMenu"}))
        << restarted.output;
}

// The session ./run.sh plays without a display, its pictures written here instead.
TEST(CareerRun, TheHeadlessSessionPlaysThroughEveryMenu) {
    const lobwick::test::TempDir dir("career-session");
    std::ifstream in(fs::path(LOBWICK_CONTENT_DIR) / ".." / "tools" / "scripts" / "headless-session.txt");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const fs::path script = dir / "session.txt";
    std::ofstream(script) << std::regex_replace(text.str(), std::regex("build/release/screenshots/"),
                                                (dir / "").string());
    const auto r =
        runTool(LOBWICK_PROGRAM, "--headless --mute --autoplay --seed 42 --trace screens --storage-dir " +
                                     shellQuoted((dir / "data").string()) + " --script " +
                                     shellQuoted(script.string()));
    ASSERT_EQ(r.status, 0) << r.output;
    // Onboarding first: the swipe tutorial, the two guided matches, the club's casual sets (as many
    // as it takes); then the whole hub.
    const std::vector<std::string> shown = screens(r.output);
    const std::vector<std::string> first = {"Splash", "TutorialView", "GameView", "GameView", "ClubMenu"};
    const std::vector<std::string> last = {"MainMenu", "WorldDomMenu", "MainMenu", "QuillmoorMenu",
                                           "MainMenu"};
    ASSERT_GE(shown.size(), first.size() + 2 + last.size()) << r.output;
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + first.size()), first) << r.output;
    EXPECT_EQ(std::vector<std::string>(shown.end() - last.size(), shown.end()), last) << r.output;
    // Between them, each casual set and the ladder after it.
    const std::vector<std::string> sets(shown.begin() + first.size(), shown.end() - last.size());
    ASSERT_EQ(sets.size() % 2, 0u) << r.output;
    for (std::size_t i = 0; i < sets.size(); i += 2)
        EXPECT_EQ(sets[i] + " " + sets[i + 1], "GameView ClubMenu") << r.output;
    for (const char* shot : {"session-1-tutorial-welcome.png", "session-4-first-match-result.png",
                             "session-7-club-onboarding-done.png", "session-12-hub-back.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

}  // namespace
