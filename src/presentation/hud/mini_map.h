#pragma once

#include <map>
#include <optional>

#include "platform/scene/template.h"
#include "platform/ui/area.h"

namespace hb {

class CanvasGroup;
class Image;
class Interactable;
class MiniMapImage;

/// One object's mark on the radar.
class MiniMapDot : public Component {
public:
    Ref<Image> image;
    Ref<Interactable> interactable;
    /// It is faded, because its tank is stealthed or fogged.
    bool isStealthed = false;

    void Describe(Bindings& bind) override;
};

/// The radar: a still picture of the arena, with a dot for each tank, tower and base.
class MiniMap : public Component {
public:
    static inline Ref<MiniMap> Instance;

    Template dotTemplate;
    Template baseDotTemplate;
    /// The parent of the dots.
    Ref<SceneObject> dynamicsTransform;
    /// Holds the picture and the dots.
    Ref<SceneObject> orientation;
    /// The opaque ground that the picture and the dots lie on, so that nothing of the arena under the map shows
    /// through and mixes with its dots. It stays square with the screen, around the picture and the dots however the
    /// map turns.
    Ref<SceneObject> backing;
    Ref<CanvasGroup> canvasGroup;
    Ref<MiniMapImage> miniMapImage;
    /// Map units for each unit of the world.
    float scale = 0.7F;
    std::map<uint8_t, Ref<MiniMapDot>> dots;

    /// Walls and gates get none.
    static void AddDot(Interactable* interactable);
    /// Gives the image whose fill shows the base's health.
    static Ref<Image> AddBaseDot(Interactable* interactable);
    static void RemoveDot(uint8_t nid);
    static void SetActive(uint8_t nid, bool shown);
    /// Places the map's centre, and turns the map so that it agrees with the camera.
    static void SetOrientation(float x, float y, float angle);
    static void SetCanvasGroupAlpha(float value);
    static void ImageCreate();
    /// Where the minimap shows on the screen, its backing with it; none while hidden.
    std::optional<Area> ScreenArea() const;

    /// Moves and fades the tanks' dots.
    void UpdateDots();
    void Cleanup();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    MiniMapDot& MakeDot(const Template& look, Interactable& owner);
    void Place(const MiniMapDot& dot) const;
    /// Fits the backing around the arena's picture and the dots as the map now lies.
    void FitBacking();
};

}  // namespace hb
