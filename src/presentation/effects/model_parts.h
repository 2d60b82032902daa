#pragma once

#include "game/tank/enable_after_skin_loaded.h"
#include "platform/render/material.h"

// Components on a tank's model holder that work on named parts of its skin. A part that is missing is passed over.
namespace hb {

class NavMeshAgent;

/// Keeps turning a part, starting from its rest pose.
class PartRotator : public EnableAfterSkinLoaded {
public:
    std::string linkToMeshName;

    void Describe(Bindings& bind) override;
    void OnStart() override;

protected:
    void Turn(Vec3 degrees);

private:
    Ref<SceneObject> transformRotate;
    Quat restRotation;
    Quat turn;
};

/// Rolls a wheel as the tank drives.
class VelocityRotate : public PartRotator {
public:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<NavMeshAgent> agent;
};

/// Spins a part about the z axis.
class RotateMesh : public PartRotator {
public:
    /// Degrees a second.
    float speed = 0.5F;

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
};

/// Scrolls the texture of a track as the tank drives.
class VelocityUV : public EnableAfterSkinLoaded {
public:
    std::string linkToMeshName;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<NavMeshAgent> agent;
    MaterialPtr material;
};

/// Shows the plain, scrolling tracks in place of the modelled ones.
class SwapTracks : public EnableAfterSkinLoaded {
public:
    std::string lowModel;
    std::string highModel;

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

/// Attaches an object to a part.
class ObjectMoveToMeshName : public EnableAfterSkinLoaded {
public:
    std::string linkMeshName;
    Vec3 offsetFromMesh;
    Ref<SceneObject> objectToMove;

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

}  // namespace hb
