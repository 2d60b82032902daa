#pragma once

#include "platform/scene/component.h"

// Components that start and end effects.
namespace hb {

/// Hides its object once the particle system on it has stopped, which returns a pooled effect to its pool.
class HideParitcleCallback : public Component {
public:
    /// Hidden as well, if set.
    Ref<SceneObject> hide;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

/// Acts each time it is enabled. The first time it waits for its start, so that its creator can set it up.
class ActsWhenEnabled : public Component {
public:
    void OnStart() override;
    void OnEnable() override;

private:
    virtual void Act() = 0;

    bool initialized = false;
};

/// Hides or destroys its object some time after it was shown.
class DisableDelay : public ActsWhenEnabled {
public:
    /// Seconds; with 0 or less the object stays.
    float delay = 1.3F;
    bool scheduledForDestruction = false;

    void Describe(Bindings& bind) override;
    void OnDisable() override;

private:
    void Act() override;
};

/// Plays the audio source on its object whenever that is shown.
class EnableSound : public ActsWhenEnabled {
    void Act() override;
};

/// Bursts the model beside it into particles made of its own meshes, in its own paint.
class ParticleDeath : public Component {
public:
    void OnStart() override;
};

}  // namespace hb
