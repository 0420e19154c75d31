// The built program run from a folder of its own, beside a package whose art is missing in whole or
// in part: every screen it reaches opens, the missing classes are logged, and nothing crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "data/db/Database.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

// The program outside its build tree, so it reads only the package beside it. A hard link keeps
// /proc/self/exe pointing at the new place; a copy where the link cannot be made.
fs::path programIn(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path exe = dir / "lobwick";
    std::error_code ec;
    fs::create_hard_link(LOBWICK_PROGRAM, exe, ec);
    if (ec) fs::copy_file(LOBWICK_PROGRAM, exe);
    return exe;
}

// A package beside the program with the build's databases and its art less the classes named;
// no art folder at all when `withArt` is false.
void packageBeside(const fs::path& exe, bool withArt, const std::vector<std::string>& removed) {
    const fs::path package = exe.parent_path() / "package";
    const fs::path built = LOBWICK_PACKAGE_DIR;
    fs::create_directories(package);
    for (const auto& entry : fs::directory_iterator(built)) {
        const fs::path to = package / entry.path().filename();
        if (entry.path().filename() == "assets") continue;
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), to);
        else
            fs::create_symlink(entry.path(), to);
    }
    if (!withArt) return;
    const fs::path art = package / "assets" / "art";
    fs::create_directories(art);
    for (const auto& entry : fs::directory_iterator(built / "assets" / "art")) {
        const std::string cls = entry.path().stem().string();
        bool drop = false;
        for (const auto& r : removed)
            drop = drop || cls == r;
        if (!drop) fs::create_symlink(entry.path(), art / entry.path().filename());
    }
}

// A storage directory made by a first start, with onboarding done: the hub opens the game.
fs::path onboarded(const fs::path& exe, const fs::path& storage) {
    const auto first =
        runTool(exe.string(), "--headless --mute --frames 1 --storage-dir " + shellQuoted(storage.string()));
    EXPECT_EQ(first.status, 0) << first.output;
    lobwick::data::Database db(storage / "settings.db", lobwick::data::OpenMode::ReadWrite);
    db.exec("REPLACE INTO settings (id, value) VALUES ('tutorialCompleted', 1)");
    db.exec("REPLACE INTO settings (id, value) VALUES ('tutorial2017Completed', 1)");
    return storage;
}

// World domination's first visit opens the hostess's card over it; the club's match opens the
// pre-match card, and its racquet button the kit bag.
const char* const kWorldDom =
    "wait-screen MainMenu\n"
    "frames 300\n"
    "tap menuWorldDom\n"
    "wait-screen WorldDomMenu\n"
    "wait-shown yesButton 300\n"
    "frames 30\n"
    "tap yesButton\n"
    "frames 60\n"
    "tap backBtn\n"
    "wait-screen MainMenu\n"
    "frames 30\n";
// The hub opens on the club's tile; drawn at full size, world domination's is the next one.
const std::string kDragToWorldDom = std::string(
                                        "wait-screen MainMenu\n"
                                        "frames 60\n"
                                        "drag 1000 400 330 400 90\n") +
                                    kWorldDom;
// Three tiles on from the club's, the maker's menu.
const char* const kCredits =
    "wait-screen MainMenu\n"
    "frames 60\n"
    "drag 1000 400 330 400 90\n"
    "frames 90\n"
    "drag 1000 400 330 400 90\n"
    "frames 90\n"
    "drag 1000 400 330 400 90\n"
    "frames 90\n"
    "tap menuQuillmoor\n"
    "wait-screen QuillmoorMenu\n"
    "frames 120\n"
    "drag 1000 400 330 400 90\n"
    "frames 90\n"
    "tap backBtn\n"
    "wait-screen MainMenu\n";
const char* const kClubAndKitBag =
    "wait-screen MainMenu\n"
    "frames 60\n"
    "tap menuClub\n"
    "wait-screen ClubMenu\n"
    "frames 60\n"
    "tap club1\n"
    "wait-screen GameView\n"
    "wait-shown changeBtn 300\n"
    "frames 60\n"
    "tap changeBtn\n"
    "frames 200\n";

TEST(MissingArtRun, ScreensOpenOverMissingArtAndLogIt) {
    struct Case {
        const char* name;
        bool withArt;
        std::vector<std::string> removed;
        std::string script;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"no art, world domination",
         false,
         {},
         kWorldDom,
         {"no art class 'HostessOverlay'", "no art class 'WDTileUnlockTop'"}},
        {"no art, club, card and kit bag",
         false,
         {},
         kClubAndKitBag,
         {"no art class 'MenuBackground'", "no art class 'RacketKitBag'"}},
        {"no hostess card, world domination",
         true,
         {"HostessOverlay"},
         kDragToWorldDom,
         {"no art class 'HostessOverlay'"}},
        {"no credits tiles",
         true,
         {"CreditsMenuTile", "CreditsMenuDisclaimerTile"},
         kCredits,
         {"no art class 'CreditsMenuTile'", "art has no child 'player1'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const lobwick::test::TempDir dir("missing-art");
        const fs::path exe = programIn(dir / "bin");
        packageBeside(exe, c.withArt, c.removed);
        const fs::path storage = onboarded(exe, dir / "data");
        const fs::path script = dir / "script.txt";
        std::ofstream(script) << c.script;
        const auto r = runTool(exe.string(), "--headless --mute --autoplay --seed 3 --storage-dir " +
                                                 shellQuoted(storage.string()) + " --script " +
                                                 shellQuoted(script.string()));
        EXPECT_EQ(r.signal, 0) << r.output;
        EXPECT_EQ(r.status, 0) << r.output;
        for (const auto& line : c.logged)
            EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    }
}

// The match view's frames over a world whose every picture is a placeholder.
TEST(MissingArtRun, AMatchRunsWithoutArt) {
    const lobwick::test::TempDir dir("missing-art-match");
    const fs::path exe = programIn(dir / "bin");
    packageBeside(exe, false, {});
    const auto r = runTool(
        exe.string(), "--headless --mute --autoplay --seed 3 --trace screens --frames 2000 --storage-dir " +
                          shellQuoted((dir / "data").string()));
    EXPECT_EQ(r.signal, 0) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("no art class 'Net'"), std::string::npos) << r.output;
}

// What the start says of a package that is not there, or there without its art.
TEST(MissingArtRun, TheStartNamesTheMissingPackageFilesAndWhereItLooked) {
    struct Case {
        const char* name;
        bool package;
        bool art;
        std::vector<std::string> missing;
        std::vector<std::string> notMissing;
    };
    const std::vector<Case> cases = {
        {"no package", false, false, {"assets/art", "players.db", "config.db", "en/strings.db"}, {}},
        {"no art", true, false, {"assets/art"}, {"players.db"}},
        {"the whole package", true, true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const lobwick::test::TempDir dir("missing-package");
        const fs::path exe = programIn(dir / "bin");
        if (c.package) packageBeside(exe, c.art, {});
        const auto r = runTool(exe.string(), "--headless --mute --frames 1 --storage-dir " +
                                                 shellQuoted((dir / "data").string()));
        EXPECT_EQ(r.status, 0) << r.output;
        const auto at = r.output.find("package files not found: ");
        if (c.missing.empty()) {
            EXPECT_EQ(at, std::string::npos) << r.output;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << r.output;
        const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
        for (const auto& entry : c.missing)
            EXPECT_NE(line.find(entry), std::string::npos) << entry << "\n" << line;
        for (const auto& entry : c.notMissing)
            EXPECT_EQ(line.find(entry), std::string::npos) << entry << "\n" << line;
        EXPECT_NE(line.find("looked in: " + (dir / "bin" / "package").string()), std::string::npos) << line;
    }
}

}  // namespace
