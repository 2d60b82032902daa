#include "presentation/hud/mini_map_image.h"

#include "game/match/game_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "presentation/hud/mini_map.h"

namespace hb {

void MiniMapImage::Describe(Bindings& bind) { HB_FIELDS(bind, imageMap, cameraMinimap); }

void MiniMapImage::Create() {
    const Ref<Camera> camera = cameraMinimap.Instantiate()->GetComponent<Camera>();
    camera->Render();
    camera->object->Destroy();
    // Copied for the sake of the mipmaps: it shows at a third of its size.
    imageMap->texture = std::make_shared<Texture>(camera->targetTexture->ReadPixels(), TextureOptions{.mipmaps = true});
    if (GameManager::isGameRunning && !GameManager::onBoarding) MiniMap::SetCanvasGroupAlpha(1);
}

}  // namespace hb
