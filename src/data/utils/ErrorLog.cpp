/*
 * Reduces errors of several forms to a title and a message, then writes them to the local log and
 * to analytics. All entry points end in logErrorMsg, which holds the check for repeats and the
 * session's budget. The reporting steps run under a noexcept guard, so a failure inside them is
 * swallowed.
 */
#include "data/utils/ErrorLog.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace lobwick::data {

namespace {
// Equals the starting value of ErrorsPerSession in the header; change both together.
constexpr int kBudget = 10;

// The demangler allocates its result with malloc, hence std::free as the deleter. If it fails, the
// raw type name is used.
std::string typeName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}

// Runs one step of reporting. Reporting an error must never cause another, so whatever the step
// throws (a failed allocation, the screen's name source, an analytics sink) ends that report only.
template <class Step>
void guarded(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

// Requires app to be set; both callers test it first.
std::string screenName() {
    auto view = ErrorLog::app->viewClass();
    return view ? *view : "null";
}
}  // namespace

void ErrorLog::resetSession() {
    ErrorsSent.clear();
    ErrorsPerSession = kBudget;
}

void ErrorLog::logErrorMsg(const std::string& title, const std::string& message) {
    guarded([&] {
        // A repeat of the same title and message leaves here before anything is sent. Once ten
        // reports are remembered, this block is skipped and later ones go out unchecked.
        if (ErrorsPerSession > 0) {
            auto& sent = ErrorsSent[title];
            if (std::find(sent.begin(), sent.end(), message) != sent.end()) return;
            sent.push_back(message);
            --ErrorsPerSession;
        }
        platform::log::error("ErrorLog", title + ": " + message);
        platform::Analytics::main().logError(title, message);
    });
}

// A stack trace replaces the message entirely; the screen name is added only without one.
std::string ErrorLog::describe(const Error& error) {
    if (!error.stackTrace().empty()) return error.stackTrace();
    if (app) return error.message() + " in view " + screenName();
    return error.message();
}

void ErrorLog::log(const std::string& title, const Error* error) {
    if (error) guarded([&] { logErrorMsg(title, describe(*error)); });
}

// The title is built from code and name, such as "0 - Error".
void ErrorLog::logError(const Error* error) {
    if (error)
        guarded(
            [&] { logErrorMsg(std::to_string(error->code()) + " - " + error->name(), describe(*error)); });
}

void ErrorLog::uncaughtErrorHandler(const UncaughtErrorEvent& event) {
    static const std::string title = "uncaughtErrorHandler";
    guarded([&] {
        // A direct error wins over an event. An event's own error is used only when it is marked
        // async; otherwise its text and type name form the message.
        if (event.error) {
            log(title, *event.error);
        } else if (event.errorEvent) {
            const ErrorEvent& e = *event.errorEvent;
            if (e.async && e.error) {
                log(title, *e.error);
            } else {
                std::string msg = e.text + " " + e.typeName;
                if (app) msg += " in view " + screenName();
                logErrorMsg(title, msg);
            }
        } else {
            logErrorMsg(title, "Unknown Error");
        }
    });
}

void ErrorLog::uncaughtErrorHandler(std::exception_ptr caught) {
    UncaughtErrorEvent event;
    try {
        // Rethrowing is the way to learn the type behind the pointer. Error must be caught before
        // its base class, or its code and stack trace would be lost.
        if (caught) std::rethrow_exception(caught);
    } catch (const Error& e) {
        event.error = e;
    } catch (const std::exception& e) {
        event.error = Error(0, typeName(typeid(e)), e.what());
    } catch (...) {
        // Neither kind: the event stays empty and is reported as an unknown error.
    }
    uncaughtErrorHandler(event);
}

}  // namespace lobwick::data
