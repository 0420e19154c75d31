/*
 * Runs the content tool as a separate process on small source trees and checks its exit status,
 * its printed errors and the files it leaves. A test writes sources, runs the tool, and then reads
 * the result of that latest run, which the fixture keeps. Status 0 means the database was built, 1
 * that the content was rejected, and 2 that the arguments were wrong. Both kinds of failure must
 * leave the output folder empty.
 */
#include "data/DataTest.h"
#include "support/RunTool.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lobwick::data::test {
namespace {

namespace fs = std::filesystem;

// Runs the content tool on sources written by each test.
class ContentToolTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        src = dir / "content";
        out = dir / "out";
        // Only the output folder is made here; the content folder appears with the first write.
        fs::create_directories(out);
    }
    // Replaces a file that already exists, which lets a case write the full content and then spoil
    // one table.
    void write(const std::string& relative, const std::string& text) {
        fs::create_directories((src / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the tool starts.
        std::ofstream(src / relative) << text;
    }
    int run(const std::string& args) {
        // Each run overwrites the previous result, so errors() speaks for the latest run alone.
        last =
            lobwick::test::runTool(std::string(LOBWICK_BINARY_DIR) + "/tools/content/lobwick_content", args);
        return last.status;
    }
    int build(const std::string& name) {
        return run("--content " + src.string() + " --out " + out.string() + " " + name);
    }
    // Returns a reference into the last result; copy it if it has to outlive another run.
    const std::string& errors() const { return last.output; }
    // Files left in the output folder, hidden ones included.
    std::vector<std::string> outputs() const {
        // Names are relative to the output folder. Directory iteration has no fixed order, so a
        // check that expects several files would need to sort them.
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(out))
            if (e.is_regular_file()) names.push_back(fs::relative(e.path(), out).string());
        return names;
    }

    // A complete, small players content.
    void writePlayers(const std::string& extraMatches = "") {
        write("players/schema.sql",
              "CREATE TABLE players (id TEXT PRIMARY KEY NOT NULL, fullName TEXT NOT NULL, female BOOLEAN "
              "NOT NULL,"
              " hairStyle TEXT NOT NULL, headGear TEXT NOT NULL, grunt TEXT NOT NULL);"
              "CREATE TABLE matches (id TEXT PRIMARY KEY NOT NULL, gameMode TEXT NOT NULL, level INTEGER NOT "
              "NULL,"
              " venueId TEXT NOT NULL, playerId TEXT NOT NULL, opponentId TEXT NOT NULL);"
              "CREATE TABLE slams (slamId TEXT NOT NULL, playerId TEXT NOT NULL, seed INTEGER NOT NULL,"
              " gender TEXT NOT NULL);"
              "CREATE TABLE friends (playerId TEXT NOT NULL, pack TEXT NOT NULL, difficulty INTEGER NOT "
              "NULL);");
        // Sixteen characters, m1 to m16, because the slam below needs that many seeds and each
        // seed must name an existing player.
        std::string players = "id\tfullName\tfemale\thairStyle\theadGear\tgrunt\n";
        for (int i = 1; i <= 16; ++i)
            players += "m" + std::to_string(i) + "\tM " + std::to_string(i) + "\tfalse\tshort\tnone\tshort\n";
        write("players/players.tsv", players);
        write("players/matches.tsv",
              "id\tgameMode\tlevel\tvenueId\tplayerId\topponentId\n"
              "club1\tclub\t1\tpark\tm1\tm2\n"
              "club2\tclub\t2\tpark\tm1\tm3\n" +
                  extraMatches);
        std::string slams = "slamId\tplayerId\tseed\tgender\n";
        for (int i = 1; i <= 16; ++i)
            slams += "au2019\tm" + std::to_string(i) + "\t" + std::to_string(i) + "\tmale\n";
        write("players/slams.tsv", slams);
        write("players/friends.tsv", "playerId\tpack\tdifficulty\nm2\topponents\t1\n");
    }

    fs::path src, out;
    lobwick::test::ToolRun last;
};

TEST_F(ContentToolTest, UsageErrorsExitWithStatusTwo) {
    // Complete content is written first, so the failures below come from the arguments and not
    // from the sources.
    writePlayers();
    const std::string base = "--content " + src.string() + " --out " + out.string();
    // The four bad calls are an unknown option, an unknown content name, no content folder given,
    // and a content folder that doesn't exist.
    EXPECT_EQ(run(base + " --colour players"), 2) << errors();
    EXPECT_EQ(run(base + " nonsense"), 2) << errors();
    EXPECT_EQ(run("--out " + out.string() + " players"), 2) << errors();
    EXPECT_EQ(run("--content " + (dir / "missing").string() + " --out " + out.string() + " players"), 2);
    EXPECT_TRUE(outputs().empty());
    // The same sources build once the arguments are right, and the result is the single file
    // players.db.
    EXPECT_EQ(run(base + " players"), 0) << errors();
    EXPECT_EQ(outputs(), std::vector<std::string>{"players.db"});
}

TEST_F(ContentToolTest, ErrorsNameFileLineAndColumnAndLeaveNoFile) {
    // setUp writes the sources, content is the name given to the tool, and expected is a part of
    // the output that must appear.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string content;
        std::string expected;
    };
    // Positions count from 1 and a tab is one column. In the first row club3 takes 1 to 5, club 7
    // to 10, the level 12, park 14 to 17 and m1 19 to 20, so ghost starts at 22.
    const Case cases[] = {
        {"dangling opponent", [&] { writePlayers("club3\tclub\t3\tpark\tm1\tghost\n"); }, "players",
         "players/matches.tsv:4:22: no player 'ghost'"},
        {"unknown venue", [&] { writePlayers("club3\tclub\t3\tmoon\tm1\tm2\n"); }, "players",
         "players/matches.tsv:4:14: unknown venue 'moon'"},
        {"level gap", [&] { writePlayers("club5\tclub\t5\tpark\tm1\tm2\n"); }, "players",
         "players/matches.tsv:4:12: level gap in club: level 3 is missing before 5"},
        {"missing seed",
         [&] {
             writePlayers();
             // One seed remains of sixteen. The expected text has no line or column, since the
             // error concerns the whole group.
             write("players/slams.tsv", "slamId\tplayerId\tseed\tgender\nau2019\tm1\t1\tmale\n");
         },
         "players", "au2019 male has 1 seeds, not 16"},
        {"missing required column",
         [&] {
             writePlayers();
             // A missing column has no cell to point at, so the header's position 1:1 is given.
             write("players/friends.tsv", "playerId\tpack\nm2\topponents\n");
         },
         "players", "players/friends.tsv:1:1: missing column difficulty"},
        {"a table without its source",
         [&] {
             writePlayers();
             fs::remove(src / "players/friends.tsv");
         },
         "players", "players/friends.tsv: missing"},
        {"a language without a text",
         [&] {
             // The empty French cell sits between two tabs: hello ends at 5 and Hello at 11, which
             // puts the empty field at column 13.
             write("strings/strings.tsv",
                   "id\ten\tfr\tes\nhello\tHello\t\tHola\nbye\tBye\tAu revoir\tAdiós\n");
         },
         "strings", "strings/strings.tsv:2:13: no fr text for hello"},
        {"a language column missing",
         [&] { write("strings/strings.tsv", "id\ten\tfr\nhello\tHello\tBonjour\n"); }, "strings",
         "strings/strings.tsv:1:1: no column for language es"},
        {"a repeated string id",
         [&] { write("strings/strings.tsv", "id\ten\tfr\tes\nhi\tHi\tSalut\tHola\nhi\tHi\tSalut\tHola\n"); },
         "strings", "strings/strings.tsv:3:1: string id hi appears twice"},
        {"credits without a required column",
         [&] {
             // The schema requires headGear but the source header lacks it, so the column check
             // covers credits as well as players.
             write("credits/schema.sql",
                   "CREATE TABLE credits (level INTEGER PRIMARY KEY, fullName TEXT NOT NULL,"
                   " hairStyle TEXT NOT NULL, headGear TEXT NOT NULL);");
             write("credits/credits.tsv", "level\tfullName\thairStyle\n1\tA B\tshort\n");
         },
         "credits", "credits/credits.tsv:1:1: missing column headGear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are cleared so that neither sources nor output of an earlier case can
        // influence this one; the output folder is then made again.
        fs::remove_all(src);
        fs::remove_all(out);
        fs::create_directories(out);
        c.setUp();
        EXPECT_EQ(build(c.content), 1);
        EXPECT_NE(errors().find(c.expected), std::string::npos) << errors();
        // That text would come from a standard library exception, so its absence shows the problem
        // was reported as a content error.
        EXPECT_EQ(errors().find("map::at"), std::string::npos);
        // The streamed front() is evaluated only when the check fails, and then the list has an
        // entry.
        EXPECT_TRUE(outputs().empty()) << outputs().front();
    }
}

TEST_F(ContentToolTest, ConfigChecksItsKeysAndRacquetNamesAgainstTheStrings) {
    // The config build looks racquet texts up here, so one name resolves and the other doesn't.
    write("strings/strings.tsv", "id\ten\tfr\tes\nracquetStandard\tStandard\tStandard\tEstándar\n");
    write("config/schema.sql",
          "CREATE TABLE config (id TEXT PRIMARY KEY NOT NULL, value NUMERIC NOT NULL);"
          "CREATE TABLE racquets (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL,"
          " description TEXT NOT NULL, level INTEGER NOT NULL);");
    write("config/config.tsv", "id\tvalue\nconfigVersion\t1\nisSomethingElse\t1\n");
    // standard ends at 8 and racquetStandard at 24, so the unresolved racquetNope starts at column
    // 26.
    write("config/racquets.tsv", "id\tname\tdescription\tlevel\nstandard\tracquetStandard\tracquetNope\t1\n");
    EXPECT_EQ(build("config"), 1);
    // All four messages come from one run, so the tool must go on past the first error and cover
    // both unknown and missing entries.
    const std::string e = errors();
    for (const char* expected :
         {"config/config.tsv:3:1: unknown configuration key 'isSomethingElse'",
          "config/config.tsv: missing configuration key ratingDisabled",
          "config/racquets.tsv:2:26: no string racquetNope", "config/racquets.tsv: missing racquet cheetah"})
        EXPECT_NE(e.find(expected), std::string::npos) << expected << "\n" << e;
    EXPECT_TRUE(outputs().empty());
}

}  // namespace
}  // namespace lobwick::data::test
