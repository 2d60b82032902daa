/*
 * Sorts the declared singletons at start-up: some are created at once on the controller's object,
 * others are listed until an owner asks for them. `AttachSingletons` waits for the controller's
 * light before it reads that list, then adds the matches one by one. A client declaration with
 * neither setting is passed over.
 */
#include "core/singletons/smb_controller.h"

#include "platform/text/enums.h"

namespace hb {

void SMBController::OnStart() {
    for (const SMBEnumerable& declaration : declarations) {
        if (!HasAny(declaration.attributes.Directive, SMBDirective::CLIENT)) continue;
        if (declaration.attributes.StaticSingleton) {
            declaration.addTo(*object)->Parent = this;
        } else if (declaration.attributes.CorrespondingParent != nullptr) {
            enumerables.push_back(declaration);
        }
    }
    // Must come before `Set`, because a released `AttachSingletons` reads `instance` right after
    // its wait.
    instance = this;
    startLight.Set();
}

Task<> SMBHelper::AttachSingletons(Ref<Component> parent) {
    co_await SMBController::startLight.Signal();
    const Component& owner = *parent;
    // A copy, as the next line erases from it and the controller's list must stay whole for other
    // owners.
    std::vector<SMBController::SMBEnumerable> bound = SMBController::instance->enumerables;
    std::erase_if(bound, [&](const auto& entry) { return *entry.attributes.CorrespondingParent != typeid(owner); });
    if (bound.empty()) {
        Log::Warning("{} requested to attach it's corresponding singletons but none were found!", parent->object->name);
    }
    for (const SMBController::SMBEnumerable& entry : bound) {
        const Ref<SMBBase> singleton = entry.addTo(*parent->object);
        if (!singleton) continue;
        singleton->Parent = parent;
        co_await singleton->startLight.Signal();
    }
}

}  // namespace hb
