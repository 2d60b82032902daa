#pragma once

#include <cstdint>

#include "platform/physics/volume.h"
#include "platform/scene/component.h"

namespace hb {

class Rigidbody;

/// A set of layers: bit n stands for layer n.
using LayerMask = std::int32_t;
inline constexpr LayerMask kAllLayers = -1;
constexpr LayerMask LayerBit(int layer) { return static_cast<LayerMask>(1U << (static_cast<unsigned>(layer) % 32)); }

/// A shape that follows its object's pose, scale and layer. Switch it with `SetEnabled`. Its contacts are reported to
/// the `ContactListener`s of the same object.
class Collider : public Component {
public:
    /// A trigger reports what it touches and pushes nothing.
    bool isTrigger = false;
    /// Layers that this collider passes through although the layer matrix lets them meet it. In content: `ignores`,
    /// a list of layer numbers.
    LayerMask ignoredLayers = 0;

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    /// The body on its object or the nearest above it, if any.
    Ref<Rigidbody> AttachedRigidbody() const;
    const Volume& WorldVolume();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape at the given scale, before it is turned and placed.
    virtual Volume Scaled(Vec3 scale) const = 0;
    /// Takes a new size, unless it is negative or not finite.
    void Resize(float& dimension, float value);

private:
    friend class ContactTracker;

    Vec3 center;
    Volume volume;
    bool volumeStale = true;
    std::uint32_t poseVersion = 0;
    /// Differs each time the collider is switched on, and is 0 while it is off.
    std::uint64_t serial = 0;
    Vec3 centerAtLastStep;
};

/// Scaled by the largest axis of its object.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }

    void Describe(Bindings& bind) override;

private:
    Volume Scaled(Vec3 scale) const override;

    float radius = 0.5f;
};

/// Stands along its object's y axis. Its height includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }

    void Describe(Bindings& bind) override;

private:
    Volume Scaled(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

    void Describe(Bindings& bind) override;

private:
    Volume Scaled(Vec3 scale) const override;

    Vec3 size{1};
};

}  // namespace hb
