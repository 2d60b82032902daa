#pragma once

#include <source_location>
#include <string>

namespace hb {

/// Where a log line comes from.
class DebugDiagnostics {
public:
    /// "<method> from <file> @ <line>" of the caller.
    static std::string Info(std::source_location caller = std::source_location::current());
};

}  // namespace hb
