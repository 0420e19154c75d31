/*
 * Forwards keychain requests to the native side by method name, through one context opened at
 * first need and shared process-wide. Reads and writes both go through context, which decides once
 * whether a native side exists; without one, reads find nothing and writes answer unimplemented.
 */
#include "nativeExtensions/keychain/Keychain.h"

#include <memory>

#include "nativeExtensions/keychain/KeychainErrors.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::nativeExtensions {

namespace native = platform::native;

namespace {

// hasNative means something only once chosen is true; context stays null until the first request
// that has a native side.
struct State {
    bool chosen = false;
    bool hasNative = false;
    std::shared_ptr<native::ExtensionContext> context;
};

State& state() {
    static State s;
    return s;
}

// The open context of the native variant, or null for the variant without a native side.
native::ExtensionContext* context() {
    State& s = state();
    // The choice sticks: a native side installed after the first request goes unnoticed until
    // reset.
    if (!s.chosen) {
        s.chosen = true;
        s.hasNative = native::NativeBridge::main().side(Keychain::extensionId) != nullptr;
    }
    if (!s.hasNative) return nullptr;
    if (!s.context) s.context = native::ExtensionContext::create(Keychain::extensionId);
    return s.context.get();
}

// The default group is sent by leaving the argument out: {key, value} stays two arguments, and a
// named group makes three.
native::NativeArgs withGroup(native::NativeArgs args, const std::string& accessGroup) {
    if (!accessGroup.empty()) args.emplace_back(accessGroup);
    return args;
}

std::int32_t write(const char* method, native::NativeArgs args, const std::string& accessGroup) {
    native::ExtensionContext* c = context();
    if (!c) return KeychainErrors::unimplemented;
    // An answer that is no status code must not read as success.
    return c->call(method, withGroup(std::move(args), accessGroup))
        .asInt32()
        .value_or(KeychainErrors::unimplemented);
}

}  // namespace

// No native side, a missing item and an answer that is not a text all come back as nullopt, so
// callers cannot tell them apart. A stored empty text is still returned as a value.
std::optional<std::string> Keychain::get(const std::string& key, const std::string& accessGroup) {
    native::ExtensionContext* c = context();
    if (!c) return std::nullopt;
    native::NativeValue answer = c->call("fetchStringFromKeychain", withGroup({key}, accessGroup));
    if (const std::string* text = answer.asText()) return *text;
    return std::nullopt;
}

std::int32_t Keychain::insert(const std::string& key, const std::string& value,
                              const std::string& accessGroup) {
    return write("insertStringInKeychain", {key, value}, accessGroup);
}

std::int32_t Keychain::update(const std::string& key, const std::string& value,
                              const std::string& accessGroup) {
    return write("updateStringInKeychain", {key, value}, accessGroup);
}

std::int32_t Keychain::insertOrUpdate(const std::string& key, const std::string& value,
                                      const std::string& accessGroup) {
    return write("insertOrUpdateStringInKeychain", {key, value}, accessGroup);
}

std::int32_t Keychain::remove(const std::string& key, const std::string& accessGroup) {
    return write("deleteStringFromKeychain", {key}, accessGroup);
}

// Disposes the context before dropping it; the next request chooses the variant anew and opens
// another context if needed. Stored items are not touched here.
void Keychain::reset() {
    State& s = state();
    if (s.context) s.context->dispose();
    s = State{};
}

}  // namespace lobwick::nativeExtensions
