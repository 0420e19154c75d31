/*
 * Runs the content stores' downloads end to end against a local HTTP server, with a virtual clock
 * deciding what is due. A test puts an old file in the package, sets the server's answer, asks the
 * store to download if due and pumps the network until it has ended. It then checks what the user
 * would read, the stamp in the settings, the event sent and that no temporary file stays. A good
 * answer moves the stamp to a minute before now, while a failed one leaves the stamp and the live
 * file as they were. Refused files also start a growing wait before the next request.
 */
#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/ConfigStore.h"
#include "data/db/ConfigStoreEncrypted.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/db/StringsStoreSqlite.h"
#include "data/io/ConfigCipher.h"
#include "data/io/Downloader.h"
#include "data/io/HttpDate.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "support/net/LoopbackServer.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace lobwick::data::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The stamp the tests expect before a download has succeeded. It equals kStartSeconds, the moment
// at which the virtual clock starts.
constexpr std::uint32_t kBuild = 1566565797;

// Covers the epoch, a leap day in a century year and the last second of 2099, besides two dates
// that the due rule tests use.
TEST(HttpDateTest, FormatsUtcFields) {
    const std::pair<double, const char*> cases[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},          {1566565797, "Fri, 23 Aug 2019 13:09:57 GMT"},
        {951782400, "Tue, 29 Feb 2000 00:00:00 GMT"},  {1409270400, "Fri, 29 Aug 2014 00:00:00 GMT"},
        {4102444799, "Thu, 31 Dec 2099 23:59:59 GMT"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(httpDate(Date::fromSeconds(seconds)), text) << seconds;
}

// Shares one server, one package directory and one settings store among a test's content stores.
// The package holds the shipped files, and the live copies are in dir itself.
class ContentDownloadTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The test server speaks plain HTTP, which the client refuses without this switch.
        platform::net::HttpClient::allowLoopbackHttp = true;
        AppConfig::contentUrlPrefix = server.url("");
        // Short, so that the stalled answer fails after a second instead of thirty.
        Downloader::idleTimeoutSeconds = 1;
        package = dir / "package";
        fs::create_directories(package);
        // Made here and not as a member initialiser, because the storage directory is set by
        // DataTest::SetUp.
        settings = std::make_unique<SettingsStore>();
        // Two days after the build date: every default stamp is due.
        clock.set(2 * 86400);
    }
    // The switches set here are static and outlive the test, so each goes back to its normal value
    // for the tests that follow.
    void TearDown() override {
        platform::net::HttpClient::allowLoopbackHttp = false;
        AppConfig::contentUrlPrefix = std::string(buildconfig::contentUrlPrefix);
        Downloader::idleTimeoutSeconds = 30;
        ContentStore::networkReachable = nullptr;
        DataTest::TearDown();
    }

    // The address contains the program's version, so the handlers must be registered under the
    // same one that the stores ask for.
    std::string serverPath(const std::string& name) const {
        return "/db/lobwick/" + std::string(AppConfig::version) + "/" + name;
    }
    // Serves the bytes of a file (200) under a content name.
    void serve(const std::string& name, std::string bytes) {
        // The bytes are captured by value, since the handler runs long after this call has
        // returned.
        server.get(serverPath(name), [bytes](const httplib::Request&, httplib::Response& res) {
            res.set_content(bytes, "application/octet-stream");
        });
    }
    void serveStatus(const std::string& name, int status) {
        server.get(serverPath(name), [status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            // HTTP allows no body with 204 and 304.
            if (status != 304 && status != 204) res.set_content("body", "text/plain");
        });
    }

    // Pumps the network until the store's download has ended, for at most 10 s.
    void finish(const ContentStore& store) {
        // Real time, not the test's clock: the virtual one moves when a test moves it and would
        // never reach the limit.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (store.downloader() && std::chrono::steady_clock::now() < end) {
            // The download makes progress through this call, so waiting without it would not end.
            platform::net::HttpClient::main().pump();
            std::this_thread::sleep_for(2ms);
        }
        // A fatal failure here leaves this function but not the test that called it. When no
        // download was started the loop is skipped and this passes at once.
        ASSERT_EQ(store.downloader(), nullptr) << "download still running after 10 s";
    }

    // Gives one entry for each event of that name, in order: the parameter's text, "-" when the
    // event lacks it, or "number" when it is not text. Comparing the whole vector therefore also
    // checks how many events were sent.
    std::vector<std::string> events(const std::string& name, const std::string& key = "success") const {
        std::vector<std::string> out;
        for (const auto& e : sink->events(name)) {
            auto it = e.params.find(key);
            out.push_back(it == e.params.end() ? "-" : it->second.isText() ? it->second.text() : "number");
        }
        return out;
    }

    std::uint32_t now() const { return static_cast<std::uint32_t>(clock.wallSeconds()); }
    double stamp(std::string_view key) const { return settings->retrieve(key); }

    // The two versions share the id and differ in the name, so reading p1 tells which file is
    // live.
    std::string playersV1 = playersSql("INSERT INTO players (id, fullName) VALUES ('p1', 'Old Name');");
    std::string playersV2 = playersSql("INSERT INTO players (id, fullName) VALUES ('p1', 'New Name');");

    // Goes through a scratch file, removed afterwards so that nothing of it is left in the storage
    // directory.
    std::string dbBytes(const std::string& sql) {
        const fs::path f = dir / "scratch.db";
        makeDb(f, sql);
        std::string b = readBytes(f);
        platform::files::removeDatabase(f);
        return b;
    }
    static std::string encryptedImage(const std::string& sql, std::string_view passPhrase) {
        Database db = Database::memory();
        db.exec("PRAGMA page_size = 1024; PRAGMA auto_vacuum = NONE;" + sql);
        return configCipher::seal(db.image(), configCipher::encryptionKey(passPhrase));
    }

    lobwick::test::LoopbackServer server;
    fs::path package;
    std::unique_ptr<SettingsStore> settings;
};

// A download is due when more than a day has passed since the stamp, or when a slam date lies
// between the stamp and now. Exactly 86400 seconds is not enough and 86401 is. The date 1409270400
// counts once: a stamp one second before it is due at that very second, while a stamp equal to it
// is not due 100 seconds later.
TEST_F(ContentDownloadTest, DueRuleAndIfModifiedSince) {
    serveStatus("players.db", 304);
    makeDb(package / "players.db", playersV1);
    struct Case {
        const char* name;
        double last;
        double nowSeconds;
        bool due;
    };
    const Case cases[] = {
        {"stamp 0", 0, kBuild, true},
        {"exactly a day", kBuild, kBuild + 86400.0, false},
        {"a day and a second", kBuild, kBuild + 86401.0, true},
        {"slam date passed within the day", 1409270399, 1409270400, true},
        {"slam date already counted", 1409270400, 1409270500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings->store(Id::playersDownloaded, c.last);
        // The clock is set as a distance from its start and may go back: the 2014 cases set it to
        // about -157 million seconds.
        clock.set(c.nowSeconds - kStartSeconds);
        // The server keeps the requests of all the cases, so each case looks at the growth.
        const auto before = server.requests().size();
        PlayersStore store(settings.get(), package);
        store.downloadPlayersIfDue();
        finish(store);
        const auto seen = server.requests();
        // Must hold before seen.back() is read, which would otherwise be an earlier case's
        // request.
        ASSERT_EQ(seen.size(), before + (c.due ? 1 : 0));
        if (c.due) {
            // The request carries the old stamp; the new one is written after the answer, set 60
            // seconds back from now.
            EXPECT_EQ(seen.back().header("If-Modified-Since"), httpDate(Date::fromSeconds(c.last)));
            EXPECT_EQ(stamp(Id::playersDownloaded), c.nowSeconds - 60);
        } else {
            EXPECT_EQ(stamp(Id::playersDownloaded), c.last);
        }
    }
    // A fresh install sends the build date.
    EXPECT_EQ(server.requests().front().header("If-Modified-Since"), "Thu, 01 Jan 1970 00:00:00 GMT");
}

// The reachability check has three answers. False means no network and stops the download, while
// an empty optional means the state is not known and must not block it.
TEST_F(ContentDownloadTest, UnreachableNetworkAsksNothingAndUnsupportedServiceAlwaysAsks) {
    serveStatus("config.db", 304);
    makeDb(package / "config.db", configSql(""));
    ConfigStore store(settings.get(), package);
    ContentStore::networkReachable = [] { return std::optional<bool>(false); };
    store.downloadConfigIfDue();
    finish(store);
    // Being offline is no failed download: nothing is asked and no event is sent.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(events("Config database download").empty());
    ContentStore::networkReachable = [] { return std::optional<bool>(); };
    store.downloadConfigIfDue();
    finish(store);
    ASSERT_EQ(server.requests().size(), 1u);
    // The header still has the build date, which shows that the offline attempt left the stamp
    // alone.
    EXPECT_EQ(server.requests()[0].header("If-Modified-Since"), "Fri, 23 Aug 2019 13:09:57 GMT");
}

// With the loopback exception off, the server's http address is refused. The server has a good
// newer file ready, so the empty request list shows that the refusal comes before connecting. The
// attempt still counts as a failed download, with the event "no".
TEST_F(ContentDownloadTest, AContentAddressThatIsNotHttpsIsNeverAsked) {
    platform::net::HttpClient::allowLoopbackHttp = false;
    serve("players.db", dbBytes(playersV2));
    makeDb(package / "players.db", playersV1);
    PlayersStore store(settings.get(), package);
    store.downloadPlayersIfDue();
    finish(store);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(events("Players database download"), std::vector<std::string>{"no"});
    EXPECT_EQ(stamp(Id::playersDownloaded), kBuild);
    EXPECT_EQ(store.retrievePlayer("p1")->fullName, "Old Name");
}

// A 304 is a success without a file: the stamp moves on, so the store waits another day, and the
// live data stays open and unchanged.
TEST_F(ContentDownloadTest, NotModifiedStampsAndKeepsEverything) {
    serveStatus("players.db", 304);
    serveStatus("config.db", 304);
    serveStatus("en.db", 304);
    makeDb(package / "players.db", playersV1);
    makeDb(package / "config.db", configSql(""));
    makeDb(package / "en" / "strings.db", stringsSql("INSERT INTO strings VALUES ('a', 'A');"));
    PlayersStore players(settings.get(), package);
    ConfigStore config(settings.get(), package);
    // The device language is "en-GB", yet the package directory, the server's file and the
    // settings key all use "en".
    StringsStoreSqlite strings(
        settings.get(), [] { return std::vector<std::string>{"en-GB"}; }, package);
    const std::string live = readBytes(dir / "players.db");
    players.downloadPlayersIfDue();
    config.downloadConfigIfDue();
    strings.downloadLanguageIfDue();
    // The three downloads run at the same time. Each call pumps the one shared client, so waiting
    // for the first also moves the others on.
    finish(players);
    finish(config);
    finish(strings);
    EXPECT_EQ(readBytes(dir / "players.db"), live);
    EXPECT_EQ(stamp(Id::playersDownloaded), now() - 60);
    EXPECT_EQ(stamp(Id::configDownloaded), now() - 60);
    EXPECT_EQ(stamp("languageDownloadeden"), now() - 60);
    EXPECT_EQ(events("Players database download"), std::vector<std::string>{"unchanged"});
    EXPECT_EQ(events("Language database download"), std::vector<std::string>{"unchanged"});
    // The config store differs from the other two here: it sends no event for an unchanged file.
    EXPECT_TRUE(events("Config database download").empty());
    EXPECT_TRUE(strings.connected());
    EXPECT_EQ(strings.retrieve("a"), "A");
    EXPECT_FALSE(fs::exists(dir / "temp.players.db"));
}

// The stores stay open while their files are replaced, and the same objects must then give the new
// rows.
TEST_F(ContentDownloadTest, NewFileLandsAndIsReadAtOnce) {
    makeDb(package / "players.db", playersV1);
    makeDb(package / "config.db", configSql("INSERT INTO config VALUES ('configVersion', 1);"));
    makeDb(package / "en" / "strings.db", stringsSql("INSERT INTO strings VALUES ('a', 'old');"));
    serve("players.db", dbBytes(playersV2));
    serve("config.db", dbBytes(configSql("INSERT INTO config VALUES ('configVersion', 7);")));
    serve("en.db", dbBytes(stringsSql("INSERT INTO strings VALUES ('a', 'new');")));
    PlayersStore players(settings.get(), package);
    ConfigStore config(settings.get(), package);
    StringsStoreSqlite strings(
        settings.get(), [] { return std::vector<std::string>{"en"}; }, package);
    // Read before the download on purpose: a store that kept its old connection or rows would
    // still answer with these.
    ASSERT_EQ(players.retrievePlayer("p1")->fullName, "Old Name");
    EXPECT_EQ(config.retrieve(Id::configVersion), 1);
    EXPECT_EQ(strings.retrieve("a"), "old");

    players.downloadPlayersIfDue();
    config.downloadConfigIfDue();
    strings.downloadLanguageIfDue();
    finish(players);
    finish(config);
    finish(strings);

    EXPECT_EQ(players.retrievePlayer("p1")->fullName, "New Name");
    EXPECT_EQ(config.retrieve(Id::configVersion), 7);
    EXPECT_EQ(strings.retrieve("a"), "new");
    EXPECT_EQ(stamp(Id::playersDownloaded), now() - 60);
    EXPECT_EQ(stamp(Id::configDownloaded), now() - 60);
    EXPECT_EQ(stamp("languageDownloadeden"), now() - 60);
    EXPECT_EQ(events("Players database download"), std::vector<std::string>{"yes"});
    EXPECT_EQ(events("Language database download"), std::vector<std::string>{"yes"});
    // Checked first, because the loop below would pass without looking at anything if there were
    // no event. The version reported is 7, that of the new file.
    ASSERT_EQ(events("Config database download"), std::vector<std::string>{"yes"});
    for (const auto& e : sink->events("Config database download"))
        EXPECT_EQ(e.params.at("configVersion").number(), 7);
    // The language file is asked for as en.db but lands under the name of its live file, strings.
    for (const char* landing : {"temp.players.db", "temp.config.db", "temp.strings.db"})
        EXPECT_FALSE(fs::exists(dir / landing)) << landing;
}

// Each case is another way for an answer to be unusable. All must end alike: live file and stamp
// untouched, one "no" event, no temporary file and the old player still readable.
TEST_F(ContentDownloadTest, EveryBadAnswerEndsInTheFailedPathWithNothingChanged) {
    makeDb(package / "players.db", playersV1);
    const std::string validBody = dbBytes(playersV2);
    struct Case {
        const char* name;
        std::function<void(httplib::Response&)> reply;
    };
    const Case cases[] = {
        {"404", [](httplib::Response& r) { r.status = 404; }},
        {"500", [](httplib::Response& r) { r.status = 500; }},
        {"201 with a valid body",
         [&](httplib::Response& r) {
             // The body is good, so this fails on the status alone: a 2xx code other than 200 does
             // not land a file.
             r.status = 201;
             r.set_content(validBody, "application/octet-stream");
         }},
        {"204", [](httplib::Response& r) { r.status = 204; }},
        {"truncated body",
         [&](httplib::Response& r) {
             // Promises the full length, sends half of it and then returns false to break off, so
             // the client sees fewer bytes than announced.
             r.set_content_provider(validBody.size(), "application/octet-stream",
                                    [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                        sink.write(validBody.data(), validBody.size() / 2);
                                        return false;
                                    });
         }},
        {"not a database", [](httplib::Response& r) { r.set_content(std::string(4096, 'x'), "text/plain"); }},
        {"empty body", [](httplib::Response& r) { r.set_content("", "application/octet-stream"); }},
        {"a database without the players tables",
         [&](httplib::Response& r) {
             // Opens as a proper SQLite file, so it is the check for the needed tables that must
             // refuse it.
             r.set_content(dbBytes("CREATE TABLE other (x);"), "application/octet-stream");
         }},
        {"a database missing a column",
         [&](httplib::Response& r) {
             // All four tables are there by name but lack most of their columns, so checking table
             // names would not be enough.
             r.set_content(dbBytes("CREATE TABLE players (id TEXT); CREATE TABLE matches (id TEXT);"
                                   "CREATE TABLE slams (slamId TEXT); CREATE TABLE friends (pack TEXT);"),
                           "application/octet-stream");
         }},
        {"a corrupted database",
         [&](httplib::Response& r) {
             std::string broken = validBody;
             // Starts at 1024 to leave the file header whole, so the file still looks like a
             // database. Changing every seventh byte then damages the pages behind it.
             for (std::size_t i = 1024; i < broken.size(); i += 7)
                 broken[i] = static_cast<char>(broken[i] ^ 0x5A);
             r.set_content(broken, "application/octet-stream");
         }},
        {"redirect to another scheme",
         [&](httplib::Response& r) { r.set_redirect("ftp://127.0.0.1/players.db"); }},
        {"redirect to plain http", [&](httplib::Response& r) { r.set_redirect(server.url("/elsewhere")); }},
        {"slower than the idle time-out",
         [&](httplib::Response& r) {
             // Three seconds against the idle limit of one.
             server.stall(3s);
             r.set_content(validBody, "application/octet-stream");
         }},
    };
    // Read by the handler while a request is served, so it may change only when no download is
    // running. finish sees to that before the loop moves on.
    std::size_t index = 0;
    server.get(serverPath("players.db"),
               [&](const httplib::Request&, httplib::Response& res) { cases[index].reply(res); });
    // The redirect's target has a good file. If the client followed it, "New Name" would land and
    // the checks would fail.
    server.get("/elsewhere", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(validBody, "application/octet-stream");
    });
    PlayersStore store(settings.get(), package);
    const std::string live = readBytes(dir / "players.db");
    for (index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].name);
        // Clears the events of the case before, so that exactly one "no" is expected each time.
        sink->clear();
        // Past any wait a refused file started.
        clock.advance(ContentStore::lastBackOffSeconds + 1);
        store.downloadPlayersIfDue();
        finish(store);
        EXPECT_EQ(readBytes(dir / "players.db"), live);
        // As the stamp stays at the build date, the next case is due again without being reset.
        EXPECT_EQ(stamp(Id::playersDownloaded), kBuild);
        EXPECT_EQ(events("Players database download"), std::vector<std::string>{"no"});
        EXPECT_FALSE(fs::exists(dir / "temp.players.db"));
        EXPECT_EQ(store.retrievePlayer("p1")->fullName, "Old Name");
    }
    // The handlers use this test's locals: a stalled one must end before they go.
    server.stop();
}

// A refused file starts a wait of 300 seconds, which doubles with each further refusal up to
// 86400. It is separate from the daily rule: the stamp does not move on a refusal, so the wait
// alone holds the next request back.
TEST_F(ContentDownloadTest, ARefusedFileBacksOffDoublingUpToADayAndAGoodAnswerEndsIt) {
    makeDb(package / "players.db", playersV1);
    const std::string bad(8192, 'x');
    // The handler reads body and status by reference, so changing them between requests changes
    // the next answer.
    std::string body = bad;
    int status = 200;
    server.get(serverPath("players.db"), [&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        if (status == 200) res.set_content(body, "application/octet-stream");
    });
    auto store = std::make_unique<PlayersStore>(settings.get(), package);
    // Asks at `after` seconds past now; true when a request went out.
    const auto askAfter = [&](double after) {
        // Moves on from the present time, so the delays of successive calls add up: wait - 1 and
        // then 1 make exactly the wait.
        clock.advance(after);
        const auto before = server.requests().size();
        store->downloadPlayersIfDue();
        finish(*store);
        // Compares with one more request, so a second request in the same attempt would also count
        // as wrong.
        return server.requests().size() == before + 1;
    };
    // Nothing has been refused yet, so this goes out at once, and its refusal starts the first
    // wait.
    ASSERT_TRUE(askAfter(0));
    // Each wait doubles from five minutes and stops at a day; a second early asks nothing.
    for (const double wait :
         {300.0, 600.0, 1200.0, 2400.0, 4800.0, 9600.0, 19200.0, 38400.0, 76800.0, 86400.0, 86400.0}) {
        SCOPED_TRACE(wait);
        EXPECT_FALSE(askAfter(wait - 1));
        // This request is refused as well and so starts the next wait in the list. After 76800 the
        // double would be 153600, which is cut to 86400.
        EXPECT_TRUE(askAfter(1));
    }
    // A restart keeps the wait: it is in the settings.
    store = std::make_unique<PlayersStore>(settings.get(), package);
    // One second short of the wait that the previous store object started. A new object that
    // forgot it would ask here.
    EXPECT_FALSE(askAfter(86399));
    EXPECT_EQ(store->retrievePlayer("p1")->fullName, "Old Name");

    // The answers that end the wait (a file that lands, an unchanged one) and one that leaves it.
    struct Case {
        const char* name;
        int status;
        bool endsWait;
    };
    const Case answers[] = {
        {"a file that lands", 200, true},
        {"not modified", 304, true},
        {"a server error", 500, false},
    };
    for (const auto& c : answers) {
        SCOPED_TRACE(c.name);
        // Refused once more, then the answer once that wait is over.
        settings->store(Id::playersDownloaded, kBuild);
        // The stamp was put back to the build date because a good answer moves it, and the daily
        // rule would then hide what the wait does.
        status = 200;
        body = bad;
        // One second more than the longest wait, so the request goes out however many refusals
        // came before.
        ASSERT_TRUE(askAfter(86401));
        status = c.status;
        body = dbBytes(playersV2);
        // The answer under test, given while a wait is on record.
        ASSERT_TRUE(askAfter(86401));
        // Refused after it: the first wait again, or a doubled one.
        settings->store(Id::playersDownloaded, kBuild);
        status = 200;
        body = bad;
        ASSERT_TRUE(askAfter(0));
        EXPECT_FALSE(askAfter(299));
        // Here 300 seconds have passed since the last refusal. If the answer ended the wait, that
        // refusal began again at 300 and a request goes out. The server error leaves the count
        // standing: with 1200 on record before it, the next refusal makes 2400, so nothing is
        // asked yet.
        EXPECT_EQ(askAfter(1), c.endsWait);
    }
    // The first answer landed the new file, and the refusals and the error after it have not taken
    // it away.
    EXPECT_EQ(store->retrievePlayer("p1")->fullName, "New Name");
}

// A downloaded config must open with the store's own key and then prove to be a database. The
// package holds version 1 and the bad files that have a version say 9, so one that landed would
// show in the value read.
TEST_F(ContentDownloadTest, EncryptedStoreLandsOnlyFilesSealedWithItsKey) {
    const std::string pass = "TestPassPhrase16";
    writeBytes(package / "config.enc.db",
               encryptedImage(configSql("INSERT INTO config VALUES ('configVersion', 1);"), pass));
    std::string body;
    server.get(serverPath("config.enc.db"), [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/octet-stream");
    });
    // Capturing starts before the store is made, so that lines logged while it opens are searched
    // as well.
    platform::LogCapture log;
    ConfigStoreEncrypted store(settings.get(), package, pass);
    ASSERT_EQ(store.retrieve(Id::configVersion), 1);
    const std::string live = readBytes(dir / "config.enc.db");

    // Three different failures: not sealed at all, sealed with another pass phrase, and sealed
    // with the right one around bytes that are no database.
    const std::pair<const char*, std::string> bad[] = {
        {"a plain database", dbBytes(configSql("INSERT INTO config VALUES ('configVersion', 9);"))},
        {"another key",
         encryptedImage(configSql("INSERT INTO config VALUES ('configVersion', 9);"), "OtherPassPhrase1")},
        {"a sealed file that is not a database",
         configCipher::seal(std::string(2048, 'z'), configCipher::encryptionKey(pass))},
    };
    for (const auto& [name, bytes] : bad) {
        SCOPED_TRACE(name);
        sink->clear();
        body = bytes;
        // Goes past the longest wait, since the refusal of the case before would otherwise hold
        // this request back.
        clock.advance(ContentStore::lastBackOffSeconds + 1);
        store.downloadConfigIfDue();
        finish(store);
        EXPECT_EQ(readBytes(dir / "config.enc.db"), live);
        EXPECT_FALSE(fs::exists(dir / "temp.config.enc.db"));
        EXPECT_EQ(stamp(Id::configDownloaded), kBuild);
        EXPECT_EQ(events("Config database download"), std::vector<std::string>{"no"});
        EXPECT_EQ(store.retrieve(Id::configVersion), 1);
        // Must hold before back() is called, which is undefined on an empty vector.
        ASSERT_FALSE(reports().empty());
        EXPECT_EQ(reports().back().first, "ConfigStoreEncrypted.verifyDatabase");
    }
    // The same contents as the refused files, now under the right key: version 9 lands, so the key
    // made the difference.
    body = encryptedImage(configSql("INSERT INTO config VALUES ('configVersion', 9);"), pass);
    clock.advance(ContentStore::lastBackOffSeconds + 1);
    store.downloadConfigIfDue();
    finish(store);
    EXPECT_EQ(store.retrieve(Id::configVersion), 9);
    EXPECT_EQ(stamp(Id::configDownloaded), now() - 60);

    // Neither the pass phrase nor the key reaches a log line or a report.
    const auto key = configCipher::encryptionKey(pass);
    // The key's raw bytes as a string, so that find can look for them inside a message.
    const std::string keyText(key.begin(), key.end());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find(pass), std::string::npos);
        EXPECT_EQ(line.message.find(keyText), std::string::npos);
    }
    for (const auto& [title, message] : reports()) {
        EXPECT_EQ(message.find(pass), std::string::npos);
        EXPECT_EQ(message.find(keyText), std::string::npos);
    }
}

}  // namespace
}  // namespace lobwick::data::test
