#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace lobwick::platform {

WorkerPool::WorkerPool(std::size_t threads) {
    if (threads == 0) {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // Each worker adds about 8 MiB (its stack and arena, and the art it holds in flight); past 6
        // a match start gains little, and below 4 the long court jobs leave the clips waiting.
        threads = std::clamp<std::size_t>(cores - 1, 4, 6);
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

void WorkerPool::forEachPart(int parts, const std::function<void(int)>& part, double cost) {
    if (parts <= 0) return;
    // Lives as long as the last helper: one that starts after every part was taken only reads
    // `next` and leaves, never touching `part`, which is the caller's.
    struct Shared {
        std::atomic<int> next{0};
        std::mutex lock;
        std::condition_variable ended;
        int done = 0;
        std::exception_ptr error;
    };
    auto shared = std::make_shared<Shared>();
    const std::function<void(int)>* work = &part;
    const auto take = [parts, work](Shared& s) {
        for (int i; (i = s.next.fetch_add(1)) < parts;) {
            std::exception_ptr error;
            try {
                (*work)(i);
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(s.lock);
            if (error && !s.error) s.error = error;
            if (++s.done == parts) s.ended.notify_all();
        }
    };
    const int helpers = static_cast<int>(std::min<std::size_t>(_threads.size(), parts - 1));
    for (int h = 0; h < helpers; ++h)
        submit([shared, take] { take(*shared); }, cost);
    take(*shared);
    std::unique_lock lock(shared->lock);
    shared->ended.wait(lock, [&] { return shared->done == parts; });
    if (shared->error) std::rethrow_exception(shared->error);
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
