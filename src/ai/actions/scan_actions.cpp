/*
 * Refreshes what a bot knows of the match. One action sorts live units into allies and enemies by
 * kind and notes the nearest ones, the other collects points of the navigation mesh around the
 * bot. The target and move actions read these lists, so they see the state of the last scan.
 */
#include "ai/actions/scan_actions.h"

#include "ai/ai_extensions.h"
#include "ai/ai_utils.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation.h"

namespace hb::Quillmoor::Game::AI {
namespace {

Ref<Interactable> NearestOnGround(const Interactables& units, Vec3 point) {
    // Of equally near units the first wins. An empty list gives end, which becomes an empty
    // reference below.
    const auto nearest = std::ranges::min_element(
        units, {}, [point](const auto& unit) { return GroundSqrDistance(unit->object->Position(), point); });
    return nearest != units.end() ? *nearest : Ref<Interactable>();
}

}  // namespace

void ScanForEntities::Act(TankContext& bot) const {
    const std::pair<TypeInteractable, Interactables*> enemyLists[] = {{TypeInteractable::Tank, &bot.enemyTanks},
                                                                      {TypeInteractable::Base, &bot.enemyBases},
                                                                      {TypeInteractable::Tower, &bot.enemyTowers},
                                                                      {TypeInteractable::Wall, &bot.enemyWalls},
                                                                      {TypeInteractable::Gate, &bot.enemyGates}};
    for (const auto& [kind, list] : enemyLists) list->clear();
    bot.allies.clear();
    bot.ClearTowerCounts();

    for (const Ref<Interactable>& unit : Interactable::All()) {
        if (!Extensions::IsAlive(unit)) continue;
        // Towers are counted before the team split, so the counts cover both teams, and also
        // towers that can't be targeted.
        if (unit->type == TypeInteractable::Tower) bot.AddTowerCount(unit->team);
        if (AIExtensions::IsOnSameTeam(*unit, *bot.tank)) {
            if (unit->type == TypeInteractable::Gate) bot.ownGate = unit.As<InteractableGate>();
            // The bot's own tank is on its team too and would otherwise come out as its nearest
            // ally.
            if (unit->nid != bot.tank->nid) bot.allies.push_back(unit);
        } else if (!AIExtensions::CannotBeTarget(*unit)) {
            for (const auto& [kind, list] : enemyLists) {
                if (AIExtensions::GetIsInteractableType(*unit, kind)) list->push_back(unit);
            }
        }
    }
    bot.nearestAlly = NearestOnGround(bot.allies, bot.position());
    bot.nearestEnemyTank = NearestOnGround(bot.enemyTanks, bot.position());
    bot.nearestEnemyBase = NearestOnGround(bot.enemyBases, bot.position());
}

void ScanForPositions::Act(TankContext& bot) const {
    bot.sampledPositions.clear();
    const float width = _useSightRadius ? bot.sightRadius : _samplingRadius;
    const float step = _samplingDensity;
    // Written so that NaN settings fail as well. The list is already cleared by then, so no old
    // points remain.
    if (!(width >= 0 && step > 0)) return;

    const Vec3 corner = Flat(bot.position()) - Vec3(width / 2, 0, width / 2);
    // A width of 30 and a step of 4 give last = 7, thus 8 by 8 samples, from a corner 15 back on x
    // and z.
    const int last = TruncateToInt(width / step);
    for (int column = 0; column <= last; ++column) {
        for (int row = 0; row <= last; ++row) {
            const float x = column * step + Random::Range(0, step);
            const float z = row * step + Random::Range(0, step);
            const auto found = Navigation::SamplePosition(corner + Vec3(x, 0, z), step / 2, bot.tank->agent->areaMask);
            if (found) bot.sampledPositions.push_back(Flat(*found));
        }
    }
}

}  // namespace hb::Quillmoor::Game::AI
