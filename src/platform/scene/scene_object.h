#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/lifetime.h"
#include "platform/math/math.h"

namespace hb {

class Component;

namespace detail {

/// Which of the per-frame steps a component class overrides. The others are never called.
struct UpdateSteps {
    bool fixed = false;
    bool update = false;
    bool late = false;
};

template <class T>
constexpr UpdateSteps UpdateStepsOf() {
    using Inherited = void (Component::*)();
    return {.fixed = !requires {requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
}
, .update = !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; },
    .late = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; },
};  // namespace detail
}  // namespace hb

}  // namespace detail

/// Whether a search also looks at inactive objects.
enum class Inactive : std::uint8_t { Skip, Include };
/// Which pose an object keeps when it gets another parent.
enum class KeepPose : std::uint8_t { World, Local };

/// A named node of the scene tree, with a pose and components. Include component.h to use it.
class SceneObject final : public Object {
public:
    /// Makes an empty, active object. Without a parent it belongs to the current scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    std::string name;
    std::string tag;

    /// One of 32 layers, for cameras and physics.
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Creates, enables or disables the components of the whole subtree before it returns.
    void SetActive(bool value);

    /// Removes the object and its children at the end of the frame. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(float scaledSeconds);
    void DestroyChildren();
    /// Makes the object a root that survives scene loads.
    void KeepAcrossLoads();

    // The tree.

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    void SetParent(SceneObject* newParent, KeepPose keep = KeepPose::World);
    /// Whether `ancestor` is this object or lies above it.
    bool IsWithin(const SceneObject* ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The children themselves, for a walk that runs no game code.
    const std::vector<std::shared_ptr<SceneObject>>& ChildrenInPlace() const { return children; }
    int SiblingIndex() const;
    /// Clamps the index. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// Follows names joined by '/', with ".." for the parent. Inactive objects are found too.
    Ref<SceneObject> Find(std::string_view path);
    /// The least deep object of this name below this one.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;
    /// The names from the root down, for messages.
    std::string Path() const;

    // The pose. Non-finite values are refused and change nothing.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return hb::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const { return World().scale; }
    Vec3 EulerAngles() const { return hb::EulerAngles(Rotation()); }
    float Yaw() const { return EulerAngles().y; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetYaw(float degrees) { SetRotation(YawRotation(degrees)); }

    /// Moves along the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Changes whenever the world pose does, so that a system can tell cheaply whether to follow.
    std::uint32_t PoseVersion() const { return World().version; }

    // Components. `T` may be any base class or interface.

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }
    /// Looks at this object first, then at those above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> own = GetComponent<T>();
        return own || parent == nullptr ? own : parent->GetComponentInParent<T>();
    }
    /// Looks at this object first, then depth-first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (Ref<T> own = GetComponent<T>()) return own;
        for (const auto& child : children) {
            if (inactive == Inactive::Skip && !child->activeSelf) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, inactive);
        return found;
    }
    /// The components themselves, for a walk that runs no game code.
    const std::vector<std::shared_ptr<Component>>& ComponentsInPlace() const { return components; }

private:
    friend class Component;
    friend class Stage;
    friend class TreeBuilder;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    SceneObject() = default;
    static Ref<SceneObject> Make(std::string name, SceneObject* parent, bool active);

    void Attach(const std::shared_ptr<Component>& component, detail::UpdateSteps steps);
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    const WorldPose& World() const {
        if (worldStale) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void InvalidateWorld();

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
        CollectOwn(found);
        for (const auto& child : children) {
            if (inactive == Inactive::Include || child->activeSelf) child->CollectBelow(found, inactive);
        }
    }

    SceneObject* parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool worldStale = true;

    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    /// For a root: the scene it goes with. Empty for one that is kept across loads.
    std::string scene;
};

}  // namespace hb
