#pragma once

#include "platform/scene/component.h"

namespace hb {

class Interactable;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The marker on the local tank's target.
class TargetUI : public Component {
public:
    static inline Ref<TargetUI> Instance;

    static void Set(Interactable* /*targetInteractable*/) {}
    static void SetActive(bool /*value*/) {}
};

}  // namespace hb
