/*
 * Runs a function in a forked child and brings its Json back as text through a pipe, which the
 * parent reads to the end before it collects the exit status.
 */
#include "bench/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace hb::bench {
namespace {

// One write may take only part of the text, so the loop continues from what was accepted.
void WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written <= 0) return;
        done += static_cast<size_t>(written);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

}  // namespace

Json InChildProcess(const std::function<Json()>& part) {
    int link[2];
    if (pipe(link) != 0) throw std::runtime_error("Cannot make a pipe");
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot fork");
    if (child == 0) {
        close(link[0]);
        int status = EXIT_FAILURE;
        try {
            WriteAll(link[1], part().Dump());
            status = EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "hullbreak-bench: %s\n", error.what());
        }
        close(link[1]);
        std::fflush(nullptr);
        // The parent's exit handlers and static objects are not this process's to run.
        _exit(status);
    }
    // While the parent held this end open, ReadAll would never reach the end of the pipe.
    close(link[1]);
    // Reading comes before waiting, as a child with more text than the pipe holds blocks until it
    // is read.
    const std::string figures = ReadAll(link[0]);
    close(link[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error("A benchmark's process failed");
    return Json::Parse(figures);
}

}  // namespace hb::bench
