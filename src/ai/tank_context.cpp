/*
 * Holds what one bot knows and carries its decisions to its tank. Scans fill the unit lists, From
 * rids them of entries that are gone before scorers and actions read them, and the destroyed-tank
 * message removes a tank at once. Ability queries are answered afresh from a registry that the
 * tanks share. The listener holds the context's address from construction until TearDown, so the
 * context must not move or die before that.
 */
#include "ai/tank_context.h"

#include "ai/ai_extensions.h"
#include "ai/ai_utils.h"
#include "ai/tank_destroyed_message.h"
#include "game/tank/tank_move.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/text/vector_text.h"

namespace hb::Quillmoor::Game::AI {
namespace {

/// Scans refill the lists in place, so they are sized once for a usual match.
constexpr std::size_t kListCapacity = 8;
constexpr std::size_t kPositionCapacity = 60;

template <class Wanted>
std::vector<Ref<Ability>> AbilitiesOf(const InteractableTank* tank, Wanted wanted) {
    std::vector<Ref<Ability>> found;
    // The registry mixes the abilities of different tanks and may hold empty entries, so each is
    // checked before its tank is compared. Results keep the registry's order.
    for (const Ability::Registration& entry : Ability::abilities) {
        if (entry.ability && entry.ability->tank == tank && wanted(*entry.ability)) found.push_back(entry.ability);
    }
    return found;
}

}  // namespace

TankContext::TankContext(InteractableTank* tank, const AIBehaviour& behaviour, float sightRadius, float attackRadius,
                         SceneObject* ownSpawn)
    : tank(tank),
      ownSpawn(ownSpawn),
      behaviour(behaviour),
      sightRadius(sightRadius),
      attackRadius(attackRadius),
      visionMask(this->tank->enemyMask),
      subscription(TankDestroyedMessage::Subscribe([this](InteractableTank& gone) { OnTankDestroyed(gone); })) {
    for (Interactables* list : {&enemyTanks, &enemyTowers, &enemyBases, &enemyWalls, &enemyGates, &allies})
        list->reserve(kListCapacity);
    sampledPositions.reserve(kPositionCapacity);
}

TankContext& TankContext::From(utility::Context& context) {
    auto& bot = static_cast<TankContext&>(context);
    // The exchange stores the present frame and returns the one stored before, so the first call
    // in a frame tidies and later ones return at once. The initial -1 lets the very first call
    // tidy.
    if (std::exchange(bot.lastTidiedFrame, Time::FrameCount()) == Time::FrameCount()) return bot;
    for (Interactables* list :
         {&bot.enemyTanks, &bot.enemyTowers, &bot.enemyBases, &bot.enemyWalls, &bot.enemyGates, &bot.allies}) {
        std::erase_if(*list, [](const Ref<Interactable>& entry) { return !entry; });
    }
    return bot;
}

void TankContext::SetCurrentAttackTarget(const Interactable* target) {
    if (target != nullptr) tank->OnShotTargetNid(target->nid);
}

void TankContext::MoveTo(Vec3 point) {
    if (point.y > 1) {
        Log::Warning("<color=yellow>AI {} in the air @ {}</color>", tank->object->name, ToText(point));
    }
    // The offset is applied before sampling, so that the goal still lies on the mesh. If no mesh
    // is in reach, the former order and currentMoveTarget stay.
    const std::optional<Vec3> goal =
        Navigation::SamplePosition(behaviour.GetModifiedPosition(point), TankMove::kMeshReach, tank->agent->areaMask);
    if (!goal) return;
    currentMoveTarget = *goal;
    tank->move->MoveTo(*goal);
}

void TankContext::StopMoving() {
    currentMoveTarget = position();
    tank->move->FullStop();
}

void TankContext::QuitGame() {
    // The object leaves the scene only between frames, so the flag makes CanDecide false for the
    // rest of this one.
    hasQuit = true;
    tank->object->Destroy();
}

std::vector<Ref<Ability>> TankContext::GetAbilitiesOfCategory(AIAbilityCategory category) const {
    const auto ids = AIUtils::AbilitiesByCategory.find(category);
    if (ids == AIUtils::AbilitiesByCategory.end()) return {};
    return AbilitiesOf(
        tank, [&](const Ability& each) { return std::ranges::count(ids->second, AIAbilityType{each.id}) > 0; });
}

Ref<Ability> TankContext::GetAbilityByType(AIAbilityType abilityType) const {
    const auto found = AbilitiesOf(tank, [abilityType](const Ability& each) { return each.id == Bits(abilityType); });
    return found.empty() ? Ref<Ability>() : found.front();
}

bool TankContext::HasAbilityReady(AIAbilityType abilityId) const {
    // A tank that cannot attack has no ready ability, whatever state the ability itself is in.
    if (AIExtensions::CannotAttack(*tank)) return false;
    const Ref<Ability> ability = GetAbilityByType(abilityId);
    return ability && ability->IsUsable();
}

Ref<Ability> TankContext::FirstReadyAbility(AIAbilityCategory category) const {
    for (const Ref<Ability>& ability : GetAbilitiesOfCategory(category)) {
        if (HasAbilityReady(AIAbilityType{ability->id})) return ability;
    }
    return {};
}

bool TankContext::IsCastingAbility() const {
    return !AbilitiesOf(tank, [](const Ability& each) { return each.State() == AbilityState::Casting; }).empty();
}

void TankContext::ClearTowerCounts() {
    // The counts are zeroed and the keys kept, since AddTowerCount skips teams that have no entry.
    for (auto& [team, count] : dicTowersByTeam) count = 0;
}

void TankContext::AddTowerCount(TypeTeam team) {
    if (dicTowersByTeam.contains(team)) ++dicTowersByTeam[team];
}

int TankContext::GetCountTowers(TypeTeam team) const {
    return dicTowersByTeam.contains(team) ? dicTowersByTeam.at(team) : 0;
}

void TankContext::OnTankDestroyed(const InteractableTank& destroyed) {
    // The message does not say which side the tank was on, so both lists are searched; erasing an
    // absent one changes nothing.
    const Interactable* gone = &destroyed;
    std::erase(allies, gone);
    std::erase(enemyTanks, gone);
    if (nearestEnemyTank == gone) nearestEnemyTank = nullptr;
}

void TankContext::TearDown() { TankDestroyedMessage::Unsubscribe(subscription); }

TankContext::~TankContext() { TearDown(); }

}  // namespace hb::Quillmoor::Game::AI
