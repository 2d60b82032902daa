#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_draw.h"

namespace hb {

/// Development aids that show for one frame, through the main camera and over all models.
class DebugDraw {
public:
    struct ScreenLabel {
        Vec2 position;
        std::string text;
        Color color;
        /// The point of the label, as a fraction of its size from the bottom left, that lies on `position`.
        Vec2 pivot;
    };

    static void Line(Vec3 from, Vec3 to, const Color& color);
    static void WireSphere(Vec3 centre, float radius, const Color& color);
    static void Sphere(Vec3 centre, float radius, const Color& color);
    /// Text on a screen position, centred unless a pivot says otherwise.
    static void Label(Vec2 position, std::string text, const Color& color, Vec2 pivot = {0.5f, 0.5f});

    /// For the interface, which owns the fonts and draws them.
    static const std::vector<ScreenLabel>& Labels();
    /// For the renderer. `pixelSize` is the size of a pixel one unit in front of the camera.
    static void AddTriangles(const Viewpoint& viewpoint, float pixelSize, DrawList& list);
    static void Clear();
};

}  // namespace hb
