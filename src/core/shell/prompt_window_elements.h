#pragma once

#include "platform/scene/bindings.h"
#include "platform/scene/component.h"

namespace hb {

/// The parts of a window, listed in the order that its code expects.
class PromptWindowElements : public Component {
public:
    std::vector<Ref<SceneObject>> elements;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, elements); }
};

}  // namespace hb
