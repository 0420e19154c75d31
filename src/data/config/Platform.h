/*
 * Holds platform and store names side by side as plain text. The type does not separate the two
 * kinds, so nothing stops a store name from being compared with AppConfig::platform.
 */
#pragma once

#include <string_view>

namespace lobwick::data {

// Names of platforms and app stores.
struct Platform {
    static constexpr std::string_view desktop = "desktop";
    static constexpr std::string_view ios = "ios";
    static constexpr std::string_view android = "android";
    static constexpr std::string_view google = "google";
    static constexpr std::string_view amazon = "amazon";
    static constexpr std::string_view samsung = "samsung";
    static constexpr std::string_view playbook = "playbook";
    static constexpr std::string_view blackberry = "blackberry";
};

}  // namespace lobwick::data
