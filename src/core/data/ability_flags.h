#pragma once

#include <cstdint>

#include "platform/text/enums.h"

namespace hb {

/// How an ability is aimed and what a use entails.
enum class BitAbility : uint32_t {
    UsingTargetLocation = 1 << 0,
    NeedTargetInRange = 1 << 1,
    OnTargets = 1 << 2,
    TargetAnyInteractable = 1 << 3,
    BreakStealth = 1 << 5,
    Fullstop = 1 << 6,
    LimitedToAllies = 1 << 7,
    LimitedToEnemies = 1 << 8,
    LimitedToTanks = 1 << 9,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    Alpha = 1 << 29,
    Developer = 1 << 30,
    IsAlpha = 0x38000000,
    IsDeveloper = 0x78000000,
};
HB_FLAGS(BitAbility, UsingTargetLocation, NeedTargetInRange, OnTargets, TargetAnyInteractable, BreakStealth, Fullstop,
         LimitedToAllies, LimitedToEnemies, LimitedToTanks, BetaA, BetaB, Alpha, Developer, IsAlpha, IsDeveloper)

/// What an ability does. The lounge lists no ability that has a bit of HideInShop.
enum class TypeAbility : int32_t {
    Shot = 1 << 0,
    DamageShield = 1 << 4,
    DamageOvertime = 1 << 5,
    Healing = 1 << 6,
    HealingOvertime = 1 << 7,
    SpeedReduction = 1 << 9,
    Consumable = 1 << 10,
    Homing = 1 << 15,
    Speed = 1 << 16,
    IgnoreProgressionDuration = 1 << 20,
    IgnoreProgressionPulse = 1 << 21,
    Dummy4 = 1 << 22,
    Dummy5 = 1 << 23,
    Dummy6 = 1 << 24,
    Dummy7 = 1 << 25,
    Dummy8 = 1 << 26,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    Alpha = 0x38000000,
    Developer = 0x78000000,
    HideInShop = Shot | Homing | Speed,
};
HB_FLAGS(TypeAbility, Shot, DamageShield, DamageOvertime, Healing, HealingOvertime, SpeedReduction, Consumable, Homing,
         Speed, IgnoreProgressionDuration, IgnoreProgressionPulse, Dummy4, Dummy5, Dummy6, Dummy7, Dummy8, BetaA, BetaB,
         Alpha, Developer, HideInShop)

/// What an ability's tier has unlocked. Unlock15 is not a single bit; the server's data relies on its value.
enum class BitAbilityUnlock : uint16_t {
    None = 0,
    Level1 = 1 << 0,
    Level2 = 1 << 1,
    Level3 = 1 << 2,
    Unlock4 = 1 << 3,
    Unlock5 = 1 << 4,
    Unlock6 = 1 << 5,
    Unlock7 = 1 << 6,
    Unlock8 = 1 << 7,
    Unlock9 = 1 << 8,
    Unlock10 = 1 << 9,
    Unlock11 = 1 << 10,
    Unlock12 = 1 << 11,
    Unlock13 = 1 << 12,
    Unlock14 = 1 << 13,
    Unlock15 = 16734,
    Developer = 1 << 15,
    IsDeveloper = Developer,
};
HB_FLAGS(BitAbilityUnlock, None, Level1, Level2, Level3, Unlock4, Unlock5, Unlock6, Unlock7, Unlock8, Unlock9, Unlock10,
         Unlock11, Unlock12, Unlock13, Unlock14, Unlock15, Developer, IsDeveloper)

}  // namespace hb
