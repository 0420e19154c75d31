#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "data/config/BuildSettings.h"
#include "data/db/Database.h"
#include "data/db/DatabaseCheck.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::data::Database;
using lobwick::data::DatabaseCheck;
using lobwick::data::OpenMode;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

lobwick::test::ToolRun run(const fs::path& storage, const std::string& args) {
    return runTool(LOBWICK_PROGRAM,
                   "--headless --mute --seed 5 --storage-dir " + shellQuoted(storage.string()) + " " + args);
}

std::string readBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& f, const std::string& bytes) {
    std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
}

// What was set aside for a database: NAME.damaged-<seconds>.db, side files not counted.
std::vector<fs::path> aside(const fs::path& dir, const std::string& name) {
    const std::string stem = fs::path(name).stem().string() + ".damaged-";
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string f = e.path().filename().string();
        if (f.rfind(stem, 0) == 0 && f.size() > 3 && f.compare(f.size() - 3, 3, ".db") == 0)
            out.push_back(e.path());
    }
    return out;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A row the program never writes, in a database the program keeps.
void addKeepsake(const fs::path& file) {
    Database db(file, OpenMode::ReadWrite);
    db.exec("CREATE TABLE keepsake (note TEXT); INSERT INTO keepsake VALUES ('kept')");
}

bool hasKeepsake(const fs::path& file) {
    try {
        Database db(file, OpenMode::ReadOnly);
        auto st = db.prepare("SELECT note FROM keepsake");
        return st.step() && st.getText(0) == "kept";
    } catch (const std::exception&) {
        return false;
    }
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    bool keptAside;  // an empty file holds nothing to keep
};

const Damage kDamages[] = {
    {"random bytes",
     [](const fs::path& f) {
         std::mt19937 rng(24);
         std::string bytes(8192, '\0');
         for (char& c : bytes)
             c = static_cast<char>(rng());
         writeBytes(f, bytes);
     },
     true},
    {"a truncated copy",
     [](const fs::path& f) {
         const std::string bytes = readBytes(f);
         writeBytes(f, bytes.substr(0, bytes.size() / 2 + 100));
     },
     true},
    {"a zero-length file", [](const fs::path& f) { writeBytes(f, ""); }, false},
    {"a directory in its place",
     [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
         writeBytes(f / "inside", "x");
     },
     true},
};

// Every database a start of the program opens, with the entry that opens it.
struct Target {
    const char* file;
    const char* entry;              // the program's arguments
    const char* shipped;            // the package copy a fresh one is installed from; "" when made anew
    std::vector<const char*> kept;  // the other databases of the storage directory, sound
};

constexpr const char* kSavedEntry = "--frames 70";
// The configuration a start opens: the encrypted one unless the platform word is "ios" or
// "desktop".
constexpr bool kEncryptedConfig =
    lobwick::data::buildconfig::platform != "ios" && lobwick::data::buildconfig::platform != "desktop";
constexpr const char* kConfig = kEncryptedConfig ? "config.enc.db" : "config.db";

const Target kTargets[] = {
    {"settings.db", kSavedEntry, "", {"progress.db", "players.db", "config.db"}},
    {"progress.db", kSavedEntry, "", {"settings.db", "players.db", "config.db"}},
    {"players.db", kSavedEntry, "players.db", {"settings.db", "progress.db", "config.db"}},
    {kConfig, kSavedEntry, kConfig, {"settings.db", "progress.db", "players.db"}},
    // The computer's own club match opens settings, players and the plain configuration.
    {"players.db", "--autoplay --points 2", "players.db", {"settings.db", "progress.db", "config.db"}},
    {"config.db", "--autoplay --points 2", "config.db", {"settings.db", "progress.db", "players.db"}},
    {"en.db", "--demo-finish club:won", "en/strings.db", {"settings.db", "progress.db", "config.db"}},
};

void PrintTo(const Target& t, std::ostream* os) {
    *os << t.file << " at " << t.entry;
}

class DamagedDatabaseStart : public ::testing::TestWithParam<Target> {};

TEST_P(DamagedDatabaseStart, IsSetAsideOnceAndTheStartGoesOn) {
    const Target& t = GetParam();
    const fs::path package = LOBWICK_PACKAGE_DIR;
    // One installation with a match saved at its second point, every database written.
    const lobwick::test::TempDir base("damaged-base");
    ASSERT_EQ(run(base.path(), "--autoplay --points 2 --hard-exit").status, 0);
    ASSERT_EQ(run(base.path(),
                  "--demo-finish club:won --screenshot " + shellQuoted((base.path() / "shot").string()))
                  .status,
              0);
    for (const char* name : {"settings.db", "progress.db"})
        addKeepsake(base.path() / name);
    // Each database folded into its main file, as a clean exit leaves it; the encrypted
    // configuration is an envelope, not an SQLite file.
    for (const auto& e : fs::directory_iterator(base.path()))
        if (e.path().extension() == ".db" && e.path().filename() != "config.enc.db")
            Database(e.path(), OpenMode::ReadWrite).exec("PRAGMA user_version");

    const lobwick::test::TempDir work("damaged-start");
    {
        for (const auto& d : kDamages) {
            SCOPED_TRACE(std::string(t.file) + " / " + t.entry + " / " + d.name);
            fs::remove_all(work.path());
            fs::copy(base.path(), work.path(), fs::copy_options::recursive);
            std::vector<std::string> before;
            for (const char* k : t.kept)
                before.push_back(readBytes(work.path() / k));
            d.apply(work.path() / t.file);
            const std::string damaged =
                fs::is_regular_file(work.path() / t.file) ? readBytes(work.path() / t.file) : std::string();

            std::string args = t.entry;
            if (std::string(t.entry).rfind("--demo-finish", 0) == 0)
                args += " --screenshot " + shellQuoted((work.path() / "shot").string());
            const auto first = run(work.path(), args);
            ASSERT_EQ(first.status, 0) << first.output;
            const std::string logged = std::string(t.file) + " is damaged";
            EXPECT_EQ(count(first.output, logged), d.keptAside ? 1u : 0u) << first.output;

            const auto kept = aside(work.path(), t.file);
            ASSERT_EQ(kept.size(), d.keptAside ? 1u : 0u);
            if (d.keptAside) {
                // The damaged file itself, whole (a directory with what it held).
                if (fs::is_regular_file(kept[0])) {
                    EXPECT_EQ(readBytes(kept[0]), damaged);
                } else {
                    EXPECT_TRUE(fs::exists(kept[0] / "inside"));
                }
            }
            // A fresh, sound one in its place: the shipped copy, or one the store made.
            // The encrypted envelope is no SQLite file: its bytes, the shipped ones, say it is sound.
            if (std::string(t.file) != "config.enc.db") {
                EXPECT_EQ(DatabaseCheck::inspect(work.path() / t.file).state, DatabaseCheck::State::Sound);
            }
            if (*t.shipped) {
                EXPECT_EQ(readBytes(work.path() / t.file), readBytes(package / t.shipped));
            }

            // Nothing that was sound is lost or moved.
            for (std::size_t i = 0; i < t.kept.size(); ++i) {
                const fs::path k = work.path() / t.kept[i];
                EXPECT_TRUE(aside(work.path(), t.kept[i]).empty()) << t.kept[i];
                if (std::string(t.kept[i]) == "settings.db" || std::string(t.kept[i]) == "progress.db") {
                    EXPECT_TRUE(hasKeepsake(k)) << t.kept[i];
                } else {
                    EXPECT_EQ(readBytes(k), before[i]) << t.kept[i];
                }
            }
            // The saved match lives in settings.db: any other damage leaves it to restore.
            if (std::string(t.entry) == kSavedEntry) {
                EXPECT_EQ(first.output.find("restored: ") != std::string::npos,
                          std::string(t.file) != "settings.db")
                    << first.output;
            }

            // Kept aside once: the next start finds everything sound.
            const auto second = run(work.path(), args);
            ASSERT_EQ(second.status, 0) << second.output;
            EXPECT_EQ(second.output.find(" is damaged"), std::string::npos) << second.output;
            EXPECT_EQ(aside(work.path(), t.file).size(), d.keptAside ? 1u : 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDatabase, DamagedDatabaseStart, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& param) {
                             std::string name = std::to_string(param.index) + "_" + param.param.file;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// The saved-match entry's own start puts a damaged settings.db aside, so the next match is
// saved again and restored by the start after.
TEST(DamagedSettingsStart, TheNextMatchIsSaved) {
    const lobwick::test::TempDir dir("damaged-settings-saves");
    writeBytes(dir.path() / "settings.db", std::string(5000, 'x'));
    auto out = run(dir.path(), "--autoplay --points 3 --hard-exit");
    ASSERT_EQ(out.status, 0) << out.output;
    EXPECT_EQ(count(out.output, "settings.db is damaged"), 1u) << out.output;
    EXPECT_NE(out.output.find("saved: points"), std::string::npos) << out.output;
    EXPECT_EQ(out.output.find("not saved"), std::string::npos) << out.output;
    EXPECT_EQ(aside(dir.path(), "settings.db").size(), 1u);
    out = run(dir.path(), "--frames 70");
    ASSERT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("restored: points"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("played 3"), std::string::npos) << out.output;
}

}  // namespace
