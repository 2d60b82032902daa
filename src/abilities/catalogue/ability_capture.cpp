/*
 * Fires a cone at a chosen point and waits for the server to report what it caught. The report
 * ends the activation and sends each caught tank toward the impact, either all to one point or
 * keeping their places around the web. The projectile lives under the pool, is switched off
 * between uses, and is destroyed with the ability.
 */
#include "abilities/catalogue/ability_capture.h"

#include "abilities/framework/object_pool.h"
#include "abilities/objects/capture_projectile.h"
#include "abilities/objects/web.h"
#include "game/interactable/interactable.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityCapture::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, Projectile, Web);
}

bool AbilityCapture::OnRpc(const RpcCall& call) {
    if (call.method == RpcMethod::ProjectileCollided) return call.Invoke(this, &AbilityCapture::ProjectileCollided);
    return Ability::OnRpc(call);
}

void AbilityCapture::OnLoad() {
    projectileSpeed = stats.value;
    if (!Projectile) return;
    // The game server decides what the cone catches.
    if (Projectile->collider) Projectile->collider->SetEnabled(false);
    Projectile->object->SetParent(ObjectPool::transform);
    Projectile->object->SetActive(false);
}

void AbilityCapture::OnLocation(Vec3 location) {
    if (!Projectile) return;
    PlayTriggerAnimation();
    const Vec3 from = tank->object->Position();
    Projectile->Fire(from, Normalized(location - from) * projectileSpeed, stats.angle);
}

void AbilityCapture::ProjectileCollided(const std::vector<std::uint8_t>& targetNids, float locX, float locZ,
                                        bool withWeb) {
    FinishActivating();
    const Vec3 impact{locX, 0, locZ};
    // Without a web of its own, the capture pulls every tank to the impact.
    const bool keepsFormation = withWeb && Web;
    for (const std::uint8_t nid : targetNids) {
        const Ref<InteractableTank> caught = Interactable::GetTankByNid(nid);
        // Ids that no longer lead to a tank that can move are skipped; the others are still
        // pulled.
        if (!caught || !caught->move) continue;
        // The offset from the web is kept: with the web at x 10, a tank at x 12 and an impact at x
        // 30, the tank goes to x 32.
        const Vec3 place =
            keepsFormation ? Flat(impact + (caught->object->Position() - Web->object->Position())) : impact;
        caught->move->TransitToPosition(place);
    }
    // Moved last, because the places above are measured from where the web stood before.
    if (keepsFormation) Web->MoveTo(impact);
}

void AbilityCapture::Off() {
    if (Projectile && Projectile->IsActiveAndEnabled()) Projectile->Deactivate();
}

void AbilityCapture::TearDown() {
    if (Projectile) Projectile->Destroy();
}

}  // namespace hb
