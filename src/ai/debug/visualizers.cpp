/*
 * Draws what a bot perceives and decides as debug shapes. The Draw methods read the target and the
 * enemies from the agent's context and change nothing in it. The position view takes scored sample
 * points, writes each raw score as a label and colours a sphere by how the score compares with the
 * others.
 */
#include "ai/debug/visualizers.h"

#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"

namespace hb::Quillmoor::Game::AI {
namespace {

constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void AttackTargetVisualizerDebugComponent::Draw(const utility::Agent& agent) {
    const TankContext& bot = TankContext::From(*agent.context);
    if (!bot.currentAttackTarget()) return;
    const Vec3 target = bot.currentAttackTarget()->object->Position();
    DebugDraw::Line(bot.position() + kUp, target + kUp, color);
    DebugDraw::WireSphere(target, sphereSize, color);
}

void EnemyVisualizerDebugComponent::Draw(const utility::Agent& agent) {
    const TankContext& bot = TankContext::From(*agent.context);
    for (const Ref<Interactable>& enemy : bot.enemyTanks) {
        DebugDraw::Line(bot.position(), enemy->object->Position(), color);
        DebugDraw::Sphere(enemy->object->Position(), sphereSize, color);
    }
}

Color PositionScoreVisualizerComponent::GetColor(float score, float maxScore) const {
    // A maximum of 0 means there is no spread between the scores, and leaving here avoids dividing
    // by it.
    if (maxScore <= 0) return kGreen;
    if (score == maxScore) return kCyan;
    // Blends from red at 0 to green near the maximum: 3 of 4 gives red 0.25 and green 0.75.
    return {1 - score / maxScore, score / maxScore, 0, alpha};
}

const std::vector<Vec3>& PositionScoreVisualizerComponent::GetOptions(utility::Context& context) const {
    return TankContext::From(context).sampledPositions;
}

void PositionScoreVisualizerComponent::DrawLabels(const Scored& scored) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const auto& [position, score] : scored) {
        // The colour follows the exact score, so 0.3 is green though its label shows no decimals.
        const Color color = score == 0 ? kBlack : (score < 0 ? kRed : kGreen);
        // Beside the position's sphere, below and to the right.
        DebugDraw::Label(Vec2(camera->WorldToScreenPoint(position)), ToFixed(score, 0), color, kTopLeft);
    }
}

void PositionScoreVisualizerComponent::DrawShapes(const Scored& scored) const {
    float lowest = INFINITY;
    float highest = 0;
    for (const auto& [position, score] : scored) {
        lowest = std::min(lowest, score);
        highest = std::max(highest, score);
    }
    // GetColor expects scores that start at 0, so the lowest is subtracted: 2, 5 and 6 become 0, 3
    // and 4, and the 6 is drawn cyan.
    for (const auto& [position, score] : scored)
        DebugDraw::Sphere(position, sphereSize, GetColor(score - lowest, highest - lowest));
}

void TankDebugVisualizer::Describe(Bindings& bind) {
    HB_FIELDS(bind, enemiesColor, drawEnemies, attackTargetColor, drawAttackTarget, nearestEnemyColor, drawNearestEnemy,
              alliesColor, drawAllies, nearestAllyColor, drawNearestAlly, positionColor, drawPositions, moveTargetColor,
              drawMoveTarget, sphereSize);
}

}  // namespace hb::Quillmoor::Game::AI
