#pragma once

#include "abilities/catalogue/area_ability.h"

namespace hb {

/// A field at a point that slows the enemies inside, and names them "Slowed".
class AbilitySlowArea : public AreaAbility {
public:
    void OnCreate() override;

private:
    void OnLoad() override;
};

}  // namespace hb
