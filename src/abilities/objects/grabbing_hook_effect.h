#pragma once

#include "platform/scene/component.h"

namespace hb {

class Interactable;
class LineRenderer;

/// One thrown hook: a line from its tank to what it caught.
class GrabbingHookEffect : public Component {
public:
    Ref<LineRenderer> LineRenderer;
    Ref<Interactable> Target;

    void SetActive(bool shown) { object->SetActive(shown); }

    void Describe(Bindings& bind) override;
};

}  // namespace hb
