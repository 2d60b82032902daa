#pragma once

#include <memory>
#include <typeinfo>

#include "platform/scene/bindings.h"

// A small utility-AI framework. Scorers rate an agent's situation, qualifiers add the ratings up, and a selector runs
// the actions of the qualifier that wins. Decision graphs are content; docs/bots.md gives the format.
namespace hb::utility {

/// What one agent knows. The game derives its own, and its scorers and actions cast to it.
class Context {
public:
    virtual ~Context() = default;
    /// Once this is false the agent decides nothing more, not even the rest of the current decision.
    virtual bool CanDecide() const { return true; }
};

/// A scorer or an action. Elements hold settings only, so one graph serves any number of agents.
class Element {
public:
    virtual ~Element() = default;
    virtual void Describe(Bindings& /*bind*/) {}

    /// Lets decision graphs name these classes.
    template <class... T>
    static void Register() {
        (Register(typeid(T), []() -> std::shared_ptr<Element> { return std::make_shared<T>(); }), ...);
    }
    /// Reads `{"ClassName": {settings}}`, or just `"ClassName"`.
    static std::shared_ptr<Element> Read(const Json& json, ReadContext& context);

private:
    static void Register(const std::type_info& type, std::shared_ptr<Element> (*make)());
};

template <std::derived_from<Element> T>
void FromJson(const Json& json, std::shared_ptr<T>& value, ReadContext& context) {
    value = std::dynamic_pointer_cast<T>(Element::Read(json, context));
    if (!value) throw JsonError("this kind of element does not belong here");
}

enum class Comparison : std::int32_t { None, LessThan, LessOrEqual, Equal, NotEqual, GreaterOrEqual, GreaterThan };
HB_ENUM(Comparison, None, LessThan, LessOrEqual, Equal, NotEqual, GreaterOrEqual, GreaterThan)

/// Rates an agent's situation.
class ContextualScorer : public Element {
public:
    float score = 0;

    virtual float Score(Context& context) const = 0;
    void Describe(Bindings& bind) override { HB_FIELDS(bind, score); }
};

/// Rates one of the options that an action chooses among.
template <class Option>
class OptionScorerBase : public Element {
public:
    virtual float Score(Context& context, const Option& option) const = 0;
};

}  // namespace hb::utility
