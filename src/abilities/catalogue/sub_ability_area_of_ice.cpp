#include "abilities/catalogue/sub_ability_area_of_ice.h"

#include "game/compressed_pose.h"
#include "game/interactable/interactable.h"
#include "platform/scene/bindings.h"

namespace hb {

void SubAbilityAreaOfIce::Describe(Bindings& bind) { HB_FIELDS(bind, AreaOfIce); }

void SubAbilityAreaOfIce::OnTrigger(Interactable& instigator, AbilityCastInfo originalCastInfo, DataSubAbility stats) {
    Vec3 place;
    if (originalCastInfo.TargetNid() != 0) {
        if (const Ref<Interactable> target = Interactable::GetByNid(originalCastInfo.TargetNid())) {
            place = target->object->Position();
        }
    } else {
        // A use without a point carries the packed 0, which unpacks to a corner of the map rather than to zero.
        const Vec3 location = originalCastInfo.TargetLocation;
        const bool none = location == Vec3() || location == Extensions::ToVector(0);
        place = none ? instigator.object->Position() : location;
    }
    if (AreaOfIce) AreaOfIce->SetPosition(place);
    // A pooled instance may still be counting down from its last use.
    CancelInvoke("Off");
    Invoke("Off", stats.duration, [this] { Off(); });
}

}  // namespace hb
