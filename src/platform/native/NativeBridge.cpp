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
    static NativeBridge bridge;
    return bridge;
}

void NativeBridge::install(const std::string& extensionId, std::shared_ptr<NativeExtension> side) {
    if (side)
        _sides[extensionId] = std::move(side);
    else
        _sides.erase(extensionId);
}

NativeExtension* NativeBridge::side(const std::string& extensionId) const {
    auto it = _sides.find(extensionId);
    return it == _sides.end() ? nullptr : it->second.get();
}

std::shared_ptr<ExtensionContext> NativeBridge::open(const std::string& extensionId,
                                                     const std::string& contextType) {
    NativeExtension* s = side(extensionId);
    if (!s) return nullptr;
    std::shared_ptr<ExtensionContext> context(new ExtensionContext(_nextContext++, extensionId, contextType));
    _contexts[context->id()] = context;
    s->contextCreated(*context);
    return context;
}

NativeValue NativeBridge::call(ExtensionContext& context, const std::string& method, NativeArgs args) {
    NativeValue answer;
    if (!context.disposed()) {
        if (NativeExtension* s = side(context.extensionId())) answer = s->call(context, method, args);
    }
    Call c{context.id(), context.extensionId(), context.contextType(), method, std::move(args), answer};
    _calls.push_back(c);
    called.dispatch(_calls.back());
    return answer;
}

void NativeBridge::closed(ExtensionContext& context) {
    _contexts.erase(context.id());
    std::erase_if(_queue, [&](const Queued& q) { return q.context == context.id(); });
    if (NativeExtension* s = side(context.extensionId())) s->contextDisposed(context);
}

void NativeBridge::queue(std::uint64_t context, StatusEvent event, double delaySeconds) {
    _queue.push_back({context, std::move(event), nowSeconds() + std::max(0.0, delaySeconds), _nextOrder++});
}

std::size_t NativeBridge::deliver(const std::function<void(const std::function<void()>&)>& runner) {
    const double now = nowSeconds();
    std::vector<Queued> due;
    std::vector<Queued> later;
    for (auto& q : _queue)
        (q.dueSeconds <= now ? due : later).push_back(std::move(q));
    _queue = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const Queued& a, const Queued& b) {
        return a.dueSeconds != b.dueSeconds ? a.dueSeconds < b.dueSeconds : a.order < b.order;
    });
    std::size_t delivered = 0;
    for (const Queued& q : due) {
        auto it = _contexts.find(q.context);
        if (it == _contexts.end()) continue;
        std::shared_ptr<ExtensionContext> context = it->second.lock();
        if (!context || context->disposed()) continue;
        ++delivered;
        const StatusEvent event = q.event;
        auto send = [context, event] { context->status.dispatch(event); };
        if (runner) {
            runner(send);
            continue;
        }
        try {
            send();
        } catch (const std::exception& e) {
            (errorHandler ? errorHandler : defaultError)(e.what());
        } catch (...) {
            (errorHandler ? errorHandler : defaultError)("Unknown Error");
        }
    }
    return delivered;
}

void NativeBridge::reset() {
    for (auto& [id, weak] : _contexts)
        if (auto c = weak.lock()) c->_disposed = true;
    _contexts.clear();
    _sides.clear();
    _queue.clear();
    _calls.clear();
    called.removeAll();
}

std::string NativeBridge::Call::describe() const {
    std::string s = extensionId;
    if (!contextType.empty()) s += "/" + contextType;
    s += " " + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        s += args[i].describe();
    }
    return s + ") -> " + answer.describe();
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
    _disposed = true;
    status.removeAll();
    NativeBridge::main().closed(*this);
}

void NativeExtension::sendStatus(const ExtensionContext& context, std::string level, std::string code,
                                 double delaySeconds) {
    NativeBridge::main().queue(context.id(), {std::move(level), std::move(code)}, delaySeconds);
}

}  // namespace lobwick::platform::native
