#pragma once

#include "core/signals/stop_light.h"
#include "platform/scene/component.h"

namespace hb {

/// The base of every web-table loader, the administrator's included.
class JSONComponent : public Component {
public:
    /// Set, with the loader itself, when its table is ready.
    StopLight<Ref<JSONComponent>> FinishLight;
};

}  // namespace hb
