#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/region.h"
#include "platform/render/render_texture.h"
#include "platform/scene/component.h"

namespace hb {

class Light;

/// Draws the layers of its culling mask, looking along its object's forward direction.
class Camera : public Component {
public:
    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order: those with a target texture first, then by `depth`.
    static std::vector<Ref<Camera>> All();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 1;
    float farClip = 1000;
    /// Bit n shows layer n.
    uint32_t cullingMask = ~0u;
    /// The part of the target that is drawn, from (0, 0) at the bottom left to (1, 1).
    Region viewport{0, 0, 1, 1};
    /// Off: draws over the cameras before it.
    bool clearsColor = true;
    Color backgroundColor{0.09f, 0.06f, 0.2f, 1};
    /// Cameras with a greater depth draw later.
    float depth = 0;
    /// How far from the camera shadows reach; 0 for none.
    float shadowDistance = 300;
    /// Empty: the first enabled light that shines on one of this camera's layers.
    Ref<Light> light;
    /// Null: the screen.
    RenderTexturePtr targetTexture;

    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1u) != 0; }
    /// The viewport in pixels of the target.
    Region PixelRect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Pixels in x and y; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The inverse of `WorldToScreenPoint`.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Draws into `targetTexture` at once, even when the camera is disabled or frames are not being drawn.
    void Render();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hb
