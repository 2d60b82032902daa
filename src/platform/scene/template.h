#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace hb {

class Json;
struct ReadContext;

/// A tree of objects described in `content/<path>.object.json`, from which any number of copies can be made.
class Template {
public:
    static constexpr std::string_view kExtension = ".object.json";

    Template() = default;
    /// Empty when there is no such template. Throws `ContentError` when there is one and it is broken.
    static Template Find(std::string_view path);
    /// Throws `ContentError` also when it is missing.
    static Template Load(std::string_view path);

    explicit operator bool() const { return tree != nullptr; }
    bool operator==(const Template& other) const { return tree == other.tree; }
    const std::string& Path() const { return path; }

    /// Makes a copy whose local pose is the template's. If it is active, its components are created and enabled
    /// before this returns.
    Ref<SceneObject> Instantiate(SceneObject* parent = nullptr) const;
    /// As above, placed in the world before its components are created.
    Ref<SceneObject> Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
    /// Makes an inactive copy, none of whose components has been created yet.
    Ref<SceneObject> InstantiateInactive(SceneObject* parent = nullptr) const;

private:
    std::string path;
    const Json* tree = nullptr;
};

/// A field that holds a template's path.
void FromJson(const Json& json, Template& value, ReadContext& context);

}  // namespace hb
