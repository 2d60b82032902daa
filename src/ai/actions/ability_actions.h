#pragma once

#include "ai/actions/bot_action.h"

namespace hb::Quillmoor::Game::AI {

/// Aims an ability at the bot itself, else at its target, else at its nearest ally, by the first switch that is on.
class AimedAbilityAction : public BotAction<> {
public:
    bool _useOwnLocation = false;
    bool _useAttackTargetLocation = false;
    bool _useNearestAllyLocation = false;

    void Describe(Bindings& bind) override {
        HB_FIELDS(bind, _useOwnLocation, _useAttackTargetLocation, _useNearestAllyLocation);
    }

protected:
    void Use(TankContext& bot, AIAbilityType ability) const {
        if (_useOwnLocation) return bot.UseAbility(ability, bot.position());
        if (!_useAttackTargetLocation && !_useNearestAllyLocation) return;
        const Ref<Interactable> aim = _useAttackTargetLocation ? bot.currentAttackTarget() : bot.nearestAlly;
        if (Extensions::IsAlive(aim))
            bot.UseAbility(ability, bot.behaviour.GetModifiedPosition(aim->object->Position()));
    }
};

class UseAbility : public AimedAbilityAction {
public:
    AIAbilityType _abilityId = AIAbilityType::None;

    void Describe(Bindings& bind) override {
        AimedAbilityAction::Describe(bind);
        HB_FIELDS(bind, _abilityId);
    }

private:
    void Act(TankContext& bot) const override { Use(bot, _abilityId); }
};

/// Takes the first ready ability of the category, and does nothing when there is none.
class UseAbilityOfCategory : public AimedAbilityAction {
public:
    AIAbilityCategory _abilityCategory{};

    void Describe(Bindings& bind) override {
        AimedAbilityAction::Describe(bind);
        HB_FIELDS(bind, _abilityCategory);
    }

private:
    void Act(TankContext& bot) const override {
        if (const Ref<Ability> ability = bot.FirstReadyAbility(_abilityCategory)) Use(bot, AIAbilityType{ability->id});
    }
};

}  // namespace hb::Quillmoor::Game::AI
