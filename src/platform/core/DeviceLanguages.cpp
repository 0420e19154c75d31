/*
 * Splits the colon-separated $LANGUAGE into entries, then falls back to a single locale variable
 * when that gave nothing usable.
 */
#include "platform/core/DeviceLanguages.h"

#include <cstdlib>
#include <string_view>

namespace lobwick::platform {

std::vector<std::string> deviceLanguages() {
    std::vector<std::string> out;
    auto env = [](const char* name) -> std::string_view {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    // "C" and "POSIX" name no language.
    auto add = [&](std::string_view entry) {
        if (!entry.empty() && entry != "C" && entry != "POSIX" && entry.rfind("C.", 0) != 0)
            out.emplace_back(entry);
    };
    std::string_view list = env("LANGUAGE");
    while (!list.empty()) {
        auto colon = list.find(':');
        add(list.substr(0, colon));
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    if (out.empty()) {
        // The first non-empty variable decides, even if it names no language: LC_ALL=C with
        // LANG=fr_CA still gives an empty list, because LANG is not reached.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (!env(name).empty()) {
                add(env(name));
                break;
            }
        }
    }
    return out;
}

}  // namespace lobwick::platform
