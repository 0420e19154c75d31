#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "nativeExtensions/mopub/MoPubEventSource.h"
#include "platform/native/NativeBridge.h"
#include "support/native/AdSide.h"
#include "support/native/TestSide.h"

namespace lobwick::nativeExtensions::mopubtest {

inline const std::vector<std::string>& allEventTypes() {
    static const std::vector<std::string> types = {
        MoPubEvent::LOADED,
        MoPubEvent::LOAD_FAILED,
        MoPubEvent::AD_CLICKED,
        MoPubEvent::AD_CLOSED,
        MoPubEvent::AD_EXPIRED,
        MoPubEvent::RV_STARTED,
        MoPubEvent::RV_PLAYBACK_ERROR,
        MoPubEvent::RV_COMPLETED,
    };
    return types;
}

// Hears every event type of one source, in the order dispatched.
struct Heard {
    std::vector<std::string> types;

    void listen(MoPubEventSource& source) {
        for (const std::string& type : allEventTypes())
            source.addEventListener(type, this, [this](const MoPubEvent& e) { types.push_back(e.type); });
    }
    std::size_t count(const std::string& type) const {
        return static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
    }
};

inline void deliver() {
    platform::native::NativeBridge::main().deliver();
}

// Each test starts on a fresh scripted side and leaves no side behind.
class MoPubTest : public ::testing::Test {
  protected:
    void SetUp() override { side = test::AdSide::install(); }
    void TearDown() override {
        platform::native::NativeBridge::main().reset();
        MoPub::reset();
    }

    // The calls made so far on contexts of one type, as "method(args)".
    static std::vector<std::string> calls(const std::string& contextType) {
        std::vector<std::string> out;
        for (const auto& c : platform::native::NativeBridge::main().calls()) {
            if (c.contextType != contextType) continue;
            std::string s = c.method + "(";
            for (std::size_t i = 0; i < c.args.size(); ++i)
                s += (i ? ", " : "") + c.args[i].describe();
            out.push_back(s + ")");
        }
        return out;
    }

    // Puts a side whose every answer the test sets in place of the scripted ad side.
    std::shared_ptr<test::TestSide> installAnswering() {
        auto& bridge = platform::native::NativeBridge::main();
        bridge.reset();
        MoPub::reset();
        side.reset();
        auto answering = std::make_shared<test::TestSide>();
        bridge.install(MoPub::extensionId, answering);
        return answering;
    }

    std::shared_ptr<test::AdSide> side;
};

}  // namespace lobwick::nativeExtensions::mopubtest
