#pragma once

#include "platform/utility_ai/decision_graph.h"

namespace hb::utility {

struct Agent {
    std::shared_ptr<Context> context;
    std::shared_ptr<const DecisionGraph> graph;
    /// The seconds between two decisions are drawn from this range.
    float intervalMin = 1;
    float intervalMax = 1;
    /// Whether the visualizers on the balancer's object draw it.
    bool shown = false;
    double nextDecision = 0;
};

/// Spreads the agents' decisions over the frames. While it is disabled nobody decides.
class LoadBalancer : public Component {
public:
    /// When more are due, those who have waited longest go first.
    int maxDecisionsPerFrame = 2;

    /// The agent stays until its context can no longer decide.
    void Add(Agent agent, float startDelay);
    const std::vector<Agent>& Agents() const { return agents; }

    void Describe(Bindings& bind) override { HB_FIELDS(bind, maxDecisionsPerFrame); }
    void OnUpdate() override;

private:
    std::vector<Agent> agents;
};

}  // namespace hb::utility
