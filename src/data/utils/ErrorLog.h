#pragma once

#include "data/utils/Error.h"

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lobwick::data {

// Where caught errors go: each becomes a title and a message sent to analytics as an error report, with
// repeats dropped while the run's budget of remembered reports lasts. It never throws.
class ErrorLog {
  public:
    // Names the current screen in messages; the application implements it.
    class ViewSource {
      public:
        virtual ~ViewSource() = default;
        // Class name of the current screen, none when no screen is shown.
        virtual std::optional<std::string> viewClass() const = 0;
    };

    // An uncaught error as the host delivers it.
    struct ErrorEvent {
        std::string text;
        std::string typeName;  // qualified name of the event's type; empty when unknown
        bool async = false;
        std::optional<Error> error;  // the error an asynchronous-error event holds
    };
    struct UncaughtErrorEvent {
        std::optional<Error> error;
        std::optional<ErrorEvent> errorEvent;
    };

    static inline ViewSource* app = nullptr;
    static inline std::map<std::string, std::vector<std::string>> ErrorsSent;
    static inline int ErrorsPerSession = 10;

    static void logErrorMsg(const std::string& title, const std::string& message);
    static void log(const std::string& title, const Error* error);
    static void log(const std::string& title, const Error& error) { log(title, &error); }
    static void logError(const Error* error);
    static void logError(const Error& error) { logError(&error); }
    static void uncaughtErrorHandler(const UncaughtErrorEvent& event);
    // The host's guard hands over whatever it caught.
    static void uncaughtErrorHandler(std::exception_ptr caught);

    // A fresh budget and an empty memory: a new run (tests).
    static void resetSession();

  private:
    static std::string describe(const Error& error);
};

}  // namespace lobwick::data
