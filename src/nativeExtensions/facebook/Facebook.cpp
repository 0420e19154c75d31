/*
 * Turns calls into native methods and native status messages into typed signals, over a single
 * extension context. Requests first settle whether the bridge has a native side; if so, init opens
 * the context when needed, and if not, they end early, some of them raising their failure signal.
 * Replies arrive later in onStatus, which updates the held session answer and dispatches. All of
 * this shares one process-wide State, which dispose takes down in part and reset returns to its
 * starting point.
 */
#include "nativeExtensions/facebook/Facebook.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/host/AppInvoke.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::nativeExtensions {

namespace {

using nlohmann::json;
using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeValue;
using platform::native::StatusEvent;

enum class Variant { undecided, native, withoutNative };

struct State {
    Variant variant = Variant::undecided;
    // Set only between a successful init and the next dispose or reset.
    std::shared_ptr<ExtensionContext> context;
    bool initialised = false;
    // Empty means unknown, so the next isSessionOpen has to ask the native side.
    std::optional<bool> session;  // the held answer
    platform::ScopedConnection status;
    platform::ScopedConnection invoke;
};

// Never destroyed: its context would be released after the bridge at exit.
State& state() {
    static State* s = new State;
    return *s;
}

bool native() {
    State& s = state();
    // The bridge is asked once and the result kept. If the first question comes before a side is
    // installed, the wrapper runs without one until reset.
    if (s.variant == Variant::undecided)
        s.variant =
            NativeBridge::main().side(Facebook::extensionId) ? Variant::native : Variant::withoutNative;
    return s.variant == Variant::native;
}

NativeValue call(const char* method, NativeArgs args = {}) {
    State& s = state();
    // Callers need not check that init succeeded: with no context they get an empty value and a
    // warning is logged.
    if (!s.context) {
        platform::log::warning("facebook", std::string("no native context for ") + method);
        return {};
    }
    return s.context->call(method, std::move(args));
}

// A field's text: a non-empty text, or a number other than 0 in its text form.
std::string idText(const json& user, const char* key) {
    auto it = user.find(key);
    if (it == user.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // The number 42 gives "42"; 0, true and null give an empty text.
    if (it->is_number() && it->get<double>() != 0) return it->dump();
    return {};
}

// Accepts true, 1 and "1", because the flag may come in any of these forms. Everything else is
// false, including 2 and the text "true".
bool installedFlag(const json& user) {
    auto it = user.find("installed");
    if (it == user.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return it->get<double>() == 1;
    if (it->is_string()) return it->get<std::string>() == "1";
    return false;
}

std::optional<FBFriend> readUser(const std::string& text) {
    // With exceptions turned off, broken text yields a discarded value instead of a throw. "{}" is
    // still a user, with empty fields, while "[]" is none.
    const json user = json::parse(text, nullptr, false);
    if (user.is_discarded() || !user.is_object()) return std::nullopt;
    FBFriend f;
    f.id = idText(user, "id");
    f.name = idText(user, "name");
    f.installed = installedFlag(user);
    auto picture = user.find("picture");
    // Each level is tested before going deeper, so a picture given as plain text only leaves
    // profilePicUrl empty and the rest of the user is kept.
    if (picture != user.end() && picture->is_object()) {
        auto data = picture->find("data");
        if (data != picture->end() && data->is_object()) {
            auto url = data->find("url");
            if (url != data->end() && url->is_string()) f.profilePicUrl = url->get<std::string>();
        }
    }
    return f;
}

// An array of texts, each the text of one user object; valid JSON that is no array is no friends.
std::optional<std::vector<FBFriend>> readFriends(const std::string& text) {
    // No value means a failed load, while an empty vector is a successful load without friends.
    // The text {} gives the empty vector; [{"id":"7"}] gives no value, since its element is an
    // object and not a text.
    const json list = json::parse(text, nullptr, false);
    if (list.is_discarded()) return std::nullopt;
    std::vector<FBFriend> friends;
    if (!list.is_array()) return friends;
    for (const json& element : list) {
        if (!element.is_string()) return std::nullopt;
        std::optional<FBFriend> f = readUser(element.get<std::string>());
        // One unreadable friend fails the whole list, so listeners never get a partial one.
        if (!f) return std::nullopt;
        friends.push_back(std::move(*f));
    }
    return friends;
}

void onStatus(const StatusEvent& e) {
    using M = Facebook::InternalMessages;
    State& s = state();
    const std::string& name = e.level;
    if (name == M::activeSessionOpen) {
        // Stored before the dispatch, so a listener that calls isSessionOpen already gets the new
        // answer.
        s.session = true;
        Facebook::activeSessionOpen.dispatch();
    } else if (name == M::activeSessionNotOpen) {
        s.session = false;
        Facebook::activeSessionNotOpen.dispatch();
    } else if (name == M::loadFriendListComplete) {
        if (auto friends = readFriends(e.code)) {
            Facebook::friendListLoadComplete.dispatch(*friends);
        } else {
            // An unreadable payload ends in the failure signal, so the request still gets a reply.
            platform::log::warning("facebook", "a friend list that cannot be read: " + e.code);
            Facebook::friendListLoadFailed.dispatch();
        }
    } else if (name == M::loadFriendListFailed) {
        Facebook::friendListLoadFailed.dispatch();
    } else if (name == M::loadUserInfoComplete) {
        if (auto user = readUser(e.code)) {
            Facebook::userInfoLoadComplete.dispatch(*user);
        } else {
            platform::log::warning("facebook", "a user record that cannot be read: " + e.code);
            Facebook::userInfoLoadFailed.dispatch();
        }
    } else if (name == M::loadUserInfoFailed) {
        Facebook::userInfoLoadFailed.dispatch();
    } else if (name == M::requestDialogComplete) {
        Facebook::requestDialogComplete.dispatch();
    } else if (name == M::requestDialogFailed) {
        Facebook::requestDialogFailed.dispatch();
    } else if (name == M::loadNotificationDataComplete) {
        // The data is passed on as the text received, without parsing.
        Facebook::loadNotificationDataComplete.dispatch(e.code);
    } else if (name == M::loadNotificationDataFailed) {
        Facebook::loadNotificationDataFailed.dispatch();
    }
}

void onInvoke(const std::vector<std::string>& args) {
    if (args.empty()) return;
    const std::string url = args.front();
    // Matches "notif" anywhere in the first argument. The signal goes out before the address
    // reaches the native side, and other arguments are not read.
    if (url.find("notif") != std::string::npos) Facebook::notificationURLRecieved.dispatch();
    call(Facebook::NativeMethods::handleOpenURL, {url});
}

// The signals are static and outlive the context, so their listeners stay until removed.
void clearSignals() {
    Facebook::activeSessionOpen.removeAll();
    Facebook::activeSessionNotOpen.removeAll();
    Facebook::friendListLoadComplete.removeAll();
    Facebook::friendListLoadFailed.removeAll();
    Facebook::userInfoLoadComplete.removeAll();
    Facebook::userInfoLoadFailed.removeAll();
    Facebook::requestDialogComplete.removeAll();
    Facebook::requestDialogFailed.removeAll();
    Facebook::loadNotificationDataComplete.removeAll();
    Facebook::loadNotificationDataFailed.removeAll();
    Facebook::notificationURLRecieved.removeAll();
}

}  // namespace

void Facebook::init() {
    if (!native()) return;
    State& s = state();
    // Makes init cheap to repeat, which lets the requests call it each time.
    if (s.initialised) return;
    s.context = ExtensionContext::create(extensionId);
    if (!s.context) {
        platform::log::warning("facebook", "the native side is gone; no context opened");
        return;
    }
    // Connected before init returns, so the status listener is in place when the first native
    // method is called.
    s.status = s.context->status.add(&onStatus);
    s.invoke = platform::AppInvoke::invoked().add(&onInvoke);
    // Set last: if no context could be created, the next request tries again.
    s.initialised = true;
}

bool Facebook::isSessionOpen() {
    if (!native()) return false;
    State& s = state();
    // A held answer is returned without touching the bridge or opening a context.
    if (s.session) return *s.session;
    init();
    // This false is not held, so a later call can still get a real answer.
    if (!s.context) return false;
    // A reply that is not a boolean counts as closed, and that result is held.
    const bool open = call(NativeMethods::isSessionOpen).asBool().value_or(false);
    s.session = open;
    return open;
}

void Facebook::openActiveSession(const std::string& appId) {
    if (!native()) {
        activeSessionNotOpen.dispatch();
        return;
    }
    init();
    // Dropped before the call. Done afterwards, it could wipe an answer stored by a message that
    // arrived during the call.
    state().session.reset();
    call(NativeMethods::openSession, {appId});
}

void Facebook::openSessionWithoutLogin(const std::string& appId) {
    if (!native()) return;
    init();
    // The held answer is left alone here; a session message replaces it.
    call(NativeMethods::openSessionWithoutLogin, {appId});
}

void Facebook::closeActiveSession() {
    if (!native()) return;
    init();
    // Forgetting the answer matters because the native side may close without a message, as the
    // desktop one does. The next isSessionOpen then asks afresh.
    state().session.reset();
    call(NativeMethods::closeSession);
}

void Facebook::getFriendList() {
    if (!native()) {
        // Raised inside this call, so listeners have to be added before the request is made.
        friendListLoadFailed.dispatch();
        return;
    }
    init();
    call(NativeMethods::getFriendList);
}

void Facebook::getUserInfo(const std::string& userID) {
    if (!native()) {
        // As with the friend list, the failure arrives before this method returns.
        userInfoLoadFailed.dispatch();
        return;
    }
    init();
    call(NativeMethods::getUserInfo, {userID});
}

void Facebook::inviteFriend(const std::string& friendID, const std::string& title,
                            const std::string& message) {
    if (!native()) return;
    init();
    call(NativeMethods::inviteFriend, {friendID, title, message});
}

void Facebook::sendNotification(const std::string& friendID, const std::string& title,
                                const std::string& message, const std::string& data) {
    if (!native()) return;
    init();
    call(NativeMethods::sendNotification, {friendID, title, message, data});
}

void Facebook::dispose() {
    if (!native()) {
        activeSessionOpen.removeAll();
        activeSessionNotOpen.removeAll();
        friendListLoadComplete.removeAll();
        friendListLoadFailed.removeAll();
        return;
    }
    State& s = state();
    // Both handlers are disconnected first, so nothing sent while the context is being disposed
    // reaches onStatus. The variant and the held session answer are kept.
    s.status.disconnect();
    s.invoke.disconnect();
    if (s.context) s.context->dispose();
    s.context.reset();
    friendListLoadComplete.removeAll();
    friendListLoadFailed.removeAll();
    userInfoLoadComplete.removeAll();
    userInfoLoadFailed.removeAll();
    // Lets the next request open a new context through init.
    s.initialised = false;
}

void Facebook::reset() {
    // Does not ask native() first, since that would settle the variant again. It also works when
    // init never ran, as the context is tested before use.
    State& s = state();
    s.status.disconnect();
    s.invoke.disconnect();
    if (s.context) s.context->dispose();
    s.context.reset();
    s.initialised = false;
    s.session.reset();
    // The next request looks at the bridge again, so a side installed or removed in the meantime
    // is noticed.
    s.variant = Variant::undecided;
    clearSignals();
}

}  // namespace lobwick::nativeExtensions
