#pragma once

#include "platform/scene/component.h"

namespace hb {

class Image;
class Interactable;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The radar, with a dot for each network id.
class MiniMap : public Component {
public:
    static inline Ref<MiniMap> Instance;

    static void AddDot(Interactable* /*interactable*/) {}
    /// Gives the image whose fill shows the base's health.
    static Ref<Image> AddBaseDot(Interactable* /*interactable*/) { return {}; }
    static void RemoveDot(uint8_t /*nid*/) {}
    static void SetActive(uint8_t /*nid*/, bool /*shown*/) {}
    static void ImageCreate() {}
    static void SetCanvasGroupAlpha(float /*value*/) {}
};

}  // namespace hb
