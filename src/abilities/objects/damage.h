#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Something that hurts what it touches. Its owner makes it once and reuses it: it is idle while its object is
/// inactive. It deals damage only in the server role; on a client it flies, explodes and vanishes.
class Damage : public Component {
public:
    /// The network id of whoever is credited with the damage.
    std::uint8_t nid = 0;
    float amount = 0;
    /// The chance, in percent, that a hit counts double.
    float critical = 0;

    static bool isServer();

    /// A shield has stopped it.
    virtual void Deactivate() {}

protected:
    /// The damage of one hit.
    float RollAmount() const;
};

/// The first of an owner's objects that is not in use; empty when all are.
template <class T>
Ref<T> FirstIdle(const std::vector<Ref<T>>& objects) {
    for (const Ref<T>& candidate : objects) {
        if (candidate && !candidate->object->IsActive()) return candidate;
    }
    return {};
}

/// Destroys the objects that these components sit on, and empties the list.
template <class T>
void DestroyAll(std::vector<Ref<T>>& objects) {
    for (const Ref<T>& doomed : std::exchange(objects, {})) {
        if (doomed) doomed->object->Destroy();
    }
}

}  // namespace hb
