#pragma once

#include "data/db/Database.h"
#include "data/db/Statement.h"
#include "data/utils/Error.h"
#include "data/utils/ErrorLog.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace lobwick::data {

// A value for a named parameter of a store's statement.
class SqlValue {
  public:
    SqlValue(double v) : _v(v) {}
    SqlValue(int v) : _v(static_cast<std::int64_t>(v)) {}
    SqlValue(std::int64_t v) : _v(v) {}
    SqlValue(std::uint32_t v) : _v(static_cast<std::int64_t>(v)) {}
    SqlValue(bool v) : _v(v) {}
    SqlValue(std::string_view v) : _v(v) {}
    SqlValue(const std::string& v) : _v(std::string_view(v)) {}
    SqlValue(const char* v) : _v(std::string_view(v)) {}

    void bindTo(Statement& st, std::string_view name) const {
        std::visit([&](const auto& v) { st.bind(name, v); }, _v);
    }

  private:
    std::variant<double, std::int64_t, bool, std::string_view> _v;
};

using SqlParams = std::initializer_list<std::pair<std::string_view, SqlValue>>;

// Prepares the statement, binds every parameter and runs it: the number of rows changed. Throws on
// failure, so a write inside a transaction rolls the whole of it back.
inline int runWrite(Database& db, std::string_view sql, SqlParams params) {
    Statement st = db.prepare(sql);
    for (const auto& [name, value] : params)
        value.bindTo(st, name);
    return st.run();
}

// Every write of a store goes through here: `open` gives the connection (a new one, or the store's
// shared one), and a failure, opening included, is logged and answers false.
template <class Open>
bool storeWrite(Open&& open, std::string_view sql, SqlParams params) {
    try {
        auto&& db = open();
        runWrite(db, sql, params);
        return true;
    } catch (const Error& e) {
        ErrorLog::logError(e);
        return false;
    }
}

}  // namespace lobwick::data
