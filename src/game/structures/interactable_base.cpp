#include "game/structures/interactable_base.h"

#include "core/logging/debug.h"
#include "core/shell/message_manager.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "lounge/audio/audio_base_under_attack.h"
#include "net/protocol/game_command_table.h"
#include "platform/scene/bindings.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "presentation/effects/base_beam.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/effects/team_stamp.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/page_game_status.h"

namespace hb {
namespace {

constexpr std::string_view kWarning = "BaseIsUnderAttackFeedback";
constexpr float kWarningToastSeconds = 2;
/// At this percentage and below, the warning is red.
constexpr int32_t kCriticalPercent = 41;
constexpr int32_t kWholePercent = 100;
constexpr float kSmokeHeight = 5;
constexpr float kSmokeStays = -1;

/// The weaker the base, the sooner the warning is repeated.
float RepeatSeconds(int32_t percent) { return percent < 20 ? 5 : percent < 60 ? 7.5F : 10; }

/// Whether a part of the base is there. One that is not is worth a warning.
bool Has(bool present, std::string_view part) {
    if (!present) Debug::LogWarning(fmt::format("Base {} is NULL", part));
    return present;
}

}  // namespace

void InteractableBase::Describe(Bindings& bind) {
    Interactable::Describe(bind);
    HB_FIELDS(bind, material, topEffect, deadNavMeshCut, beams);
}

void InteractableBase::OnCreate() {
    type = TypeInteractable::Base;
    spawnProtocol = SpawnProto::BASE;
}

void InteractableBase::OnStartClient() {
    Interactable::OnStartClient();
    MakePrivate(material);
    Paint(object, material);
}

void InteractableBase::OnInteractableSync(float nHealth, BitInteractable iBit, float nRotOnce, TypeTeam nTeam) {
    if (const Ref<SceneObject> ground = Scenes::Find("ArenaPlatoTeam_" + ToText(nTeam))) {
        teamStamp = ground->GetComponent<TeamStamp>();
    }
    spawnBase = InteractableSpawn::GetBase(nTeam);
    InteractableStructure::OnInteractableSync(nHealth, iBit, nRotOnce, nTeam);
}

void InteractableBase::OnJoinedMatch() {
    HealthBarManager::Add(this);
    spriteHealth = MiniMap::AddBaseDot(this);
    OnHealthCallback();
}

void InteractableBase::FloatingBarInitialize() {
    if (!IsStanding()) return;
    if (material) material->SetColor(kTeamTint, GameX::GetTeamColor(team));
    HealthBarManager::SetOrientation(nid, 0, 13, 9);
}

void InteractableBase::OnHealthCallback() {
    // Only a loss is an attack: a mate's heal, which leaves the base short of whole, would otherwise warn of one.
    const bool hurt = health < std::exchange(healthBefore, health);
    if (hurt && HasAny(team, LocalPlayer::team) && health > 0 && health < healthMax) WarnOfAttack();
    if (spriteHealth) spriteHealth->fillAmount = HealthShare();
}

void InteractableBase::WarnOfAttack() {
    Invoke(kWarning, IsInvoking(kWarning) ? RepeatSeconds(HealthPercent()) : 0,
           [this] { BaseIsUnderAttackFeedback(); });
}

void InteractableBase::BaseIsUnderAttackFeedback() const {
    // A warning that comes due after the match has ended would cover the game-over and result pages, and one that
    // comes due after the base has fallen would call a ruin under attack, at 0%, and one that comes due after it has
    // been healed whole would call it under attack at 100%.
    if (!GameManager::isGameRunning || fallen || health >= healthMax) return;
    AudioBaseUnderAttack::Play();
    const int32_t percent = HealthPercent();
    MessageManager::Set(fmt::format("<color={}>Your base is under attack</color>\n<color=green>{}%</color>",
                                    percent > kCriticalPercent ? "orange" : "red", percent),
                        kWarningToastSeconds);
}

int32_t InteractableBase::HealthPercent() const {
    // Rounded up, so that a base that stands never reads 0%; and one that is not whole never reads 100%.
    const int32_t percent = std::max(0, TruncateToInt(std::ceil(health * (100 / healthMax))));
    return health < healthMax ? std::min(percent, kWholePercent - 1) : percent;
}

void InteractableBase::OnSetTarget(uint8_t index, uint8_t targetNid) {
    if (targetNid != 0) {
        SelectTarget(index, targetNid);
    } else {
        UnselectTarget(index);
    }
}

void InteractableBase::SelectTarget(uint8_t index, uint8_t targetNid) {
    if (index >= beams.size() || !beams[index]) return;
    beams[index]->target = GetByNid(targetNid);
    beams[index]->object->SetActive(true);
}

void InteractableBase::UnselectTarget(uint8_t index) {
    if (index >= beams.size() || !beams[index]) return;
    beams[index]->target = nullptr;
    beams[index]->object->SetLocalPosition({});
    beams[index]->object->SetActive(false);
}

void InteractableBase::Rpc_SetTarget(uint8_t index, uint8_t targetNid) const {
    GameCommandTable::INTR_TARGET_SET(index, targetNid, nid).SendToAllClients();
}

void InteractableBase::OnDead() {
    if (std::exchange(fallen, true)) return;
    CancelInvoke(kWarning);
    // A base that fell before this player rejoined has never been active.
    const bool fallsNow = std::exchange(active, false);
    if (spawnBase && spawnBase->active) spawnBase->OnDefeated();
    for (size_t index = 0; index < beams.size(); ++index) UnselectTarget(static_cast<uint8_t>(index));
    std::erase(GameManager::teamsAlive, team);
    ShowAsRuin();
    if (!fallsNow) return;
    FxPool::ExplosionBig(object);
    PageGameStatus::Show(team);
}

void InteractableBase::ShowAsRuin() {
    if (Has(deadNavMeshCut, "deadNavMeshCut")) deadNavMeshCut->SetActive(true);
    if (Has(topEffect, "topEffect")) topEffect->SetActive(false);
    if (Has(material != nullptr, "material")) material->SetColor(kTeamTint, kFallenTint);
    MiniMap::RemoveDot(nid);
    HealthBarManager::SetActive(nid, false);
    if (Has(animator, "animator")) PlayAnimation("Dead");
    FxPool::SmokeBlack(object, kSmokeHeight, kSmokeStays);
    if (Has(teamStamp, "teamStamp")) teamStamp->Dead();
}

}  // namespace hb
