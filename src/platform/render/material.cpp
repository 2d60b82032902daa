/*
 * Reads materials from JSON, caches those that have a path, and packs their named values for
 * drawing. `Load` and materials written in place both end in `Parse`, which clones a base and lays
 * the entries over it. Reads of a value go through `Find`, which falls back to a table of
 * defaults. Setting a value drops the packed `surface`, and `PackedSurface` builds it again when
 * next asked.
 */
#include "platform/render/material.h"

#include "platform/io/content.h"
#include "platform/io/records.h"
#include "platform/scene/theme.h"

namespace hb {
namespace {

constexpr std::string_view kExtension = ".material.json";
constexpr std::string_view kSlotNames[] = {"_TintRed", "_TintGreen", "_TintBlue", "_TintAlpha"};

// The table is static and constant, so the pointer stays good after the call. Null means that the
// name has no default, which `GetColor` turns into white and `GetVector` into zeros.
const Vec4* DefaultValue(std::string_view name) {
    static const std::map<std::string_view, Vec4> kDefaults = {
        {"_TintRed", {0.95f, 0.65f, 0.09f, 1}},
        {"_TintGreen", {0.93f, 0.94f, 0.96f, 1}},
        {"_TintBlue", {0.2f, 0.22f, 0.3f, 1}},
        {"_TintAlpha", {0.89f, 0.27f, 0.18f, 1}},
        {"_EmissiveColor", {0.37f, 0.95f, 1, 1}},
        {"_InnerTint", {0.15f, 0.5f, 1, 1}},
        {"_OuterTint", {0.55f, 0.95f, 1, 1}},
        {"_Specular", Vec4(2)},
        {"_Gloss", Vec4(32)},
        {"_EmissiveBoost", Vec4(2)},
        {"_NormalScale", Vec4(1)},
        {"_StealthFullLerp", Vec4(1)},
    };
    const auto found = kDefaults.find(name);
    return found == kDefaults.end() ? nullptr : &found->second;
}

}  // namespace

MaterialPtr Material::Load(const std::string& path) {
    static std::map<std::string, MaterialPtr> cache;
    // Leaves before the cache is touched, so a missing file adds no null entry that would later
    // look like a loop.
    if (!Content::Exists(path, kExtension)) return nullptr;
    // The entry stays null while its file is read, which is how a loop of bases is noticed.
    const auto [entry, isNew] = cache.try_emplace(path);
    // If a names b as its base and b names a, the second `Load` of a finds its own null entry and
    // stops here.
    if (!isNew && !entry->second) throw JsonError(path + " is its own base");
    if (!isNew) return entry->second;
    try {
        Json json = Content::ReadJson(path, kExtension);
        Theme::Substitute(json);
        ReadContext context{.strict = true};
        // Parsing may load bases into this same map; `std::map` keeps `entry` valid while others
        // are inserted.
        return entry->second = Parse(json, context);
    } catch (const std::runtime_error& error) {
        // A null entry left behind would make the next attempt report a loop instead of the real
        // error.
        cache.erase(entry);
        throw ContentError(fmt::format("{}{}: {}", path, kExtension, error.what()));
    }
}

const MaterialPtr& Material::Default() {
    static const MaterialPtr material = [] {
        auto made = std::make_shared<Material>();
        // A change to this one would show on whatever uses it and in materials parsed later, so it
        // counts as shared; `Clone` it first.
        made->shared = true;
        return made;
    }();
    return material;
}

// The base is read before the loop, wherever it stands in the JSON, so that the other entries
// override it. It is cloned because it may be shared.
MaterialPtr Material::Parse(const Json& json, ReadContext& context) {
    MaterialPtr base = Default();
    if (const Json* named = json.Find("base")) ReadPart(Json(named->AsString()), "base", base, context);
    MaterialPtr material = base->Clone();
    for (const auto& [key, value] : json.AsObject()) {
        try {
            if (key != "base") material->ReadEntry(key, value, context);
        } catch (const JsonError& error) {
            throw error.Inside(key);
        }
    }
    // `Clone` cleared this mark, so it is set again once the entries are in.
    material->shared = true;
    return material;
}

// Names that start with an underscore are accepted without a check against any list. A number
// fills the first component and leaves the rest zero; other values are read as colours.
void Material::ReadEntry(const std::string& key, const Json& value, ReadContext& context) {
    if (key == "shader") {
        shaderName = value.AsString();
        if (!Content::Exists("Shaders/" + shaderName, ".glsl")) throw JsonError("there is no shader " + shaderName);
    } else if (key == "blend") {
        FromJson(value, blend, context);
    } else if (key == "doubleSided") {
        FromJson(value, doubleSided, context);
    } else if (key == "depthTest") {
        FromJson(value, depthTest, context);
    } else if (key == "texture") {
        FromJson(value, mainTexture, context);
    } else if (key == "tiling") {
        FromJson(value, mainTextureScale, context);
    } else if (key == "offset") {
        FromJson(value, mainTextureOffset, context);
    } else if (!key.starts_with('_')) {
        throw JsonError("a material has no such field; shader values start with an underscore");
    } else if (value.IsNumber()) {
        SetFloat(key, value.AsFloat());
    } else {
        SetColor(key, ReadJson<Color>(value));
    }
}

// The packed surface is copied along and stays right, since the values are equal until a setter
// resets it.
MaterialPtr Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->shared = false;
    return copy;
}

const Vec4* Material::Find(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? DefaultValue(name) : &found->second;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? Color{value->r, value->g, value->b, value->a} : kWhite;
}

void Material::SetColor(std::string_view name, const Color& color) { SetVector(name, ToVector(color)); }

Vec4 Material::GetVector(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? *value : Vec4(0);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    values.insert_or_assign(std::string(name), value);
    surface.reset();
}

// Colours that were never set read as white and leave the product alone. The last factor defaults
// to 1; at 0.5 it turns an alpha of 0.8 into 0.4.
Color Material::Tint() const {
    const Color tint = GetColor("_Color") * GetColor("_Tint") * GetColor("_TintColor");
    return tint.WithAlpha(tint.a * GetFloat("_StealthFullLerp"));
}

// Built on the first call after a change. The reference points into this material, and setting a
// value ends its use.
const Material::Surface& Material::PackedSurface() const {
    if (surface) return *surface;
    Surface& packed = surface.emplace();
    for (size_t i = 0; i < packed.slots.size(); ++i) packed.slots[i] = Pixel::From(GetColor(kSlotNames[i]));
    // Without a team colour the first slot stands in for it.
    packed.team = Find("_TeamColor") ? Pixel::From(GetColor("_TeamColor")) : packed.slots[0];
    const Color emissive = GetColor(Find("_EmissionColor") ? "_EmissionColor" : "_EmissiveColor");
    // The square root spends more of the range on the low boosts that palettes mostly use.
    packed.emissive =
        Pixel::From(emissive.WithAlpha(std::sqrt(Clamp01(GetFloat("_EmissiveBoost") / Material::kMaxBoost))));
    packed.tint = Pixel::From(Tint());
    // Each value is divided by its largest, to fit a channel from 0 to 1. The defaults 2, 32 and 1
    // give 0.2, 0.32 and 0.5; the last channel is 0 until it is set.
    packed.finish =
        Pixel::From({GetFloat("_Specular") / Material::kMaxSpecular, GetFloat("_Gloss") / Material::kMaxGloss,
                     GetFloat("_NormalScale") / Material::kMaxRelief, GetFloat("_HitBlink")});
    return packed;
}

// Only paths are cached, so a material written in place becomes a new object each time it is read.
void FromJson(const Json& json, MaterialPtr& material, ReadContext& context) {
    if (json.IsNull()) {
        material = nullptr;
    } else if (json.IsString()) {
        material = Material::Load(json.AsString());
        if (!material) throw JsonError("there is no material " + json.AsString());
    } else {
        material = Material::Parse(json, context);
    }
}

}  // namespace hb
