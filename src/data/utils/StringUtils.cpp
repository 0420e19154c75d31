/*
 * Turns numeric texts and dotted version texts into numbers. A version is split at its dots and
 * its first three parts are weighted and summed; versionAsInt reads the build through the same
 * toNumber and versionAsIntWithBuild adds it on top. The sums are taken in unsigned 32-bit
 * arithmetic, where overflow wraps instead of being undefined.
 */
#include "data/utils/StringUtils.h"

#include "platform/math/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lobwick::data {

double StringUtils::toNumber(std::string_view text) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return 0;  // an empty text counts as 0, like the original runtime
    std::string_view digits = text;
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A second sign has to be caught here because from_chars accepts a leading minus itself: "+-5"
    // would otherwise read as -5 and "--5" as 5.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-')
        return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // The number must use up the whole text, so "12px", which stops at the "p", is not a number.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        if (digits == "Infinity") return negative ? -INFINITY : INFINITY;
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -value : value;
}

std::int32_t StringUtils::versionAsIntOriginal(std::string_view version) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The last part runs to the end of the text, so a text without a dot gives one part.
    while (true) {
        std::size_t dot = version.find('.', start);
        parts.push_back(
            version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 3) return 0;
    auto part = [&](std::size_t i) { return platform::toInt32(toNumber(parts[i])); };
    // 32-bit arithmetic, wrapping like the original.
    auto wrapped = static_cast<std::uint32_t>(1000000u * static_cast<std::uint32_t>(part(0)) +
                                              10000u * static_cast<std::uint32_t>(part(1)) +
                                              100u * static_cast<std::uint32_t>(part(2)));
    return static_cast<std::int32_t>(wrapped);
}

std::int32_t StringUtils::versionAsInt(std::string_view version, std::string_view build) {
    std::string b(build);
    if (auto dot = b.find('.'); dot != std::string::npos) b.erase(dot, 1);
    return versionAsIntWithBuild(version, platform::toInt32(toNumber(b)));
}

std::int32_t StringUtils::versionAsIntWithBuild(std::string_view version, std::int32_t build) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(versionAsIntOriginal(version)) +
                                     static_cast<std::uint32_t>(build));
}

}  // namespace lobwick::data
