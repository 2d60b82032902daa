/*
 * Scores qualifiers and runs the actions of the chosen one, which may themselves be selectors.
 */
#include "platform/utility_ai/selector.h"

namespace hb::utility {

void ExecuteAll(const Actions& actions, Context& context) {
    for (const auto& action : actions) {
        // Asked before each action, because the one before may have ended the agent's deciding.
        if (context.CanDecide()) action->Execute(context);
    }
}

float Qualifier::Score(Context& context) const {
    float total = 0;
    for (const auto& scorer : all) {
        const float score = scorer->Score(context);
        // A NaN fails this test too. The remaining scorers are then not asked.
        if (!(score > 0)) return 0;
        total += score;
    }
    for (const auto& scorer : sum) total += scorer->Score(context);
    return total;
}

void Selector::Execute(Context& context) const {
    const Actions* chosen = &otherwise;
    float best = 0;
    for (const Qualifier& qualifier : qualifiers) {
        const float score = qualifier.Score(context);
        // Strictly greater, so a tie goes to the earlier qualifier: scores of 3, 5 and 5 choose
        // the second, or the first in `FirstScore` mode.
        if (!(score > best)) continue;
        best = score;
        chosen = &qualifier.actions;
        if (mode == Mode::FirstScore) break;
    }
    ExecuteAll(*chosen, context);
}

void Selector::Visit(const Visitor& visitor) const {
    visitor(*this);
    for (const Qualifier& qualifier : qualifiers) {
        for (const auto& action : qualifier.actions) action->Visit(visitor);
    }
    for (const auto& action : otherwise) action->Visit(visitor);
}

}  // namespace hb::utility
