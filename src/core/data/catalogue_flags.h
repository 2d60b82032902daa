/*
 * Gives the bit sets of the catalogue records and of tank portraits. BitTank and BitTankUnlock are
 * the types of fields in DataTank, and TypeCard of fields in DataCard and DataMyCards, so these
 * values come from the server and must keep their numbers. BitRenderBox builds its presets by OR
 * from its single options and from earlier presets.
 */
#pragma once

#include <cstdint>

#include "platform/text/enums.h"

namespace hb {

/// To whom a tank is available.
enum class BitTank : uint8_t {
    None = 0,
    Active = 1,
    ComingSoon = 16,
    // 1 + 16 = 17. A tank marked only ComingSoon overlaps InCatalog but not Active, so the two
    // tests differ for it.
    InCatalog = Active | ComingSoon,
    Alpha = 64,
    Beta = 128,
    // 64 + 128 = 192, so Alpha or Beta alone already overlaps it.
    Developer = Alpha | Beta,
};
HB_FLAGS(BitTank, None, Active, ComingSoon, InCatalog, Alpha, Beta, Developer)

/// What a tank's level has unlocked. Unlock14 is not a single bit; the server's data relies on its value.
enum class BitTankUnlock : uint16_t {
    None = 0,
    Unlock0 = 1 << 0,
    Unlock1 = 1 << 1,
    Unlock2 = 1 << 2,
    Unlock3 = 1 << 3,
    Unlock4 = 1 << 4,
    Unlock5 = 1 << 5,
    FirstReturnToBaseWithFullHealth = 1 << 6,
    Unlock7 = 1 << 7,
    Unlock8 = 1 << 8,
    Unlock9 = 1 << 9,
    Unlock10 = 1 << 10,
    Unlock11 = 1 << 11,
    Unlock12 = 1 << 12,
    Unlock13 = 1 << 13,
    Unlock14 = 16734,
    Developer = 1 << 15,
    IsDeveloper = Developer,
};
HB_FLAGS(BitTankUnlock, None, Unlock0, Unlock1, Unlock2, Unlock3, Unlock4, Unlock5, FirstReturnToBaseWithFullHealth,
         Unlock7, Unlock8, Unlock9, Unlock10, Unlock11, Unlock12, Unlock13, Unlock14, Developer, IsDeveloper)

/// A card's rarity and kind.
enum class TypeCard : uint32_t {
    // Rarity and kind share one number: Legendary with Skin is 16 + 16384 = 16400. Test a card's
    // type by masking, not by equality.
    Common = 1 << 0,
    Uncommon = 1 << 1,
    Rare = 1 << 2,
    Epic = 1 << 3,
    Legendary = 1 << 4,
    Magical = 1 << 5,
    Default = 1 << 6,
    Gold = 1 << 7,
    Crystal = 1 << 8,
    Gem = 1 << 9,
    Ability = 1 << 10,
    Secondary = 1 << 11,
    Consumable = 1 << 12,
    Dummy1 = 1 << 13,
    Skin = 1 << 14,
    Palette = 1 << 15,
    Emissive = 1 << 16,
    GFX = 1 << 17,
    SFX = 1 << 18,
    Smiley = 1 << 19,
    Dummy2 = 1 << 20,
    Dummy3 = 1 << 21,
    Dummy4 = 1 << 22,
    Dummy5 = 1 << 23,
    Dummy6 = 1 << 24,
    Dummy7 = 1 << 25,
    Dummy8 = 1 << 26,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    // The mask of bits 27 to 29, whereas BitAccount uses the same name for bit 29 alone.
    Alpha = 0x38000000,
    Developer = 0x78000000,
};
HB_FLAGS(TypeCard, Common, Uncommon, Rare, Epic, Legendary, Magical, Default, Gold, Crystal, Gem, Ability, Secondary,
         Consumable, Dummy1, Skin, Palette, Emissive, GFX, SFX, Smiley, Dummy2, Dummy3, Dummy4, Dummy5, Dummy6, Dummy7,
         Dummy8, BetaA, BetaB, Alpha, Developer)

/// The options of a tank portrait, followed by the presets that pages ask for.
enum class BitRenderBox : uint16_t {
    None = 0,
    DestroyModel = 1 << 0,
    PoseLeftAnimation = 1 << 1,
    PoseRightAnimation = 1 << 2,
    MidResolution = 1 << 3,
    HiResolution = 1 << 4,
    Recycling = 1 << 5,
    HideCamera = 1 << 6,
    TrackSelector = 1 << 7,
    SaveToDisk = 1 << 8,
    // Equal to HiResolution: unlike the icon presets, it sets neither DestroyModel nor HideCamera.
    ShopTankAnimated = HiResolution,
    // 1 + 4 + 64 = 69. The presets below all build on it, so a change here reaches each of them.
    GenericIcon = DestroyModel | PoseRightAnimation | HideCamera,
    ShopCardSkin = GenericIcon | MidResolution | Recycling,
    LootBoxCardSkin = ShopCardSkin,
    MyTankSelector = GenericIcon | TrackSelector,
    GarageSkin = GenericIcon | Recycling | SaveToDisk,
    // 357 + 8 = 365. Through GarageSkin it also carries SaveToDisk, which ShopCardSkin lacks.
    ToolCardSkin = GarageSkin | MidResolution,
};
HB_FLAGS(BitRenderBox, None, DestroyModel, PoseLeftAnimation, PoseRightAnimation, MidResolution, HiResolution,
         Recycling, HideCamera, TrackSelector, SaveToDisk, ShopTankAnimated, GenericIcon, ShopCardSkin, LootBoxCardSkin,
         MyTankSelector, GarageSkin, ToolCardSkin)

}  // namespace hb
