/*
 * Tests local notifications that are kept in a JSON file, by reading that file back and by
 * building new services on the same path to act as later app starts. Time comes from a virtual
 * clock, so days pass through advance without waiting. A due time is the clock's value at
 * scheduling plus the delay, and a start compares it with the clock to decide what was selected
 * and what is dropped. The remaining cases feed in damaged files and entries, or block the path,
 * and expect a log entry instead of an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/notifications/FileLocalNotifications.h"
#include "platform/time/TimeSource.h"
#include "support/TempDir.h"

namespace lobwick::platform {
namespace {

LocalNotification reminder(int id, double delaySeconds, const std::string& payload) {
    LocalNotification n;
    n.id = id;
    n.title = "Lobwick";
    n.body = "text " + std::to_string(id);
    n.icon = "ic_stat_notification";
    n.delaySeconds = delaySeconds;
    n.payload = payload;
    return n;
}

class FileLocalNotificationsTest : public ::testing::Test {
  protected:
    std::filesystem::path file() const { return dir / "notifications.json"; }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // service opens the file.
    void write(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
    nlohmann::json read() const {
        std::ifstream in(file());
        return nlohmann::json::parse(in);
    }
    // What a fresh start reports as selected.
    std::vector<std::string> start(FileLocalNotifications& service) {
        std::vector<std::string> selected;
        // The listener has to be connected before initialise, which is where a selection is
        // reported. It is disconnected before returning because it refers to the local vector, and
        // a later start on the same service would otherwise call it with a dangling reference.
        auto c = service.selected().add([&](const std::string& p) { selected.push_back(p); });
        service.initialise();
        c.disconnect();
        return selected;
    }

    test::TempDir dir{"notifications"};
    // scopedClock refers to clock, so clock is declared first and destroyed last.
    VirtualTimeSource clock{1.8e9};
    ScopedTimeSource scopedClock{clock};
};

TEST_F(FileLocalNotificationsTest, KeepsWhatIsScheduledWithItsDueTimeAcrossStarts) {
    {
        FileLocalNotifications service(file());
        service.schedule(reminder(998, 345600, "a"));
        service.schedule(reminder(999, 604800, "b"));
        service.schedule(reminder(998, 100, "a2"));  // the same id replaces
        service.cancel(997);                         // none of that id: nothing changes
    }
    const auto doc = read();
    ASSERT_EQ(doc["notifications"].size(), 2u);
    // 999 comes first although 998 is now due sooner: replacing 998 put the new entry at the end,
    // and the list is not sorted by due time.
    EXPECT_EQ(doc["notifications"][0]["id"], 999);
    EXPECT_EQ(doc["notifications"][0]["due"], 1.8e9 + 604800);
    EXPECT_EQ(doc["notifications"][1]["payload"], "a2");
    // Written through a temp file renamed over the target: nothing else is left beside it.
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::filesystem::path>{"notifications.json"});

    FileLocalNotifications next(file());
    // The entries can be read before initialise is called. The clock has not moved, so the loaded
    // notification equals the one scheduled, delay included.
    ASSERT_EQ(next.entries().size(), 2u);
    EXPECT_EQ(next.entries()[0].notification, reminder(999, 604800, "b"));
    next.cancel(999);
    EXPECT_EQ(read()["notifications"].size(), 1u);
    EXPECT_TRUE(start(next).empty()) << "nothing due yet";
}

TEST_F(FileLocalNotificationsTest, TheNextStartOpensTheEarliestDueOneAndDropsEveryDueOne) {
    {
        // Scheduled latest first, so that reporting "one" below proves the choice goes by due time
        // and not by place in the list.
        FileLocalNotifications service(file());
        service.schedule(reminder(999, 7 * 86400.0, "seven"));
        service.schedule(reminder(998, 4 * 86400.0, "four"));
        service.schedule(reminder(997, 1 * 86400.0, "one"));
    }
    // At day five the entries for days one and four are due, and the one for day seven is not.
    clock.advance(5 * 86400.0);
    FileLocalNotifications later(file());
    EXPECT_EQ(start(later), std::vector<std::string>{"one"});
    // The due ones were shown while the app was away; only the seven-day one is still ahead.
    const auto doc = read();
    ASSERT_EQ(doc["notifications"].size(), 1u);
    EXPECT_EQ(doc["notifications"][0]["id"], 999);
    EXPECT_TRUE(start(later).empty()) << "reported once per start";

    // Eight days in total, which is past the seven-day entry.
    clock.advance(3 * 86400.0);
    FileLocalNotifications last(file());
    EXPECT_EQ(start(last), std::vector<std::string>{"seven"});
    EXPECT_TRUE(read()["notifications"].empty());
}

TEST_F(FileLocalNotificationsTest, ADamagedFileIsLoggedWithItsPathAndReadAsEmpty) {
    // Each case fails at a different stage: text cut off in the middle, no bytes, valid JSON that
    // is not an object, and an object whose notifications value is not a list.
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"not JSON", "{\"notifications\": [ {\"id\": 99"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"no list", "{\"notifications\": 3}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        // Capturing starts before the service is constructed, so an error logged while loading is
        // seen too.
        LogCapture log;
        FileLocalNotifications service(file());
        EXPECT_TRUE(start(service).empty());
        EXPECT_TRUE(service.entries().empty());
        EXPECT_TRUE(log.contains(file().string(), LogLevel::Error));
        // The next schedule writes a sound file over it.
        service.schedule(reminder(998, 10, "x"));
        EXPECT_EQ(read()["notifications"].size(), 1u);
    }
}

TEST_F(FileLocalNotificationsTest, ADamagedEntryIsLeftOutAndTheRestKept) {
    // The first entry has a string for its id and the second has no due time. The third is due at
    // 1, long before the clock's 1.8e9, so this start reports it.
    write(R"({"notifications": [
        {"id": "997", "title": "t", "body": "b", "icon": "i", "payload": "p", "due": 1},
        {"id": 998, "title": "t", "body": "b", "icon": "i", "payload": "p"},
        {"id": 999, "title": "t", "body": "b", "icon": "i", "payload": "kept", "due": 1}
    ]})");
    LogCapture log;
    FileLocalNotifications service(file());
    EXPECT_EQ(start(service), std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.contains("damaged entry", LogLevel::Error));
}

TEST_F(FileLocalNotificationsTest, AFileThatCannotBeWrittenIsLoggedAndNothingThrows) {
    std::filesystem::create_directories(file());  // a directory where the file should be
    LogCapture log;
    FileLocalNotifications service(file());
    // The path is taken by a directory, so the save fails. The caller learns of it through the log
    // alone, and authorisation stays granted.
    EXPECT_NO_THROW(service.schedule(reminder(998, 10, "x")));
    EXPECT_TRUE(log.contains("could not", LogLevel::Error));
    EXPECT_TRUE(service.isAuthorised());
}

}  // namespace
}  // namespace lobwick::platform
