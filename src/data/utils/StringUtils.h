#pragma once

#include <cstdint>
#include <string_view>

namespace lobwick::data {

// Version texts as the integers the settings stamp and the upgrade pass compare.
class StringUtils {
  public:
    // "a.b.c[...]": 1000000a + 10000b + 100c; 0 with fewer than three parts.
    static std::int32_t versionAsIntOriginal(std::string_view version);
    // Adds the build read as a number after dropping its first "." ("427.0.1" -> 4270.1 -> 4270).
    static std::int32_t versionAsInt(std::string_view version, std::string_view build = {});
    static std::int32_t versionAsIntWithBuild(std::string_view version, std::int32_t build);

    // A text read as a Number the way the game reads numbers: NaN when it is not one.
    static double toNumber(std::string_view text);
};

}  // namespace lobwick::data
