#pragma once

#include "abilities/objects/damage.h"
#include "platform/physics/contact_listener.h"

namespace hb {

/// Shows a mine that the game server has laid. The damage comes from the server.
class Mine : public Damage, public ContactListener {
public:
    /// A laid mine as it travels: bit 0 set, then x and z as signed 10-bit numbers, then 9 bits of yaw.
    static std::int32_t Pack(Vec3 position, float yaw);
    /// Lays the mine as `packed` says, or detonates it when bit 0 is clear.
    void Unpack(std::int32_t packed);

    void SetOrientation(int x, int z, int yaw);
    void SetActive(bool on) { object->SetActive(on); }
    void Detonate();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

}  // namespace hb
