/*
 * Answers the Facebook wrapper's native calls from a scenario held in memory. The scenario comes
 * from configure or the setters; call reads it, picks a message and hands it to send, which
 * applies the delay. Apart from the session query, replies travel as status messages and not as
 * return values. A table of open contexts, kept up by contextCreated and contextDisposed, lets
 * setSession announce a change to each of them. The session and failure flags are shared by all
 * contexts.
 */
#include "nativeExtensions/facebook/DesktopFacebook.h"

#include <utility>

#include "nativeExtensions/facebook/Facebook.h"
#include "platform/native/NativeBridge.h"
#include "platform/signals/Listenable.h"

namespace lobwick::nativeExtensions {

namespace {

using nlohmann::json;
using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeValue;
using M = Facebook::InternalMessages;

// A user of the scenario: an object whose "id", "name" and "picture" are texts where present.
bool validUser(const json& user, const std::string& where, std::string& why) {
    if (!user.is_object()) {
        why = where + " is not an object";
        return false;
    }
    // A missing key passes, but a null one does not: a user of {"id": null} gives
    // "facebook.user.id is not a text".
    for (const char* key : {"id", "name", "picture"}) {
        auto it = user.find(key);
        if (it != user.end() && !it->is_string()) {
            why = where + "." + key + " is not a text";
            return false;
        }
    }
    return true;
}

void addReason(std::string& why, const std::string& reason) {
    if (!why.empty()) why += "; ";
    why += reason;
}

}  // namespace

DesktopFacebook::DesktopFacebook(std::filesystem::path storageDir) : _storageDir(std::move(storageDir)) {}

void DesktopFacebook::contextCreated(const ExtensionContext& context) {
    // The listener does nothing when called; only its connection matters, since setSession reads
    // it to learn whether the context still exists. The context pointer does not own.
    _contexts[context.id()] = {&context,
                               context.status.listenable().add([](const platform::native::StatusEvent&) {})};
}

void DesktopFacebook::contextDisposed(const ExtensionContext& context) {
    _contexts.erase(context.id());
}

void DesktopFacebook::send(const ExtensionContext& context, const char* level, std::string code) {
    // Dividing by 1000.0 keeps the fraction: 250 ms becomes 0.25 s, where integer division would
    // give 0.
    sendStatus(context, level, std::move(code), _delayMs / 1000.0);
}

std::string DesktopFacebook::userPayload(const json& user) const {
    // The social network's own form: the picture's address inside "picture"."data"."url".
    json out = json::object();
    // The contains test has to come first, because [] on a const json object must not be given a
    // missing key. Absent fields are left out of the payload, and the wrapper then leaves them
    // empty.
    for (const char* key : {"id", "name"})
        if (user.contains(key)) out[key] = user[key];
    if (user.contains("picture")) out["picture"] = {{"data", {{"url", user["picture"]}}}};
    return out.dump();
}

NativeValue DesktopFacebook::call(const ExtensionContext& context, const std::string& method,
                                  const NativeArgs& /*args*/) {
    using N = Facebook::NativeMethods;
    // The one method answered by its return value; the others return an empty value.
    if (method == N::isSessionOpen) return _session;
    if (method == N::openSession || method == N::openSessionWithoutLogin) {
        switch (_login) {
            case Login::accept:
                _session = true;
                _failed = false;
                send(context, M::activeSessionOpen);
                break;
            case Login::refuse:
                send(context, M::activeSessionNotOpen);
                break;
            // The failure flag outlasts this call: even after setSession(true), requests keep
            // failing until a login is accepted.
            case Login::fail:
                _session = false;
                _failed = true;
                send(context, M::activeSessionNotOpen);
                break;
            // No message at all, so the caller sees a login that stays pending.
            case Login::none:
                break;
        }
        return {};
    }
    // Closing sends no message. The wrapper drops its held answer before this call, so its next
    // session query comes back here.
    if (method == N::closeSession) {
        _session = false;
        return {};
    }
    const bool usable = _session && !_failed;
    if (method == N::getUserInfo) {
        // setUser stores whatever json it is given, unlike configure, so the type is tested again
        // here.
        if (usable && _user && _user->is_object())
            send(context, M::loadUserInfoComplete, userPayload(*_user));
        else
            send(context, M::loadUserInfoFailed);
        return {};
    }
    if (method == N::getFriendList) {
        if (usable && _friends && _friends->is_array()) {
            // Each friend is the text of its own object inside the list: encoded twice.
            json list = json::array();
            for (const json& f : *_friends) {
                // A list from setFriends has not been checked, so entries that are not objects are
                // passed over.
                if (!f.is_object()) continue;
                json user = json::parse(userPayload(f));
                const auto installed = f.find("installed");
                // Only a json true counts; a number 1 is not equal to true in this comparison. A
                // friend {"id": "7", "installed": true} ends up in the list as the text
                // {"id":"7","installed":1}.
                user["installed"] = installed != f.end() && *installed == true ? 1 : 0;
                list.push_back(user.dump());
            }
            send(context, M::loadFriendListComplete, list.dump());
        } else {
            send(context, M::loadFriendListFailed);
        }
        return {};
    }
    if (method == N::inviteFriend) {
        send(context, usable && _dialogCompletes ? M::requestDialogComplete : M::requestDialogFailed);
        return {};
    }
    // "FB_sendNotification", "FB_handleOpenURL" and anything else: the bridge's record is all.
    return {};
}

void DesktopFacebook::setSession(bool open) {
    // Setting the same value again announces nothing.
    if (open == _session) return;
    _session = open;
    // The new value is stored in any case, but it is announced only while this object is the side
    // the bridge uses for the id.
    if (platform::native::NativeBridge::main().side(Facebook::extensionId) != this) return;
    // Dead entries must go before the loop below uses their pointers. The connection is tested
    // first, so that the context is only read while its listener is still attached.
    std::erase_if(_contexts, [](const auto& entry) {
        return !entry.second.alive.connected() || entry.second.context->disposed();
    });
    for (const auto& [id, entry] : _contexts)
        send(*entry.context, open ? M::activeSessionOpen : M::activeSessionNotOpen);
}

bool DesktopFacebook::configure(const json& section, std::string& why) {
    why.clear();
    // Anything but an object is refused whole and leaves the settings as they were.
    if (!section.is_object()) {
        why = "facebook: not an object";
        return false;
    }
    // Each key is handled by itself, so a false result can still mean that the good values were
    // applied.
    for (const auto& [key, value] : section.items()) {
        const std::string where = "facebook." + key;
        if (key == "session") {
            if (value.is_boolean())
                _session = value.get<bool>();
            else
                addReason(why, where + " is not true or false");
        } else if (key == "login") {
            static const std::pair<const char*, Login> names[] = {{"accept", Login::accept},
                                                                  {"refuse", Login::refuse},
                                                                  {"fail", Login::fail},
                                                                  {"none", Login::none}};
            bool known = false;
            // A value that is not a text matches no name and is reported like an unknown one, with
            // the old login kept.
            for (const auto& [name, login] : names)
                if (value.is_string() && value.get<std::string>() == name) {
                    _login = login;
                    known = true;
                }
            if (!known) addReason(why, where + " is not \"accept\", \"refuse\", \"fail\" or \"none\"");
        } else if (key == "user") {
            std::string bad;
            // Null clears the user, while a bad value keeps the earlier one.
            if (value.is_null())
                _user.reset();
            else if (validUser(value, where, bad))
                _user = value;
            else
                addReason(why, bad);
        } else if (key == "friends") {
            if (value.is_null()) {
                _friends.reset();
            } else if (!value.is_array()) {
                addReason(why, where + " is not a list");
            } else {
                std::string bad;
                // Stops at the first bad friend, and that one friend rejects the whole list. If
                // the second has "installed": 1, the reason is "facebook.friends[1].installed is
                // not true or false".
                for (std::size_t i = 0; i < value.size() && bad.empty(); ++i) {
                    const json& f = value[i];
                    const std::string at = where + "[" + std::to_string(i) + "]";
                    // validUser runs first, so the lookups after it only touch an object.
                    if (validUser(f, at, bad) && f.contains("installed") && !f["installed"].is_boolean())
                        bad = at + ".installed is not true or false";
                }
                if (bad.empty())
                    _friends = value;
                else
                    addReason(why, bad);
            }
        } else if (key == "requestDialog") {
            if (value == "complete" || value == "fail")
                _dialogCompletes = value == "complete";
            else
                addReason(why, where + " is not \"complete\" or \"fail\"");
        } else if (key == "delayMs") {
            // The type test guards the get calls, which throw on a text. The range is checked in
            // 64 bits before narrowing to int: 600000 is taken, 600001 is refused, and so is 1.5.
            if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                value.get<std::int64_t>() <= 600000)
                _delayMs = value.get<int>();
            else
                addReason(why, where + " is not a whole number of milliseconds from 0 to 600000");
        } else {
            addReason(why, where + " is not a known setting");
        }
    }
    return why.empty();
}

}  // namespace lobwick::nativeExtensions
