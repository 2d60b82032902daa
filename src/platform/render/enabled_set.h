#pragma once

#include <vector>

#include "platform/async/lifetime.h"

namespace hb {

/// The enabled components of one class, in the order they were enabled.
template <class T>
class EnabledSet {
public:
    static void Add(T* component) { items.emplace_back(component); }
    static void Remove(const T* component) {
        std::erase_if(items, [component](const Ref<T>& item) { return !item || item.Get() == component; });
    }
    /// For a walk that runs no game code; copy it for one that does.
    static const std::vector<Ref<T>>& Items() { return items; }

private:
    static inline std::vector<Ref<T>> items;
};

}  // namespace hb
