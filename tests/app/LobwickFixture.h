#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Lobwick.h"
#include "data/config/AppConfig.h"
#include "data/utils/ErrorLog.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "support/TempDir.h"

namespace lobwick::test {

// The application as a run starts it, on a headless host and the desktop's platform word, in a
// temporary storage directory, with nothing to download from (every download fails at once).
class LobwickFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPlatform = data::AppConfig::platform;
        savedPrefix = data::AppConfig::contentUrlPrefix;
        data::AppConfig::platform = "desktop";
        data::AppConfig::contentUrlPrefix = "https://127.0.0.1:1";
        platform::paths::setStorageDir(dir.path());
        data::ErrorLog::resetSession();
    }
    void TearDown() override {
        if (main) main->shutdown();
        main.reset();
        data::AppConfig::platform = savedPlatform;
        data::AppConfig::contentUrlPrefix = savedPrefix;
        platform::paths::setStorageDir({});
    }

    TempDir dir{"lobwick"};
    platform::HeadlessHost host;
    std::shared_ptr<Lobwick> main;

  private:
    std::string savedPlatform, savedPrefix;
};

}  // namespace lobwick::test
