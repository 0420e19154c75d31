#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace lobwick::platform {

// Work handed to the main loop: completions of the network, native extensions and the audio
// thread. post() may be called from any thread; drain() runs on the main thread, between frames.
class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    void post(Task task) {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }

    // Runs the tasks posted so far; tasks posted while draining wait for the next drain.
    // Returns how many ran.
    std::size_t drain(const std::function<void(const Task&)>& runner = {}) {
        std::vector<Task> batch;
        {
            std::lock_guard lock(_mutex);
            batch.swap(_tasks);
        }
        for (auto& t : batch) {
            if (runner)
                runner(t);
            else
                t();
        }
        return batch.size();
    }

    std::size_t pending() const {
        std::lock_guard lock(_mutex);
        return _tasks.size();
    }

    // The queue of the program's main loop.
    static MainThreadQueue& main() {
        static MainThreadQueue q;
        return q;
    }

  private:
    mutable std::mutex _mutex;
    std::vector<Task> _tasks;
};

}  // namespace lobwick::platform
