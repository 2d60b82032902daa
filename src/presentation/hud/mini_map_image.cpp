#include "presentation/hud/mini_map_image.h"

#include "game/match/game_manager.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "presentation/hud/mini_map.h"

namespace hb {
namespace {

/// The box around the picture's pixels that are not see-through, from 0 to 1 across and up; all of it when none is.
Area DrawnPart(const Bitmap& picture) {
    constexpr uint8_t kSeeThrough = 8;
    Vec2 low(picture.width, picture.height), high(0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a <= kSeeThrough) continue;
            // Read from the camera's target, the rows run up from the foot, as the texture's do.
            const Vec2 at(x, y);
            low = glm::min(low, at);
            high = glm::max(high, at + Vec2(1));
        }
    }
    if (high.x <= low.x || high.y <= low.y) return {{0, 0}, {1, 1}};
    const Vec2 size(picture.width, picture.height);
    return {low / size, high / size};
}

}  // namespace

void MiniMapImage::Describe(Bindings& bind) { HB_FIELDS(bind, imageMap, cameraMinimap); }

void MiniMapImage::Create() {
    const Ref<Camera> camera = cameraMinimap.Instantiate()->GetComponent<Camera>();
    camera->Render();
    camera->object->Destroy();
    // Copied for the sake of the mipmaps: it shows at a third of its size.
    const Bitmap picture = camera->targetTexture->ReadPixels();
    drawn = DrawnPart(picture);
    imageMap->texture = std::make_shared<Texture>(picture, TextureOptions{.mipmaps = true});
    if (GameManager::isGameRunning && !GameManager::onBoarding) MiniMap::SetCanvasGroupAlpha(1);
}

}  // namespace hb
