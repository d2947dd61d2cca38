// The threads that rasterise pictures: a gathered frame's, which the main thread waits for,
// and pictures prepared for a screen not shown yet, which it does not. They are started once
// and live as long as the process: starting threads for every batch would cost more than
// small pictures, and what SDL keeps per thread (its error text) stays owned by a living thread.
// Not in a browser build without threads.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class RasterWorkers {
public:
    static RasterWorkers& Get();

    // Calls job(0) .. job(count - 1) spread over the workers, ahead of any background work,
    // and on the calling thread as well; returns when all are done. The workers run below
    // the calling thread's priority, so a machine busy with other work may leave them
    // waiting: the caller then makes the batch by itself rather than wait for them.
    void Run(size_t count, const std::function<void(size_t)>& job);
    // Runs the tasks on the workers once the work queued before them has been taken.
    void Post(std::vector<std::function<void()>> tasks);
    size_t Count() const { return count_; }

private:
    RasterWorkers();
    void Serve();

    size_t count_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace engine
