/*
 * Puts missing, sound, empty and damaged database files into a test directory and checks what
 * DatabaseCheck and the stores do with them. The first tests call inspect, setAsideIfDamaged and
 * moveAside directly; the later ones build stores over damaged files and judge the handling by
 * what the stores then return. Files that were set aside are found by name through aside(), and
 * the captured log or the reports show whether the damage was announced.
 */
#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/db/ConfigStoreEncrypted.h"
#include "data/db/DailyStore.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/PlayersStore.h"
#include "data/db/ProgressStore.h"
#include "data/db/SettingsStore.h"
#include "data/io/ConfigCipher.h"
#include "platform/core/Log.h"

#include <functional>

namespace lobwick::data::test {
namespace {

namespace fs = std::filesystem;
using State = DatabaseCheck::State;

class DatabaseCheckTest : public DataTest {
  protected:
    // Matches names that start with the stem and ".damaged-", so "x" finds "x.damaged-5.db" but
    // not "x.db". Side files such as a "-wal" count as entries of their own. The result is sorted
    // because directory_iterator gives no fixed order.
    std::vector<fs::path> aside(const std::string& stem) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(stem + ".damaged-", 0) == 0) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(DatabaseCheckTest, InspectsWithoutMovingAndOnlyDamageIsSetAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        State state;
        // Differs from state just for damage: the file has been moved away by then, so its old
        // path reads as Missing.
        State afterSetAside;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, State::Missing, State::Missing},
        {"sound", [](const fs::path& f) { makeDb(f, "CREATE TABLE t (x); INSERT INTO t VALUES (1);"); },
         State::Sound, State::Sound},
        {"zero bytes", [](const fs::path& f) { writeBytes(f, ""); }, State::Empty, State::Empty},
        {"random bytes", [](const fs::path& f) { writeBytes(f, std::string(3000, '\x9c')); }, State::Damaged,
         State::Missing},
        {"a header and nothing else",
         [](const fs::path& f) {
             // The 20000-byte blob spreads the database over several pages. Cutting it to 60 bytes
             // leaves the opening text of an SQLite file but less than its 100-byte header.
             makeDb(f, "CREATE TABLE t (x); INSERT INTO t VALUES (randomblob(20000));");
             writeBytes(f, readBytes(f).substr(0, 60));
         },
         State::Damaged, State::Missing},
        {"a directory", [](const fs::path& f) { fs::create_directory(f); }, State::Damaged, State::Missing},
        // Neither openable nor checkable: it may hold good rows, so it stays.
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
         State::Unreadable, State::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty directory, or files set aside by an earlier case would be counted
        // for this one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path f = file("x.db");
        c.make(f);
        const std::string bytes = readBytes(f);
        const auto r = DatabaseCheck::inspect(f);
        EXPECT_EQ(r.state, c.state);
        // A reason is given exactly for Damaged and Unreadable; the other states must leave it
        // empty.
        EXPECT_EQ(r.reason.empty(), c.state != State::Damaged && c.state != State::Unreadable) << r.reason;
        EXPECT_EQ(readBytes(f), bytes) << "inspect changed the file";
        // Capturing begins after inspect, so the single warning expected below belongs to
        // setAsideIfDamaged.
        platform::LogCapture log;
        EXPECT_EQ(DatabaseCheck::setAsideIfDamaged(f), c.afterSetAside);
        const auto kept = aside("x");
        EXPECT_EQ(kept.size(), c.state == State::Damaged ? 1u : 0u);
        if (c.state == State::Damaged) {
            // symlink_status doesn't follow links, so a link left at the old path would be noticed
            // even if its target were gone.
            EXPECT_FALSE(fs::exists(fs::symlink_status(f)));
            EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u);
            EXPECT_TRUE(log.contains(f.string() + " is damaged"));
            // The directory case is moved as well, but has no bytes of its own to compare.
            if (fs::is_regular_file(kept[0])) {
                EXPECT_EQ(readBytes(kept[0]), bytes);
            }
        }
    }
}

// Both moves ask for the same second t. The first file gets t; for the second that name is taken,
// so it goes to t + 1, and its log must carry the same number to stay paired with it.
TEST_F(DatabaseCheckTest, ASecondDamagedFileInTheSameSecondTakesTheNextNameWithItsSideFiles) {
    writeBytes(file("settings.db"), "first");
    ASSERT_TRUE(DatabaseCheck::moveAside(file("settings.db"), "test"));
    writeBytes(file("settings.db"), "second");
    writeBytes(file("settings.db-wal"), "log");
    ASSERT_TRUE(DatabaseCheck::moveAside(file("settings.db"), "test"));
    const auto kept = aside("settings");
    const auto t = static_cast<std::int64_t>(kStartSeconds);
    ASSERT_EQ(kept.size(), 3u);  // two files and the second one's log
    EXPECT_EQ(readBytes(dir / ("settings.damaged-" + std::to_string(t) + ".db")), "first");
    EXPECT_EQ(readBytes(dir / ("settings.damaged-" + std::to_string(t + 1) + ".db")), "second");
    EXPECT_EQ(readBytes(dir / ("settings.damaged-" + std::to_string(t + 1) + ".db-wal")), "log");
    EXPECT_FALSE(fs::exists(file("settings.db-wal")));
    // The mark goes before the last extension, so "config.enc.db" keeps "config.enc" as its stem.
    // The sealed configuration test searches by that stem.
    EXPECT_EQ(DatabaseCheck::damagedName("config.enc.db", 5), "config.enc.damaged-5.db");
}

// The stores that make their own file start afresh over a damaged one, and keep what they write.
TEST_F(DatabaseCheckTest, StoresThatMakeTheirFileStartFreshOverADamagedOne) {
    // The settings and progress entries write through one store object and read through a second,
    // so the value has to come from the new file and not from memory. The daily entry just needs
    // an open connection.
    const std::pair<const char*, std::function<bool()>> stores[] = {
        {"settings.db",
         [] {
             SettingsStore s;
             s.store("matchesWon", 3);
             return SettingsStore().retrieve("matchesWon") == 3;
         }},
        {"progress.db",
         [] {
             ProgressStore p;
             BestScoreClub b;
             b.matchId = "m1";
             b.scoreText = "6-1";
             p.storeClub(b);
             return ProgressStore().retrieveClub("m1").has_value();
         }},
        {"daily.db", [] { return DailyStore(nullptr).connection != nullptr; }},
    };
    for (const auto& [name, works] : stores) {
        SCOPED_TRACE(name);
        writeBytes(file(name), std::string(5000, 'r'));
        EXPECT_TRUE(works());
        EXPECT_EQ(aside(fs::path(name).stem().string()).size(), 1u);
    }
}

// A damaged file in the package directory is left where it is, since it isn't the store's own file
// to replace. Lookups then answer nullptr and the damage shows up in the reports.
TEST_F(DatabaseCheckTest, ADamagedShippedFileIsNeitherMovedNorCopiedAndTheStoreGoesOn) {
    const fs::path package = dir / "package";
    writeBytes(package / "players.db", std::string(4096, 'z'));
    SettingsStore settings;
    PlayersStore store(&settings, package);
    EXPECT_EQ(store.retrievePlayer("p1"), nullptr);
    EXPECT_EQ(readBytes(package / "players.db"), std::string(4096, 'z'));
    EXPECT_FALSE(fs::exists(file("players.db")));
    // Catches a renamed copy or an SQLite side file left next to the shipped one.
    for (const auto& e : fs::directory_iterator(package))
        EXPECT_EQ(e.path().filename(), "players.db");
    bool reported = false;
    for (const auto& [title, message] : reports())
        reported = reported || message.find("players.db is damaged") != std::string::npos;
    EXPECT_TRUE(reported);
}

// The sealed configuration is checked through its own opener: a sound sealed copy is not damage.
TEST_F(DatabaseCheckTest, TheSealedConfigurationIsCheckedThroughItsKey) {
    const std::string pass = "TestPassPhrase16";
    // Builds the configuration in memory and seals its image under the passphrase the stores are
    // given below. The version number tells the copies apart: 4 is the shipped one, 9 the one in
    // the data directory.
    const auto sealed = [&](int version) {
        Database db = Database::memory();
        db.exec(configSql("INSERT INTO config VALUES ('configVersion', " + std::to_string(version) + ");"));
        return configCipher::seal(db.image(), configCipher::encryptionKey(pass));
    };
    const fs::path package = dir / "package";
    writeBytes(package / "config.enc.db", sealed(4));
    SettingsStore settings;
    writeBytes(file("config.enc.db"), sealed(9));
    EXPECT_EQ(ConfigStoreEncrypted(&settings, package, pass).retrieve("configVersion"), 9);
    EXPECT_TRUE(aside("config.enc").empty());
    // Cut to 100 bytes, the sealed copy can't be opened any more. It is set aside and the answer
    // drops from 9 back to the shipped 4.
    writeBytes(file("config.enc.db"), sealed(9).substr(0, 100));
    EXPECT_EQ(ConfigStoreEncrypted(&settings, package, pass).retrieve("configVersion"), 4);
    EXPECT_EQ(aside("config.enc").size(), 1u);
}

}  // namespace
}  // namespace lobwick::data::test
