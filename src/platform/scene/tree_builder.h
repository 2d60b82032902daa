#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/io/json.h"
#include "platform/scene/component.h"

namespace hb {

/// Makes the objects of expanded trees. They all exist, with every field set, before any of their steps runs. Private
/// to this folder.
class TreeBuilder {
public:
    /// Builds the trees inactive. On a mistake it throws `ContentError` and leaves nothing behind.
    TreeBuilder(std::span<const Json> trees, SceneObject* parent);

    Ref<SceneObject> FirstRoot() const { return roots.front().object; }
    void MoveToScene(const std::string& scene) const;
    /// Switches on the roots that are active in content.
    void Activate() const;
    void Discard() const;

private:
    struct Root {
        Ref<SceneObject> object;
        bool active;
    };
    struct Unbound {
        Component* component;
        const Json* tree;
        const JsonMember* entry;
    };

    void MakeObject(const Json& tree, SceneObject* parent, bool isRoot);
    void ReadObject(const Json& tree, SceneObject& object, bool isRoot);
    static void Bind(const Unbound& unbound);

    std::vector<Root> roots;
    std::vector<Unbound> components;
};

}  // namespace hb
