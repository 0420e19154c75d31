#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "data/db/Database.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

using lobwick::test::runTool;
using lobwick::test::shellQuoted;

std::string run(const std::filesystem::path& storage, const std::string& args) {
    const auto r = runTool(LOBWICK_PROGRAM, "--headless --mute --seed 5 --storage-dir " +
                                                shellQuoted(storage.string()) + " " + args);
    EXPECT_EQ(r.status, 0) << r.output;
    return r.output;
}

// The score line a run printed after `prefix`, or "".
std::string line(const std::string& output, const std::string& prefix) {
    std::smatch m;
    const std::regex re("(^|\n)" + prefix + "([^\n]*)");
    return std::regex_search(output, m, re) ? m[2].str() : "";
}

TEST(SavedMatchRun, AMatchStoppedHardGoesOnFromItsLastPointAtTheNextStart) {
    const lobwick::test::TempDir dir("saved-run");
    std::string out = run(dir.path(), "--autoplay --points 5 --hard-exit");
    ASSERT_NE(out.find("new match: club club20"), std::string::npos) << out;
    ASSERT_NE(out.find("hard exit at point 5"), std::string::npos) << out;
    // The last save is the fifth point's.
    const std::string last =
        out.substr(out.rfind("saved: ") + 7, out.find('\n', out.rfind("saved: ")) - out.rfind("saved: ") - 7);
    EXPECT_NE(last.find("played 5"), std::string::npos) << last;

    out = run(dir.path(), "--frames 30");
    EXPECT_NE(out.find("restored match: club club20, back to ClubMenu"), std::string::npos) << out;
    EXPECT_EQ(line(out, "restored: "), last);
    // Behind its scorecard, nothing moves without the user.
    EXPECT_EQ(line(out, "stopped: "), last);
    const std::string board = line(out, "board: ");
    std::smatch m;
    ASSERT_TRUE(
        std::regex_match(board, m, std::regex("LOBWICK (\\S+) (\\d) (\\d) \\| YARROWBY (\\S+) (\\d) (\\d)")))
        << board;
    EXPECT_NE(last.find("games " + m[2].str() + "-" + m[5].str() + " sets " + m[3].str() + "-" + m[6].str()),
              std::string::npos)
        << board << " / " << last;

    // Played on by the computer from there.
    out = run(dir.path(), "--autoplay --points 8 --hard-exit");
    EXPECT_EQ(line(out, "restored: "), last);
    EXPECT_NE(out.find("hard exit at point 8"), std::string::npos) << out;
}

// The points played in a score line ("... played 19"), or -1.
int played(const std::string& score) {
    std::smatch m;
    return std::regex_search(score, m, std::regex("played (\\d+)$")) ? std::stoi(m[1]) : -1;
}

// The end card a club match of that result shows in the demo of the end sequence.
std::string demoEndCard(bool won) {
    const lobwick::test::TempDir dir("saved-run-demo");
    const auto r = runTool(LOBWICK_PROGRAM, std::string("--headless --mute --demo-finish club:") +
                                                (won ? "won" : "lost") + " --screenshot " +
                                                shellQuoted((dir / "club").string()));
    EXPECT_EQ(r.status, 0) << r.output;
    return line(r.output, "end card: ");
}

TEST(SavedMatchRun, AMatchRestoredAtTheLastPointOfAGamePlaysOnAfterItsCardAndEndsAsAnUnbrokenOne) {
    const lobwick::test::TempDir unbrokenDir("saved-run-whole");
    const std::string unbroken = run(unbrokenDir.path(), "--autoplay --hard-exit");
    ASSERT_NE(unbroken.find("match over"), std::string::npos) << unbroken;
    // The first save after a game's last point: a new game at love.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(unbroken, m, std::regex("\nsaved: (points 0-0 games [^\n]*)"))) << unbroken;
    const std::string gameEnd = m[1].str();
    const int point = played(gameEnd);
    ASSERT_GT(point, 0) << gameEnd;

    const lobwick::test::TempDir dir("saved-run-game-end");
    run(dir.path(), "--autoplay --points " + std::to_string(point) + " --hard-exit");
    // The computer closes the card as in play, and the match goes on to its end.
    const std::string restored = run(dir.path(), "--autoplay --frames 60000");
    EXPECT_EQ(line(restored, "restored: "), gameEnd);
    EXPECT_GT(played(line(restored, "saved: ")), point) << restored;
    EXPECT_NE(restored.find("match over"), std::string::npos) << restored;

    // Its end card has the texts of an unbroken match's end.
    for (const std::string* out : {&unbroken, &restored}) {
        const std::string finished = line(*out, "match finished: ");
        ASSERT_TRUE(std::regex_search(finished, m, std::regex("sets (\\d)-(\\d)"))) << *out;
        const std::string card = line(*out, "end card: ");
        EXPECT_TRUE(std::regex_match(card, std::regex(".+ \\| .+"))) << card;
        EXPECT_EQ(card, demoEndCard(std::stoi(m[1]) > std::stoi(m[2])));
    }
}

TEST(SavedMatchRun, AnUnreadableSavedMatchIsDroppedAndTheGameGoesOn) {
    const lobwick::test::TempDir dir("saved-run-bad");
    run(dir.path(), "--autoplay --points 2 --hard-exit");
    {
        lobwick::data::Database db(dir.path() / "settings.db", lobwick::data::OpenMode::ReadWrite);
        db.exec("UPDATE current SET value = '{\"entities\": [' WHERE id = 'matchEngineState'");
    }
    std::string out = run(dir.path(), "--frames 10");
    EXPECT_NE(out.find("saved match club20 not restored"), std::string::npos) << out;
    EXPECT_NE(out.find("refused"), std::string::npos) << out;
    lobwick::data::Database db(dir.path() / "settings.db", lobwick::data::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT COUNT(*) FROM current WHERE id LIKE 'match%'");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.getInt32(0), 0);
    // The next start is an ordinary one.
    out = run(dir.path(), "--frames 10");
    EXPECT_EQ(out.find("restored"), std::string::npos) << out;
}

TEST(SavedMatchRun, AWriteThatFailedIsNotReportedAsSaved) {
    const lobwick::test::TempDir dir("saved-run-refused");
    std::string out = run(dir.path(), "--autoplay --points 2 --hard-exit");
    ASSERT_NE(out.find("hard exit at point 2"), std::string::npos) << out;
    {
        lobwick::data::Database db(dir.path() / "settings.db", lobwick::data::OpenMode::ReadWrite);
        db.exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON current WHEN NEW.id = 'matchEngineState' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    out = run(dir.path(), "--autoplay --points 4 --hard-exit");
    EXPECT_NE(out.find("hard exit at point 4"), std::string::npos) << out;
    EXPECT_EQ(line(out, "saved: "), "") << out;
    EXPECT_NE(line(out, "not saved: "), "") << out;
    {
        lobwick::data::Database db(dir.path() / "settings.db", lobwick::data::OpenMode::ReadWrite);
        db.exec("DROP TRIGGER refuse");
    }
    // What the next start finds is the last save that was committed.
    out = run(dir.path(), "--frames 10");
    EXPECT_NE(line(out, "restored: ").find("played 2"), std::string::npos) << out;
}

}  // namespace
