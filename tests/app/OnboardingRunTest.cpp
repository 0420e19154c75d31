// A fresh install played through onboarding by the built program, as a user would: the swipe
// tutorial, the two guided matches and the club's casual sets, with restarts after kills.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

// Goes on from whatever state the storage holds to the end of onboarding.
constexpr const char* kPlayOn = "play-until tutorialCompleted 1 3000000\n";

std::string args(const fs::path& storage, const fs::path& script) {
    return "--headless --mute --autoplay --seed 11 --trace screens,analytics --storage-dir " +
           shellQuoted(storage.string()) + " --script " + shellQuoted(script.string());
}

std::optional<std::string> textSetting(const fs::path& storage, const char* key) {
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT value FROM textSettings WHERE id = :id");
    st.bind(":id", key);
    if (!st.step()) return std::nullopt;
    return st.getText(0);
}

double numberSetting(const fs::path& storage, const char* key) {
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT value FROM settings WHERE id = :id");
    st.bind(":id", key);
    return st.step() ? st.getDouble(0) : std::nan("");
}

// Onboarding's milestones of an analytics trace, in order, each state change as "state X"; the
// events of single taps and tiles between them are left out.
std::string onboardingEvents(const std::string& output) {
    static const std::set<std::string> milestones = {"OB_Lobwick_Loader_Shown",
                                                     "On-boarding started",
                                                     "On-boarding completed",
                                                     "On-boarding skipped",
                                                     "Tutorial - started",
                                                     "Tutorial - finished",
                                                     "OB_Initial_Welcome_Prompt_Shown",
                                                     "OB_Welcome_Prompt_Continue_Button_Pressed",
                                                     "OB_Casual_Sets_Welcome_Continue_Button_Pressed"};
    static const std::regex event("(^|\n)analytics [0-9]+ \"([^\"]*)\" ([^\n]*)");
    static const std::regex state("\"state\":\"([A-Z_]+)\"");
    std::string events;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), event); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[2], params = (*it)[3];
        std::smatch m;
        if (name == "Tutorial state" && std::regex_search(params, m, state))
            events += "state " + m[1].str() + "\n";
        else if (milestones.count(name))
            events += name + "\n";
    }
    return events;
}

TEST(OnboardingRun, AFreshInstallPlaysOnboardingToItsEndWithItsEventsInOrder) {
    const lobwick::test::TempDir dir("onboarding-run");
    const fs::path storage = dir / "data", script = dir / "onboarding.txt";
    std::ofstream(script) << "wait-screen TutorialView 600\n"
                             "wait-shown yesButton 600\n"
                             "frames 30\n"
                             "tap yesButton\n"
                          << kPlayOn
                          // The last casual set's end leads back to the ladder.
                          << "wait-screen ClubMenu 6000\n";
    const auto r = runTool(LOBWICK_PROGRAM, args(storage, script));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(textSetting(storage, "tutorialState"), "CASUAL_SETS_FINISHED");
    EXPECT_EQ(numberSetting(storage, "tutorialCompleted"), 1);
    EXPECT_EQ(numberSetting(storage, "tutorial2017Completed"), 1);
    const std::string events = onboardingEvents(r.output);
    const std::regex order(
        "OB_Lobwick_Loader_Shown\n"
        "On-boarding started\n"
        "state SWIPE\n"
        "Tutorial - started\n"
        "OB_Initial_Welcome_Prompt_Shown\n"
        "OB_Welcome_Prompt_Continue_Button_Pressed\n"
        "(state TOURNAMENT_START\nTutorial - finished\n|Tutorial - finished\nstate TOURNAMENT_START\n)"
        "state TOURNAMENT_FIRST\n"
        "state TOURNAMENT_FIRST_(WON|LOST)\n"
        "state TOURNAMENT_SECOND\n"
        "state TOURNAMENT_SECOND_(WON|LOST)\n"
        "state CASUAL_SETS_START\n"
        "OB_Casual_Sets_Welcome_Continue_Button_Pressed\n"
        "state CASUAL_SETS_PLAYING\n"
        "(state CASUAL_SETS_LOST\n)?"
        "On-boarding completed\n"
        "state CASUAL_SETS_FINISHED\n");
    EXPECT_TRUE(std::regex_match(events, order)) << events;

    // Completed, the next start opens the whole hub.
    std::ofstream(dir / "again.txt") << "wait-screen MainMenu 600\n";
    const auto again = runTool(LOBWICK_PROGRAM, args(storage, dir / "again.txt"));
    EXPECT_EQ(again.status, 0) << again.output;
}

// Killed at random instants and started again on the same storage, it goes on from the stored
// state each time and ends completed.
TEST(OnboardingRun, KilledAtRandomInstantsItGoesOnFromTheStoredState) {
    const lobwick::test::TempDir dir("onboarding-kill");
    const fs::path storage = dir / "data", script = dir / "play-on.txt";
    std::ofstream(script) << kPlayOn;
    // Kill instants drawn within a whole run's time on this machine at this moment: a run that
    // ends before its first kill (the machine got faster) starts over from nothing, its own time
    // the new bound, so the test never depends on how busy the machine is.
    std::mt19937 random(30);
    double runSeconds = 4.0;
    std::vector<std::string> states;
    int kills = 0;
    for (int attempt = 0; attempt < 12 && kills < 6; ++attempt) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%.2f",
                      std::uniform_real_distribution<double>(0.1 * runSeconds, 0.9 * runSeconds)(random));
        const auto before = std::chrono::steady_clock::now();
        const auto r = runTool("timeout", std::string("-s KILL ") + limit + " " +
                                              shellQuoted(LOBWICK_PROGRAM) + " " + args(storage, script));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        if (r.status == 0 && kills == 0) {
            fs::remove_all(storage);
            runSeconds = took;
            continue;
        }
        if (fs::exists(storage / "settings.db"))
            states.push_back(textSetting(storage, "tutorialState").value_or("(none)"));
        if (r.status == 0) break;  // done before the kill came
        ++kills;
    }
    EXPECT_GT(kills, 0);
    const auto last = runTool(LOBWICK_PROGRAM, args(storage, script));
    ASSERT_EQ(last.status, 0) << last.output;
    EXPECT_EQ(textSetting(storage, "tutorialState"), "CASUAL_SETS_FINISHED");
    EXPECT_EQ(numberSetting(storage, "tutorialCompleted"), 1);
    // Each start went on from where the last left: the states only ever move forward (a won and
    // a lost guided match are one step).
    static const std::vector<std::string> road = {"SWIPE",
                                                  "TOURNAMENT_START",
                                                  "TOURNAMENT_FIRST",
                                                  "TOURNAMENT_FIRST_",
                                                  "TOURNAMENT_SECOND",
                                                  "TOURNAMENT_SECOND_",
                                                  "CASUAL_SETS_START",
                                                  "CASUAL_SETS_PLAYING",
                                                  "CASUAL_SETS_LOST",
                                                  "CASUAL_SETS_FINISHED"};
    auto rank = [](const std::string& s) {
        for (int i = static_cast<int>(road.size()) - 1; i >= 0; --i)
            if (s == road[i] || (road[i].back() == '_' && s.rfind(road[i], 0) == 0)) return i;
        return -1;
    };
    for (std::size_t i = 1; i < states.size(); ++i)
        EXPECT_LE(rank(states[i - 1]), rank(states[i])) << states[i - 1] << " then " << states[i];
}

}  // namespace
