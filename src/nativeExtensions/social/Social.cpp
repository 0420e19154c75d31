/*
 * Carries a share sheet's operations over the bridge as named calls and turns the status events
 * that come back into SocialEvents. One static context, shared through a process-wide state,
 * answers the questions about support and availability, while each sheet has an object context of
 * its own. A sheet made without support has no context, and its operations then answer false
 * without a call.
 */
#include "nativeExtensions/social/Social.h"

#include "platform/core/Log.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::nativeExtensions {

namespace native = platform::native;

namespace {

constexpr const char* category = "social";

// What has been learnt about the native side, kept until reset(): chosen guards the lookup of the
// side, asked the question to it.
struct State {
    bool chosen = false;
    bool hasNative = false;
    std::shared_ptr<native::ExtensionContext> context;
    bool asked = false;
    bool supported = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool Social::isSupported() {
    State& s = state();
    if (!s.chosen) {
        s.chosen = true;
        s.hasNative = native::NativeBridge::main().side(extensionId) != nullptr;
    }
    if (!s.hasNative) return false;
    if (!s.asked) {
        if (!s.context) s.context = native::ExtensionContext::create(extensionId, "static");
        // asked is still false here, so a context that could not be created is tried again at the
        // next call.
        if (!s.context) return false;
        s.asked = true;
        s.supported = s.context->call("isSupported").asBool().value_or(false);
    }
    return s.supported;
}

bool Social::isAvailableForService(const SocialService& service) {
    if (!isSupported()) return false;
    // The context exists here: isSupported() can be true only after it was created, and reset()
    // clears both together.
    return state().context->call("isAvailableForService", {service._id}).asBool().value_or(false);
}

Social::Social(const SocialService& service) : _service(service) {
    if (!isSupported()) return;
    _context = native::ExtensionContext::create(extensionId, "object");
    if (!_context) return;
    // Connected before the first call, so a status sent during it is not missed.
    _status = _context->status.add(this, &Social::onStatus);
    if (!ask("initialiseMessage", service._id))
        platform::log::debug(category, "Failed to initialise social sevice");
}

// Disconnects first, so that disposing the context cannot call onStatus on a sheet being
// destroyed.
Social::~Social() {
    _status.disconnect();
    if (_context) _context->dispose();
}

// No context, or an answer that is not a Boolean, counts as false.
bool Social::ask(const char* method) {
    return _context && _context->call(method).asBool().value_or(false);
}

bool Social::ask(const char* method, const native::NativeValue& argument) {
    return _context && _context->call(method, {argument}).asBool().value_or(false);
}

bool Social::setMessage(const std::string& message) {
    return ask("setMessage", message);
}

bool Social::addUrl(const std::string& url) {
    return ask("addUrl", url);
}

bool Social::clearUrls() {
    return ask("clearUrls");
}

bool Social::addImage(const platform::BitmapData& image) {
    // Tested before ask() so that no picture value is built when there is nowhere to send it.
    if (!_context) return false;
    return ask("addImage", native::NativeValue::picture(image));
}

bool Social::clearImages() {
    return ask("clearImages");
}

bool Social::launch() {
    return ask("launch");
}

void Social::onStatus(const native::StatusEvent& event) {
    platform::log::debug(category, "StatusEvent " + event.level);
    const char* type = event.level == "messageComplete"    ? SocialEvent::COMPLETE
                       : event.level == "messageCancelled" ? SocialEvent::CANCELLED
                                                           : nullptr;
    // Other levels are only logged. This must come before the lookup, since a std::string key
    // cannot be made from a null pointer.
    if (!type) return;
    auto it = _listeners.find(type);
    if (it != _listeners.end()) it->second.dispatch(SocialEvent(type));
}

void Social::reset() {
    State& s = state();
    if (s.context) s.context->dispose();
    s = State{};
}

}  // namespace lobwick::nativeExtensions
