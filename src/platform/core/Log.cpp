/*
 * Formats messages to stderr above a threshold and hands them to the registered sinks. One mutex
 * guards the threshold, the sink table and the id counter. LogCapture is itself such a sink: it
 * registers on construction, collects lines while it lives and unregisters in its destructor.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace lobwick::platform {

namespace {
struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Info;
    std::map<int, log::Sink> sinks;
    int nextId = 1;
};
LogState& state() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState s;
    return s;
}
const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

namespace log {

void write(LogLevel level, std::string_view category, std::string_view message) {
    auto& s = state();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.stderrLevel)
            std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(category.size()),
                         category.data(), static_cast<int>(message.size()), message.data());
        // The sinks are called on a copy after the lock is released, so a sink may log, add or
        // remove sinks without deadlocking on the mutex. What it adds is first called for the next
        // message.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks)
        sink(level, category, message);
}

void setStderrLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = level;
}

int addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}

}  // namespace log

LogCapture::LogCapture()
    : _id(log::addSink([this](LogLevel l, std::string_view c, std::string_view m) {
          _lines.push_back({l, std::string(c), std::string(m)});
      })) {}

LogCapture::~LogCapture() {
    log::removeSink(_id);
}

// Matching is case-sensitive, and an empty text is found in any line, leaving just the level test.
bool LogCapture::contains(std::string_view text, LogLevel level) const {
    for (auto& l : _lines)
        if (l.level >= level &&
            (l.category.find(text) != std::string::npos || l.message.find(text) != std::string::npos))
            return true;
    return false;
}

std::size_t LogCapture::count(LogLevel level) const {
    std::size_t n = 0;
    for (auto& l : _lines)
        if (l.level == level) ++n;
    return n;
}

}  // namespace lobwick::platform
