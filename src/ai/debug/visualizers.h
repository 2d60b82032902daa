#pragma once

#include "ai/actions/move_actions.h"
#include "platform/utility_ai/visualizer.h"

// Debug drawing of what a bot perceives. The visualizers go on the load balancer's object.
namespace hb::Quillmoor::Game::AI {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};

/// A line to the bot's target, and a wire sphere around it.
class AttackTargetVisualizerDebugComponent : public utility::Visualizer {
public:
    Color color = kMagenta;
    float sphereSize = 1;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, color, sphereSize); }

private:
    void Draw(const utility::Agent& agent) override;
};

/// A line to each enemy tank that the bot knows of, and a sphere on it.
class EnemyVisualizerDebugComponent : public utility::Visualizer {
public:
    Color color = kRed;
    float sphereSize = 1;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, color, sphereSize); }

private:
    void Draw(const utility::Agent& agent) override;
};

/// The candidate positions, with their scores as labels and colours.
class PositionScoreVisualizerComponent : public utility::OptionsVisualizer<MoveToBestPosition, Vec3> {
public:
    float sphereSize = 0.5F;
    float alpha = 0.5F;

    /// From red for 0 towards green, and cyan for the best.
    Color GetColor(float score, float maxScore) const;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, sphereSize, alpha); }

private:
    const std::vector<Vec3>& GetOptions(utility::Context& context) const override;
    void DrawLabels(const Scored& scored) const override;
    void DrawShapes(const Scored& scored) const override;
};

/// Colours and switches for a developer's own drawing; it draws nothing itself.
class TankDebugVisualizer : public Component {
public:
    Color enemiesColor = kRed;
    bool drawEnemies = false;
    Color attackTargetColor = kMagenta;
    bool drawAttackTarget = false;
    Color nearestEnemyColor = Color::FromBytes(255, 235, 4);
    bool drawNearestEnemy = false;
    Color alliesColor = kGreen;
    bool drawAllies = false;
    Color nearestAllyColor = kCyan;
    bool drawNearestAlly = false;
    Color positionColor{0.5F, 0.5F, 0.5F};
    bool drawPositions = false;
    Color moveTargetColor{0, 0, 1};
    bool drawMoveTarget = false;
    float sphereSize = 1;

    void Describe(Bindings& bind) override;
};

}  // namespace hb::Quillmoor::Game::AI
