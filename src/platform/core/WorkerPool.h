#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace lobwick::platform {

// A few threads that run jobs costliest first, in the order given among equal costs. Jobs must touch
// only what they own or what no thread changes while they run; what a job returns, or throws,
// reaches its caller through the future. The destructor runs the jobs still queued and joins the
// threads.
class WorkerPool {
  public:
    // 0 threads picks one fewer than the machine's cores, but 4 to 6 whatever the machine: each
    // worker costs a stack and a malloc arena, and a match start is bound by its total work.
    explicit WorkerPool(std::size_t threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::size_t threads() const { return _threads.size(); }

    // `cost` is the caller's guess at the job's length, in any unit it uses for all its jobs: the
    // long ones start first, so that the last to end is not a long one started late.
    template <class F>
    auto submit(F job, double cost = 0) -> std::future<decltype(job())> {
        using R = decltype(job());
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
        std::future<R> result = task->get_future();
        {
            std::lock_guard lock(_mutex);
            auto at =
                std::find_if(_queue.begin(), _queue.end(), [cost](const Queued& q) { return q.cost < cost; });
            _queue.insert(at, Queued{[task] { (*task)(); }, cost});
        }
        _wake.notify_one();
        return result;
    }

    // Runs part(0..parts-1), the calling thread taking parts as the workers do, and returns when all
    // are done. A job of this pool may call it: parts no worker has taken are run by the caller, so
    // it never waits on a queued job. The helpers go before queued jobs of a lower cost. The first
    // exception a part throws is rethrown here once every part taken has ended.
    void forEachPart(int parts, const std::function<void(int)>& part,
                     double cost = std::numeric_limits<double>::infinity());

  private:
    struct Queued {
        std::function<void()> run;
        double cost;
    };
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Queued> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace lobwick::platform
