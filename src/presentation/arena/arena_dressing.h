#pragma once

#include <vector>

#include "platform/navigation/nav_layout.h"
#include "platform/scene/template.h"

namespace hb {

class MeshRenderer;
class NavMeshSurface;

/// Builds what is seen of an arena's ground and cover from its layout, so that the two cannot disagree.
class ArenaDressing : public Component {
public:
    /// A model, and the size of the block that it fits unscaled. The longer side of an oblong one lies along x.
    struct Prop {
        std::string kind;
        Template model;
        Vec3 size{1};
    };

    Ref<NavMeshSurface> surface;
    /// Gets the ground's mesh.
    Ref<MeshRenderer> floor;
    /// Lined up along the ground's edge, in turn. Each runs `rimLength` along z and has the ground on its +x side.
    std::vector<Template> rim;
    float rimLength = 14;
    /// For the blocks of their `kind`. Other blocks, such as those under structures, stay bare.
    std::vector<Prop> props;

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void LineRim() const;
    void Dress(const NavLayout::Block& block, const Prop& prop) const;
};

}  // namespace hb
