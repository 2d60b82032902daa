#pragma once

#include "platform/utility_ai/action.h"

namespace hb::utility {

/// One thing an agent might do, and how much speaks for it.
struct Qualifier {
    /// For whoever reads the graph.
    std::string name;
    /// Unless each of these scores above 0, the qualifier scores 0. Otherwise they count towards the sum.
    std::vector<std::shared_ptr<ContextualScorer>> all;
    std::vector<std::shared_ptr<ContextualScorer>> sum;
    Actions actions;

    float Score(Context& context) const;
};
HB_RECORD(Qualifier, name, all, sum, actions)

/// Runs the actions of one qualifier, or `otherwise` when none scores above 0.
class Selector : public Action {
public:
    enum class Mode : std::uint8_t { HighestScore, FirstScore };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, HighestScore, FirstScore)

    Mode mode = Mode::HighestScore;
    std::vector<Qualifier> qualifiers;
    Actions otherwise;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, mode, qualifiers, otherwise); }
    void Execute(Context& context) const override;
    void Visit(const Visitor& visitor) const override;
};

}  // namespace hb::utility
