#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "engine/utils/ScreenSize.h"
#include "platform/native/NativeBridge.h"
#include "support/native/AdSide.h"

namespace lobwick::menus::test {

// The ad network's scripted side on a phone stage (1334 x 750 at 2 stage pixels per ad point),
// with the stage size put back afterwards.
class AdControllerTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        side = lobwick::test::AdSide::install();
        side->scaleFactor = 2;
        setStage(1334, 750);
    }
    void TearDown() override {
        engine::ScreenSize::stageWidth = _savedWidth;
        engine::ScreenSize::stageHeight = _savedHeight;
        platform::native::NativeBridge::main().reset();
        nativeExtensions::MoPub::reset();
        DataTest::TearDown();
    }

    static void setStage(double width, double height) {
        engine::ScreenSize::stageWidth = width;
        engine::ScreenSize::stageHeight = height;
    }
    // No native side serves the ad network.
    static void removeSide() {
        platform::native::NativeBridge::main().reset();
        nativeExtensions::MoPub::reset();
    }
    // Queues the status messages for every open context of that type and delivers them.
    void deliver(const std::string& contextType, const std::vector<std::string>& levels) {
        for (const std::string& level : levels)
            side->send(contextType, level);
        platform::native::NativeBridge::main().deliver();
    }
    // The analytics events logged so far, in order.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }
    std::vector<std::string> errorTitles() const {
        std::vector<std::string> out;
        for (const auto& [title, message] : reports())
            out.push_back(title);
        return out;
    }

    std::shared_ptr<lobwick::test::AdSide> side;

  private:
    double _savedWidth = engine::ScreenSize::stageWidth;
    double _savedHeight = engine::ScreenSize::stageHeight;
};

}  // namespace lobwick::menus::test
