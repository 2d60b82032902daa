#pragma once

#include <cstdint>
#include <string_view>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace hb {

/// The tag of running tracks, which keep a material of their own.
inline constexpr std::string_view kTrackTag = "TrackAnimUV";

/// Owns the one material that a model's meshes share, and paints it from a palette.
class AppearancePalette : public Component {
public:
    MaterialPtr material;

    /// Paints a fresh copy of `material` and hands it to the meshes. An unknown or broken palette is logged, and the
    /// meshes keep what they had.
    void Set(uint16_t palette_id);

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void Show(const MaterialPtr& copy);

    MaterialPtr shown;
};

}  // namespace hb
