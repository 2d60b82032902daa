#pragma once

#include <set>

#include "ai/bot_ai_switch.h"
#include "ai/essentia.h"
#include "ai/tank_context.h"
#include "ai/tank_destroyed_message.h"
#include "platform/math/random.h"

namespace hb {

namespace AI = Quillmoor::Game::AI;

/// Announces the tanks that die to every bot, and ends the contexts of bots that have quit or lost their tank.
class BotRoster : public Component {
public:
    std::vector<std::shared_ptr<AI::TankContext>> bots;

    void OnUpdate() override {
        for (const Ref<Interactable>& unit : Interactable::All()) {
            const Ref<InteractableTank> tank = unit.As<InteractableTank>();
            if (!tank) continue;
            if (!Extensions::IsDead(tank)) {
                announced.erase(tank->nid);
            } else if (announced.insert(tank->nid).second) {
                AI::TankDestroyedMessage::Post(*tank);
            }
        }
        std::erase_if(bots, [](const std::shared_ptr<AI::TankContext>& bot) {
            if (bot->CanDecide()) return false;
            bot->TearDown();
            return true;
        });
    }
    void OnDestroy() override {
        for (const auto& bot : bots) bot->TearDown();
    }

private:
    /// Tanks that are dead and have been announced; a respawn takes one off.
    std::set<std::uint8_t> announced;
};

/// Does for bots what a game server would: gives each a context, a behaviour and a graph, schedules its decisions,
/// announces dead tanks, and ends the contexts. Nothing is decided until `BotAiSwitch::SetEnable(true)`.
class BotHost {
public:
    static constexpr float kSightRadius = 50;
    static constexpr float kAttackRadius = 34;

    BotHost() { director->AddComponent<BotRoster>(); }
    ~BotHost() {
        if (director) director->Destroy();
    }
    BotHost(const BotHost&) = delete;
    BotHost& operator=(const BotHost&) = delete;

    AI::TankContext& Add(InteractableTank& tank, BitAI traits, bool shown = false) {
        const AI::AIBehaviour behaviour = director->GetComponent<AI::Essentia>()->Initialize(traits);
        const auto bot =
            std::make_shared<AI::TankContext>(&tank, behaviour, kSightRadius, kAttackRadius, tank.spawnPoint);
        director->GetComponent<utility::LoadBalancer>()->Add(
            {bot, graph, behaviour.updateIntervalMin, behaviour.updateIntervalMax, shown},
            Random::Range(behaviour.startTimeDelayMin, behaviour.startTimeDelayMax));
        return *director->GetComponent<BotRoster>()->bots.emplace_back(bot);
    }

    /// The object with the load balancer, its switch and the visualizers.
    SceneObject& Director() { return *director; }

private:
    Ref<SceneObject> director = Template::Load("Bots/Director").Instantiate();
    std::shared_ptr<const utility::DecisionGraph> graph = utility::DecisionGraph::Load("Bots/Attacker");
};

}  // namespace hb
