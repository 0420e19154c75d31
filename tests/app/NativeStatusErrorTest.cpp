// A native status handler that fails inside the running application: the error log reports it with
// its text and the application goes on.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Lobwick.h"
#include "data/config/AppConfig.h"
#include "data/utils/ErrorLog.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/native/NativeBridge.h"
#include "support/TempDir.h"
#include "support/native/TestSide.h"

namespace lobwick {
namespace {

using platform::native::ExtensionContext;
using platform::native::NativeBridge;

// The handler throws on the first of two messages sent before a single host step. One matching
// record in the analytics sink and one counted delivery then show that the exception stayed
// contained.
TEST(NativeStatusError, AFailingStatusHandlerIsReportedThroughTheErrorLogAndTheApplicationGoesOn) {
    const test::TempDir dir("native-error");
    // The prefix is a static shared by the whole test process, so its old value is kept for the
    // last lines to put back.
    const std::string savedPrefix = data::AppConfig::contentUrlPrefix;
    data::AppConfig::contentUrlPrefix = "https://127.0.0.1:1";  // every download fails at once
    platform::paths::setStorageDir(dir.path());
    data::ErrorLog::resetSession();
    NativeBridge::main().reset();
    auto side = std::make_shared<test::TestSide>();
    NativeBridge::main().install("com.example.GameServices", side);
    {
        platform::HeadlessHost host;
        auto events = std::make_shared<platform::RecordingAnalyticsSink>();
        // Declared before the application, so the recording sink is still in place when the
        // application is destroyed.
        platform::ScopedAnalyticsSink scoped{events};
        auto main = Lobwick::create(host, {});
        auto context = ExtensionContext::create("com.example.GameServices");
        int after = 0;
        context->status.add([&](const platform::native::StatusEvent& e) {
            // The throw leaves before the counter, so after counts just the messages whose
            // handling succeeded.
            if (e.level == "NotAuthenticated") throw std::runtime_error(e.code);
            ++after;
        });
        side->send(*context, "NotAuthenticated", "The local player is not authenticated on Game Kit.");
        side->send(*context, "LocalPlayerAuthenticated", "");
        host.step();
        // Only this report: a run without its package files reports those too.
        std::vector<platform::AnalyticsRecord> reports;
        for (const auto& e : events->errors())
            if (e.message.find("The local player is not authenticated on Game Kit.") != std::string::npos)
                reports.push_back(e);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].name, "uncaughtErrorHandler");
        EXPECT_EQ(after, 1) << "the next message was still delivered";
        host.step(3);
        // The host has been stepped 1 + 3 = 4 times by now, the failing step included.
        EXPECT_EQ(main->step(), 4) << "start-up went on";
        main->shutdown();
    }
    // The inner block has ended, so application, context and host are gone before the bridge and
    // the shared paths are reset under them.
    NativeBridge::main().reset();
    platform::paths::setStorageDir({});
    data::AppConfig::contentUrlPrefix = savedPrefix;
}

}  // namespace
}  // namespace lobwick
