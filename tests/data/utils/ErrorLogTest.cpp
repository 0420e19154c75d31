/*
 * Pins down how ErrorLog turns errors into pairs of title and message, and when it sends them.
 * Calls enter through logErrorMsg, log, logError or uncaughtErrorHandler, and the outcome is read
 * back through reports(). The budget, the remembered messages and app are static state of
 * ErrorLog, so the tests depend on starting with a full budget of ten and an empty report list.
 */
#include "data/utils/ErrorLog.h"

#include "data/DataTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lobwick::data;

namespace {

class ErrorLogTest : public test::DataTest {};

struct FixedView : ErrorLog::ViewSource {
    std::optional<std::string> name;
    std::optional<std::string> viewClass() const override { return name; }
};

TEST_F(ErrorLogTest, RepeatsAreDroppedWhileTheBudgetLasts) {
    ErrorLog::logErrorMsg("A", "m");
    ErrorLog::logErrorMsg("A", "m");
    EXPECT_EQ(reports().size(), 1u);
    // The dropped repeat costs nothing: two calls take the budget from 10 to 9.
    EXPECT_EQ(ErrorLog::ErrorsPerSession, 9);

    ErrorLog::logErrorMsg("B", "m");  // same message, another title
    EXPECT_EQ(reports().size(), 2u);
}

TEST_F(ErrorLogTest, AfterTenDistinctReportsEveryReportIsSent) {
    for (int i = 0; i < 10; ++i)
        ErrorLog::logErrorMsg("T", "m" + std::to_string(i));
    EXPECT_EQ(ErrorLog::ErrorsPerSession, 0);
    // With the budget at 0, repeats are no longer filtered: m0 goes out twice more and "new" once,
    // which makes 10 + 3 = 13 reports.
    ErrorLog::logErrorMsg("T", "m0");
    ErrorLog::logErrorMsg("T", "m0");
    ErrorLog::logErrorMsg("T", "new");
    EXPECT_EQ(reports().size(), 13u);
    EXPECT_EQ(ErrorLog::ErrorsSent["T"].size(), 10u) << "nothing more is remembered";
}

TEST_F(ErrorLogTest, MessageAndTitleOfAnError) {
    FixedView view;
    view.name = "ClubMenu";
    Error plain(1009, "TypeError", "null reference");
    Error traced(5, "RangeError", "bad index", "RangeError: bad index\n  at f()");

    ErrorLog::log("Store.op", plain);  // without app: the message alone
    ErrorLog::app = &view;
    ErrorLog::logError(plain);
    // An error that carries a stack trace is reported by the trace alone, so no view suffix
    // appears although app is set.
    ErrorLog::log("Store.op", traced);
    view.name.reset();
    ErrorLog::log("Other", plain);
    // A null error makes no report, hence four entries from five calls.
    ErrorLog::log("Store.op", nullptr);

    using R = std::pair<std::string, std::string>;
    EXPECT_EQ(reports(), (std::vector<R>{{"Store.op", "null reference"},
                                         {"1009 - TypeError", "null reference in view ClubMenu"},
                                         {"Store.op", "RangeError: bad index\n  at f()"},
                                         {"Other", "null reference in view null"}}));
}

TEST_F(ErrorLogTest, UncaughtErrorsOfEveryKind) {
    using Event = ErrorLog::UncaughtErrorEvent;
    using ErrorEvent = ErrorLog::ErrorEvent;
    // Sources are tried from specific to general: an Error's message wins over the text of the
    // event around it, a bare event joins its text and class name, and an empty event falls back
    // to a fixed text.
    ErrorLog::uncaughtErrorHandler(Event{Error(1, "Error", "boom"), std::nullopt});
    ErrorLog::uncaughtErrorHandler(
        Event{std::nullopt, ErrorEvent{"ignored", "x", true, Error(2, "E", "async")}});
    ErrorLog::uncaughtErrorHandler(
        Event{std::nullopt, ErrorEvent{"stream closed", "net::IoErrorEvent", false, std::nullopt}});
    ErrorLog::uncaughtErrorHandler(Event{});
    ErrorLog::uncaughtErrorHandler(std::make_exception_ptr(std::out_of_range("index")));
    ErrorLog::uncaughtErrorHandler(std::make_exception_ptr(42));

    ASSERT_EQ(reports().size(), 5u) << "the unknown exception repeats the earlier \"Unknown Error\"";
    for (const auto& r : reports())
        EXPECT_EQ(r.first, "uncaughtErrorHandler");
    EXPECT_EQ(reports()[0].second, "boom");
    EXPECT_EQ(reports()[1].second, "async");
    EXPECT_EQ(reports()[2].second, "stream closed net::IoErrorEvent");
    EXPECT_EQ(reports()[3].second, "Unknown Error");
    EXPECT_EQ(reports()[4].second, "index");
}

TEST_F(ErrorLogTest, AFailingSinkIsSwallowed) {
    struct Throwing : lobwick::platform::AnalyticsSink {
        void write(const lobwick::platform::AnalyticsRecord&) override {
            throw std::runtime_error("sink down");
        }
    };
    // The write fails on each call, yet the report still counts as made and nothing reaches the
    // caller.
    lobwick::platform::ScopedAnalyticsSink failing(std::make_shared<Throwing>());
    EXPECT_NO_THROW(ErrorLog::logErrorMsg("A", "m"));
    EXPECT_EQ(reports().size(), 1u);
}

}  // namespace
