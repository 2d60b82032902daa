/*
 * Steers and aims a tank as the server directs, and lets abilities and buffs override its physics
 * and navigation. Changed switches arrive in OnModifiableChanged, which passes their combined
 * values to the agent, body and collider unless phasing overrides them. Targets take a round trip:
 * ShotTargetNid just sends the request, and OnShotTargetNid changes the tank. PerformRotation sets
 * a heading that OnUpdate approaches frame by frame, while OnPositionSync corrects place, heading
 * and health at once.
 */
#include "game/tank/interactable_tank.h"

#include "core/logging/debug.h"
#include "core/tools/util.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_flow.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_emote.h"
#include "game/tank/tank_move.h"
#include "game/tank/tank_stealth_effect.h"
#include "game/tank/tank_turret.h"
#include "net/protocol/game_command_table.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/scene/bindings.h"
#include "platform/text/vector_text.h"

namespace hb {
namespace {

/// A team's navigation areas, and whether its gate has fallen.
struct TeamAreas {
    TypeTeam team;
    AreaMask spawn;
    AreaMask gate;
    // A pointer, so the constant table sees the flag's value at the time of each call.
    const bool* gateDead;
};

constexpr AreaMask kGroundArea = 0x1;
// The four spawn bits of the table together: 0x800 + 0x1000 + 0x2000 + 0x4000. A new team's spawn
// bit must be added here too, or it would not be cleared on a change of team.
constexpr AreaMask kSpawnAreas = 0x7800;
constexpr TeamAreas kTeamAreas[] = {
    {TypeTeam::A, 0x800, 0x8, &GameManager::gateDeadA},
    {TypeTeam::B, 0x1000, 0x10, &GameManager::gateDeadB},
    {TypeTeam::C, 0x2000, 0x20, &GameManager::gateDeadC},
    {TypeTeam::D, 0x4000, 0x40, &GameManager::gateDeadD},
};

}  // namespace

void InteractableTank::Describe(Bindings& bind) {
    Interactable::Describe(bind);
    HB_FIELDS(bind, id, agent, model, stealthSystem, thisRigidbody, tankCollider, move, tankEmote);
}

bool InteractableTank::OnRpc(const RpcCall& call) {
    return call.method == RpcMethod::Spin ? call.Invoke(this, &InteractableTank::Spin) : Interactable::OnRpc(call);
}

float InteractableTank::radius() const { return agent->radius; }

void InteractableTank::OnModifiableChanged(ModifiableState state) {
    switch (state) {
        case ModifiableState::Phasing: SetPhasing(Phasing.Value()); break;
        case ModifiableState::Kinematic: thisRigidbody->SetKinematic(isPhasing || Kinematic.Value()); break;
        case ModifiableState::NavState: agent->SetEnabled(!isPhasing && NavEnabled.Value()); break;
        case ModifiableState::NavPosState: agent->updatePosition = !isPhasing && NavUpdatesPosition.Value(); break;
        case ModifiableState::NavRotState: agent->updateRotation = !isPhasing && NavUpdatesRotation.Value(); break;
        case ModifiableState::Collider:
            tankCollider->SetEnabled(!isPhasing && HasCollision.Value() && Extensions::IsAlive(this));
            break;
    }
}

void InteractableTank::SetPhasing(bool value) {
    // Goes on only when phasing ends. Its start just sets the flag and leaves the components as
    // they are until a switch changes. By the time the loop runs the flag is already false, so the
    // switches' own values reach the components again.
    if (std::exchange(isPhasing, value) == value || value) return;
    // A switch that changed meanwhile is still overridden.
    for (const ModifiableState state :
         {ModifiableState::Kinematic, ModifiableState::NavState, ModifiableState::NavPosState,
          ModifiableState::NavRotState, ModifiableState::Collider}) {
        OnModifiableChanged(state);
    }
}

void InteractableTank::SetAgentAreaMasks() {
    const auto own = std::ranges::find(kTeamAreas, team, &TeamAreas::team);
    // A tank of no known team has no spawn area, but keeps the rest.
    AreaMask mask = (agent->areaMask & ~kSpawnAreas) | (own == std::end(kTeamAreas) ? 0 : own->spawn);
    // Gate bits are added here and not cleared. For team B in a running match with gate C fallen,
    // this adds 0x10, 0x20 and 0x1 to the spawn bit 0x1000, which makes 0x1031 besides the bits
    // kept from before.
    if (!GameFlow::eternal && GameManager::isGameRunning) {
        for (const TeamAreas& areas : kTeamAreas) {
            if (areas.team == team || *areas.gateDead) mask |= areas.gate | kGroundArea;
        }
    }
    agent->areaMask = mask;
}

void InteractableTank::ShotTargetNid(std::uint8_t value) { GameCommandTable::TANK_SHOT(value, 0).SendToServer(); }

void InteractableTank::OnShotTargetNid(std::uint8_t value) {
    // The id is kept even if the lookup finds no object for it, so the two target fields need not
    // agree.
    targetNid = value;
    targetInteractable = value == 0 ? nullptr : GetByNid(value);
    if (!isLocalObject) return;
    if (targetInteractable) {
        LocalPlayer::SetInteractableTarget(targetInteractable);
    } else {
        LocalPlayer::SetActive(false);
    }
}

int InteractableTank::CurrentTargetCount() const {
    return static_cast<int>(
        std::ranges::count_if(turrets, [](const Ref<TankTurret>& turret) { return turret->acquisition.nid != 0; }));
}

void InteractableTank::Spin(float angleAmount, float spinTime) { move->StartSpin(angleAmount, spinTime); }

void InteractableTank::PerformRotation() {
    isRotating = true;
    targetRotation = rotateOnce;
    move->UpdateAngularSpeed(rotateOnce - object->Yaw());
}

void InteractableTank::OnUpdate() {
    if (!isRotating) return;
    // From yaw 10 to 350 the difference of 340 becomes -160, so the hull turns down through 0.
    // From 350 to 10, -340 becomes 520, so it turns up.
    float turn = targetRotation - object->Yaw();
    // Not the shortest turn, but the one by which the game server turns the same hull.
    if (std::abs(turn) > 180) turn = 180 - turn;
    const float step = agent->angularSpeed * Time::Delta();
    // The last step snaps to the target, which prevents overshooting and swinging about it. At 120
    // degrees a second and a frame of 0.02 seconds, that happens within 2.4 degrees.
    if (std::abs(turn) < step) {
        object->SetYaw(targetRotation);
        isRotating = false;
    } else {
        object->Rotate({0, std::clamp(turn, -step, step), 0});
    }
}

void InteractableTank::OnPositionSync(std::int32_t location, float rotation, float hp) {
    if (!active || !agent) {
        Debug::Log(fmt::format("OnPositionSync - active:{} agent:{}", ToText(active), agent ? object->name : ""));
        return;
    }
    // A failed warp is logged, but the heading and health below are still applied.
    if (const Vec3 point = Extensions::ToVector(location); !agent->Warp(point)) {
        Debug::LogError(fmt::format("Agent Warp error! - Tank id:{} name:{} active:{} location:{} rotation:{} hp:{}",
                                    id, playerName, ToText(active), ToText(point), ToText(rotation), ToText(hp)));
    }
    object->SetYaw(rotation);
    agent->updateRotation = true;
    // With the health stored first, the correction does not look like a hit.
    StoreHealth(hp);
    OnHealth(hp);
}

std::int32_t InteractableTank::GetSetTimePlayed(std::int32_t addition) {
    // Zero means that the clock is not running, so this call adds no elapsed time. Called with 0
    // at 1000 ms and with 500 at 4000 ms, a new tank returns 0 and then 3500. ResetTimePlayed
    // stops the clock but keeps the sum.
    if (runTime == 0) runTime = Util::GetTime();
    timePlayed += addition + Util::TimeDiff(runTime);
    runTime = Util::GetTime();
    return timePlayed;
}

}  // namespace hb
