#pragma once

#include "abilities/framework/object_pool.h"

namespace hb {

/// How many of the objects that abilities keep under the pool's holder carry a T and are shown.
template <class T>
int ShownInPool() {
    int count = 0;
    for (const Ref<T>& found : ObjectPool::transform->GetComponentsInChildren<T>(Inactive::Include)) {
        if (found->object->IsActiveInHierarchy()) ++count;
    }
    return count;
}

}  // namespace hb
