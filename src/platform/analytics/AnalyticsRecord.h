#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/analytics/AnalyticsValue.h"

namespace lobwick::platform {

using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// What reaches a sink: the service's start, an event, or an error report.
struct AnalyticsRecord {
    enum class Kind { Start, Event, Error };
    Kind kind = Kind::Event;
    // Event name, error id (the report's title) or, for the start, the application's version.
    std::string name;
    AnalyticsParams params;  // events only
    std::string message;     // error reports only
    double time = 0;         // wall-clock seconds of the program's time source

    // One JSON object: {"type":"event","name":...,"params":{...},"time":...},
    // {"type":"error","id":...,"message":...,"time":...} or {"type":"start","version":...,"time":...}.
    nlohmann::json toJson() const;
};

}  // namespace lobwick::platform
