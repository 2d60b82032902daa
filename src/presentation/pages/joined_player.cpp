/*
 * Presents one roster seat: it fades in when it starts, and adding a player fills in the name, the
 * tank, a solid version of the team tint and the portrait.
 */
#include "presentation/pages/joined_player.h"

#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/pages/match_portraits.h"

namespace hb {
namespace {

constexpr float kFadeInSeconds = 0.7F;

}  // namespace

void JoinedPlayer::Describe(Bindings& bind) {
    HB_FIELDS(bind, backgroundImage, filledImage, username, tankName, tankImage, canvasGroup);
}

void JoinedPlayer::OnStart() { Tween::Alpha(canvasGroup, 1, kFadeInSeconds); }

void JoinedPlayer::Added(const InteractableTank& tank) {
    empty = false;
    username->text = tank.playerName;
    tankName->text = tank.data.name;
    // Takes its colour from the background, so the background must be tinted before a player is
    // added.
    filledImage->color = backgroundImage->color.WithAlpha(1);
    filledImage->object->SetActive(true);
    MatchPortraits::Show(*tankImage, tank);
}

}  // namespace hb
