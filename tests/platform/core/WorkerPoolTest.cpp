#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/WorkerPool.h"

namespace lobwick::platform {
namespace {

TEST(WorkerPool, RunsEveryJobOffTheCallingThreadAndHandsBackResultsAndErrors) {
    std::atomic<int> onCaller{0};
    const auto caller = std::this_thread::get_id();
    std::vector<std::future<int>> results;
    {
        WorkerPool pool(3);
        EXPECT_EQ(pool.threads(), 3u);
        for (int i = 0; i < 50; ++i)
            results.push_back(pool.submit([i, caller, &onCaller] {
                if (std::this_thread::get_id() == caller) ++onCaller;
                return i * i;
            }));
        auto failing = pool.submit([]() -> int { throw std::runtime_error("bad art"); });
        EXPECT_THROW(failing.get(), std::runtime_error);
        EXPECT_EQ(results[7].get(), 49);
    }
    // The pool's end waits for what was queued.
    for (int i = 8; i < 50; ++i)
        EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i);
    EXPECT_EQ(onCaller, 0);
    EXPECT_GE(WorkerPool().threads(), 1u);
}

}  // namespace
}  // namespace lobwick::platform
