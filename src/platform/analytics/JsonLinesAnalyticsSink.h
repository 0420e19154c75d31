#pragma once

#include <filesystem>
#include <fstream>

#include "platform/analytics/AnalyticsSink.h"

namespace lobwick::platform {

// Appends one JSON object per line to a file, flushed per record so a crash loses nothing.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
  public:
    // "analytics.jsonl" in the storage directory.
    static std::filesystem::path defaultPath();

    explicit JsonLinesAnalyticsSink(std::filesystem::path path = defaultPath());
    void write(const AnalyticsRecord& record) override;
    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
    std::ofstream _out;
    bool _failed = false;
};

}  // namespace lobwick::platform
