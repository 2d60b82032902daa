/*
 * Turns a skin into a scene object in two separate steps: `Create` finds the template by path and
 * places it under the holder, and `Paint` loads the material and has the model's AppearancePalette
 * colour it. Callers paint after creating, since painting searches for a palette component that
 * comes with the model.
 */
#include "presentation/appearance/tank_model.h"

#include "core/logging/debug.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/template.h"
#include "presentation/appearance/appearance.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/effects/visibility_switches.h"

namespace hb {

Ref<SceneObject> TankModel::Create(const DataSkin& skin, int level, SceneObject& holder) {
    const std::string path = Appearance::PathModel(skin, level);
    const Template recipe = Template::Find(path);
    if (!recipe) {
        Debug::LogError("There is no tank model " + path);
        return {};
    }
    const Ref<SceneObject> model = recipe.Instantiate(&holder);
    model->SetLayerRecursively(holder.Layer());
    return model;
}

Ref<SceneObject> TankModel::CreateForDisplay(const DataSkin& skin, int level, SceneObject& holder) {
    const Ref<SceneObject> model = Create(skin, level, holder);
    if (!model) return {};
    // The visibility switch goes first, so that it no longer governs the animator that is enabled
    // next.
    if (const auto visibility = model->GetComponent<OnBecameVisibleTankAnimator>()) visibility->Destroy();
    if (const auto animator = model->GetComponent<Animator>()) animator->SetEnabled(true);
    return model;
}

bool TankModel::Paint(SceneObject& object, const DataSkin& skin, int level) {
    const auto palette = object.GetComponentInChildren<AppearancePalette>();
    if (!palette) return false;

    const std::string path = Appearance::PathMaterial(skin, level);
    if (MaterialPtr material = Material::Load(path)) {
        // This must happen before `Set`, which clones whatever `material` holds. If the load
        // fails, the earlier material stays and is painted with the new palette, and the result is
        // still true.
        palette->material = std::move(material);
    } else {
        Debug::LogError("There is no tank material " + path);
    }
    palette->Set(skin.palette_id);
    return true;
}

void TankModel::RemoveAll(SceneObject& holder) {
    for (const Ref<SceneObject>& model : holder.Children()) {
        model->SetActive(false);
        model->Destroy();
    }
}

}  // namespace hb
