#pragma once

#include "data/config/AppConfig.h"
#include "data/config/Defaults.h"
#include "data/utils/ErrorLog.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/files/Paths.h"
#include "platform/time/TimeSource.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lobwick::data::test {

// A fresh storage directory, a fixed clock, a new error-log session and a recorder of the
// reports it sends.
class DataTest : public ::testing::Test {
  protected:
    // 2019-08-23 13:09:57 UTC, a round second.
    static constexpr double kStartSeconds = 1566565797;

    void SetUp() override {
        platform::paths::setStorageDir(dir);
        ErrorLog::resetSession();
        ErrorLog::app = nullptr;
        Defaults::reset();
        AppConfig::deviceId.clear();
    }

    void TearDown() override { platform::paths::setStorageDir({}); }

    std::filesystem::path file(const std::string& name) const { return dir / name; }

    lobwick::test::TempDir tmp{"data"};
    std::filesystem::path dir = tmp.path();
    platform::VirtualTimeSource clock{kStartSeconds};
    platform::ScopedTimeSource scopedClock{clock};
    // The error reports sent to analytics so far: title and message.
    std::vector<std::pair<std::string, std::string>> reports() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& r : sink->errors())
            out.emplace_back(r.name, r.message);
        return out;
    }

    std::shared_ptr<platform::RecordingAnalyticsSink> sink =
        std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scopedSink{sink};
};

}  // namespace lobwick::data::test
