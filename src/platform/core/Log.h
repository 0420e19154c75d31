#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lobwick::platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The program's diagnostic log (stderr by default). Analytics error reports are a separate channel.
namespace log {

using Sink = std::function<void(LogLevel, std::string_view category, std::string_view message)>;

void write(LogLevel level, std::string_view category, std::string_view message);
inline void debug(std::string_view c, std::string_view m) {
    write(LogLevel::Debug, c, m);
}
inline void info(std::string_view c, std::string_view m) {
    write(LogLevel::Info, c, m);
}
inline void warning(std::string_view c, std::string_view m) {
    write(LogLevel::Warning, c, m);
}
inline void error(std::string_view c, std::string_view m) {
    write(LogLevel::Error, c, m);
}

// Lowest level written to stderr (Info by default; Warning in tests keeps output short).
void setStderrLevel(LogLevel level);

// Adds a sink that sees every message; returns an id for removeSink.
int addSink(Sink sink);
void removeSink(int id);

}  // namespace log

// Collects log lines for the life of a scope (tests).
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string category;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    // True when some line at `level` or above contains `text` in its category or message.
    bool contains(std::string_view text, LogLevel level = LogLevel::Debug) const;
    std::size_t count(LogLevel level) const;
    void clear() { _lines.clear(); }

  private:
    std::vector<Line> _lines;
    int _id;
};

}  // namespace lobwick::platform
