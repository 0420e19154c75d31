#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::nativeExtensions::test {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeValue;

// The desktop stand-in, which can also speak for the native side unasked and answer the session
// question with any value.
class SpeakingFacebook : public DesktopFacebook {
  public:
    std::optional<NativeValue> sessionAnswer;
    const ExtensionContext* context = nullptr;

    void contextCreated(const ExtensionContext& c) override {
        DesktopFacebook::contextCreated(c);
        context = &c;
    }
    void contextDisposed(const ExtensionContext& c) override {
        DesktopFacebook::contextDisposed(c);
        if (context == &c) context = nullptr;
    }
    NativeValue call(const ExtensionContext& c, const std::string& method, const NativeArgs& args) override {
        if (sessionAnswer && method == Facebook::NativeMethods::isSessionOpen) return *sessionAnswer;
        return DesktopFacebook::call(c, method, args);
    }
    void say(const std::string& level, const std::string& code = {}) {
        ASSERT_NE(context, nullptr) << "no context is open";
        sendStatus(*context, level, code);
    }
};

// The wrapper over a fresh bridge that serves the social network with the stand-in.
class FacebookTest : public ::testing::Test {
  public:  // the table cases reach the fixture through a reference
    void SetUp() override {
        NativeBridge::main().reset();
        NativeBridge::main().install(Facebook::extensionId, side);
        Facebook::reset();
    }
    void TearDown() override {
        Facebook::reset();
        NativeBridge::main().reset();
    }

    static std::size_t callsOf(const std::string& method) {
        const auto& calls = NativeBridge::main().calls();
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.method == method; }));
    }
    static std::vector<std::string> methods() {
        std::vector<std::string> out;
        for (const auto& c : NativeBridge::main().calls())
            out.push_back(c.method);
        return out;
    }
    static void deliver() { NativeBridge::main().deliver(); }
    // A message of the native side, delivered at once.
    void message(const std::string& level, const std::string& code = {}) {
        Facebook::init();
        side->say(level, code);
        deliver();
    }

    std::shared_ptr<SpeakingFacebook> side = std::make_shared<SpeakingFacebook>();
};

}  // namespace lobwick::nativeExtensions::test
