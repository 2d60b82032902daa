/*
 * Maps class names to the functions that make and recognise components, in one table shared by
 * registration and lookup.
 */
#include "platform/scene/component_registry.h"

#include <map>

#include "platform/text/type_name.h"

namespace hb {
namespace {

std::map<std::string, ComponentRegistry::Type, std::less<>>& Types() {
    static std::map<std::string, ComponentRegistry::Type, std::less<>> types;
    return types;
}

}  // namespace

// Registering a name again keeps the first entry, so pointers from `Find` stay valid.
void ComponentRegistry::Add(const std::type_info& type, Type entry) { Types().emplace(NameOfType(type), entry); }

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
    const auto entry = Types().find(name);
    return entry != Types().end() ? &entry->second : nullptr;
}

}  // namespace hb
