#include "devtools/debug/debug_diagnostics.h"

#include <filesystem>

namespace hb {

std::string DebugDiagnostics::Info(std::source_location caller) {
    return std::string(caller.function_name()) + " from " +
           std::filesystem::path(caller.file_name()).filename().string() + " @ " + std::to_string(caller.line());
}

}  // namespace hb
