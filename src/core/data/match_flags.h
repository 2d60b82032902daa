/*
 * Defines the bit sets that describe a match: teams, objects and their state, arena modes, the
 * phase of the game and the traits of bots. Named masks combine single bits, so that a group can
 * be tested with one AND. The teams recur in three sets at different positions: team C is 4 in
 * TypeTeam, 64 in TypeArena and 65536 in BitGame, so a value of one set must be shifted before it
 * is compared with another.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/text/enums.h"

namespace hb {

/// A team, or a set of teams. An object in a match belongs to one of A to D.
enum class TypeTeam : uint32_t {
    NONE = 0,
    A = 1 << 0,
    B = 1 << 1,
    C = 1 << 2,
    D = 1 << 3,
    // 1 + 2 + 4 + 8 = 15. Empty and SP1 to SP6 lie outside it, so a value holding only one of
    // those does not overlap Any.
    Any = A | B | C | D,
    Empty = 1 << 4,
    SP1 = 1 << 10,
    SP2 = 1 << 11,
    SP3 = 1 << 12,
    SP4 = 1 << 13,
    SP5 = 1 << 14,
    SP6 = 1 << 15,
};
HB_FLAGS(TypeTeam, NONE, A, B, C, D, Any, Empty, SP1, SP2, SP3, SP4, SP5, SP6)

/// The teams that can play, in the order in which an arena fills them.
inline constexpr std::array kTeams{TypeTeam::A, TypeTeam::B, TypeTeam::C, TypeTeam::D};

/// The kind of an object in a match.
enum class TypeInteractable : uint32_t {
    TankPlayer = 1 << 0,
    TankAI = 1 << 1,
    TankDetach = 1 << 2,
    NotInUse2 = 1 << 3,
    NotInUse3 = 1 << 4,
    NotInUse4 = 1 << 5,
    Prop = 1 << 6,
    NPC = 1 << 7,
    Base = 1 << 8,
    Tower = 1 << 9,
    Wall = 1 << 10,
    Spawn = 1 << 11,
    Gate = 1 << 12,
    Rader = 1 << 13,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    Alpha = 0x38000000,
    Developer = 0x78000000,
    Tank = TankPlayer | TankAI,
    // 3 + 4 = 7. TankDetach counts as moveable, yet it is in neither of the target masks below.
    IsMoveable = Tank | TankDetach,
    AutoTargetable = Tank | Base | Tower | Gate,
    // Adds Wall (1024) to the automatic targets, so a wall overlaps Targetable but not
    // AutoTargetable.
    Targetable = AutoTargetable | Wall,
    // Rader belongs here but to neither target mask, so Structure cannot stand in for Targetable.
    Structure = Base | Tower | Wall | Gate | Rader,
};
HB_FLAGS(TypeInteractable, TankPlayer, TankAI, TankDetach, NotInUse2, NotInUse3, NotInUse4, Prop, NPC, Base, Tower,
         Wall, Spawn, Gate, Rader, BetaA, BetaB, Alpha, Developer, Tank, IsMoveable, AutoTargetable, Targetable,
         Structure)

/// The state of an object in a match.
enum class BitInteractable : uint16_t {
    None = 0,
    Dead = 1 << 0,
    Stealth = 1 << 1,
    Shield = 1 << 2,
    Stunned = 1 << 3,
    Rooted = 1 << 4,
    slowed = 1 << 5,
    Fog = 1 << 6,
    sliding = 1 << 7,
    Homing = 1 << 8,
    Phasing = 1 << 9,
    pushing = 1 << 10,
    /// Its team has lost.
    Defeated = 1 << 11,
    /// Every change of this bit stops the tank.
    Fullstop = 1 << 12,
    /// A rising edge respawns the tank.
    Reset = 1 << 13,
    /// A bot drives the tank since its player left.
    AgentGhost = 1 << 14,
    // Takes the last bit of the uint16_t, and the lower ones are all named, so a further state
    // needs a wider type.
    Player = 1 << 15,
    CanNotBeTarget = Dead | Stealth | Fog | Phasing,
    // Not interchangeable with CanNotMove: Rooted (16) overlaps CanNotMove but not this mask,
    // while Stealth (2) or Homing (256) overlaps this one but not CanNotMove.
    CanNotFire = Dead | Stealth | Stunned | Homing | Phasing | Defeated,
    CanNotMove = Dead | Stunned | Rooted | Defeated,
    CanNotHeal = Dead | Defeated,
};
HB_FLAGS(BitInteractable, None, Dead, Stealth, Shield, Stunned, Rooted, slowed, Fog, sliding, Homing, Phasing, pushing,
         Defeated, Fullstop, Reset, AgentGhost, Player, CanNotBeTarget, CanNotFire, CanNotMove, CanNotHeal)

/// An arena's mode and teams.
enum class TypeArena : uint32_t {
    Arena = 1 << 0,
    Eternal = 1 << 1,
    // The team bits of TypeTeam moved up by 4: TypeTeam::B, which is 2, becomes 32.
    TeamA = 1 << 4,
    TeamB = 1 << 5,
    TeamC = 1 << 6,
    TeamD = 1 << 7,
    NoAI = 1 << 12,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    Alpha = 0x38000000,
    Developer = 0x78000000,
};
HB_FLAGS(TypeArena, Arena, Eternal, TeamA, TeamB, TeamC, TeamD, NoAI, BetaA, BetaB, Alpha, Developer)

/// The phase of a match. The server always sends the whole set.
enum class BitGame : uint32_t {
    None = 0,
    Online = 1 << 0,
    Initialized = 1 << 1,
    Loading = 1 << 2,
    Preparing = 1 << 3,
    Spinning = 1 << 4,
    Joining = 1 << 5,
    Waiting = 1 << 6,
    Countdown = 1 << 7,
    Running = 1 << 8,
    Closed = 1 << 9,
    Overtime = 1 << 10,
    GameOver = 1 << 11,
    Ended = 1 << 12,
    ScoreRecorded = 1 << 13,
    // The team bits of TypeTeam moved up by 14: TypeTeam::D, which is 8, becomes 131072.
    AliveTeamA = 1 << 14,
    AliveTeamB = 1 << 15,
    AliveTeamC = 1 << 16,
    AliveTeamD = 1 << 17,
    Overtime2 = 1 << 23,
    Unused1 = 1 << 24,
    Unused2 = 1 << 25,
    Unused3 = 1 << 26,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    // A single bit here, while in TypeInteractable and TypeArena the same name is the mask of bits
    // 27 to 29.
    Alpha = 1 << 29,
    Developer = 1 << 30,
    IsAlpha = 0x38000000,
    IsDeveloper = 0x78000000,
    AliveTeamAB = AliveTeamA | AliveTeamB,
    AliveTeamABC = AliveTeamAB | AliveTeamC,
    AliveTeamABCD = AliveTeamABC | AliveTeamD,
    // 8 + 16 + 64 + 128 + 256 = 472. Joining (32) is left out although it lies between Spinning
    // and Waiting, so readiness cannot be tested by comparing numbers.
    IsReady = Preparing | Spinning | Waiting | Countdown | Running,
    // Shares Preparing and Spinning with IsReady, so either phase overlaps both masks; the two are
    // not opposites.
    IsPreparing = Loading | Preparing | Spinning | Joining,
    IsControllable = Waiting | Countdown | Running,
    // Does not include Overtime: a set with Overtime but without Running overlaps neither this nor
    // IsControllable.
    IsRunning = Running,
    IsOvertime = Overtime | Overtime2,
};
HB_FLAGS(BitGame, None, Online, Initialized, Loading, Preparing, Spinning, Joining, Waiting, Countdown, Running, Closed,
         Overtime, GameOver, Ended, ScoreRecorded, AliveTeamA, AliveTeamB, AliveTeamC, AliveTeamD, Overtime2, Unused1,
         Unused2, Unused3, BetaA, BetaB, Alpha, Developer, IsAlpha, IsDeveloper, AliveTeamAB, AliveTeamABC,
         AliveTeamABCD, IsReady, IsPreparing, IsControllable, IsRunning, IsOvertime)

/// A bot's personality traits.
enum class BitAI : uint32_t {
    // Each trait has its own bit, so traits combine: Gambler with Attacker is 1 + 1024 = 1025. The
    // type itself does not rule out pairs such as Attacker with Defender.
    Gambler = 1 << 0,
    Catious = 1 << 1,
    Fearlessness = 1 << 2,
    Clumsy = 1 << 3,
    Accuracy = 1 << 4,
    Compulsive = 1 << 5,
    Bully = 1 << 6,
    Alertness = 1 << 7,
    Penalized = 1 << 8,
    Lazy = 1 << 9,
    Attacker = 1 << 10,
    Defender = 1 << 11,
    Suporter = 1 << 12,
    Quitter = 1 << 13,
    Extroversion = 1 << 14,
    Calculated = 1 << 15,
    Chatter = 1 << 16,
    Attention = 1 << 17,
    Soloism = 1 << 18,
    Dexterity = 1 << 19,
    // Bits 20 to 26 are held by placeholder names; bits 27 to 30 and the two masks after them are
    // laid out as in BitGame.
    notInUse3 = 1 << 20,
    notInUse4 = 1 << 21,
    notInUse5 = 1 << 22,
    notInUse6 = 1 << 23,
    notInUse7 = 1 << 24,
    notInUse8 = 1 << 25,
    notInUse9 = 1 << 26,
    BetaA = 1 << 27,
    BetaB = 1 << 28,
    Alpha = 1 << 29,
    Developer = 1 << 30,
    IsAlpha = 0x38000000,
    IsDeveloper = 0x78000000,
};
HB_FLAGS(BitAI, Gambler, Catious, Fearlessness, Clumsy, Accuracy, Compulsive, Bully, Alertness, Penalized, Lazy,
         Attacker, Defender, Suporter, Quitter, Extroversion, Calculated, Chatter, Attention, Soloism, Dexterity,
         notInUse3, notInUse4, notInUse5, notInUse6, notInUse7, notInUse8, notInUse9, BetaA, BetaB, Alpha, Developer,
         IsAlpha, IsDeveloper)

}  // namespace hb
