#pragma once

#include <unordered_map>

#include "platform/scene/bindings.h"

namespace hb {

/// As `Bindings::Field`, for a shared resource that is costly to read: every copy of a template gets the same value.
template <class T>
void CachedField(Bindings& bind, std::string_view name, T& field) {
    static std::unordered_map<const Json*, T> cache;
    const Json* json = bind.Take(name);
    if (json == nullptr) return;
    if (const auto found = cache.find(json); found != cache.end()) {
        field = found->second;
        return;
    }
    ReadContext context{.strict = true};
    ReadPart(*json, name, field, context);
    cache.emplace(json, field);
}

}  // namespace hb
