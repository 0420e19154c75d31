#pragma once

#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsSink.h"

namespace lobwick::platform {

// Keeps every record in memory (tests).
class RecordingAnalyticsSink final : public AnalyticsSink {
  public:
    void write(const AnalyticsRecord& record) override { _records.push_back(record); }

    const std::vector<AnalyticsRecord>& records() const { return _records; }
    // The events of that name, in order.
    std::vector<AnalyticsRecord> events(std::string_view name) const;
    std::vector<AnalyticsRecord> errors() const;
    bool hasEvent(std::string_view name) const { return !events(name).empty(); }
    void clear() { _records.clear(); }

  private:
    std::vector<AnalyticsRecord> _records;
};

}  // namespace lobwick::platform
