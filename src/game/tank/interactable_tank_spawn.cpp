/*
 * Builds a tank in stages, from its table row to a tank ready to play. OnCreate loads the base
 * record and watches the switches; OnTankSync applies the server's spawn record and ends by
 * raising onTankNidSet, which the abilities answer. Their reports are counted in
 * AbilityInitialized, and the last one raises onAbilitiesInitialized and so runs AbilitySetup.
 * That sets up the abilities, applies the level and announces the tank as loaded. A tank that
 * arrives defeated skips the skin and the ability listener.
 */
#include "abilities/framework/ability.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/message_manager.h"
#include "core/tables/tables.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "game/tank/enable_after_skin_loaded.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_emote.h"
#include "game/tank/tank_move.h"
#include "net/dispatch/game_control.h"
#include "net/protocol/command_records.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/template.h"
#include "presentation/appearance/appearance.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/page_game.h"

namespace hb {
namespace {

constexpr float kJoinedToastSeconds = 5;

/// What a level row of a tank's record changes.
enum class LevelCode : std::uint16_t { Lock = 100, Unlock = 101, Health = 200, Armor = 201, Structural = 202 };

void ApplyLevelRow(DataTank& tank, LevelCode code, float value) {
    // The table keeps the bit mask in a float column, which holds whole numbers exactly up to 2 to
    // the power of 24. For the stat codes this conversion goes unused.
    const auto unlocks = static_cast<BitTankUnlock>(TruncateToInt(value));
    switch (code) {
        case LevelCode::Lock: tank.bitTankUnlock &= ~unlocks; break;
        case LevelCode::Unlock: tank.bitTankUnlock |= unlocks; break;
        case LevelCode::Health: tank.health += value; break;
        case LevelCode::Armor: tank.armor += value; break;
        case LevelCode::Structural: tank.structural += value; break;
    }
}

}  // namespace

DataTank InteractableTank::UpdateTankToCurrentLevel(std::uint8_t level, DataTank tankStats, bool onlyNextLevel) {
    // The three lists are parallel columns, so rows beyond the shortest one are ignored.
    const std::size_t rows = std::min({tankStats.levels.size(), tankStats.types.size(), tankStats.values.size()});
    if (rows < tankStats.levels.size()) {
        Debug::LogWarning(fmt::format("Tank {} has level rows without a type or a value", tankStats.id));
    }
    for (std::size_t row = 0; row < rows; ++row) {
        // With Health rows of 10, 20 and 30 at levels 2, 3 and 5 and a base of 100, level 3 gives
        // 130, or 120 with onlyNextLevel. Rows apply in table order, so a later Lock takes back an
        // earlier Unlock.
        if (onlyNextLevel ? tankStats.levels[row] == level : tankStats.levels[row] <= level) {
            ApplyLevelRow(tankStats, LevelCode{tankStats.types[row]}, tankStats.values[row]);
        }
    }
    return tankStats;
}

void InteractableTank::OnCreate() {
    data = RowById(TankIO::data, id);
    data.abilities = GameX::AbilityHackForTankId(data);
    // The base value, which stands until AbilitySetup applies the level.
    healthMax = data.health;
    appearance = std::make_shared<Appearance>(this);
    type = TypeInteractable::Tank;
    spawnProtocol = SpawnProto::TANK;

    // From now rather than from the first frame, because a tank may arrive dead.
    const auto watch = [this](Switch& watched, ModifiableState state) {
        watched.OnValueChanged.Add(this, [this, state] { OnModifiableChanged(state); });
    };
    watch(Phasing, ModifiableState::Phasing);
    watch(Kinematic, ModifiableState::Kinematic);
    watch(NavEnabled, ModifiableState::NavState);
    watch(NavUpdatesPosition, ModifiableState::NavPosState);
    watch(NavUpdatesRotation, ModifiableState::NavRotState);
    watch(HasCollision, ModifiableState::Collider);
}

void InteractableTank::OnStart() {
    // A centre of mass below the origin makes the body harder to tip over.
    thisRigidbody->centerOfMass = {0, -1, 0};
    object->SetParent(GameManager::scene, KeepPose::Local);
}

void InteractableTank::OnTankSync(const GCTankSpawn& record) {
    bit = record.bit;
    tankEmote->nid = nid;
    spawnName = record.spawnName;
    playerName = record.username;
    // Only stored here; the hull starts turning towards it when PerformRotation is called.
    rotateOnce = record.rotation;
    OnTeam(record.team);
    SetAgentAreaMasks();
    // Not before it has its team's areas, or the agent would push the tank off its spawn platform.
    OnModifiableChanged(ModifiableState::NavState);

    if (HasAny(bit, BitInteractable::Defeated)) {
        object->SetActive(false);
    } else {
        mySkin = Appearance::UnpackSkin(record.skin);
        // The skin is built before EnableAfterSkinLoaded, since the components enabled there need
        // its meshes.
        appearance->Init();
        EnableAfterSkinLoaded();
        // The listener and the tiers must be in place before onTankNidSet is raised below, because
        // the abilities' reports lead to AbilitySetup, which needs both.
        onAbilitiesInitialized.Add(this, &InteractableTank::AbilitySetup);
        OnAbilityTier(record.abilitiesTier);

        OnHealth(record.health);
        OnShotTargetNid(record.targetNid);
        MiniMap::AddDot(this);
        HealthBarManager::Add(this);
        move->SetEnabled(true);
        move->SetSpeedMultiplier(record.speedMultiplier);
        active = true;
    }

    // From here on a defeated tank is treated like the others, so it too gets its spawn point and
    // raises the event.
    spawnPoint = InteractableSpawn::GetPoint(spawnName);
    if (isLocalObject) LocalPlayer::Setup(*this);
    onTankNidSet.Raise();
}

void InteractableTank::EnableAfterSkinLoaded() {
    // The hb:: is needed: inside the class the plain name means this method, not the component
    // type.
    for (const auto& waiting : model->GetComponents<hb::EnableAfterSkinLoaded>()) waiting->SetEnabled(true);
}

void InteractableTank::AbilityInitialized() {
    // The count starts at 1, so the seventh report makes it 8 and raises the event. A further
    // report makes it 9 and is logged, without a second setup.
    if (++abilitiesInitialized == abilitiesToBeInitialize) {
        onAbilitiesInitialized.Raise();
    } else if (abilitiesInitialized > abilitiesToBeInitialize) {
        Debug::LogError(fmt::format("<color=red>{} have too many Abilities Initialized</color>", object->name));
    }
}

void InteractableTank::AbilitySetup() {
    // Eight entries are seven tiers and the level, which makes kLevelIndex a valid index below. On
    // a mismatch the tank keeps its base record and onTankLoaded is not raised.
    if (abilityTier.size() != abilitiesToBeInitialize || abilitiesInitialized != abilitiesToBeInitialize) {
        Debug::LogError("<color=red>Shit..AbilitySetup()</color");
        return;
    }
    InitAbilities();
    // The rows are added to the record itself, so a second run would count their bonuses twice.
    data = UpdateTankToCurrentLevel(abilityTier[kLevelIndex], data, false);
    health = healthMax = data.health;
    armor = GameX::ArmorDeduction(data.armor);

    if (HasAny(bit, BitInteractable::Player) && playerName != Data::user.username) {
        MessageManager::Set(fmt::format("<color=purple>{} Joined</color>", playerName), kJoinedToastSeconds);
    }
    active = true;
    if (!HasAny(bit, BitInteractable::AgentGhost)) {
        HealthBarManager::SetUsername(nid, playerName);
    } else if (isLocalObject) {
        CameraManager::FX_Terminated(true);
    }
    if (isLocalObject) OnStartLocalPlayer();

    // Done again because the match may have started, or a gate fallen, since OnTankSync.
    SetAgentAreaMasks();
    onTankLoaded.Raise();
    fullyLoadedLight.Set();
}

void InteractableTank::InitAbilities() {
    for (std::size_t slot = 0; slot < data.abilities.size(); ++slot) {
        const std::uint8_t abilityId = data.abilities[slot];
        const Ref<Ability> ability = Ability::Find(nid, abilityId);
        // The slot indexes both lists: the ability in slot 2 gets the tier at index 2. One that is
        // not found is logged and the rest are still set up.
        if (ability && slot < abilityTier.size()) {
            ability->Init(abilityTier[slot]);
        } else {
            Debug::LogError(fmt::format("<color=red>{} - AbilitySetup:{} not found or init correctly</color>",
                                        object->name, abilityId));
        }
    }
}

void InteractableTank::OnStartLocalPlayer() {
    MiniMap::ImageCreate();
    CameraManager::ActiveGame();
    CanvasGame::SetActive(true);
    EmoteBar::Setup(tankEmote);
    if (EmoteBar::Instance) EmoteBar::Instance->SetEnabled(true);
    // A team without a base platform simply gets no healing effect.
    if (const Ref<InteractableSpawn> platform = InteractableSpawn::GetBase(team)) {
        Template::Load("Effects/SpawnHealArea").Instantiate(platform->object);
    }
    CameraManager::Setup(this, team);
    PageGame::CreateAbilitiyButtons(this);
    GameControl::Instance->myTank = this;
}

}  // namespace hb
