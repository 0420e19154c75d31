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

// A storage directory made by a first start, with onboarding done: the pre-match card shows Play.
std::filesystem::path onboarded(const std::filesystem::path& storage) {
    run(storage, "--frames 1");
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadWrite);
    db.exec("REPLACE INTO settings (id, value) VALUES ('tutorialCompleted', 1)");
    return storage;
}

// The score line a run printed after `prefix`, or "".
std::string line(const std::string& output, const std::string& prefix) {
    std::smatch m;
    const std::regex re("(^|\n)" + prefix + "([^\n]*)");
    return std::regex_search(output, m, re) ? m[2].str() : "";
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
    const std::string unbroken = run(onboarded(unbrokenDir / "data"), "--autoplay --hard-exit");
    ASSERT_NE(unbroken.find("match over"), std::string::npos) << unbroken;
    // The first save after a game's last point: a new game at love.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(unbroken, m, std::regex("\nsaved: (points 0-0 games [^\n]*)"))) << unbroken;
    const std::string gameEnd = m[1].str();
    const int point = played(gameEnd);
    ASSERT_GT(point, 0) << gameEnd;

    const lobwick::test::TempDir dir("saved-run-game-end");
    const auto storage = onboarded(dir / "data");
    run(storage, "--autoplay --points " + std::to_string(point) + " --hard-exit");
    // The computer closes the card as in play, and the match goes on to its end.
    const std::string restored = run(storage, "--autoplay --hard-exit");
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
    const auto storage = onboarded(dir / "data");
    run(storage, "--autoplay --points 2 --hard-exit");
    {
        lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadWrite);
        db.exec("UPDATE current SET value = '{\"entities\": [' WHERE id = 'matchEngineState'");
    }
    // Refused with its reason logged, and not offered: the first screen is the usual one.
    std::string out = run(storage, "--frames 300 --trace screens");
    EXPECT_NE(out.find("MatchConfigurator"), std::string::npos) << out;
    EXPECT_NE(out.find("prepared 61 MainMenu"), std::string::npos) << out;
    EXPECT_EQ(out.find("restored: "), std::string::npos) << out;
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT COUNT(*) FROM current WHERE id LIKE 'match%'");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.getInt32(0), 0);
    // The next start is an ordinary one.
    out = run(storage, "--frames 300 --trace screens");
    EXPECT_NE(out.find("prepared 61 MainMenu"), std::string::npos) << out;
}

TEST(SavedMatchRun, AWriteThatFailedIsNotReportedAsSaved) {
    const lobwick::test::TempDir dir("saved-run-refused");
    const auto storage = onboarded(dir / "data");
    std::string out = run(storage, "--autoplay --points 2 --hard-exit");
    ASSERT_NE(out.find("hard exit at point 2"), std::string::npos) << out;
    {
        lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadWrite);
        db.exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON current WHEN NEW.id = 'matchEngineState' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    out = run(storage, "--autoplay --points 4 --hard-exit");
    EXPECT_NE(out.find("hard exit at point 4"), std::string::npos) << out;
    EXPECT_EQ(line(out, "saved: "), "") << out;
    EXPECT_NE(line(out, "not saved: "), "") << out;
    {
        lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadWrite);
        db.exec("DROP TRIGGER refuse");
    }
    // What the next start finds is the last save that was committed.
    out = run(storage, "--frames 300");
    EXPECT_NE(line(out, "restored: ").find("played 2"), std::string::npos) << out;
}

}  // namespace
