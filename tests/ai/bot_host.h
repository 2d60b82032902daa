#pragma once

#include "ai/bot_ai_switch.h"
#include "ai/essentia.h"
#include "ai/tank_context.h"
#include "ai/tank_destroyed_message.h"
#include "platform/math/random.h"

namespace hb {

namespace AI = Quillmoor::Game::AI;

/// Does for bots what a game server would: gives each a context, a behaviour and a graph, schedules its decisions,
/// announces destroyed tanks, and ends the contexts. Nothing is decided until `BotAiSwitch::SetEnable(true)`.
class BotHost : public Object {
public:
    static constexpr float kSightRadius = 50;
    static constexpr float kAttackRadius = 34;

    ~BotHost() override {
        for (const auto& bot : bots) bot->TearDown();
        if (director) director->Destroy();
    }

    AI::TankContext& Add(InteractableTank& tank, BitAI traits, bool shown = false) {
        const AI::AIBehaviour behaviour = director->GetComponent<AI::Essentia>()->Initialize(traits);
        const auto bot =
            std::make_shared<AI::TankContext>(&tank, behaviour, kSightRadius, kAttackRadius, tank.spawnPoint);
        director->GetComponent<utility::LoadBalancer>()->Add(
            {bot, graph, behaviour.updateIntervalMin, behaviour.updateIntervalMax, shown},
            Random::Range(behaviour.startTimeDelayMin, behaviour.startTimeDelayMax));
        tank.OnInteractableDead.Add(this, [&tank](Interactable& /*dead*/) { AI::TankDestroyedMessage::Post(tank); });
        return *bots.emplace_back(bot);
    }

private:
    Ref<SceneObject> director = Template::Load("Bots/Director").Instantiate();
    std::shared_ptr<const utility::DecisionGraph> graph = utility::DecisionGraph::Load("Bots/Attacker");
    std::vector<std::shared_ptr<AI::TankContext>> bots;
};

}  // namespace hb
