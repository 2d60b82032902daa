/*
 * Holds four packed mine values and shows them on the template's mines. On the server's side
 * Send() works them out through PackIndex(); on the other side Rpc_Mines() receives them. Both
 * paths end in OnMines(), which unpacks each value into the mine of its slot.
 */
#include "abilities/catalogue/ability_back_drop.h"

#include <algorithm>

#include "abilities/framework/object_pool.h"
#include "abilities/objects/mine.h"
#include "game/game_x.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityBackDrop::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, mines, material);
}

bool AbilityBackDrop::OnRpc(const RpcCall& call) {
    if (call.method == RpcMethod::Rpc_Mines) return call.Invoke(this, &AbilityBackDrop::Rpc_Mines);
    return Ability::OnRpc(call);
}

void AbilityBackDrop::OnLoad() {
    if (material) {
        // Cloned before tinting, so the team's colour stays off the material that others may
        // share.
        material = material->Clone();
        const Color tint = GameX::GetTeamColor(tank->team, 1);
        material->SetColor("_TintRed", tint);
        material->SetColor("_TintAlpha", tint);
    }
    for (const Ref<Mine>& mine : mines) {
        if (!mine) continue;
        mine->object->SetParent(ObjectPool::transform);
        mine->SetActive(false);
        mine->object->SetLayer(LayerSet::Damage(tank->team));
        if (!material) continue;
        for (const Ref<MeshRenderer>& renderer :
             mine->object->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            renderer->SetMaterial(material);
        }
    }
}

void AbilityBackDrop::Rpc_Mines(const std::vector<std::int32_t>& values) {
    // Cleared first, so that slots a short message leaves out hold 0: two values received are
    // followed by two zeros.
    std::ranges::fill(xmines, 0);
    std::copy_n(values.begin(), std::min(values.size(), xmines.size()), xmines.begin());
    OnMines(values);
}

void AbilityBackDrop::OnMines(std::span<const std::int32_t> values) {
    // A longer array than there are mines is cut to the mines there are.
    for (std::size_t index = 0; index < std::min(values.size(), mines.size()); ++index) {
        if (mines[index]) mines[index]->Unpack(values[index]);
    }
}

std::int32_t AbilityBackDrop::PackIndex(int index) {
    // Slots lie a quarter turn apart: at range 10, slot 0 is 10 along x and slot 1 is 10 along z.
    const float angle = glm::radians(static_cast<float>(index) * 90);
    const Vec3 point = object->Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * stats.range;
    const std::int32_t packed = Mine::Pack(point, object->Yaw());
    const auto slot = static_cast<std::size_t>(index);
    if (slot < mines.size() && mines[slot]) mines[slot]->Unpack(packed);
    return packed;
}

void AbilityBackDrop::Send(bool reset) {
    for (std::size_t index = 0; index < xmines.size(); ++index) {
        xmines[index] = reset ? 0 : PackIndex(static_cast<int>(index));
    }
    OnMines(xmines);
}

// OnLoad() moved the mines under the pool, so they are destroyed explicitly here.
void AbilityBackDrop::TearDown() { DestroyAll(mines); }

}  // namespace hb
