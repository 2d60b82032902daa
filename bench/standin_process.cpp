#include "bench/standin_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/clock.h"

namespace hb::bench {
namespace {

/// Each message is its length, four bytes in this machine's order, and the JSON text.
bool WriteAll(int fd, const void* data, size_t size) {
    // A pipe may take only part of the data. If 4 of 10 bytes were taken, the next round writes
    // the remaining 6 from offset 4.
    const auto* bytes = static_cast<const char*>(data);
    for (size_t done = 0; done < size;) {
        const ssize_t written = write(fd, bytes + done, size - done);
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// Blocks until the full size has arrived. A read of 0 means the other end has closed, so a message
// cut short counts as a failure.
bool ReadAll(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    for (size_t done = 0; done < size;) {
        const ssize_t got = read(fd, bytes + done, size - done);
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

bool Send(int fd, const Json& message) {
    const std::string text = message.Dump();
    const auto size = static_cast<uint32_t>(text.size());
    return WriteAll(fd, &size, sizeof size) && WriteAll(fd, text.data(), text.size());
}

// Empty when the pipe closes, whether between two messages or in the middle of one.
std::optional<Json> Receive(int fd) {
    uint32_t size = 0;
    if (!ReadAll(fd, &size, sizeof size)) return {};
    std::string text(size, '\0');
    if (!ReadAll(fd, text.data(), size)) return {};
    return Json::Parse(text);
}

Json Error(const std::string& what) { return Json::Object({{"error", what}}); }

/// The stand-in's process: answers requests until the other end closes.
void Serve(const standin::StandInOptions& options, const StandInProcess::Hooks& hooks, int in, int out) {
    std::optional<standin::StandIn> standIn;
    try {
        standIn.emplace(options);
    } catch (const std::exception& error) {
        Send(out, Error(error.what()));
        return;
    }
    const standin::Ports ports = standIn->BoundPorts();
    Send(out, Json::Object({{"web", ports.web}, {"admin", ports.admin}, {"debug", ports.debug}}));
    while (const std::optional<Json> request = Receive(in)) {
        Json reply;
        try {
            // Any request with this key is taken as a clock move and does not reach the answer
            // hook.
            if (const Json* micros = request->Find("step")) {
                Clock::Advance(static_cast<double>(micros->AsInteger()) / 1000);
                standIn->Pump();
                reply = hooks.afterStep ? hooks.afterStep(*standIn) : Json::Object();
            } else {
                reply = hooks.answer ? hooks.answer(*standIn, *request) : Json::Object();
            }
        } catch (const std::exception& error) {
            // The exception travels back as the reply and the loop goes on, so a failed request
            // does not end the child.
            reply = Error(error.what());
        }
        if (!Send(out, reply)) break;
    }
}

}  // namespace

StandInProcess::StandInProcess(const standin::StandInOptions& options, Hooks hooks) {
    int down[2];
    int up[2];
    if (pipe(down) != 0) throw std::runtime_error("Cannot make a pipe");
    if (pipe(up) != 0) {
        close(down[0]);
        close(down[1]);
        throw std::runtime_error("Cannot make a pipe");
    }
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    child = fork();
    if (child < 0) throw std::runtime_error("Cannot fork the stand-in");
    if (child == 0) {
        // If the child kept its copy of this writing end, it would never see its input close, and
        // End would wait forever.
        close(down[1]);
        close(up[0]);
        Serve(options, hooks, down[0], up[1]);
        std::fflush(nullptr);
        // The parent's exit handlers and static objects are not this process's to run.
        _exit(EXIT_SUCCESS);
    }
    // Likewise, the parent must drop its copy of the child's writing end, or Receive would hang
    // instead of failing when the child dies.
    close(down[0]);
    close(up[1]);
    toChild = down[1];
    fromChild = up[0];
    const std::optional<Json> bound = Receive(fromChild);
    if (!bound || bound->Find("error")) {
        const std::string what = bound ? (*bound)["error"].AsString() : "it ended";
        // The destructor does not run when a constructor throws, so the pipes and the child are
        // released here.
        End();
        throw std::runtime_error("The stand-in did not start: " + what);
    }
    ports.web = static_cast<uint16_t>((*bound)["web"].AsInteger());
    ports.admin = static_cast<uint16_t>((*bound)["admin"].AsInteger());
    ports.debug = static_cast<uint16_t>((*bound)["debug"].AsInteger());
}

StandInProcess::~StandInProcess() { End(); }

// The pipes are closed before the wait, because the closed input is what ends the child's loop.
// Each handle is swapped for -1, so a second call does nothing.
void StandInProcess::End() {
    if (toChild >= 0) close(std::exchange(toChild, -1));
    if (fromChild >= 0) close(std::exchange(fromChild, -1));
    if (child > 0) waitpid(std::exchange(child, -1), nullptr, 0);
}

Json StandInProcess::Step(double milliseconds) {
    // Whole microseconds, as the clock keeps them, so that both clocks move by the same amount.
    const int64_t micros = std::llround(milliseconds * 1000);
    // For example, 16.6667 ms is rounded to 16667 microseconds, and both clocks move by 16.667 ms.
    Clock::Advance(static_cast<double>(micros) / 1000);
    return Exchange(Json::Object({{"step", micros}}));
}

Json StandInProcess::Ask(const Json& request) { return Exchange(request); }

Json StandInProcess::Exchange(const Json& request) {
    if (!Send(toChild, request)) throw std::runtime_error("The stand-in's process has gone");
    std::optional<Json> reply = Receive(fromChild);
    if (!reply) throw std::runtime_error("The stand-in's process has gone");
    if (const Json* error = reply->Find("error")) throw std::runtime_error("The stand-in: " + error->AsString());
    return std::move(*reply);
}

}  // namespace hb::bench
