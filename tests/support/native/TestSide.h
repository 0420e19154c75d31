#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/native/NativeExtension.h"

namespace lobwick::test {

// A native side for tests: answers each method with a set value, may send status messages from
// inside a call, and keeps what it was told (contexts opened and released, scenario sections).
class TestSide : public platform::native::NativeExtension {
  public:
    using NativeValue = platform::native::NativeValue;
    using NativeArgs = platform::native::NativeArgs;
    using Context = platform::native::ExtensionContext;

    struct Send {
        std::string level, code;
        double delaySeconds = 0;
    };

    std::map<std::string, NativeValue> answers;
    // Sent, in order, by every call of that method.
    std::map<std::string, std::vector<Send>> sends;
    // Run by a call of that method (to throw, or to reach into the bridge from inside a call).
    std::map<std::string, std::function<void(const Context&)>> actions;
    std::vector<std::string> created, disposed;
    std::vector<nlohmann::json> sections;
    // A section with this key set to false is refused.
    std::string refuseKey = "ok";

    void contextCreated(const Context& context) override { created.push_back(context.contextType()); }
    void contextDisposed(const Context& context) override { disposed.push_back(context.contextType()); }
    NativeValue call(const Context& context, const std::string& method, const NativeArgs&) override {
        for (const Send& s : sends[method])
            sendStatus(context, s.level, s.code, s.delaySeconds);
        if (auto a = actions.find(method); a != actions.end()) a->second(context);
        auto it = answers.find(method);
        return it == answers.end() ? NativeValue() : it->second;
    }
    bool configure(const nlohmann::json& section, std::string& why) override {
        if (section.contains(refuseKey) && section[refuseKey] == false) {
            why = "\"" + refuseKey + "\" is false";
            return false;
        }
        sections.push_back(section);
        return true;
    }
    // Sends from outside a call, as a side does when its own work ends.
    void send(const Context& context, std::string level, std::string code, double delaySeconds = 0) {
        sendStatus(context, std::move(level), std::move(code), delaySeconds);
    }
};

}  // namespace lobwick::test
