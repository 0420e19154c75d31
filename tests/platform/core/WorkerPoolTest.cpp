/*
 * Checks how WorkerPool runs submitted jobs, splits work into parts with forEachPart and orders
 * its queue by cost. Where the outcome depends on which workers are busy, jobs wait on a shared
 * future until the test has queued what it needs, so the checks don't rest on timing. Several
 * checks also rely on the pool's destructor finishing all queued jobs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/WorkerPool.h"

namespace lobwick::platform {
namespace {

TEST(WorkerPool, RunsEveryJobOffTheCallingThreadAndHandsBackResultsAndErrors) {
    std::atomic<int> onCaller{0};
    const auto caller = std::this_thread::get_id();
    // Declared outside the block so that the futures outlive the pool and can be read after it has
    // gone.
    std::vector<std::future<int>> results;
    {
        WorkerPool pool(3);
        EXPECT_EQ(pool.threads(), 3u);
        for (int i = 0; i < 50; ++i)
            results.push_back(pool.submit([i, caller, &onCaller] {
                // Atomic because several workers may get here at once.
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
    // The default is bounded both ways whatever the machine.
    const std::size_t byDefault = WorkerPool().threads();
    EXPECT_GE(byDefault, 4u);
    EXPECT_LE(byDefault, 6u);
}

TEST(WorkerPool, RunsEveryPartOnceWithTheCallerTakingPartEvenFromInsideItsOwnJob) {
    struct Case {
        std::size_t threads;
        int parts;
        bool fromJob;  // called from a job, with every worker busy: only the caller can run parts
    };
    const Case cases[] = {{3, 40, false}, {3, 1, false}, {3, 0, false}, {1, 8, true}, {2, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.threads << " threads, " << c.parts << " parts");
        WorkerPool pool(c.threads);
        // Created at full size, since atomics cannot be moved and the vector could not grow later.
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.parts));
        const auto all = [&] {
            pool.forEachPart(c.parts, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
        };
        if (!c.fromJob) {
            all();
        } else {
            // The other workers are held so that the helpers stay queued.
            std::promise<void> release;
            std::shared_future<void> released = release.get_future().share();
            std::vector<std::future<void>> held;
            // Counts from 1 to leave one worker free for the job below: with 2 threads one is
            // held, with 1 thread none is.
            for (std::size_t t = 1; t < c.threads; ++t)
                held.push_back(pool.submit([released] { released.wait(); }, 1e300));
            // Has to return while the other workers are still held. If forEachPart waited for its
            // queued helpers, this get() would never come back.
            pool.submit(all, 1e300).get();
            // Needed before the pool is destroyed, as the held jobs cannot end without it.
            release.set_value();
        }
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].load(), 1) << i;
    }
}

TEST(WorkerPool, RethrowsAPartsErrorOnlyOnceEveryPartHasEnded) {
    WorkerPool pool(3);
    std::atomic<int> ended{0};
    EXPECT_THROW(pool.forEachPart(12,
                                  [&](int i) {
                                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                      // Counted before the throw, so the failing part is included
                                      // in the 12.
                                      ++ended;
                                      if (i == 5) throw std::runtime_error("bad band");
                                  }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 12);
}

TEST(WorkerPool, StartsTheCostliestQueuedJobFirstAndEqualCostsInTheirOrder) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<int> order;
    std::mutex orderLock;
    {
        // With a single worker the jobs run one at a time, so the order they start in is the order
        // recorded.
        WorkerPool pool(1);
        // Holds the only worker until everything else is queued.
        std::promise<void> started;
        auto gate = pool.submit([released, &started] {
            started.set_value();
            released.wait();
        });
        // Makes sure the gate job is already running. If it were still queued, a costlier job
        // could start ahead of it.
        started.get_future().wait();
        const std::pair<int, double> jobs[] = {{1, 0}, {2, 5}, {3, 5}, {4, 9}, {5, 0}, {6, 7}};
        for (auto [id, cost] : jobs)
            pool.submit(
                [id, &order, &orderLock] {
                    std::lock_guard lock(orderLock);
                    order.push_back(id);
                },
                cost);
        release.set_value();
    }
    // The costs run 9, 7, 5, 5, 0, 0. Jobs 2 and 3, and likewise 1 and 5, tie and keep the order
    // they were submitted in. The pool has ended by now, so the vector is read without the lock.
    EXPECT_EQ(order, (std::vector<int>{4, 6, 2, 3, 1, 5}));
}

}  // namespace
}  // namespace lobwick::platform
