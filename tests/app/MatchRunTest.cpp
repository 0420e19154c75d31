/*
 * Plays seeded matches through the command line and the program's entry function, inside the test
 * process, and judges them by their printed output alone. run() returns that output, sets() picks
 * the set scores out of it and expectLawful() holds them to the scoring rules. The remaining tests
 * cover screenshots, match options and refused command lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "support/TempDir.h"

namespace {

std::string run(std::vector<std::string> args, const std::string& storage) {
    // The fixed arguments go in front, so a test's own options come last.
    args.insert(args.begin(), {"lobwick", "--headless", "--autoplay", "--storage-dir", storage});
    std::vector<const char*> argv;
    // The pointers refer to the strings in `args`, which must not change from here until the parse
    // is done.
    for (const auto& a : args)
        argv.push_back(a.c_str());
    lobwick::CommandLine cl;
    // A false result means the program should go on; refused arguments give 2 instead.
    EXPECT_FALSE(cl.parse(static_cast<int>(argv.size()), argv.data()));
    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 0);
    return testing::internal::GetCapturedStdout();
}

struct SetScore {
    int user, computer;
};

// The whole line has to match, so "set 1: 6-4" gives {6, 4}, while the statistics card's "  set 3:
// " row is passed over for its leading spaces.
std::vector<SetScore> sets(const std::string& out) {
    std::vector<SetScore> s;
    std::istringstream lines(out);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, m, std::regex("set [0-9]: ([0-9]+)-([0-9]+)")))
            s.push_back({std::stoi(m[1]), std::stoi(m[2])});
    return s;
}

// Each set ends by the rules: by two clear games from n on, by a tie-break at n-n where one is
// played, or with short sets at more than half of n.
void expectLawful(const std::vector<SetScore>& played, int matchSets, int n, bool shortSets,
                  bool decidingTieBreak) {
    int userSets = 0, computerSets = 0;
    for (std::size_t k = 0; k < played.size(); ++k) {
        SCOPED_TRACE("set " + std::to_string(k + 1));
        const int w = std::max(played[k].user, played[k].computer);
        const int l = std::min(played[k].user, played[k].computer);
        // Only the last possible set counts as deciding: index 2 in a match of three. A one-set
        // match has none, so a tie-break is lawful there whatever `decidingTieBreak` says.
        const bool deciding = static_cast<int>(k) == matchSets - 1 && matchSets > 1;
        // With n = 6, 6-4 and 7-5 pass and 6-5 does not. The test for l == 0 is needed for n = 1,
        // where 1-0 leads by a single game.
        const bool clear = w >= n && (l == 0 || w - l >= 2);
        // With n = 6 this is 7-6, refused in a deciding set that has to be played out.
        const bool tieBreak = w == n + 1 && l == n && (!deciding || decidingTieBreak);
        // With n = 6 a short set is won at 4 games, since 6 / 2 + 1 = 4.
        const bool isShort = shortSets && w == n / 2 + 1;
        EXPECT_TRUE(clear || tieBreak || isShort) << w << "-" << l;
        (played[k].user > played[k].computer ? userSets : computerSets) += 1;
    }
    // Three sets need 2 wins and five need 3. The loser must stay below that number, and output
    // with no set lines fails here because both counts are 0.
    EXPECT_EQ(std::max(userSets, computerSets), matchSets / 2 + 1);
    EXPECT_LT(std::min(userSets, computerSets), matchSets / 2 + 1);
}

class MatchRun : public testing::Test {
  protected:
    lobwick::test::TempDir dir{"matchrun"};
    std::string storage = (dir / "data").string();
};

TEST_F(MatchRun, ASeededThreeSetMatchPlaysToItsEndTheSameWayEveryTime) {
    const std::string out = run({"--seed", "42"}, storage);
    // The second run uses the storage the first one left behind, so the comparison also shows that
    // saved data does not change a seeded match.
    EXPECT_EQ(out, run({"--seed", "42"}, storage));
    EXPECT_NE(out.find("match: 3 sets of 6 games at park\n"), std::string::npos) << out;
    expectLawful(sets(out), 3, 6, false, false);
    EXPECT_NE(out.find("\nwinner: "), std::string::npos);
    // The statistics card as it shows the match.
    for (const char* row :
         {"statistics card:\n", "  set 3: ", "  1st serve in: ", "  Aces: ", "  Fastest serve: ",
          "  Winners: ", "  Total points won: ", "  Break points won: "})
        EXPECT_NE(out.find(row), std::string::npos) << row;
    EXPECT_TRUE(std::regex_search(out, std::regex("Fastest serve: [0-9.]+ mph \\| [0-9.]+ mph")));
}

TEST_F(MatchRun, PicturesOfItsMomentsAndThePauseCardLeaveTheResultAlone) {
    const std::string shots = (dir / "shots").string();
    std::string out = run({"--seed", "42", "--screenshots", shots}, storage);
    for (const char* moment : {"rally", "bounce", "drawer", "umpire", "scorecard", "pause", "final"}) {
        const auto path = dir / "shots" / (std::string(moment) + ".png");
        EXPECT_TRUE(std::filesystem::exists(path)) << moment;
        EXPECT_NE(out.find("screenshot: " + path.string() + "\n"), std::string::npos) << moment;
    }
    // The screenshot lines are the one permitted difference; with them removed, the text must
    // equal that of a run without pictures.
    out = std::regex_replace(out, std::regex("screenshot: [^\n]*\n"), "");
    EXPECT_EQ(out, run({"--seed", "42"}, storage));
}

TEST_F(MatchRun, OneAndFiveSetsShortSetsAndEachDecidingSetRule) {
    struct Case {
        std::vector<std::string> args;
        int sets, games;
        bool shortSets, decidingTieBreak;
    };
    // The last two cases share a seed and differ only in the venue, which sets whether the
    // deciding set may end in a tie-break.
    const Case cases[] = {
        {{"--seed", "3", "--sets", "1"}, 1, 6, false, true},
        {{"--seed", "4", "--sets", "5", "--games", "2"}, 5, 2, false, false},
        {{"--seed", "5", "--short-sets"}, 3, 6, true, false},
        {{"--seed", "6", "--games", "2", "--venue", "wimbledon"}, 3, 2, false, false},
        {{"--seed", "6", "--games", "2", "--venue", "flushingMeadows"}, 3, 2, false, true},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const auto& a : c.args)
            label += a + " ";
        SCOPED_TRACE(label);
        const std::string out = run(c.args, storage);
        expectLawful(sets(out), c.sets, c.games, c.shortSets, c.decidingTieBreak);
        // No set is reported beyond the match's length: a three-set match must not print "set 4:".
        EXPECT_EQ(out.find("set " + std::to_string(c.sets + 1) + ":"), std::string::npos);
    }
}

TEST_F(MatchRun, RefusesMatchesItCannotPlay) {
    // These are refused while parsing: an even number of sets, no games, and screenshots asked for
    // without --autoplay.
    for (auto args : {std::vector<const char*>{"lobwick", "--headless", "--autoplay", "--sets", "2"},
                      std::vector<const char*>{"lobwick", "--headless", "--autoplay", "--games", "0"},
                      std::vector<const char*>{"lobwick", "--headless", "--screenshots", "x"}}) {
        lobwick::CommandLine cl;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(cl.parse(static_cast<int>(args.size()), args.data()), 2);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
    }
    lobwick::CommandLine cl;
    const char* unknown[] = {"lobwick", "--headless",    "--autoplay",   "--venue",
                             "moon",    "--storage-dir", storage.c_str()};
    // An unknown venue gets through the parse and is refused only when the program runs, with a
    // message that lists the known ones.
    ASSERT_FALSE(cl.parse(7, unknown));
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 2);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no venue \"moon\"; the venues are " +
                                                          lobwick::venueIds()),
              std::string::npos);
}

}  // namespace
