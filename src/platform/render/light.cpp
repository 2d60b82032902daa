/*
 * Chooses what a camera is lit by. `Light::For` prefers the camera's own light, then the first
 * enabled one whose mask shares a layer with the camera's, then default values. Lights enter and
 * leave that search through `OnEnable` and `OnDisable`.
 */
#include "platform/render/light.h"

#include "platform/render/camera.h"
#include "platform/render/enabled_set.h"
#include "platform/scene/bindings.h"

namespace hb {

Lighting Light::For(const Camera& camera) {
    constexpr float kDefaultPitch = 50;
    constexpr float kDefaultYawOffset = 58;
    Ref<Light> light = camera.light;
    for (const Ref<Light>& candidate : EnabledSet<Light>::Items()) {
        if (!light && (candidate->cullingMask & camera.cullingMask) != 0) light = candidate;
    }
    Lighting result = light ? light->lighting : Lighting{};
    // Whatever direction `lighting` holds is replaced here, which is why `Describe` does not bind
    // it.
    result.direction =
        light ? light->object->Forward() : Euler(kDefaultPitch, camera.object->Yaw() + kDefaultYawOffset, 0) * kForward;
    return result;
}

void Light::Describe(Bindings& bind) {
    auto& [direction, color, intensity, skyColor, groundColor, rimColor, shadows] = lighting;
    HB_FIELDS(bind, color, intensity, skyColor, groundColor, rimColor, shadows, cullingMask);
}

void Light::OnEnable() { EnabledSet<Light>::Add(this); }
void Light::OnDisable() { EnabledSet<Light>::Remove(this); }

}  // namespace hb
