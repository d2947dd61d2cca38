// The raster workers' batch: the caller takes part, so a batch is made even while every
// worker is kept from it (as a busy machine keeps threads of low priority waiting).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "render/RasterWorkers.h"

namespace engine {
namespace {

TEST(RasterWorkers, ABatchIsMadeWhileEveryWorkerIsHeldElsewhere) {
    RasterWorkers& workers = RasterWorkers::Get();
    std::mutex mutex;
    std::condition_variable changed;
    size_t holding = 0;
    bool released = false;
    // Every worker held by a task that waits until it is let go.
    std::vector<std::function<void()>> holds;
    for (size_t i = 0; i < workers.Count(); ++i)
        holds.push_back([&] {
            std::unique_lock lock(mutex);
            ++holding;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
        });
    workers.Post(std::move(holds));
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding == workers.Count(); });
    }

    // The batch runs on a thread of its own, so a batch that waited for the workers would show
    // as not done (rather than hang the test) before they are let go.
    std::vector<std::atomic<int>> calls(40);
    bool done = false;
    std::thread batch([&] {
        workers.Run(calls.size(), [&](size_t i) { ++calls[i]; });
        std::lock_guard lock(mutex);
        done = true;
        changed.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return done; });
        EXPECT_TRUE(done) << "the batch waited for the held workers";
        released = true;
        changed.notify_all();
    }
    batch.join();
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], 1) << "job " << i;

    // With the workers free, every job of a batch is still made exactly once.
    std::vector<std::atomic<int>> again(200);
    workers.Run(again.size(), [&](size_t i) { ++again[i]; });
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i], 1) << "job " << i;
    workers.Run(0, [](size_t) { FAIL() << "no job in an empty batch"; });
}

}  // namespace
}  // namespace engine
