/*
 * Builds a cast's targets from the raw values of a network call and keeps a list of ids beside
 * them.
 */
#include "abilities/framework/ability_cast_info.h"

#include "game/compressed_pose.h"
#include "game/interactable/interactable.h"

namespace hb {

AbilityCastInfo AbilityCastInfo::FromRaw(const std::vector<std::uint8_t>& targetNids, std::int32_t compressedLocation) {
    AbilityCastInfo info;
    info.TargetLocation = Extensions::ToVector(compressedLocation);
    info.SetTargetInteractables(Interactable::GetFromNids(targetNids));
    return info;
}

// Both lists are always replaced together, so an index means the same target in each.
void AbilityCastInfo::SetTargetInteractables(Targets targets) {
    targetInteractables = std::move(targets);
    targetNids.clear();
    for (const Ref<Interactable>& target : targetInteractables) targetNids.push_back(target ? target->nid : 0);
}

Ref<Interactable> AbilityCastInfo::TargetInteractable() const {
    // Null can mean an empty list or a first target that no longer exists.
    return targetInteractables.empty() ? nullptr : targetInteractables.front();
}

}  // namespace hb
