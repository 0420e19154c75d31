/*
 * Filters the recorded analytics by kind, so that callers can check what was reported.
 */
#include "platform/analytics/RecordingAnalyticsSink.h"

namespace lobwick::platform {

// Matches the exact name and returns copies in recorded order, empty if none match.
std::vector<AnalyticsRecord> RecordingAnalyticsSink::events(std::string_view name) const {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : _records)
        if (r.kind == AnalyticsRecord::Kind::Event && r.name == name) out.push_back(r);
    return out;
}

std::vector<AnalyticsRecord> RecordingAnalyticsSink::errors() const {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : _records)
        if (r.kind == AnalyticsRecord::Kind::Error) out.push_back(r);
    return out;
}

}  // namespace lobwick::platform
