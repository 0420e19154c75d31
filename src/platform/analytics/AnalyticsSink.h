#pragma once

#include "platform/analytics/AnalyticsRecord.h"

namespace lobwick::platform {

// Somewhere analytics records go. Called on the main thread only.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void write(const AnalyticsRecord& record) = 0;
};

}  // namespace lobwick::platform
