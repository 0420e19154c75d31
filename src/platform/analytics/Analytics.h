#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/AnalyticsSink.h"

namespace lobwick::platform {

// The analytics service: events and error reports, sent to every sink added. Main thread only.
// It never raises: a sink that throws is logged and skipped, so reporting cannot cause errors.
class Analytics {
  public:
    // The program's service.
    static Analytics& main();

    // The service's start with the application's key and version. The key is not written
    // anywhere; records sent before the start are delivered all the same.
    void start(std::string_view appKey, std::string_view version);
    bool started() const { return _started; }

    void logEvent(std::string_view name, AnalyticsParams params = {});
    // An error report; the id is the report's title.
    void logError(std::string_view id, std::string_view message);

    // Returns an id for removeSink.
    int addSink(std::shared_ptr<AnalyticsSink> sink);
    void removeSink(int id);
    void removeAllSinks() { _sinks.clear(); }

  private:
    void send(AnalyticsRecord record);

    struct Entry {
        int id;
        std::shared_ptr<AnalyticsSink> sink;
    };
    std::vector<Entry> _sinks;
    int _nextId = 1;
    bool _started = false;
};

// Adds a sink to the program's service for one scope (tests).
class ScopedAnalyticsSink {
  public:
    explicit ScopedAnalyticsSink(std::shared_ptr<AnalyticsSink> sink,
                                 Analytics& analytics = Analytics::main())
        : _analytics(analytics), _id(analytics.addSink(std::move(sink))) {}
    ~ScopedAnalyticsSink() { _analytics.removeSink(_id); }
    ScopedAnalyticsSink(const ScopedAnalyticsSink&) = delete;
    ScopedAnalyticsSink& operator=(const ScopedAnalyticsSink&) = delete;

  private:
    Analytics& _analytics;
    int _id;
};

}  // namespace lobwick::platform
