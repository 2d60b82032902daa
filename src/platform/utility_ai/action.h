#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/utility_ai/element.h"

namespace hb::utility {

class Action : public Element {
public:
    using Visitor = std::function<void(const Action&)>;

    virtual void Execute(Context& context) const = 0;
    /// Shows the visitor this action and every action inside it.
    virtual void Visit(const Visitor& visitor) const { visitor(*this); }
};

using Actions = std::vector<std::shared_ptr<Action>>;

/// Runs the actions in order, for as long as the agent can decide.
void ExecuteAll(const Actions& actions, Context& context);

template <class Option>
struct ScoredOption {
    Option option;
    float score = 0;
};

/// An action that chooses among options by the sum of its scorers.
template <class Option>
class ActionWithOptions : public Action {
public:
    std::vector<std::shared_ptr<OptionScorerBase<Option>>> scorers;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, scorers); }

    std::vector<ScoredOption<Option>> ScoreAll(Context& context, const std::vector<Option>& options) const {
        std::vector<ScoredOption<Option>> scored;
        scored.reserve(options.size());
        for (const Option& option : options) {
            float sum = 0;
            for (const auto& scorer : scorers) sum += scorer->Score(context, option);
            scored.push_back({option, sum});
        }
        return scored;
    }

    /// The first of the best; none when there are no options.
    std::optional<Option> GetBest(Context& context, const std::vector<Option>& options) const {
        const std::vector<ScoredOption<Option>> scored = ScoreAll(context, options);
        if (scored.empty()) return std::nullopt;
        return std::ranges::max_element(scored, {}, &ScoredOption<Option>::score)->option;
    }
};

}  // namespace hb::utility
