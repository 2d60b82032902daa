#pragma once

#include <vector>

#include "platform/async/lifetime.h"
#include "platform/math/math.h"

namespace hb {

class Interactable;

/// What one use of an ability is aimed at.
class AbilityCastInfo {
public:
    using Targets = std::vector<Ref<Interactable>>;

    /// Read only by abilities that aim at the ground.
    Vec3 TargetLocation;

    /// An id that names no active object keeps its place, as an empty target with the id 0.
    static AbilityCastInfo FromRaw(const std::vector<std::uint8_t>& targetNids, std::int32_t compressedLocation);

    const Targets& TargetInteractables() const { return targetInteractables; }
    void SetTargetInteractables(Targets targets);
    const std::vector<std::uint8_t>& TargetNids() const { return targetNids; }
    /// The first target, if any, and its id or 0.
    Ref<Interactable> TargetInteractable() const;
    std::uint8_t TargetNid() const { return targetNids.empty() ? 0 : targetNids.front(); }

private:
    Targets targetInteractables;
    std::vector<std::uint8_t> targetNids;
};

}  // namespace hb
