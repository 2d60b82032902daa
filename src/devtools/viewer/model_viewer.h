#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb {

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

}  // namespace hb
