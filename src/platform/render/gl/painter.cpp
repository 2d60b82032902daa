/*
 * Turns the meshes, triangle lists and final picture of a frame into OpenGL calls. Begin comes
 * before the mesh, depth and list methods, which read the pass it stores and draw into the
 * framebuffer it binds. Meshes are uploaded as one array of instances and then cut into runs of
 * neighbours, each drawn by a single instanced call. The drawing methods share `current`, which
 * spares them setting a pass's uniforms again, so whatever switches programs must update it.
 */
#include "platform/render/gl/painter.h"

#include <cmath>

#include "platform/render/gl/vertex_layout.h"
#include "platform/render/screen.h"

namespace hb::gl {
namespace {

// Instance data starts here: three matrix rows, then the packed surface. The shaders' attribute
// locations have to agree.
constexpr GLuint kFirstInstanceAttribute = 5;
// Kept apart from unit 0, which Begin leaves active for the materials' textures.
constexpr int kShadowUnit = 1;
/// Surfaces look their shadow up this many texels out, so that they do not shadow themselves.
constexpr float kShadowOffsetTexels = 1.6f;

void Switch(GLenum feature, bool on) { (on ? glEnable : glDisable)(feature); }

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

// Treats 255 as one and rounds down: 255 leaves the other factor as it is, and 128 times 128 gives
// 64.
Pixel Multiply(Pixel a, Pixel b) {
    const auto times = [](int x, int y) { return static_cast<uint8_t>(x * y / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

/// Calls `glViewport` or `glScissor` with `rect` in the framebuffer's own pixels.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Target& target, const Region& rect) {
    // In a flipped target of height 100, a region at y 10 with height 30 starts at 60.
    const float bottom = target.flipped ? target.size.y - rect.y - rect.height : rect.y;
    // Both edges are rounded, not the size, so that neighbouring regions meet exactly. At scale
    // 0.8, two regions 3 wide have edges at 0, 2 and 5; rounding their widths would give 2 and 2
    // and leave a gap.
    const glm::ivec2 low(glm::round(Vec2(rect.x, bottom) * target.scale));
    const glm::ivec2 high(glm::round((Vec2(rect.x, bottom) + rect.Size()) * target.scale));
    set(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

// A negative determinant means that the transform reverses the winding of triangles. Negating one
// axis does so, negating two does not.
bool IsMirrored(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// Compares what UseMaterial sets once for a whole call. Tints may differ, since they travel with
// each instance, and the texture transform counts only where there is a texture.
bool ShareState(const Material& a, const Material& b) {
    return a.ShaderName() == b.ShaderName() && a.blend == b.blend && a.doubleSided == b.doubleSided &&
           a.depthTest == b.depthTest && a.mainTexture == b.mainTexture &&
           (!a.mainTexture || (a.mainTextureScale == b.mainTextureScale && a.mainTextureOffset == b.mainTextureOffset));
}

/// How many draws from the first on have its mesh and handedness and a material that `fits`.
template <class Fits>
size_t RunLength(std::span<const MeshDraw> draws, Fits fits) {
    // Reads the first draw, so `draws` must not be empty. Handedness ends a run because the front
    // face is set once for each call.
    const bool mirrored = IsMirrored(draws[0].transform);
    size_t count = 1;
    while (count < draws.size() && draws[count].mesh == draws[0].mesh && fits(*draws[count].material) &&
           IsMirrored(draws[count].transform) == mirrored) {
        ++count;
    }
    return count;
}

}  // namespace

void Painter::Begin(const Pass& newPass, const Color* background) {
    pass = newPass;
    // The same program may serve the next pass, but it still holds the uniforms of the last one.
    current = nullptr;
    if (pass.target.flipped) {
        // Negates the y row of the column-major matrix. This also reverses the winding, which
        // DrawInstances makes up for.
        for (int column = 0; column < 4; ++column) pass.viewProjection[column].y *= -1;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target.framebuffer);
    SetArea(glViewport, pass.target, pass.viewport);
    // Clearing ignores the viewport, so only the scissor keeps it within this camera's part of the
    // target.
    SetArea(glScissor, pass.target, pass.viewport);
    // A clear without a scissor is much the faster one.
    Switch(GL_SCISSOR_TEST, pass.viewport.Size() != pass.target.size);
    // The depth mask applies to clearing as well, and blended draws leave it off.
    glDepthMask(GL_TRUE);
    if (background) {
        // Colours are premultiplied, as the blend function below expects: full red at alpha 0.5 is
        // stored as 0.5.
        const Vec3 color = Rgb(*background) * background->a;
        glClearColor(color.r, color.g, color.b, background->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    if (pass.shadows.map) {
        pass.shadows.map->BindTexture();
    } else {
        // A map left bound from an earlier pass could be the very one that this pass draws into.
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

void Painter::DrawMeshes(std::span<const MeshDraw> draws) {
    // Instance i belongs to draw i, so `first` indexes both the draws and the uploaded array.
    UploadInstances(draws);
    for (size_t first = 0; first < draws.size();) {
        const Material& material = *draws[first].material;
        const bool ownUniforms = UseMaterial(material).HasMaterialUniforms();
        const size_t count = RunLength(draws.subspan(first), [&](const Material& other) {
            // Uniforms of the material's own hold for the whole call, so a shader that has them
            // can merge only draws of the very same material.
            return &other == &material || (!ownUniforms && ShareState(material, other));
        });
        DrawInstances(draws[first], first, count);
        first += count;
    }
}

void Painter::DrawDepth(std::span<const MeshDraw> draws) {
    UploadInstances(draws);
    current = &programs.Get("Depth");
    current->Use();
    current->Set("uViewProjection", pass.viewProjection);
    // Depth writing is not switched on here: this relies on Begin having done so, with no blended
    // draw in between.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    for (size_t first = 0; first < draws.size();) {
        // Materials do not matter for depth, so only a change of mesh or handedness starts a new
        // call.
        const size_t count = RunLength(draws.subspan(first), [](const Material&) { return true; });
        DrawInstances(draws[first], first, count, true);
        first += count;
    }
}

void Painter::UploadInstances(std::span<const MeshDraw> draws) {
    if (draws.empty()) return;
    instances.clear();
    for (const MeshDraw& draw : draws) {
        // The last row of an affine transform is always 0, 0, 0, 1, so three rows are enough. A
        // shift by 5 along x ends up in the w of the first.
        const Mat4 rows = glm::transpose(draw.transform);
        instances.push_back({{rows[0], rows[1], rows[2]}, draw.material->PackedSurface()});
        Pixel& tint = instances.back().surface.tint;
        tint = Multiply(tint, draw.tint);
        // Comes after the multiplication, which could otherwise bring an opaque draw below full
        // alpha.
        if (draw.material->blend == Blend::Opaque) tint.a = 255;
    }
    Upload(instanceBuffer, GL_ARRAY_BUFFER, instances, GL_STREAM_DRAW);
}

const Program& Painter::UseMaterial(const Material& material) {
    const bool opaque = material.blend == Blend::Opaque;
    std::string defines;
    if (pass.shadows.map && opaque) defines += pass.target.fine ? "SHADOWS SOFT_SHADOWS " : "SHADOWS ";
    if (material.mainTexture) defines += "TEXTURED ";
    // The blend function stays the one from Begin, so adding is up to the shader: an output alpha
    // of 0 keeps everything behind it.
    if (material.blend == Blend::Additive) defines += "ADDITIVE ";
    const Program& program = programs.Get(material.ShaderName(), defines);
    // Comparing addresses works because the cache never moves a program once it is made.
    if (&program != current) {
        current = &program;
        program.Use();
        program.Set("uViewProjection", pass.viewProjection);
        program.Set("uCameraPosition", pass.eye);
        program.Set("uTime", time);
        program.Set("uToLight", -pass.lighting.direction);
        program.Set("uLightColor", Rgb(pass.lighting.color) * pass.lighting.intensity);
        program.Set("uSkyColor", Rgb(pass.lighting.skyColor));
        program.Set("uGroundColor", Rgb(pass.lighting.groundColor));
        program.Set("uRimColor", Rgb(pass.lighting.rimColor));
        program.Set("uShadowMap", kShadowUnit);
        program.Set("uShadowMatrix", pass.shadows.matrix);
        program.Set("uShadowOffset", pass.shadows.texelSize * kShadowOffsetTexels);
    }
    // From here on, settings belong to the material and not the pass, so they are made even when
    // the program stays the same.
    if (material.mainTexture) {
        material.mainTexture->Bind();
        program.Set("uTextureTransform", Vec4(material.mainTextureScale, material.mainTextureOffset));
    }
    program.SetMaterialUniforms(material);
    Switch(GL_BLEND, !opaque);
    Switch(GL_CULL_FACE, !material.doubleSided);
    Switch(GL_DEPTH_TEST, material.depthTest);
    // Blended surfaces test against depth without writing it, so they do not hide what is drawn
    // after them.
    glDepthMask(opaque);
    return program;
}

void Painter::DrawInstances(const MeshDraw& draw, size_t first, size_t count, bool positionsOnly) {
    // Derived from the struct: float rows at bytes 0, 16 and 32, then one attribute for each four
    // bytes of the surface, which must therefore consist of such groups only.
    static const std::vector<Attribute> kLayout = [] {
        std::vector<Attribute> layout;
        for (size_t offset = 0; offset < sizeof(Instance);) {
            const bool isRow = offset < offsetof(Instance, surface);
            layout.push_back({4, static_cast<GLenum>(isRow ? GL_FLOAT : GL_UNSIGNED_BYTE), offset});
            offset += isRow ? sizeof(Vec4) : sizeof(Pixel);
        }
        return layout;
    }();
    draw.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    // OpenGL ES 3 cannot start at a later instance, so the attributes themselves are pointed at
    // the run's first one.
    PointAttributes(kFirstInstanceAttribute, kLayout, sizeof(Instance), first * sizeof(Instance), true);
    // Plain meshes have clockwise fronts. Mirroring and a flipped target each reverse that, and
    // together they cancel out.
    glFrontFace(IsMirrored(draw.transform) != pass.target.flipped ? GL_CCW : GL_CW);
    const size_t indexCount = draw.mesh->IndexCount();
    // The indices for positions only lie right behind the ordinary ones and are as many: with 36
    // indices they start at byte 144.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(positionsOnly ? indexCount * sizeof(uint32_t) : 0),
                            static_cast<GLsizei>(count));
    Count(indexCount / 3 * count);
}

void Painter::DrawTriangles(const DrawList& list, bool allowDepthTest) {
    if (list.Runs().empty()) return;
    static constexpr Attribute kLayout[] = {{3, GL_FLOAT, offsetof(DrawVertex, position)},
                                            {2, GL_FLOAT, offsetof(DrawVertex, uv)},
                                            {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
                                            {1, GL_FLOAT, offsetof(DrawVertex, grey)}};
    // Must be bound before the uploads, since the index buffer binding is part of the vertex array
    // and would otherwise change a mesh's.
    glBindVertexArray(listArray.Id());
    Upload(listVertices, GL_ARRAY_BUFFER, list.Vertices(), GL_STREAM_DRAW);
    Upload(listIndices, GL_ELEMENT_ARRAY_BUFFER, list.Indices(), GL_STREAM_DRAW);
    PointAttributes(0, kLayout, sizeof(DrawVertex));
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // Runs are drawn in list order, on which the result of blending depends.
    for (const auto& [state, firstIndex, indexCount] : list.Runs()) {
        const Program& program = programs.Get("Batch", state.texture ? "TEXTURED" : "");
        if (&program != current) {
            current = &program;
            program.Use();
            program.Set("uViewProjection", pass.viewProjection);
        }
        if (state.texture) state.texture->Bind();
        // Both the caller and the run have to want the test; the overlay turns it off for all its
        // runs.
        Switch(GL_DEPTH_TEST, allowDepthTest && state.depthTest);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
        Count(indexCount / 3);
    }
}

void Painter::DrawFiltered(const Framebuffer& picture, Vec4 strengths) {
    static constexpr const char* kFilters[] = {"GREY ", "SHAKE ", "ARCADE ", "HEXAGON "};
    std::string defines;
    for (int i = 0; i < 4; ++i) {
        // A filter without strength is left out of the shader: strengths 0.5, 0, 0, 1 give "GREY
        // HEXAGON ". The names must keep the order of the vector's components.
        if (strengths[i] > 0) defines += kFilters[i];
    }
    // Goes to the window whatever the pass says, so another Begin is needed before drawing
    // anything else.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    for (GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(feature);
    current = &programs.Get("Filters", defines);
    current->Use();
    current->Set("uScreenSize", Screen::Size());
    current->Set("uTime", time);
    current->Set("uStrength", strengths);
    picture.BindTexture();
    glBindVertexArray(emptyArray.Id());
    // No attributes are bound, so the vertex shader has to place the three corners by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

void Painter::Count(size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(triangles);
}

}  // namespace hb::gl
