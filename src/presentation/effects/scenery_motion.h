#pragma once

#include <vector>

#include "core/gfx_settings.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

// Components that turn scenery and move its textures.
namespace hb {

class MeshRenderer;

/// Lays out the texture of the renderer on its object.
class TextureOffset : public Component {
public:
    Vec2 tiling{1};
    Vec2 offset;

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

/// Scrolls the textures of shared materials, and slides the reflections on glass as the match camera moves.
class ScrollUV : public Component {
public:
    EnumGfxSettings disableOnGfxSettings = EnumGfxSettings::bypass;
    std::vector<MaterialPtr> materials;
    /// One for each material, in textures a second.
    std::vector<Vec2> speedXY;
    std::vector<Ref<MeshRenderer>> glassMaterials;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void GiveUp(std::string_view warning);

    Ref<SceneObject> cameraTransform;
};

/// Keeps its object facing the match camera.
class ModelFaceCameraGame : public Component {
public:
    void OnUpdate() override;
};

/// Turns its object to the local tank, once.
class ArenaRotate : public Component {
public:
    void OnStart() override;
};

/// Keeps turning its object about the world's vertical.
class RotateBackDrop : public Component {
public:
    /// Degrees a second.
    float speed = 0;

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
};

/// A marker without behaviour.
class HighScore : public Component {};

}  // namespace hb
