/*
 * Checks how analytics records travel from the logging calls through Analytics to the registered
 * sinks, and what those sinks write. The fixture installs a virtual clock before it builds
 * Analytics, so record times can be compared as exact numbers. Recording sinks expose what
 * arrived, the JSON lines sink is judged by reading its file back once it has been removed, and
 * log captures show what a failing sink reports.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/analytics/TraceAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/time/TimeSource.h"

using namespace lobwick::platform;
namespace fs = std::filesystem;

namespace {

struct ThrowingSink final : AnalyticsSink {
    void write(const AnalyticsRecord&) override { throw std::runtime_error("disk full"); }
};

// The parser throws on a malformed or blank line, so a record split over two lines fails the test
// here. A file that cannot be opened gives an empty vector.
std::vector<nlohmann::json> readLines(const fs::path& p) {
    std::vector<nlohmann::json> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

// Members are built in this order and destroyed in reverse: the clock must exist before scope
// refers to it and must outlive scope, and dir is taken from tmp, so it has to come after it.
class AnalyticsTest : public testing::Test {
  protected:
    VirtualTimeSource clock{1700000000};
    ScopedTimeSource scope{clock};
    Analytics analytics;
    lobwick::test::TempDir tmp{"analytics"};
    fs::path dir = tmp.path();
};

}  // namespace

TEST(AnalyticsValue, LiteralsKeepTheirKind) {
    // In C++ a string literal converts to bool more readily than to std::string, so "club" would
    // become a flag if the value type did not take literals explicitly. The int, double and
    // unsigned entries must all land in the one number kind.
    AnalyticsParams p{{"text", "club"}, {"string", std::string("x")},
                      {"int", 3},       {"real", 2.5},
                      {"flag", true},   {"unsigned", 7u}};
    EXPECT_TRUE(p.at("text").isText());
    EXPECT_EQ(p.at("text").text(), "club");
    EXPECT_TRUE(p.at("string").isText());
    EXPECT_TRUE(p.at("int").isNumber());
    EXPECT_EQ(p.at("int").number(), 3);
    EXPECT_EQ(p.at("real").number(), 2.5);
    EXPECT_TRUE(p.at("flag").isBool());
    EXPECT_TRUE(p.at("flag").boolean());
    EXPECT_EQ(p.at("unsigned").number(), 7);
}

TEST_F(AnalyticsTest, EventsAndErrorsReachEverySinkInOrderUntilRemoved) {
    auto a = std::make_shared<RecordingAnalyticsSink>();
    auto b = std::make_shared<RecordingAnalyticsSink>();
    // The returned id is the handle for removing this sink later, while b stays registered to the
    // end for comparison.
    int idA = analytics.addSink(a);
    analytics.addSink(b);
    analytics.logEvent("Match started", {{"gameMode", "club"}, {"level", 4}});
    // Moves the virtual clock between the two records, so the error carries 1700000002 and the
    // event before it keeps 1700000000.
    clock.advance(2);
    analytics.logError("CurrentMatchStore.storeMatch", "no such table");
    analytics.removeSink(idA);
    analytics.logEvent("Quit pressed");

    // Sink a was removed after one event and one error, hence 2, while b also received the last
    // event, hence 3. These are assertions because the indexing below needs the records to exist.
    ASSERT_EQ(a->records().size(), 2u);
    ASSERT_EQ(b->records().size(), 3u);
    const auto& e = a->records()[0];
    EXPECT_EQ(e.kind, AnalyticsRecord::Kind::Event);
    EXPECT_EQ(e.name, "Match started");
    EXPECT_EQ(e.params.at("gameMode"), AnalyticsValue("club"));
    EXPECT_EQ(e.params.at("level"), AnalyticsValue(4));
    EXPECT_EQ(e.time, 1700000000);
    ASSERT_EQ(a->errors().size(), 1u);
    EXPECT_EQ(a->errors()[0].name, "CurrentMatchStore.storeMatch");
    EXPECT_EQ(a->errors()[0].message, "no such table");
    EXPECT_EQ(a->errors()[0].time, 1700000002);
    EXPECT_TRUE(b->hasEvent("Quit pressed"));
    EXPECT_FALSE(a->hasEvent("Quit pressed"));
}

TEST_F(AnalyticsTest, AFailingSinkIsLoggedAndSkippedNeverRaised) {
    LogCapture logs;
    auto rec = std::make_shared<RecordingAnalyticsSink>();
    // Added ahead of the recorder, so with delivery in the order of adding, an exception that
    // ended the loop would keep the event from rec.
    analytics.addSink(std::make_shared<ThrowingSink>());
    analytics.addSink(rec);
    EXPECT_NO_THROW(analytics.logEvent("Bragging", {{"service", "twitter"}}));
    EXPECT_TRUE(rec->hasEvent("Bragging"));
    EXPECT_TRUE(logs.contains("disk full", LogLevel::Warning));
}

TEST_F(AnalyticsTest, JsonLinesSinkAppendsOneObjectPerRecord) {
    fs::path file = dir / "analytics.jsonl";
    {
        analytics.addSink(std::make_shared<JsonLinesAnalyticsSink>(file));
        analytics.start("ABCDEFGHIJ0123456789", "2.7.0");
        analytics.logEvent("Screen resolution",
                           {{"size", "1334 x 750"}, {"dpi", 326}, {"nan", std::nan("")}, {"ok", false}});
        analytics.logError("uncaughtErrorHandler", "boom \"quoted\"\nline");
        // The test keeps no pointer to the sink, so removing it here lets go of it before a second
        // sink opens the same path.
        analytics.removeAllSinks();
    }
    {
        // A second run appends.
        Analytics next;
        next.addSink(std::make_shared<JsonLinesAnalyticsSink>(file));
        next.logEvent("Entered background");
    }
    auto lines = readLines(file);
    // Three records from the first run and one from the second. The error message holds a line
    // break, which must be escaped in the file or the count would be 5.
    ASSERT_EQ(lines.size(), 4u);
    // Compares the whole object, so an extra field in the start record, such as the key passed to
    // start, would fail as well.
    EXPECT_EQ(lines[0], (nlohmann::json{{"type", "start"}, {"version", "2.7.0"}, {"time", 1700000000.0}}));
    EXPECT_EQ(lines[1]["name"], "Screen resolution");
    // JSON has no NaN, so that parameter comes back as null. The integer 326 is held as a number
    // like 326.0, and the flag stays a boolean.
    EXPECT_EQ(lines[1]["params"],
              (nlohmann::json{{"size", "1334 x 750"}, {"dpi", 326.0}, {"nan", nullptr}, {"ok", false}}));
    EXPECT_EQ(lines[2]["type"], "error");
    EXPECT_EQ(lines[2]["id"], "uncaughtErrorHandler");
    EXPECT_EQ(lines[2]["message"], "boom \"quoted\"\nline");
    // An event logged without parameters still writes an empty object. A missing field would read
    // as null here and not match.
    EXPECT_EQ(lines[3]["params"], nlohmann::json::object());
    // The application key is never written.
    for (const auto& line : lines)
        EXPECT_EQ(line.dump().find("ABCDEFGHIJ"), std::string::npos);
}

TEST_F(AnalyticsTest, JsonLinesSinkThatCannotOpenWarnsOnce) {
    LogCapture logs;
    // The parent directories do not exist, so the open fails. Two events follow, yet the count
    // below allows a single warning for the sink.
    analytics.addSink(std::make_shared<JsonLinesAnalyticsSink>(dir / "missing" / "dir" / "a.jsonl"));
    analytics.logEvent("one");
    analytics.logEvent("two");
    EXPECT_EQ(logs.count(LogLevel::Warning), 1u);
}

TEST_F(AnalyticsTest, TraceSinkHandsRecordsToItsHook) {
    // The hook captures this vector by reference, and its sink stays in the fixture's analytics
    // after the body ends, so nothing may be logged once the vector is gone.
    std::vector<std::string> trace;
    analytics.addSink(std::make_shared<TraceAnalyticsSink>(
        [&](const AnalyticsRecord& r) { trace.push_back(r.toJson().dump()); }));
    {
        ScopedAnalyticsSink extra(std::make_shared<RecordingAnalyticsSink>(), analytics);
        analytics.logEvent("Tutorial state", {{"state", 2}});
    }
    ASSERT_EQ(trace.size(), 1u);
    // The exact text pins the format: keys come out in alphabetical order, and the integer 2
    // prints as 2.0 because numbers are stored as floating point.
    EXPECT_EQ(trace[0],
              R"({"name":"Tutorial state","params":{"state":2.0},"time":1700000000.0,"type":"event"})");
}
