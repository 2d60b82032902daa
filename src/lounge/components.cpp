#include "lounge/components.h"

#include "lounge/models/high_score_load_model.h"
#include "lounge/models/model_face_camera.h"
#include "lounge/models/my_loot_box.h"
#include "lounge/portraits/is_loaded.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterLoungeComponents() {
    ComponentRegistry::Add<RenderBoxes, RenderBox, IsLoaded>();
    ComponentRegistry::Add<HighScoreLoadModel, ModelFaceCamera, MyLootBox>();
}

}  // namespace hb
