#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb {

class Rigidbody;

/// The viewer scene's own objects, shown once the game's sign-in has brought the tables; the lounge stays away.
class ModelViewerList : public Component {
public:
    std::vector<Ref<SceneObject>> list;
    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    Task<> ShowWhenLoaded();
};

/// The list of model buttons, one per row of "prefabs", built each time it is shown.
class ModelViewerButtonModels : public Component {
public:
    bool initialized = false;
    void CreateButtonModels();
    void OnEnable() override;
};

/// One model button.
class ModelViewerButtonModelSelect : public Component {
public:
    int32_t id = 0;
    Ref<SceneObject> modelTransform;

    /// The folder of a row's model by its kind.
    static std::string FolderOf(TypeInteractable type);
    /// The tap: shows the row's model, stripped of everything that would act in a match.
    void LoadModel();

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    Task<> Show(uint16_t rowId);
};

/// The list of palette buttons, one per row of "palettes", built each time it is shown.
class ModelViewerButtonPalettes : public Component {
public:
    bool initialized = false;
    void CreatePaletteButtons();
    void OnEnable() override;
};

/// Orbits the camera about its target as the finger drags, and zooms with the wheel.
class CameraOrbit : public Component {
public:
    static inline Ref<CameraOrbit> Instance;
    static inline float distance = 5;
    static inline float distanceMax = 15;

    Ref<SceneObject> target;
    float xSpeed = 120;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float distanceMin = 0.5F;
    Ref<Rigidbody> rb;
    float x = 0;
    float y = 0;

    static float ClampAngle(float angle, float min, float max);
    /// One frame of the orbit for this pointer and wheel movement.
    void Orbit(float pointerX, float pointerY, float wheel);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnLateUpdate() override;
};

}  // namespace hb
