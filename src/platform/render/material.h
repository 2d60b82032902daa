#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/texture.h"
#include "platform/text/enums.h"

namespace hb {

enum class Blend { Opaque, Alpha, Additive };
HB_ENUM(Blend, Opaque, Alpha, Additive)

inline Vec4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and the named values it is drawn with; docs/rendering.md lists the names that the shaders know.
/// Any name may be set and read back.
class Material {
public:
    /// The values of the standard shaders, packed. They travel with each instance, so models whose materials
    /// differ only in these still share a draw call.
    struct Surface {
        std::array<Pixel, 4> slots;
        Pixel team;
        Pixel emissive;
        Pixel tint;
        Pixel finish;
    };

    /// The largest "_Specular", "_Gloss", "_EmissiveBoost" and "_NormalScale" that the standard shaders tell apart;
    /// the palette editor's sliders end there.
    static constexpr float kMaxSpecular = 10;
    static constexpr float kMaxGloss = 100;
    static constexpr float kMaxBoost = 10;
    static constexpr float kMaxRelief = 2;

    explicit Material(std::string shaderName = "Lit") : shaderName(std::move(shaderName)) {}

    /// The shared material of `content/<path>.material.json`; null when there is none.
    static MaterialPtr Load(const std::string& path);
    /// The shared material of renderers that name none.
    static const MaterialPtr& Default();

    /// A private copy.
    MaterialPtr Clone() const;
    /// Whether this came from content, so that a change would show on everything that uses it.
    bool IsShared() const { return shared; }
    const std::string& ShaderName() const { return shaderName; }
    bool IsLitSolid() const { return blend == Blend::Opaque && shaderName == "Lit"; }

    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool depthTest = true;

    /// A colour that was never set reads as the shaders' default for it, else white.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    /// "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }

    /// "_MainTex", the one texture of a material, and how it is laid over the surface.
    TexturePtr mainTexture;
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset{0, 0};

    /// The product of the colours that tint the whole surface.
    Color Tint() const;
    const Surface& PackedSurface() const;

    /// Reads a resource path, or a material written in place.
    friend void FromJson(const Json& json, MaterialPtr& material, ReadContext& context);

private:
    static MaterialPtr Parse(const Json& json, ReadContext& context);
    void ReadEntry(const std::string& key, const Json& value, ReadContext& context);
    const Vec4* Find(std::string_view name) const;

    std::string shaderName;
    std::map<std::string, Vec4, std::less<>> values;
    bool shared = false;
    mutable std::optional<Surface> surface;
};

void FromJson(const Json& json, MaterialPtr& material, ReadContext& context);

}  // namespace hb
