#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;
struct sqlite3;

namespace lobwick::data {

// A prepared statement with named parameters (":id") and typed column reads. Reads follow the
// number rules: a NULL reads as NaN, an absent text or 0; int32 reads cut toward zero and wrap.
class Statement {
  public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(std::string_view name, double value);
    Statement& bind(std::string_view name, std::int64_t value);
    Statement& bind(std::string_view name, int value) { return bind(name, static_cast<std::int64_t>(value)); }
    Statement& bind(std::string_view name, std::uint32_t value) {
        return bind(name, static_cast<std::int64_t>(value));
    }
    Statement& bind(std::string_view name, bool value) { return bind(name, std::int64_t{value ? 1 : 0}); }
    Statement& bind(std::string_view name, std::string_view value);
    Statement& bind(std::string_view name, const char* value) { return bind(name, std::string_view(value)); }
    Statement& bind(std::string_view name, const std::string& value) {
        return bind(name, std::string_view(value));
    }
    Statement& bind(std::string_view name, const std::optional<std::string>& value);
    Statement& bindNull(std::string_view name);

    // Advances to the next row: true when there is one, false when done.
    bool step();
    // Steps to the end; the number of rows changed.
    int run();
    // Rewinds and clears the bindings so the statement can run again.
    void reset();

    int columnCount() const;
    std::string columnName(int i) const;
    // Index of a result column by name; throws SqlError when there is none.
    int column(std::string_view name) const;
    bool hasColumn(std::string_view name) const;

    bool isNull(int i) const;
    double getDouble(int i) const;
    std::int64_t getInt64(int i) const;
    std::int32_t getInt32(int i) const;
    std::uint32_t getUint32(int i) const;
    // A flag is on only when its value is 1.
    bool getBool(int i) const;
    std::optional<std::string> getText(int i) const;

    bool isNull(std::string_view n) const { return isNull(column(n)); }
    double getDouble(std::string_view n) const { return getDouble(column(n)); }
    std::int64_t getInt64(std::string_view n) const { return getInt64(column(n)); }
    std::int32_t getInt32(std::string_view n) const { return getInt32(column(n)); }
    std::uint32_t getUint32(std::string_view n) const { return getUint32(column(n)); }
    bool getBool(std::string_view n) const { return getBool(column(n)); }
    std::optional<std::string> getText(std::string_view n) const { return getText(column(n)); }

  private:
    int paramIndex(std::string_view name);
    void checkBind(int rc, std::string_view name);
    [[noreturn]] void fail(std::string_view what) const;

    sqlite3_stmt* _stmt = nullptr;
    std::vector<bool> _bound;
};

}  // namespace lobwick::data
