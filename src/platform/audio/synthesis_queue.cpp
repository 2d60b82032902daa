/*
 * Runs posted jobs one at a time on a worker thread, which picks afresh after each job.
 */
#include "platform/audio/synthesis_queue.h"

#include <algorithm>

namespace hb {

// The thread is the last member, so the mutex and queues exist before `Work` uses them.
SynthesisQueue::SynthesisQueue() : thread([this] { Work(); }) {}

SynthesisQueue::~SynthesisQueue() {
    {
        const std::scoped_lock lock(mutex);
        // Set under the mutex, or the worker could miss the wake between its check and its wait.
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SynthesisQueue::Post(Urgency urgency, std::function<void()> job, Place place) {
    {
        const std::scoped_lock lock(mutex);
        auto& waiting = jobs.at(static_cast<std::size_t>(urgency));
        if (place == Place::Front) {
            waiting.push_front(std::move(job));
        } else {
            waiting.push_back(std::move(job));
        }
    }
    wake.notify_one();
}

void SynthesisQueue::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        // Scans in `Urgency` order: with Clip and Plan jobs waiting, index 1 wins.
        const auto next = std::ranges::find_if(jobs, [](const auto& waiting) { return !waiting.empty(); });
        if (stopping) return;
        if (next == jobs.end()) {
            wake.wait(lock);
            continue;
        }
        const std::function<void()> job = std::move(next->front());
        next->pop_front();
        // Unlocked so that other threads, and the job itself, can post meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace hb
