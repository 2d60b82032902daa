#pragma once

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"

namespace hb {

/// Makes and paints the model of a skin, for matches, the lounge, party seats and portraits. Skins come from other
/// players too, so one that names something missing is logged and never throws.
class TankModel {
public:
    /// Makes the model under `holder`, on its layer. Empty when there is no such model.
    static Ref<SceneObject> Create(const DataSkin& skin, int level, SceneObject& holder);
    /// As `Create`, but the model animates whether or not a camera sees it.
    static Ref<SceneObject> CreateForDisplay(const DataSkin& skin, int level, SceneObject& holder);
    /// Gives the skin's material and palette to the first model at or below `object`. False when none has a palette.
    static bool Paint(SceneObject& object, const DataSkin& skin, int level);
    /// Hides the models under `holder` at once and destroys them, so that a new one can take their place this frame.
    static void RemoveAll(SceneObject& holder);
};

}  // namespace hb
