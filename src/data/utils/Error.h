#pragma once

#include <stdexcept>
#include <string>

namespace lobwick::data {

// A caught error as the error log reports it: a numeric code, a type name, a message and
// possibly a stack trace.
class Error : public std::runtime_error {
  public:
    Error(int code, std::string name, const std::string& message, std::string stackTrace = {})
        : std::runtime_error(message),
          _code(code),
          _name(std::move(name)),
          _stackTrace(std::move(stackTrace)) {}

    int code() const { return _code; }
    const std::string& name() const { return _name; }
    std::string message() const { return what(); }
    const std::string& stackTrace() const { return _stackTrace; }

  private:
    int _code;
    std::string _name;
    std::string _stackTrace;
};

// Any caught failure as the error log's record: an Error as it is, anything else as a plain one.
inline Error asError(const std::exception& e) {
    if (const auto* error = dynamic_cast<const Error*>(&e)) return *error;
    return Error(0, "Error", e.what());
}

}  // namespace lobwick::data
