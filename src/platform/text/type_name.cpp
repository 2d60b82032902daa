/*
 * Demangles a runtime type name and shortens it, falling back to the raw name when demangling
 * fails.
 */
#include "platform/text/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/text/text.h"

namespace hb {

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view qualified = name ? name.get() : type.name();
    // Searching only before the first '<' ignores scopes inside template arguments:
    // "hb::Ref<hb::Text>" gives "Ref<Text>".
    const std::size_t scopeEnd = qualified.substr(0, qualified.find('<')).rfind("::");
    return ReplaceAll(scopeEnd == std::string_view::npos ? qualified : qualified.substr(scopeEnd + 2), "hb::", "");
}

}  // namespace hb
