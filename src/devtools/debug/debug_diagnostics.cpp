#include "devtools/debug/debug_diagnostics.h"

#include <filesystem>
#include <string_view>

namespace hb {
namespace {

/// "void hb::Page::Show(int)" gives "Show": the compiler's full signature is more than a log line wants.
std::string_view MethodName(std::string_view signature) {
    // The parameter list is the last bracket pair; an earlier one may be "(anonymous namespace)".
    size_t depth = 0;
    for (size_t at = signature.rfind(')'); at != std::string_view::npos && at > 0; --at) {
        if (signature[at] == ')') ++depth;
        if (signature[at] == '(' && --depth == 0) {
            signature = signature.substr(0, at);
            break;
        }
    }
    const size_t scope = signature.rfind("::");
    if (scope != std::string_view::npos) return signature.substr(scope + 2);
    const size_t blank = signature.rfind(' ');
    return blank == std::string_view::npos ? signature : signature.substr(blank + 1);
}

}  // namespace

std::string DebugDiagnostics::Info(std::source_location caller) {
    return std::string(MethodName(caller.function_name())) + " from " +
           std::filesystem::path(caller.file_name()).filename().string() + " @ " + std::to_string(caller.line());
}

}  // namespace hb
