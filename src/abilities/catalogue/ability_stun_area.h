#pragma once

#include "abilities/catalogue/area_ability.h"

namespace hb {

/// A field at a point that holds the enemies inside still. The server stuns them; the field names them "Stunned".
class AbilityStunArea : public AreaAbility {
public:
    void OnCreate() override;

private:
    void OnLoad() override;
};

}  // namespace hb
