#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class CaptureProjectile;
class Web;

/// Sends a widening cone toward a point. When the game server says what it caught, the caught tanks are pulled to
/// where it struck, and a web that holds them goes along.
class AbilityCapture : public Ability {
public:
    Ref<CaptureProjectile> Projectile;
    /// Optional: the zone that travels with the caught tanks.
    Ref<hb::Web> Web;

    /// The server's word: these tanks were caught, at this point.
    void ProjectileCollided(const std::vector<std::uint8_t>& targetNids, float locX, float locZ, bool withWeb);

    bool OnRpc(const RpcCall& call) override;
    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void Off() override;

    float projectileSpeed = 0;
};

}  // namespace hb
