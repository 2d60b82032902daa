/*
 * Keeps a list of agents with the time of their next decision, and on each update runs the
 * earliest due ones up to the frame's limit.
 */
#include "platform/utility_ai/load_balancer.h"

#include "platform/math/random.h"

namespace hb::utility {

void LoadBalancer::Add(Agent agent, float startDelay) {
    agent.nextDecision = Time::PreciseNow() + startDelay;
    agents.push_back(std::move(agent));
}

void LoadBalancer::OnUpdate() {
    std::erase_if(agents, [](const Agent& agent) { return !agent.context->CanDecide(); });
    for (int turn = 0; turn < maxDecisionsPerFrame; ++turn) {
        const auto next = std::ranges::min_element(agents, {}, &Agent::nextDecision);
        if (next == agents.end() || next->nextDecision >= Time::PreciseNow()) return;
        // Set before the decision runs and counted from now, so a late agent does not make up for
        // missed turns. The lower bound of 0 keeps a negative draw from dating it in the past.
        next->nextDecision = Time::PreciseNow() + std::max(0.0F, Random::Range(next->intervalMin, next->intervalMax));
        // A copy, because a decision may add agents.
        const Agent agent = *next;
        RunGuarded("a decision", [&agent] { agent.graph->Decide(*agent.context); });
    }
}

}  // namespace hb::utility
