#pragma once

#include "platform/scene/template.h"
#include "platform/ui/area.h"

namespace hb {

class RawImage;

/// The radar's picture of the arena, which is taken once.
class MiniMapImage : public Component {
public:
    Ref<RawImage> imageMap;
    /// A camera with a target texture, which looks down on as much of the arena as the picture covers on the map.
    Template cameraMinimap;
    /// The part of the picture where the arena is, from 0 to 1 across and up: the rest lets the arena show through.
    Area drawn{{0, 0}, {1, 1}};

    void Create();
    void SetActive(bool shown) { object->SetActive(shown); }

    void Describe(Bindings& bind) override;
};

}  // namespace hb
