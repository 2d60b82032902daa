#pragma once

#include "core/data/match_flags.h"
#include "core/signals/stop_light.h"
#include "game/compressed_pose.h"
#include "net/objects/network_object.h"

namespace hb {

class Ability;
class Animator;
class HitBlink;
class InteractableTank;
struct GCTankSpawn;

/// Listeners of `OnModifyDamageTaken` may rewrite the amount.
struct OnModifyDamageTakenEventArgs {
    float DamageAmount = 0;
};
struct OnDamageTakenEventArgs {
    float DamageAmount = 0;
};

/// Anything in a match that can be hit, targeted or destroyed: tanks and structures.
///
/// Its state changes only through `OnHealth`, `OnBitInteractable` and `OnPositionSync`. Online the game server drives
/// those; in the tutorial the client is its own server and runs `Damage` and `Heal`. The tests on its state bits are in
/// interactable_state.h.
class Interactable : public NetworkObject {
public:
    /// It takes part in the match. The lookups find only such objects.
    bool active = false;
    TypeInteractable type = {};
    TypeTeam team = TypeTeam::NONE;
    BitInteractable bit = BitInteractable::None;
    /// The bits as the last `OnBitInteractable` left them.
    BitInteractable bitPrevious = BitInteractable::None;
    /// Held within 0 and `healthMax` by `StoreHealth`.
    float health = 0;
    float healthMax = 0;
    float armor = 0;
    /// The heading that the server gave.
    float rotateOnce = 0;
    /// The layers of what it treats as enemies.
    int32_t enemyMask = 0;
    uint32_t xpReward = 0;

    /// The size of the target marker on it.
    float targetSelectorScale = 1;
    Ref<Animator> animator;
    Ref<HitBlink> hitBlink;

    /// Set by `OnStartClient`.
    StopLight<> initializationLight;
    Event<Interactable&, OnModifyDamageTakenEventArgs&> OnModifyDamageTaken;
    Event<Interactable&, const OnDamageTakenEventArgs&> OnDamageTaken;
    Event<Interactable&> OnInteractableDead;

    /// 0 while the full health is not known yet.
    float HealthShare() const { return healthMax > 0 ? health / healthMax : 0; }

    // Applying state.

    /// Sets the health without showing a change: held within 0 and `healthMax` (once that is known), and a value that
    /// is not finite is ignored.
    void StoreHealth(float value);
    /// A value that is not finite is ignored, here and in the next.
    void OnHealth(float value);
    void OnRotateToAngle(float value);
    virtual void OnPositionSync(CompressedPose location, float rotation, float hp);
    /// Takes the whole set, and acts on the bits that changed.
    void OnBitInteractable(BitInteractable value);
    void OnTeam(TypeTeam value);
    /// The state in a structure's spawn record, and in a tank's.
    virtual void OnInteractableSync(float /*nHealth*/, BitInteractable /*iBit*/, float /*nRotOnce*/,
                                    TypeTeam /*nTeam*/) {}
    virtual void OnTankSync(const GCTankSpawn& /*record*/) {}

    // The server role. Callers check `isServer` first.

    /// True in the tutorial.
    static bool isServer();
    void Damage(float damageIncoming, uint8_t sourceNid, Ability* sourceAbility = nullptr);
    void Heal(float value, uint8_t sourceNid = 0);
    void Rpc_Health(float value) const;
    void Server_BitInteractable(BitInteractable value) const;

    // What each kind does in its own way.

    virtual float radius() const { return 0; }
    /// Turns to `rotateOnce`.
    virtual void PerformRotation();
    /// Colours the object and places its health bar, once that has been made.
    virtual void FloatingBarInitialize() {}
    virtual void OnHealthCallback() {}
    /// A hit has ended its stealth.
    virtual void OnStealthCleared();
    virtual void OnDead() {}
    virtual void OnDefeated() {}

    void Describe(Bindings& bind) override;
    void OnStartClient() override;

    // The registry, by network id. It is walked in the order of registration.

    /// Refuses an id that is taken, unless by an inactive tank, which it destroys.
    static void Add(Interactable* interactable);
    /// Whatever the object's state.
    static bool Exists(uint8_t nid);
    /// Every registered object that is not destroyed, active or not. A copy, safe to walk while the match changes.
    static std::vector<Ref<Interactable>> All();
    static Ref<Interactable> GetByNid(uint8_t nid);
    static Ref<Interactable> GetInteractableByNid(uint8_t nid) { return GetByNid(nid); }
    static Ref<InteractableTank> GetTankByNid(uint8_t nid);
    static Ref<InteractableTank> GetTankByUserID(const std::string& user_id);
    static Ref<InteractableTank> GetTankByConnectionID(int32_t connID);
    /// One entry per id, empty where the lookup finds nothing.
    static std::vector<Ref<Interactable>> GetFromNids(std::span<const uint8_t> nids);
    /// Visits the active ones.
    static void OnEach(const std::function<void(Interactable&)>& action);
    static void DeactivateAll();
    static void Clear();

    // Targeting. Ties go to the object that was registered first.

    /// The nearest enemy of these kinds that can be targeted, or 0. Unless `autotarget` is set, an enemy base within
    /// twice the range will do when there is none.
    static uint8_t GetClosestEnemyNidAtLocation(TypeTeam thisTeam, Vec3 targetLocation, float range,
                                                TypeInteractable thisType, bool autotarget);
    /// Distances are taken on the ground, and angles from the forward of `from`, positive to its right.
    static Ref<Interactable> GetClosestEnemyWithinAngle(TypeTeam thisTeam, const SceneObject* from, float range,
                                                        float minAngle, float maxAngle);
    static bool IsInAngle(const SceneObject* from, const SceneObject* target, float minAngle, float maxAngle,
                          float range);
    /// The way from `p` to the nearest point of the segment from `f` to `t`.
    static Vec3 Vector3ToNearestOnLineSegment(Vec3 t, Vec3 f, Vec3 p);

private:
    void ShowHealthChange(float damage) const;
};

}  // namespace hb
