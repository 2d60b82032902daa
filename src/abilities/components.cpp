#include "abilities/components.h"

#include "abilities/catalogue/ability_shot.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/mine.h"
#include "abilities/objects/missile.h"
#include "abilities/objects/shot.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterAbilityComponents() {
    ComponentRegistry::Add<Ability, ObjectPool>();
    ComponentRegistry::Add<Mine, Missile, Shot>();
    ComponentRegistry::Add<AbilityShot>();
}

}  // namespace hb
