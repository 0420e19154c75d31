#pragma once

#include "data/utils/Error.h"

namespace lobwick::data {

// A failed database call; the code is SQLite's primary result code.
class SqlError : public Error {
  public:
    SqlError(int code, const std::string& message) : Error(code, "SqlError", message) {}
};

}  // namespace lobwick::data
