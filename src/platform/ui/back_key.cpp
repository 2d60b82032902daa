#include "platform/ui/back_key.h"

#include "platform/input/input.h"
#include "platform/io/log.h"
#include "platform/scene/bindings.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/widgets/button.h"

namespace hb {

void BackKey::Describe(Bindings& bind) { HB_FIELDS(bind, button, onBack); }

Ref<BackKey> BackKey::Frontmost() {
    const Ref<SceneObject> page = FrontmostShownCanvasObject([](const SceneObject& candidate) {
        const Ref<BackKey> key = candidate.GetComponent<BackKey>();
        return key && key->IsEnabled();
    });
    return page ? page->GetComponent<BackKey>() : nullptr;
}

void BackKey::Update() {
    if (!Input::KeyPressed(Key::Back)) return;
    // Taken, whoever has it, so that nothing that runs later in the frame sees the key as well.
    Input::ConsumeKeystrokes();
    if (const Ref<BackKey> key = Frontmost()) RunGuarded("back key", [&] { key->Press(); });
}

void BackKey::Press() {
    if (!trail.empty()) {
        const auto [outer, inner] = trail.back();
        trail.pop_back();
        if (inner) inner->SetActive(false);
        if (outer) outer->SetActive(true);
        return;
    }
    if (!button) return onBack.Raise();
    // A button that a finger could not press now, such as one of a page that is still fading in, does nothing.
    if (button->IsInteractable()) button->onClick.Raise();
}

void BackKey::StepInto(Ref<SceneObject> outer, Ref<SceneObject> inner) {
    if (outer == inner) return;
    trail.emplace_back(outer, inner);
    outer->SetActive(false);
    inner->SetActive(true);
}

}  // namespace hb
