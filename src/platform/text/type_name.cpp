#include "platform/text/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/text/text.h"

namespace hb {

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "hb::", ""), "(anonymous namespace)::", "");
}

}  // namespace hb
