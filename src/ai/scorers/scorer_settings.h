#pragma once

#include "ai/ai_extensions.h"
#include "ai/ai_utils.h"

// Settings that several scorers share.
namespace hb::Quillmoor::Game::AI {

/// A test that can be turned round.
struct Invertible {
    bool _not = false;

    float ScoreIf(bool holds, float score) const { return holds != _not ? score : 0; }
    void DescribeSettings(Bindings& bind) { HB_FIELDS(bind, _not); }
};

/// A comparison with a radius: the sight radius, else the attack radius, else `_range`.
struct RangeTest {
    utility::Comparison _operator = utility::Comparison::LessThan;
    bool _useSightRadius = true;
    bool _useAttackRadius = false;
    float _range = 35;

    float Radius(const TankContext& bot) const {
        if (_useSightRadius) return bot.sightRadius;
        return _useAttackRadius ? bot.attackRadius : _range;
    }
    bool IsTrue(float sqrDistance, float sqrRange) const {
        return AIUtils::IsOperatorTrue(_operator, sqrDistance, sqrRange);
    }
    /// Compares the distance on the ground with the radius.
    bool Holds(Vec3 a, Vec3 b, float radius) const { return IsTrue(GroundSqrDistance(a, b), radius * radius); }
    void DescribeSettings(Bindings& bind) { HB_FIELDS(bind, _operator, _useSightRadius, _useAttackRadius, _range); }
};

/// The same, where an ability's radius may come before `_range`.
struct AbilityRangeTest : RangeTest {
    AIAbilityType _abilityId = AIAbilityType::None;
    bool _useAbilityRadius = false;

    /// False when the radius is to be that of an ability and there is none.
    bool HoldsFor(const TankContext& bot, Vec3 point, const Ability* ability) const {
        if (_useSightRadius || _useAttackRadius || !_useAbilityRadius) return Holds(bot.position(), point, Radius(bot));
        return ability != nullptr && Holds(bot.position(), point, ability->stats.radius);
    }
    /// Whether the bot is in range of an ally's active ability.
    bool HoldsForActiveAbility(const TankContext& bot) const {
        const Ref<Ability> ability = AIExtensions::GetAlliedActiveAbility(bot, _abilityId);
        return ability && HoldsFor(bot, ability->object->Position(), ability);
    }

    void DescribeSettings(Bindings& bind) {
        RangeTest::DescribeSettings(bind);
        HB_FIELDS(bind, _abilityId, _useAbilityRadius);
    }
};

/// A scorer made of a base class and a group of settings.
template <class Base, class Settings>
struct With : Base, Settings {
    void Describe(Bindings& bind) override {
        Base::Describe(bind);
        Settings::DescribeSettings(bind);
    }
};

}  // namespace hb::Quillmoor::Game::AI
