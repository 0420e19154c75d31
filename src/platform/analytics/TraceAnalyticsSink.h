#pragma once

#include <functional>
#include <utility>

#include "platform/analytics/AnalyticsSink.h"

namespace lobwick::platform {

// Hands each record to a function: the headless driver's trace.
class TraceAnalyticsSink final : public AnalyticsSink {
  public:
    using Hook = std::function<void(const AnalyticsRecord&)>;
    explicit TraceAnalyticsSink(Hook hook) : _hook(std::move(hook)) {}
    void write(const AnalyticsRecord& record) override {
        if (_hook) _hook(record);
    }

  private:
    Hook _hook;
};

}  // namespace lobwick::platform
