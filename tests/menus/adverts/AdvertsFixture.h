/*
 * Gives advert tests a known stage, a scripted ad network and a record of analytics events.
 * Messages sent through the side wait on the native bridge until they are delivered, which is why
 * the load helpers do both steps. The screen metrics and the bridge are shared by the whole
 * process, so each test saves or resets them around its run. A derived fixture that overrides the
 * set-up or tear-down must call the one here.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/utils/ScreenSize.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/native/NativeBridge.h"
#include "support/native/AdSide.h"

namespace lobwick::menus::test {

// The ad network's scripted side on a fresh bridge, a recorder of analytics events, and the
// screen metrics a test sets, put back as they were afterwards.
class AdvertsTest : public ::testing::Test {
  protected:
    using ScreenSize = engine::ScreenSize;

    void SetUp() override {
        // The metrics are read before setStage overwrites them; the other order would save the
        // test's own values as the originals.
        _saved = Metrics::read();
        side = lobwick::test::AdSide::install();
        // A 16:9 phone without a notch at UI scale 1.2.
        setStage(1334, 750, 1.2);
    }
    void TearDown() override {
        platform::native::NativeBridge::main().reset();
        nativeExtensions::MoPub::reset();
        _saved.write();
    }

    // The stage, and a display the size of the stage with nothing cut off.
    static void setStage(double w, double h, double scale) {
        ScreenSize::stageWidth = w;
        ScreenSize::stageHeight = h;
        ScreenSize::scale = scale;
        ScreenSize::displayWidth = ScreenSize::safeDisplayWidth = w;
        ScreenSize::displayHeight = ScreenSize::safeDisplayHeight = h;
        // The centre is derived from the size, so 1334 x 750 gives (667, 375). The wide-scale flag
        // is not touched here and keeps its earlier value.
        ScreenSize::stageCentre = {w / 2, h / 2};
    }

    static void deliver() { platform::native::NativeBridge::main().deliver(); }
    void loaded() {
        side->send("banner", "bannerLoaded");
        deliver();
    }
    void failed() {
        side->send("banner", "bannerFailedToLoad");
        deliver();
    }

    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }
    // The methods called on banner contexts so far, in order.
    static std::vector<std::string> bannerCalls() {
        std::vector<std::string> out;
        for (const auto& c : platform::native::NativeBridge::main().calls())
            if (c.contextType == "banner") out.push_back(c.method);
        return out;
    }
    // Counts calls on every context type, so comparing it before and after a step shows whether
    // that step reached the native side at all.
    static std::size_t callCount() { return platform::native::NativeBridge::main().calls().size(); }

    std::shared_ptr<lobwick::test::AdSide> side;
    // Declared before the scoped sink, which is initialised from it; members are built in
    // declaration order.
    std::shared_ptr<platform::RecordingAnalyticsSink> sink =
        std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scopedSink{sink};

  private:
    struct Metrics {
        double stageWidth, stageHeight, scale, displayWidth, displayHeight, safeDisplayWidth,
            safeDisplayHeight;
        bool usingWideScale;
        platform::Point stageCentre;
        static Metrics read() {
            // The values are matched to the fields by position. Most are doubles, so two swapped
            // entries would still compile and restore the wrong metrics.
            return {ScreenSize::stageWidth,        ScreenSize::stageHeight,    ScreenSize::scale,
                    ScreenSize::displayWidth,      ScreenSize::displayHeight,  ScreenSize::safeDisplayWidth,
                    ScreenSize::safeDisplayHeight, ScreenSize::usingWideScale, ScreenSize::stageCentre};
        }
        void write() const {
            ScreenSize::stageWidth = stageWidth;
            ScreenSize::stageHeight = stageHeight;
            ScreenSize::scale = scale;
            ScreenSize::displayWidth = displayWidth;
            ScreenSize::displayHeight = displayHeight;
            ScreenSize::safeDisplayWidth = safeDisplayWidth;
            ScreenSize::safeDisplayHeight = safeDisplayHeight;
            ScreenSize::usingWideScale = usingWideScale;
            ScreenSize::stageCentre = stageCentre;
        }
    };
    // Zeroed until SetUp fills it, so a tear-down without that set-up would write zeros into the
    // shared metrics.
    Metrics _saved{};
};

}  // namespace lobwick::menus::test
