#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lobwick::platform {

namespace {

// Each worker allocates from a malloc arena of its own, which glibc grows in small steps; every step
// takes the address-space lock that the page faults of all the other threads wait on. Growing by
// 16 MB at a time reserves address space, not memory, and cuts those stalls.
void padArenaGrowth() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_TOP_PAD, 16 << 20); });
#endif
}

}  // namespace

WorkerPool::WorkerPool(std::size_t threads) {
    padArenaGrowth();
    if (threads == 0) {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // Each busy worker holds a few megabytes of art in flight; past 8 a match start gains
        // little and its peak memory grows by that much per thread.
        threads = std::clamp<std::size_t>(cores - 1, 1, 8);
    }
    _threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        _threads.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads)
        t.join();
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;
            job = std::move(_queue.front().run);
            _queue.pop_front();
        }
        // A packaged task keeps a job's exception for its future.
        job();
    }
}

}  // namespace lobwick::platform
