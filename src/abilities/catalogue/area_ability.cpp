#include "abilities/catalogue/area_ability.h"

#include <cmath>

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/speed_area.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

float RoundedStat(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100); }

void AreaAbility::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, effect);
}

void AreaAbility::PrepareArea(int layer, std::string_view visual) {
    if (!effect) return;
    effect->SetLayer(layer);
    if (const Ref<SpeedArea> area = effect->GetComponent<SpeedArea>()) area->ability = this;
    ScaleToDiameter(effect, stats.radius);
    const Ref<SceneObject> particles = effect->Find(visual);
    if (OnLocalTeam(*tank)) TintAsOwnSide(particles);
    effect->SetParent(ObjectPool::transform);
    effect->SetActive(false);
}

void AreaAbility::OnLocation(Vec3 location) {
    if (!effect) return;
    effect->SetPosition(PlacedPoint(location));
    effect->SetActive(true);
}

void AreaAbility::Off() {
    if (effect) effect->SetActive(false);
}

void AreaAbility::TearDown() {
    if (effect) effect->Destroy();
}

}  // namespace hb
