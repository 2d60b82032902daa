/*
 * Stills and recolours the model once, at start; each of the two steps is skipped when its
 * component is not found.
 */
#include "lounge/models/high_score_load_model.h"

#include "platform/render/animation/animator.h"
#include "presentation/appearance/appearance_palette.h"

namespace hb {

void HighScoreLoadModel::OnStart() {
    constexpr uint16_t kShowcasePalette = 19;
    if (const auto animator = object->GetComponentInChildren<Animator>()) animator->SetEnabled(false);
    if (const auto palette = object->GetComponentInChildren<AppearancePalette>()) palette->Set(kShowcasePalette);
}

}  // namespace hb
