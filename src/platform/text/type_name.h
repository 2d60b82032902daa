#pragma once

#include <string>
#include <typeinfo>

namespace hb {

/// A type's name as it is written in the code, without the namespaces it lies in.
std::string NameOfType(const std::type_info& type);

}  // namespace hb
