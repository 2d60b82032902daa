#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace hb {

class RawImage;
class Text;

/// One entry of the tank picker: a tank, one of its meshes and one of that mesh's materials.
class AdminTankSelectMenu : public Component {
public:
    Ref<RawImage> imageTank;
    /// Its parent object is the badge.
    Ref<Text> textCounter;
    uint8_t tank_id = 0;
    uint8_t mesh_id = 0;
    uint8_t material_id = 0;

    uint8_t Counter() const { return counter; }
    void SetCounter(uint8_t value);
    void Pushed();

    void Describe(Bindings& bind) override;
    void OnStart() override;

private:
    uint8_t counter = 0;
};

}  // namespace hb
