/*
 * Registers a log sink that stores each incoming line until destruction, with errors kept in both
 * vectors.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/io/log.h"

namespace hb {

/// Collects the local log's lines while it exists.
class LogCapture {
public:
    LogCapture()
        : sink(Log::AddSink([this](LogLevel level, std::string_view line) {
              lines.emplace_back(line);
              if (level == LogLevel::Error) errors.emplace_back(line);
          })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::RemoveSink(sink); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    // Declared last, so both vectors exist before the sink can write to them.
    int sink;
};

}  // namespace hb
