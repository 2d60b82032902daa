#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace hb {

/// One thread that synthesises in the background, the most urgent work first. Sounds are made one at a time, so that
/// only one of them is ever half made, rather than all at once on threads of their own.
class SynthesisQueue {
public:
    enum class Urgency {
        Stream,  ///< The next piece of a clip that is playing.
        Clip,    ///< A short clip, made whole.
        Plan,    ///< The first pass through a long clip, before it can stream.
    };

    /// Where a job goes among those of its urgency.
    enum class Place { Back, Front };

    SynthesisQueue();
    /// Drops the work that has not begun, and waits for the job under way.
    ~SynthesisQueue();
    SynthesisQueue(const SynthesisQueue&) = delete;
    SynthesisQueue& operator=(const SynthesisQueue&) = delete;

    void Post(Urgency urgency, std::function<void()> job, Place place = Place::Back);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::array<std::deque<std::function<void()>>, 3> jobs;
    bool stopping = false;
    std::thread thread;
};

}  // namespace hb
