/*
 * Builds a record for each start, event or error report and passes it to the sinks in the order
 * they were added. The public calls only fill in the fields; send() adds the time and delivers, so
 * every record takes the same path. Nothing is queued: a record sent while there are no sinks is
 * gone.
 */
#include "platform/analytics/Analytics.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {

// The default nlohmann::json object sorts its keys, so the written order is alphabetical, not the
// order of assignment here.
nlohmann::json AnalyticsRecord::toJson() const {
    nlohmann::json j;
    switch (kind) {
        case Kind::Start:
            j["type"] = "start";
            j["version"] = name;
            break;
        case Kind::Event: {
            j["type"] = "event";
            j["name"] = name;
            // Made an object at once so that an event without parameters has {} and not null.
            // Numbers are held as double, so a 3 is written as 3.0.
            nlohmann::json p = nlohmann::json::object();
            for (const auto& [key, value] : params) {
                if (value.isText())
                    p[key] = value.text();
                else if (value.isNumber())
                    p[key] = value.number();  // NaN and infinities are written as null
                else
                    p[key] = value.boolean();
            }
            j["params"] = std::move(p);
            break;
        }
        case Kind::Error:
            j["type"] = "error";
            j["id"] = name;
            j["message"] = message;
            break;
    }
    j["time"] = time;
    return j;
}

Analytics& Analytics::main() {
    static Analytics a;
    return a;
}

void Analytics::start(std::string_view /*appKey*/, std::string_view version) {
    _started = true;
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Start;
    r.name = std::string(version);
    send(std::move(r));
}

void Analytics::logEvent(std::string_view name, AnalyticsParams params) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Event;
    r.name = std::string(name);
    r.params = std::move(params);
    send(std::move(r));
}

void Analytics::logError(std::string_view id, std::string_view message) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Error;
    r.name = std::string(id);
    r.message = std::string(message);
    send(std::move(r));
}

// Ids count up from 1 and are not reused after a removal. A sink added twice gets two ids and each
// record twice.
int Analytics::addSink(std::shared_ptr<AnalyticsSink> sink) {
    int id = _nextId++;
    _sinks.push_back({id, std::move(sink)});
    return id;
}

void Analytics::removeSink(int id) {
    std::erase_if(_sinks, [id](const Entry& e) { return e.id == id; });
}

void Analytics::send(AnalyticsRecord record) {
    // Set once, before the loop, so that the sinks see the same time.
    record.time = timeSource().wallSeconds();
    // A copy: a sink may add or remove sinks while it writes.
    auto sinks = _sinks;
    // The copy also shares ownership: a sink removed during the loop stays alive and may still get
    // this record, and one added gets the next.
    for (auto& e : sinks) {
        try {
            e.sink->write(record);
        } catch (const std::exception& ex) {
            log::warning("Analytics", std::string("a sink failed: ") + ex.what());
        } catch (...) {
            log::warning("Analytics", "a sink failed");
        }
    }
}

}  // namespace lobwick::platform
