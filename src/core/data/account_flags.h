/*
 * Defines two bit sets that arrive in the records of the web API: what an account has unlocked,
 * and the player's region. BitAccount is the type of `bit` in DataUser, and Data::SetUser compares
 * its old and new value to decide whether to raise flagsChanged. The numbers are shared with the
 * server, so they must not be changed on this side alone.
 */
#pragma once

#include <cstdint>

#include "platform/text/enums.h"

namespace hb {

/// What an account has unlocked.
enum class BitAccount : uint32_t {
    Active = 1 << 0,
    UserInfoUsername = 1 << 1,
    UserInfoB = 1 << 2,
    UserInfoC = 1 << 3,
    UserInfoD = 1 << 4,
    OnBoardingSkip = 1 << 5,
    OpenArena3 = 1 << 6,
    OpenArena4 = 1 << 7,
    // Bit 8 has no name here, so this is 512 and not 256.
    OpenShopSemi = 1 << 9,
    OpenShop = 1 << 10,
    Open3OrMorePlayers = 1 << 11,
    Open3Teams = 1 << 12,
    Open4Teams = 1 << 13,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    Alpha = 1 << 29,
    Developer = 1 << 30,
    IsAlpha = 0x38000000,
    // Bits 27 to 30, so it contains all of IsAlpha. BetaA alone (0x08000000) already overlaps it;
    // asking for the developer bit itself takes Developer.
    IsDeveloper = 0x78000000,
};
HB_FLAGS(BitAccount, Active, UserInfoUsername, UserInfoB, UserInfoC, UserInfoD, OnBoardingSkip, OpenArena3, OpenArena4,
         OpenShopSemi, OpenShop, Open3OrMorePlayers, Open3Teams, Open4Teams, BetaA, BetaB, Alpha, Developer, IsAlpha,
         IsDeveloper)

/// The player's region. The default is all of Europe.
enum class BitContinent : int32_t {
    Asia1 = 1 << 0,
    Asia2 = 1 << 1,
    Asia3 = 1 << 2,
    Asia4 = 1 << 3,
    Asia5 = 1 << 4,
    Asia6 = 1 << 5,
    Africa1 = 1 << 6,
    Africa2 = 1 << 7,
    Africa3 = 1 << 8,
    Africa4 = 1 << 9,
    NorthAmerica1 = 1 << 10,
    NorthAmerica2 = 1 << 11,
    NorthAmerica3 = 1 << 12,
    NorthAmerica4 = 1 << 13,
    NorthAmerica5 = 1 << 14,
    NorthAmerica6 = 1 << 15,
    SouthAmerica1 = 1 << 16,
    SouthAmerica2 = 1 << 17,
    SouthAmerica3 = 1 << 18,
    SouthAmerica4 = 1 << 19,
    SouthAmerica5 = 1 << 20,
    SouthAmerica6 = 1 << 21,
    Europe1 = 1 << 22,
    Europe2 = 1 << 23,
    Europe3 = 1 << 24,
    Europe4 = 1 << 25,
    Europe5 = 1 << 26,
    Europe6 = 1 << 27,
    Australia1 = 1 << 28,
    // Bits 22 to 27, Europe1 to Europe6. It is not the zero value: `bitContinent` in a fresh
    // DataUser is 0, which names no region.
    Default = 0x0FC00000,
};
HB_FLAGS(BitContinent, Asia1, Asia2, Asia3, Asia4, Asia5, Asia6, Africa1, Africa2, Africa3, Africa4, NorthAmerica1,
         NorthAmerica2, NorthAmerica3, NorthAmerica4, NorthAmerica5, NorthAmerica6, SouthAmerica1, SouthAmerica2,
         SouthAmerica3, SouthAmerica4, SouthAmerica5, SouthAmerica6, Europe1, Europe2, Europe3, Europe4, Europe5,
         Europe6, Australia1, Default)

}  // namespace hb
