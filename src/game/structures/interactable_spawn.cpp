/*
 * Lays out a team's spawn points around its platform, then pulses to heal friendly tanks in reach
 * and to keep the local player's healing page up to date. OnStartClient creates the points and
 * starts the pulse, which OnDefeated cancels. The points and bases sit in static maps shared by
 * the platforms, so Cleanup must empty them before the same point names are laid out again, or
 * CreateSpawnPoint throws.
 */
#include "game/structures/interactable_spawn.h"

#include "core/logging/debug.h"
#include "game/game_x.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/match/game_manager.h"
#include "net/dispatch/game_control.h"
#include "platform/render/renderer.h"
#include "platform/scene/bindings.h"
#include "presentation/pages/page_game_base_healing.h"

namespace hb {
namespace {

constexpr std::string_view kPulse = "Pulse";
constexpr float kTintAlpha = 0.17F;
/// The share of its full health that a tank gains with each pulse.
constexpr float kHealingShare = 0.15F;

/// Degrees from the platform's heading: an arc at its back for the usual team sizes, else all round.
std::vector<float> SpawnAngles(uint8_t players) {
    // The listed arcs are symmetric about -180, straight behind: two players stand 50 degrees to
    // either side of it.
    switch (players) {
        case 2: return {-230, -130};
        case 3: return {-250, -180, -110};
        case 4: return {-250, -202.5F, -157.5F, -110};
        case 5: return {-250, -215, -180, -145, -110};
        default: break;
    }
    std::vector<float> angles(players);
    // Six players get -180, -120, -60, 0, 60 and 120. One player gets -180, and for none the loop
    // never runs, so nothing is divided by zero.
    for (size_t i = 0; i < angles.size(); ++i) angles[i] = 360.0F / players * static_cast<float>(i) - 180;
    return angles;
}

/// A wreck waiting for its respawn is not being healed, whatever its health.
void ShowHealing(const Interactable& tank) {
    const bool healing = !HasAny(tank.bit, BitInteractable::Dead) && tank.health < tank.healthMax;
    // Truncated, not rounded, so that a share of 0.998 reads 99 and a hurt tank does not pass for
    // whole.
    if (healing) PageGameBaseHealing::Message(ToText(TruncateToInt(tank.HealthShare() * 100)));
    PageGameBaseHealing::SetActive(healing);
}

}  // namespace

void InteractableSpawn::Describe(Bindings& bind) {
    Interactable::Describe(bind);
    HB_FIELDS(bind, radiusHealing, spawnRadius, materialRenderer);
}

void InteractableSpawn::OnCreate() {
    type = TypeInteractable::Spawn;
    spawnProtocol = SpawnProto::SPAWNBASE;
    if (materialRenderer) material = materialRenderer->GetMaterial();
}

void InteractableSpawn::OnStart() {
    if (GameControl::Instance) ++GameControl::Instance->TotalSpawned;
}

void InteractableSpawn::OnStartClient() {
    Interactable::OnStartClient();
    object->SetLayer(LayerSet::Gate(team));
    // The point names include the team, so it must be known by now.
    CreateClientSpawnPoints(TypeTeam::NONE, GameManager::arena.players);
    if (material) material->SetColor("_TintColor", GameX::GetTeamColor(team, kTintAlpha));
    InvokeRepeating(kPulse, 0, pulseTimer, [this] { Pulse(); });
    active = true;
}

void InteractableSpawn::OnDefeated() {
    CancelInvoke(kPulse);
    active = false;
}

void InteractableSpawn::CreateClientSpawnPoints(TypeTeam /*team*/, uint8_t amount) {
    SetAmountOfSpawnPoints(amount);
    for (size_t index = 1; index <= ang.size(); ++index) CreateSpawnPoint(static_cast<uint8_t>(index));
}

void InteractableSpawn::SetAmountOfSpawnPoints(uint8_t amount) {
    _playerCount = amount;
    // CreateSpawnPoint reads its angle from here, so the amount has to be set before a point is
    // created.
    ang = SpawnAngles(amount);
}

Ref<SceneObject> InteractableSpawn::CreateSpawnPoint(uint8_t index) {
    const std::string name = fmt::format("SP{}{}", index, ToText(team));
    // Overwriting the entry would leave the earlier point in the scene with no name to find it by.
    if (points.contains(name)) throw std::invalid_argument("The spawn point " + name + " exists already");
    const Ref<SceneObject> point = SceneObject::Create(name, object);
    // The platform's own heading is added to the angle: at yaw 90, the angle -180 puts the point
    // at yaw -90, `spawnRadius` away.
    point->SetPosition(
        Flat(object->Position() + YawRotation(ang.at(index - 1) + object->Yaw()) * kForward * spawnRadius));
    points[name] = point;
    return point;
}

void InteractableSpawn::Pulse() {
    // Hiding the page here keeps it from staying up once the match stops running.
    if (!active || !GameManager::isGameRunning) {
        PageGameBaseHealing::SetActive(false);
        return;
    }
    const auto reach = static_cast<float>(radiusHealing);
    for (const Ref<Interactable>& each : All()) {
        // Height is ignored, and squares are compared to spare the root. With a radius of 20 the
        // limit is 400, and a tank at exactly 20 is outside.
        const bool inside = SqrLength(Flat(each->object->Position() - object->Position())) < reach * reach;
        if (inside && isServer() && Extensions::IsType(each, TypeInteractable::Tank) &&
            Extensions::IsAliveFriend(each, team)) {
            // A full health of 450 gives 67.5, truncated to 67 per pulse. Clients skip this and
            // just refresh the page.
            each->Heal(std::trunc(each->healthMax * kHealingShare), nid);
        }
        if (!PageGameBaseHealing::Instance || !each->isLocalObject || !Extensions::IsFriend(each, team)) continue;
        // The page hides itself once the tank has driven off. The local tank ends the scan, inside or not.
        if (inside) ShowHealing(*each);
        break;
    }
}

Ref<InteractableSpawn> InteractableSpawn::GetBase(TypeTeam team) {
    // Uses find because indexing the map would add an empty entry for a missing team.
    if (const auto found = bases.find(team); found != bases.end()) return found->second;
    Debug::LogError("<color=red>InteractableSpawn was not found for team: </color>" + ToText(team));
    return {};
}

Ref<SceneObject> InteractableSpawn::GetPoint(const std::string& name) {
    if (const auto found = points.find(name); found != points.end()) return found->second;
    Debug::LogError(fmt::format("SpawnPoint was not found for point: {} @ {}", name, GameManager::arena.scene));
    return {};
}

Ref<SceneObject> InteractableSpawn::GetMatchmadePoint() {
    // Points go out from the front, one per call. Once they run out the caller gets an empty
    // reference and must check for it.
    if (availablePoints.empty()) return {};
    const Ref<SceneObject> point = availablePoints.front();
    availablePoints.pop_front();
    return point;
}

uint8_t InteractableSpawn::PlayersCount() const {
    // This logs but does not throw, so the caller still receives 0.
    if (_playerCount == 0) Debug::LogError("Spawn not initialized while trying to access amount of players");
    return _playerCount;
}

void InteractableSpawn::Cleanup() {
    points.clear();
    bases.clear();
}

}  // namespace hb
