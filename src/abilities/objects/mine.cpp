/*
 * Packs a laid mine into one 32-bit number, unpacks it again and shows its end. A cleared flag and
 * the touch of something alive both lead to Detonate, which shows the blast and hides the mine.
 */
#include "abilities/objects/mine.h"

#include "game/interactable/interactable.h"
#include "game/interactable/interactable_state.h"
#include "platform/physics/collider.h"
#include "platform/render/animation/animator.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

constexpr float kBlastHeight = 7;

/// A run of bits in a packed mine.
struct Field {
    int shift;
    int width;

    // Drops the fraction and keeps the low bits, so a value out of range wraps: in 10 bits -5 is
    // stored as 1019, and 600 would read back as -424.
    std::int32_t Pack(float value) const { return (TruncateToInt(value) & ((1 << width) - 1)) << shift; }
    int Unsigned(std::int32_t packed) const { return (packed >> shift) & ((1 << width) - 1); }
    // The upper half of the range stands for negative numbers: in 10 bits 511 stays 511, while
    // 1019 becomes 1019 - 1024 = -5.
    int Signed(std::int32_t packed) const {
        const int value = Unsigned(packed);
        return value < 1 << (width - 1) ? value : value - (1 << width);
    }
};

constexpr std::int32_t kLaid = 1;
// Each field has to start where the one before it ends. The last one stops at bit 29, so the sign
// bit stays clear and the right shifts bring in zeros.
constexpr Field kX{1, 10};
constexpr Field kZ{11, 10};
constexpr Field kYaw{21, 9};

}  // namespace

std::int32_t Mine::Pack(Vec3 position, float yaw) {
    return kLaid | kX.Pack(position.x) | kZ.Pack(position.z) | kYaw.Pack(yaw);
}

void Mine::Unpack(std::int32_t packed) {
    if ((packed & kLaid) == 0) {
        Detonate();
        return;
    }
    SetOrientation(kX.Signed(packed), kZ.Signed(packed), kYaw.Unsigned(packed));
    SetActive(true);
}

void Mine::SetOrientation(int x, int z, int yaw) {
    object->SetPosition(Vec3(x, 0, z));
    object->SetYaw(static_cast<float>(yaw));
}

void Mine::Detonate() {
    FxPool::ExplosionSmall(object, kBlastHeight);
    SetActive(false);
}

void Mine::OnTriggerEnter(Collider& other) {
    const Ref<Interactable> hit = other.object->GetComponent<Interactable>();
    if (!Extensions::IsAlive(hit)) return;
    if (hit->animator) hit->animator->Play("Hit");
    Detonate();
}

}  // namespace hb
