/*
 * Keeps the match's interactables in one table indexed by network id, beside a list of the ids in
 * the order they first appeared. Walks and searches follow that list, which makes their results
 * repeatable. A handle can go empty when its object is destroyed while the id stays listed, so
 * readers test the handle first, and the lookups also require the object to be active.
 */
#include <array>

#include "core/logging/debug.h"
#include "game/interactable/interactable.h"
#include "game/tank/interactable_tank.h"
#include "net/link/net_connection.h"

namespace hb {
namespace {

struct Registry {
    // One entry for each value of a uint8_t, so an id is always a valid index and needs no bounds
    // check.
    std::array<Ref<Interactable>, UINT8_MAX + 1> byNid;
    /// The ids in the order of their first registration.
    std::vector<uint8_t> order;
} registry;

template <class Predicate>
Ref<InteractableTank> FirstTank(Predicate matches) {
    // GetTankByNid yields nothing for structures and inactive objects, so the predicate sees
    // active tanks only.
    for (const uint8_t nid : registry.order) {
        const Ref<InteractableTank> tank = Interactable::GetTankByNid(nid);
        if (tank && matches(*tank)) return tank;
    }
    return {};
}

}  // namespace

void Interactable::Add(Interactable* interactable) {
    if (interactable == nullptr) {
        Debug::LogError("[!!!] Attempted to add a null interactable to interactables!");
        return;
    }
    const uint8_t nid = interactable->nid;
    // A destroyed holder reads as empty, so its id can be taken again without an error.
    if (const Ref<Interactable> holder = registry.byNid[nid]) {
        if (holder->active || !holder.As<InteractableTank>()) {
            Debug::LogError(
                fmt::format("Attempted to add duplicate NID {} of type [{}] but its occupied by interactable (Active? "
                            "{}) of type [{}]",
                            nid, interactable->TypeName(), ToText(holder->active), holder->TypeName()));
            return;
        }
        holder->object->Destroy();
    }
    // A reused id keeps its old place: with the order 3, 7, 9, a new tank under 7 is still walked
    // second.
    if (!Exists(nid)) registry.order.push_back(nid);
    registry.byNid[nid] = interactable;
}

// Asks the order list and not the table, so an id stays known after its object is destroyed, until
// Clear.
bool Interactable::Exists(uint8_t nid) { return std::ranges::find(registry.order, nid) != registry.order.end(); }

std::vector<Ref<Interactable>> Interactable::All() {
    std::vector<Ref<Interactable>> all;
    all.reserve(registry.order.size());
    for (const uint8_t nid : registry.order) {
        if (registry.byNid[nid]) all.push_back(registry.byNid[nid]);
    }
    return all;
}

Ref<Interactable> Interactable::GetByNid(uint8_t nid) {
    const Ref<Interactable>& found = registry.byNid[nid];
    return found && found->active ? found : Ref<Interactable>();
}

Ref<InteractableTank> Interactable::GetTankByNid(uint8_t nid) { return GetByNid(nid).As<InteractableTank>(); }

Ref<InteractableTank> Interactable::GetTankByUserID(const std::string& user_id) {
    return FirstTank([&](const InteractableTank& tank) { return tank.user_id == user_id; });
}

Ref<InteractableTank> Interactable::GetTankByConnectionID(int32_t connID) {
    return FirstTank([&](const InteractableTank& tank) {
        return tank.connectionToClient && tank.connectionToClient->connectionId == connID;
    });
}

std::vector<Ref<Interactable>> Interactable::GetFromNids(std::span<const uint8_t> nids) {
    std::vector<Ref<Interactable>> found(nids.size());
    std::ranges::transform(nids, found.begin(), GetByNid);
    return found;
}

void Interactable::OnEach(const std::function<void(Interactable&)>& action) {
    for (const Ref<Interactable>& each : All()) {
        // Tested again for each entry, because an earlier action may have destroyed or deactivated
        // an object that is still in the copy.
        if (each && each->active) action(*each);
    }
}

void Interactable::DeactivateAll() {
    // The objects stay registered: All still returns them, while the lookups no longer do, and an
    // inactive tank may now be replaced through Add.
    OnEach([](Interactable& each) { each.active = false; });
}

void Interactable::Clear() { registry = {}; }

}  // namespace hb
