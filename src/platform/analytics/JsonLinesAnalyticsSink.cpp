/*
 * Writes each record as a line of JSON, opening the file only when the first record arrives.
 */
#include "platform/analytics/JsonLinesAnalyticsSink.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/files/Paths.h"

namespace lobwick::platform {

std::filesystem::path JsonLinesAnalyticsSink::defaultPath() {
    return paths::storageDir() / "analytics.jsonl";
}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path) : _path(std::move(path)) {}

void JsonLinesAnalyticsSink::write(const AnalyticsRecord& record) {
    // After a failed open the sink stays silent for good; there is no second try.
    if (_failed) return;
    if (!_out.is_open()) {
        _out.open(_path, std::ios::app);
        if (!_out) {
            // Said once: a broken sink must not flood the log.
            _failed = true;
            log::warning("Analytics", "cannot open " + _path.string() + "; analytics are not written");
            return;
        }
    }
    // An indent of -1 keeps the object on one line, and line breaks within texts are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    _out << record.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    _out.flush();
}

}  // namespace lobwick::platform
