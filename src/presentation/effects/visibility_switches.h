#pragma once

#include "core/gfx_settings.h"
#include "platform/scene/component.h"

// Components that save work while no camera sees the renderer on their object.
namespace hb {

class Animator;

/// Hears when the renderer on its object comes into view and leaves it, for as long as it is enabled.
class VisibilitySwitch : public Component {
public:
    void OnCreate() override;

private:
    virtual void OnVisible(bool visible) = 0;
};

/// Runs a piece of scenery's animator only while it is seen, and never at the given graphics levels.
class OnBecameVisibleAnimator : public VisibilitySwitch {
public:
    EnumGfxSettings disableAnimatorOnGfxSettings = EnumGfxSettings::bypass;
    Ref<Animator> animator;

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void OnVisible(bool visible) override;
};

/// Shows a piece of scenery's glass only while it is seen.
class OnBecameVisibleGlass : public VisibilitySwitch {
public:
    Ref<SceneObject> glass;
    EnumGfxSettings disableOnGfxSettings = EnumGfxSettings::bypass;

    void Describe(Bindings& bind) override;
    void OnStart() override;

private:
    void OnVisible(bool visible) override { glass->SetActive(visible); }
};

/// Runs a tank's animator only while it is seen.
class OnBecameVisibleTankAnimator : public VisibilitySwitch {
public:
    std::string pose = "MenuIdle";
    Ref<Animator> animator;

    void Describe(Bindings& bind) override;

private:
    void OnVisible(bool visible) override;
};

}  // namespace hb
