/*
 * Hands each line to the terminal, if its level is high enough, and then to every sink. One mutex
 * guards the level and the sinks, and stays held while the sinks run.
 */
#include "platform/io/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace hb {
namespace {

struct LogState {
    // Recursive, because a sink that logs or adds a sink locks it again on the same thread.
    std::recursive_mutex mutex;
    std::map<int, Log::Sink> sinks;
    int lastId = 0;
    LogLevel terminalLevel = LogLevel::Info;
};

// Never destroyed, so that logging works while other statics are being torn down.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

// Lines carry text from servers and other players, which must not be able to steer the terminal.
std::string WithoutControlCharacters(std::string_view line) {
    std::string printable(line);
    for (char& c : printable) {
        // Compared as unsigned, or the bytes of accented UTF-8 letters would be negative where
        // char is signed and turn into '?'.
        if (static_cast<unsigned char>(c) < ' ' && c != '\n' && c != '\t') c = '?';
    }
    return printable;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (level >= state.terminalLevel) {
        std::fprintf(stderr, "[%s] %s\n", kLabels[static_cast<int>(level)], WithoutControlCharacters(line).c_str());
    }
    // Sinks get the raw line, control characters included. The view may point into a temporary, so
    // a sink must copy what it keeps.
    for (const auto& [id, sink] : state.sinks) sink(level, line);
}

void Log::CurrentException(std::string_view step) {
    try {
        // Rethrows to learn the type; with no exception being handled this would end the process.
        throw;
    } catch (const std::exception& error) {
        Error("{} failed: {}", step, error.what());
    } catch (...) {
        Error("{} failed", step);
    }
}

void Log::SetTerminalLevel(LogLevel level) {
    const std::scoped_lock lock(State().mutex);
    State().terminalLevel = level;
}

int Log::AddSink(Sink sink) {
    const std::scoped_lock lock(State().mutex);
    State().sinks.emplace(++State().lastId, std::move(sink));
    return State().lastId;
}

void Log::RemoveSink(int id) {
    const std::scoped_lock lock(State().mutex);
    State().sinks.erase(id);
}

}  // namespace hb
