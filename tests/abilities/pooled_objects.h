#pragma once

#include <vector>

#include "abilities/framework/object_pool.h"

namespace hb {

/// The objects that abilities keep under the pool's holder, carry a T and are shown.
template <class T>
std::vector<Ref<T>> ShownObjectsInPool() {
    std::vector<Ref<T>> shown;
    for (const Ref<T>& found : ObjectPool::transform->GetComponentsInChildren<T>(Inactive::Include)) {
        if (found->object->IsActiveInHierarchy()) shown.push_back(found);
    }
    return shown;
}

/// How many of them there are.
template <class T>
int ShownInPool() {
    return static_cast<int>(ShownObjectsInPool<T>().size());
}

}  // namespace hb
