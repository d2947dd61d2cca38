#include "render/RasterWorkers.h"

#if !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace engine {

RasterWorkers& RasterWorkers::Get() {
    static RasterWorkers* workers = new RasterWorkers();  // never destroyed: the threads never end
    return *workers;
}

RasterWorkers::RasterWorkers() {
    count_ = size_t(std::clamp(SDL_GetCPUCount(), 1, 8));
    for (size_t i = 0; i < count_; ++i) std::thread([this] { Serve(); }).detach();
}

void RasterWorkers::Run(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0) return;
    struct Batch {
        std::atomic<size_t> next{0};
        size_t left = 0;
        std::mutex mutex;
        std::condition_variable done;
    };
    auto batch = std::make_shared<Batch>();
    batch->left = count;
    // Whoever runs this takes jobs until none is left. A worker that comes to it late finds
    // none and never touches `job`, which lives only as long as this call.
    auto take = [batch, &job, count] {
        for (size_t i; (i = batch->next.fetch_add(1)) < count;) {
            job(i);
            std::lock_guard l(batch->mutex);
            if (--batch->left == 0) batch->done.notify_all();
        }
    };
    {
        std::lock_guard lock(mutex_);
        for (size_t i = std::min(count, count_); i-- > 0;) tasks_.push_front(take);
    }
    wake_.notify_all();
    take();
    std::unique_lock l(batch->mutex);
    batch->done.wait(l, [&] { return batch->left == 0; });
}

void RasterWorkers::Post(std::vector<std::function<void()>> tasks) {
    if (tasks.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& task : tasks) tasks_.push_back(std::move(task));
    }
    wake_.notify_all();
}

void RasterWorkers::Serve() {
    // Below the main thread, so that work for a screen not shown yet never slows the one
    // that is (its frames, and the driver threads that draw them).
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return !tasks_.empty(); });
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace engine

#endif
