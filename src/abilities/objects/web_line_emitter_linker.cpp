/*
 * Searches its active object tree by name at start and hands the object found to the web ability,
 * or logs a warning with the tank's id.
 */
#include "abilities/objects/web_line_emitter_linker.h"

#include "abilities/catalogue/ability_web.h"
#include "core/logging/debug.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// The first active object of the name, the object itself included, in hierarchy order.
Ref<SceneObject> FindActive(const Ref<SceneObject>& from, const std::string& name) {
    // An inactive object ends the search of its whole branch, so a match under it is skipped.
    if (!from->IsActiveInHierarchy()) return {};
    if (from->name == name) return from;
    for (const Ref<SceneObject>& child : from->Children()) {
        if (Ref<SceneObject> found = FindActive(child, name)) return found;
    }
    return {};
}

}  // namespace

void WebLineEmitterLinker::Describe(Bindings& bind) { HB_FIELDS(bind, WebLineEmitterName, AbilityWeb); }

void WebLineEmitterLinker::OnStart() {
    const Ref<SceneObject> emitter = FindActive(object, WebLineEmitterName);
    if (emitter && AbilityWeb) {
        AbilityWeb->WebLineEmitter = emitter;
        return;
    }
    // An emitter with no ability to receive it is passed over silently. The warning is for a
    // missing emitter alone.
    if (emitter) return;
    const Ref<InteractableTank> tank = object->GetComponentInParent<InteractableTank>();
    Debug::LogWarning("WebEmitter Not found at Tank id:" + std::to_string(tank ? tank->id : 0));
}

}  // namespace hb
