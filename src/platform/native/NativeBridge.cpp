/*
 * Carries calls from open contexts to the native side installed for their extension id, and status
 * messages back the other way. A context holds little more than its number and names: its methods
 * go to the main bridge, which looks the side up afresh for each call and records the outcome.
 * Status messages wait in a queue with a due time until deliver runs. A side must be installed
 * before a context for its id can be opened. The bridge refers to contexts weakly, so they live as
 * long as someone else holds them.
 */
#include "platform/native/NativeBridge.h"

#include <algorithm>
#include <exception>

#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform::native {

namespace {
double nowSeconds() {
    return timeSource().monotonicSeconds();
}

void defaultError(const std::string& message) {
    log::error("native", "a status listener failed: " + message);
    Analytics::main().logError("uncaughtErrorHandler", message);
}
}  // namespace

NativeBridge& NativeBridge::main() {
    static NativeBridge* const bridge = new NativeBridge;
    // The bridge itself is never destroyed. The closer goes at exit after the statics made since
    // the bridge's first use and before those made earlier; a context released after it finds the
    // bridge closed and does nothing.
    static const struct Closer {
        ~Closer() { bridge->close(); }
    } closer;
    return *bridge;
}

void NativeBridge::install(const std::string& extensionId, std::shared_ptr<NativeExtension> side) {
    if (side)
        _sides[extensionId] = std::move(side);
    else
        _sides.erase(extensionId);
}

// The pointer is borrowed: it stays valid only while something, normally the bridge's own entry,
// still holds the side. Code that calls into a side takes sharedSide instead.
NativeExtension* NativeBridge::side(const std::string& extensionId) const {
    auto it = _sides.find(extensionId);
    return it == _sides.end() ? nullptr : it->second.get();
}

std::shared_ptr<NativeExtension> NativeBridge::sharedSide(const std::string& extensionId) const {
    auto it = _sides.find(extensionId);
    return it == _sides.end() ? nullptr : it->second;
}

std::shared_ptr<ExtensionContext> NativeBridge::open(const std::string& extensionId,
                                                     const std::string& contextType) {
    // Held for the call: a side may be replaced (a test's reset) from inside its own code.
    std::shared_ptr<NativeExtension> s = sharedSide(extensionId);
    if (!s || _closed) return nullptr;
    // The constructor is private and reached through friendship, which make_shared does not have,
    // hence the plain new.
    std::shared_ptr<ExtensionContext> context(new ExtensionContext(_nextContext++, extensionId, contextType));
    // Stored before the side is told, so that contextCreated can already queue a status message;
    // queue refuses contexts it does not find here.
    _contexts[context->id()] = context;
    s->contextCreated(*context);
    return context;
}

// With the context disposed or no side installed the answer stays none, but the call is still
// recorded. The side is held by a shared pointer until the call is over, even if it gets
// uninstalled meanwhile.
NativeValue NativeBridge::call(ExtensionContext& context, const std::string& method, NativeArgs args) {
    NativeValue answer;
    std::shared_ptr<NativeExtension> s = context.disposed() ? nullptr : sharedSide(context.extensionId());
    if (s) {
        try {
            answer = s->call(context, method, args);
        } catch (...) {
            // The caller gets the side's failure as a native call's error; the record still shows it.
            record({context.id(), context.extensionId(), context.contextType(), method, std::move(args), {}});
            throw;
        }
    }
    record({context.id(), context.extensionId(), context.contextType(), method, std::move(args), answer});
    return answer;
}

void NativeBridge::record(Call c) {
    // Dropping half at once keeps the costly shift of the vector rare: the call after the 20000th
    // removes the oldest 10000 and leaves 10001 records.
    if (_calls.size() >= kCallRecordLimit)
        _calls.erase(_calls.begin(), _calls.begin() + static_cast<std::ptrdiff_t>(kCallRecordLimit / 2));
    _calls.push_back(c);
    // The listeners get their own copy: one of them may make a call, which grows the record.
    called.dispatch(c);
}

void NativeBridge::closed(ExtensionContext& context) {
    // The context is forgotten before its side hears of it, so a message that contextDisposed
    // tries to send for it is refused by queue.
    _contexts.erase(context.id());
    std::erase_if(_queue, [&](const Queued& q) { return q.context == context.id(); });
    if (std::shared_ptr<NativeExtension> s = sharedSide(context.extensionId())) s->contextDisposed(context);
}

void NativeBridge::queue(std::uint64_t context, StatusEvent event, double delaySeconds) {
    // A message for a context that is gone would never be delivered.
    if (_closed || !_contexts.count(context)) return;
    if (!(delaySeconds > 0)) delaySeconds = 0;  // NaN and negative delays: at once
    _queue.push_back({context, std::move(event), nowSeconds() + delaySeconds, _nextOrder++});
}

std::size_t NativeBridge::deliver(const std::function<void(const std::function<void()>&)>& runner) {
    // A deliver from inside a listener would put later messages before the rest of this round.
    if (_delivering) return 0;
    _delivering = true;
    // Clears the flag on every way out, exceptions included; a flag left set would stop all later
    // deliveries.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_delivering};
    // The clock is read once, so a slow listener does not make more messages due within the same
    // round.
    const double now = nowSeconds();
    std::vector<Queued> due;
    std::vector<Queued> later;
    for (auto& q : _queue)
        (q.dueSeconds <= now ? due : later).push_back(std::move(q));
    // The waiting messages go back before any listener runs. What a listener sends, even without
    // delay, lands in the queue and not in this round.
    _queue = std::move(later);
    // A message due at 4.5 goes before one due at 5.0 even if it was sent later; order settles
    // equal times.
    std::stable_sort(due.begin(), due.end(), [](const Queued& a, const Queued& b) {
        return a.dueSeconds != b.dueSeconds ? a.dueSeconds < b.dueSeconds : a.order < b.order;
    });
    // A failure of the error handler itself is logged and goes no further, so the rest of the
    // round is still delivered.
    auto report = [this](const std::string& message) {
        try {
            (errorHandler ? errorHandler : defaultError)(message);
        } catch (...) {
            log::error("native", "the error handler failed while reporting: " + message);
        }
    };
    std::size_t count = 0;
    for (const Queued& q : due) {
        // Looked up at its turn: an earlier listener may have disposed the context.
        auto it = _contexts.find(q.context);
        if (it == _contexts.end()) continue;
        // The locked pointer keeps the context alive while its listeners run, even if one of them
        // drops the last outside reference.
        std::shared_ptr<ExtensionContext> context = it->second.lock();
        if (!context || context->disposed()) continue;
        // Counted before sending, so a message whose listener throws is part of the result too.
        ++count;
        const StatusEvent event = q.event;
        auto send = [this, context, event] {
            delivered.dispatch(*context, event);
            context->status.dispatch(event);
        };
        try {
            if (runner)
                runner(send);
            else
                send();
        } catch (const std::exception& e) {
            report(e.what());
        } catch (...) {
            report("Unknown Error");
        }
    }
    return count;
}

// The flag is set directly because dispose would call the sides. The context and order counters go
// on, so a context from before the reset never shares a number with a new one. Called from a
// listener during deliver, it also ends that round, as the remaining messages no longer find their
// contexts.
void NativeBridge::reset() {
    for (auto& [id, weak] : _contexts)
        if (auto c = weak.lock()) c->_disposed = true;
    _contexts.clear();
    _sides.clear();
    _queue.clear();
    _calls.clear();
}

// With the flag set, a context destroyed later returns from dispose at once and does not reach the
// bridge.
void NativeBridge::close() {
    for (auto& [id, weak] : _contexts)
        if (auto c = weak.lock()) c->_disposed = true;
    _contexts.clear();
    _queue.clear();
    _closed = true;
}

std::string NativeBridge::Call::describe() const {
    std::string s = extensionId;
    if (!contextType.empty()) s += "/" + contextType;
    s += " " + method + "(";
    // A Call has no link to the bridge that recorded it, so the texts to hide are those registered
    // with the main bridge.
    const NativeBridge& bridge = NativeBridge::main();
    auto shown = [&bridge](const NativeValue& v) {
        const std::string* text = v.asText();
        return text && bridge.isSecret(*text) ? std::string("\"<secret>\"") : v.describe();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        s += shown(args[i]);
    }
    return s + ") -> " + shown(answer);
}

void NativeBridge::addSecret(const std::string& text) {
    // An empty entry would make every empty argument show as a secret.
    if (!text.empty() && !isSecret(text)) _secrets.push_back(text);
}

bool NativeBridge::isSecret(const std::string& text) const {
    return std::find(_secrets.begin(), _secrets.end(), text) != _secrets.end();
}

ExtensionContext::ExtensionContext(std::uint64_t id, std::string extensionId, std::string contextType)
    : _id(id), _extensionId(std::move(extensionId)), _contextType(std::move(contextType)) {}

ExtensionContext::~ExtensionContext() {
    dispose();
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(const std::string& extensionId,
                                                           const std::string& contextType) {
    return NativeBridge::main().open(extensionId, contextType);
}

NativeValue ExtensionContext::call(const std::string& method, NativeArgs args) {
    return NativeBridge::main().call(*this, method, std::move(args));
}

void ExtensionContext::dispose() {
    if (_disposed) return;
    // Set before anything else, so that a second dispose, for instance from contextDisposed,
    // returns at once and the side is told only once.
    _disposed = true;
    status.removeAll();
    NativeBridge::main().closed(*this);
}

void NativeExtension::sendStatus(const ExtensionContext& context, std::string level, std::string code,
                                 double delaySeconds) {
    // Only the context's number is queued, so a waiting message does not keep the context alive.
    NativeBridge::main().queue(context.id(), {std::move(level), std::move(code)}, delaySeconds);
}

}  // namespace lobwick::platform::native
