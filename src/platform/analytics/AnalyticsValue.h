#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace lobwick::platform {

// One parameter value of an analytics event: a text, a number or a Boolean. The constructors
// are spelled out so that a string literal is a text, not a Boolean.
class AnalyticsValue {
  public:
    AnalyticsValue(const char* text) : _v(std::string(text)) {}       // NOLINT(google-explicit-constructor)
    AnalyticsValue(std::string text) : _v(std::move(text)) {}         // NOLINT(google-explicit-constructor)
    AnalyticsValue(std::string_view text) : _v(std::string(text)) {}  // NOLINT(google-explicit-constructor)
    AnalyticsValue(bool b) : _v(b) {}                                 // NOLINT(google-explicit-constructor)
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    AnalyticsValue(N number) : _v(static_cast<double>(number)) {}  // NOLINT(google-explicit-constructor)

    bool isText() const { return std::holds_alternative<std::string>(_v); }
    bool isNumber() const { return std::holds_alternative<double>(_v); }
    bool isBool() const { return std::holds_alternative<bool>(_v); }
    const std::string& text() const { return std::get<std::string>(_v); }
    double number() const { return std::get<double>(_v); }
    bool boolean() const { return std::get<bool>(_v); }

    bool operator==(const AnalyticsValue&) const = default;

  private:
    std::variant<std::string, double, bool> _v;
};

}  // namespace lobwick::platform
