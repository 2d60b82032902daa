#pragma once

#include <array>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/draw_list.h"
#include "platform/ui/area.h"

namespace hb {

/// A part of a texture. `uv.min` is what shows at the bottom left of a quad.
struct TextureRegion {
    TexturePtr texture;
    Area uv{{0, 1}, {1, 0}};

    /// The part between two fractions of this region.
    Area Part(Vec2 from, Vec2 to) const { return {uv.At(from), uv.At(to)}; }
};

/// Turns quads in an object's own units into triangles. It clips them itself rather than by scissor, so that masks
/// work under a perspective camera and never break a batch.
class Painter {
public:
    /// What a subtree inherits from its parents.
    struct Tone {
        float alpha = 1;
        float grey = 0;
    };

    /// Limits painting for as long as it lives.
    class Clip {
    public:
        /// To an area in the current object's units.
        Clip(Painter& painter, const Area& area);
        /// To the wedge, at most half a turn wide, between two angles (degrees clockwise from up) round `center`.
        Clip(Painter& painter, Vec2 center, float fromAngle, float toAngle);
        ~Clip();
        Clip(const Clip&) = delete;

    private:
        Painter& painter;
        std::size_t planesBefore;
    };

    /// `worldToPixels` is projective: dividing by w gives pixels.
    Painter(DrawList& list, const Mat4& worldToPixels, bool depthTest);

    /// Sets the object whose units the following quads are in.
    void SetTransform(const Mat4& localToWorld);
    /// How many pixels one unit of the current object covers.
    float PixelsPerUnit() const;
    /// False when the masks leave nothing of the area, or it lies wholly outside the view.
    bool MayShow(const Area& area) const;
    /// Sets the view outside which `MayShow` is false, by the matrix from world to clip space. Unlike a mask, it cuts
    /// nothing: what lies partly inside is drawn whole.
    void SetView(const Mat4& worldToClip);

    void Quad(const Area& area, const TexturePtr& texture, const Area& uv, const Color& bottom, const Color& top);
    void Quad(const Area& area, const TextureRegion& region, const Color& color) {
        Quad(area, region.texture, region.uv, color, color);
    }
    /// Cuts `area` into nine cells, `border` in from its edges. `cuts` are the fractions of the region that the four
    /// grid lines show.
    void NineSlice(const Area& area, Vec2 border, const TextureRegion& region, const std::array<Vec2, 4>& cuts,
                   const Color& bottom, const Color& top, bool hollow = false);

    Tone tone;

private:
    /// Keeps the side of the line through `point` that `inward` points to.
    void AddPlane(Vec2 point, Vec2 inward);
    void ProjectPlanes();

    DrawList& list;
    DrawState state;
    Mat4 worldToPixels;
    Mat4 transform{1};
    /// The masks' edges in world space, and the same edges as lines in the current object's units.
    std::vector<Vec4> planes;
    std::vector<Vec3> lines;
    /// The view's sides and near plane, the same way.
    std::vector<Vec4> viewPlanes;
    std::vector<Vec3> viewLines;
    // Scratch space, kept to spare allocations.
    std::vector<Vec2> polygon, cut;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> corners;
};

}  // namespace hb
