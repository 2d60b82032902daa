#pragma once

#include "platform/scene/bindings.h"

namespace hb {

// These mark areas of an arena for the game server. The client does nothing with them.

class FogOfWar : public Component {
public:
    float radius = 14;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, radius); }
    void OnStart() override { SetEnabled(false); }
};

class IceOfWar : public Component {};

class OilOfWar : public Component {
public:
    void OnStart() override { SetEnabled(false); }
};

}  // namespace hb
