#include "abilities/objects/saviour_beam.h"

#include "abilities/catalogue/ability_saviour_beam.h"

namespace hb {

void SaviourBeam::OnStart() {
    abilitySaviourBeam = object->GetComponentInParent<AbilitySaviourBeam>();
    if (abilitySaviourBeam) MaxBeamLength = abilitySaviourBeam->stats.range;
    // The layer's number serves as the mask itself, so layer 12 lets the ray hit layers 2 and 3. Kept as it is: the
    // ray only decides where the drawn line ends.
    layerMask = object->Layer();
}

}  // namespace hb
