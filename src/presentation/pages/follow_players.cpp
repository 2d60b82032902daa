/*
 * Builds one button per tank, and a press on a button sends the camera after its tank. Refresh
 * empties the list and fills it again from the interactables, giving each button the tank's object
 * that Click later passes on. The enlarged portrait is held in a static reference, so the buttons
 * share one selection.
 */
#include "presentation/pages/follow_players.h"

#include "game/game_x.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/pages/match_portraits.h"
#include "presentation/pages/page_game.h"

namespace hb {
namespace {

constexpr float kSelectedScale = 1.42F;

}  // namespace

void FollowPlayer::Describe(Bindings& bind) {
    HB_FIELDS(bind, username, tankImage, backgroundImage);
    HB_ACTIONS(bind, Click);
}

void FollowPlayer::Click() {
    // The old portrait shrinks before the new one grows, so a second press on the same button
    // leaves it enlarged.
    if (selectedFollowPlayer) selectedFollowPlayer->object->SetLocalScale(Vec3(1));
    selectedFollowPlayer = tankImage;
    tankImage->object->SetLocalScale(Vec3(kSelectedScale));
    CameraManager::FollowTransform(tankTransform);
}

void FollowPlayers::Describe(Bindings& bind) { HB_FIELDS(bind, buttonTemplate, list); }

void FollowPlayers::OnStart() {
    Refresh();
    // PageGame::Instance must be set before this starts.
    PageGame::Instance->abilityBar->SetActive(false);
}

void FollowPlayers::Refresh() {
    index = 0;
    list->DestroyChildren();
    Interactable::OnEach([this](Interactable& each) {
        if (const auto* tank = dynamic_cast<InteractableTank*>(&each)) AddFollowPlayerToList(*tank);
    });
}

void FollowPlayers::AddFollowPlayerToList(const InteractableTank& tank) {
    // While this is inactive, Refresh still empties the list but adds nothing, and index stays 0.
    if (!IsActiveAndEnabled()) {
        Log::Info("isActiveAndEnabled working");
        return;
    }
    FollowPlayer& button = *buttonTemplate.Instantiate(list)->GetComponent<FollowPlayer>();
    button.username->text = tank.playerName;
    button.tankTransform = tank.object;
    button.backgroundImage->color = GameX::GetTeamColor(tank.team);
    MatchPortraits::Show(*button.tankImage, tank);
    ++index;
}

}  // namespace hb
