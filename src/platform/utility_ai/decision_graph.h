#pragma once

#include "platform/utility_ai/action.h"

namespace hb::utility {

/// The actions of one decision, from `content/<path>.graph.json`. Selectors among them do the choosing.
struct DecisionGraph {
    static constexpr std::string_view kExtension = ".graph.json";

    /// Throws `ContentError`, naming the place of the mistake.
    static std::shared_ptr<const DecisionGraph> Load(std::string_view path);

    Actions actions;

    void Decide(Context& context) const { ExecuteAll(actions, context); }

    /// The graph's first action of a class, or none.
    template <class T>
    const T* FindAction() const {
        const T* found = nullptr;
        for (const auto& action : actions) {
            action->Visit(
                [&found](const Action& each) { found = found != nullptr ? found : dynamic_cast<const T*>(&each); });
        }
        return found;
    }
};
HB_RECORD(DecisionGraph, actions)

}  // namespace hb::utility
