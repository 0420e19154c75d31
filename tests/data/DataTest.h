#pragma once

#include "data/config/AppConfig.h"
#include "data/config/Defaults.h"
#include "data/utils/ErrorLog.h"
#include "platform/files/Paths.h"
#include "platform/time/TimeSource.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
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
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("lobwick-data-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        platform::paths::setStorageDir(dir);
        ErrorLog::resetSession();
        ErrorLog::app = nullptr;
        ErrorLog::setReporter([this](const std::string& t, const std::string& m) { reports.emplace_back(t, m); });
        Defaults::reset();
        AppConfig::deviceId.clear();
    }

    void TearDown() override {
        ErrorLog::setReporter({});
        platform::paths::setStorageDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path file(const std::string& name) const { return dir / name; }

    std::filesystem::path dir;
    platform::VirtualTimeSource clock{kStartSeconds};
    platform::ScopedTimeSource scopedClock{clock};
    std::vector<std::pair<std::string, std::string>> reports;
};

}  // namespace lobwick::data::test
