/*
 * Hides the tapped marker's objects and shows a short praise while the shared tapCount lasts.
 */
#include "game/tutorial/on_boarding_tab_here.h"

#include "core/shell/message_manager.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kPraiseSeconds = 1.23f;

}  // namespace

void OnBoardingTabHere::Describe(Bindings& bind) {
    HB_FIELDS(bind, tapParents);
    HB_ACTIONS(bind, Tap);
}

void OnBoardingTabHere::Tap() {
    for (const Ref<SceneObject>& parent : tapParents) {
        parent->SetActive(false);
        // The count is spent per hidden parent, not per tap. This test also keeps the unsigned
        // counter from wrapping from 0 to 255.
        if (tapCount == 0) continue;
        --tapCount;
        MessageManager::Set("<color=blue>Good!</color>", kPraiseSeconds);
    }
}

}  // namespace hb
