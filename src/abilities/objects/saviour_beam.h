#pragma once

#include "abilities/objects/ray_beam.h"

namespace hb {

class AbilitySaviourBeam;

/// The saviour beam's look: drawn to what it meets, and nothing more. The server does the healing.
class SaviourBeam : public RayBeam {
public:
    Ref<AbilitySaviourBeam> abilitySaviourBeam;

    void OnStart() override;
};

}  // namespace hb
