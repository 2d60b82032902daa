#pragma once

#include "platform/utility_ai/load_balancer.h"

namespace hb::utility {

/// Is called back each frame for the shown agents of the load balancer on its object.
class Visualizer : public Component {
public:
    void OnLateUpdate() override {
        for (const Agent& agent : object->GetComponent<LoadBalancer>()->Agents()) {
            if (agent.shown && agent.context->CanDecide()) Draw(agent);
        }
    }

protected:
    virtual void Draw(const Agent& agent) = 0;
};

/// Shows how the graph's first action of the class `Chooser` rates its options.
template <class Chooser, class Option>
class OptionsVisualizer : public Visualizer {
protected:
    using Scored = std::vector<ScoredOption<Option>>;

    virtual const std::vector<Option>& GetOptions(Context& context) const = 0;
    virtual void DrawLabels(const Scored& scored) const = 0;
    virtual void DrawShapes(const Scored& scored) const = 0;

    void Draw(const Agent& agent) final {
        const auto* chooser = agent.graph->FindAction<Chooser>();
        if (chooser == nullptr) return;
        const Scored scored = chooser->ScoreAll(*agent.context, GetOptions(*agent.context));
        DrawLabels(scored);
        DrawShapes(scored);
    }
};

}  // namespace hb::utility
