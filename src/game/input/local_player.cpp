/*
 * Connects the local player's tank to the touch receiver, target marker, drag line and ground
 * pointer, and disconnects it again. Setup records the tank and team in statics, then hands the
 * tank to Bind on the current instance; Cleanup takes the same path with null, which switches the
 * widgets off. The other functions serve tap handling: feedback for a tap, and two tests that read
 * the armed ability button and the selected control.
 */
#include "game/input/local_player.h"

#include "abilities/framework/ability.h"
#include "core/data/data.h"
#include "game/input/dotted_line.h"
#include "game/input/input_reciever_component.h"
#include "game/tank/interactable_tank.h"
#include "lounge/audio/audio_2d.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/bindings.h"
#include "platform/ui/event_system.h"
#include "presentation/hud/button_ability.h"
#include "presentation/hud/target_location.h"
#include "presentation/hud/target_ui.h"

namespace hb {
namespace {

constexpr int kGroundTapSound = 8;
constexpr float kPointerHeight = 1;

}  // namespace

void LocalPlayer::Describe(Bindings& bind) {
    HB_FIELDS(bind, inputRecieverComponent, targetUI, dottedLine, locationPointerPS);
}

void LocalPlayer::Setup(InteractableTank& myTank) {
    tank = &myTank;
    team = myTank.team;
    if (!Instance) return;
    targetLocation = Template::Load("UI/Game/TargetCircle").Instantiate(myTank.object)->GetComponent<TargetLocation>();
    Instance->Bind(&myTank);
}

void LocalPlayer::Cleanup() {
    tank = nullptr;
    team = TypeTeam::NONE;
    // Only the handle is dropped; the ring object is not destroyed here.
    targetLocation = nullptr;
    if (Instance) Instance->Bind(nullptr);
}

void LocalPlayer::Bind(InteractableTank* myTank) {
    const bool bound = myTank != nullptr;
    inputRecieverComponent->tank = myTank;
    dottedLine->myTank = myTank;
    targetUI->object->SetActive(bound);
    // Needs both a tank and an account with the Developer bit, so for other accounts the line
    // stays off even while bound.
    dottedLine->SetActive(bound && HasAny(Data::user.bit, BitAccount::Developer));
    locationPointerPS->object->SetActive(bound);
    // Enabled after the tank is assigned above, so the receiver does not start without one.
    inputRecieverComponent->SetEnabled(bound);
}

void LocalPlayer::SetActive(bool value) {
    TargetUI::SetActive(value);
    if (Instance) Instance->dottedLine->Cleanup();
}

void LocalPlayer::SetInteractableTarget(Interactable* target) { TargetUI::Set(target); }

void LocalPlayer::ClickAt(Vec3 point) {
    if (Audio2D::Instance) Audio2D::Instance->PlayOneShot(kGroundTapSound);
    if (!Instance) return;
    ParticleSystem& pointer = *Instance->locationPointerPS;
    // Stop and Clear remove the particles of an earlier tap before the pointer moves, so none are
    // left over when Play starts again.
    pointer.Stop();
    pointer.Clear();
    pointer.object->SetPosition(WithY(point, kPointerHeight));
    pointer.Play();
}

bool LocalPlayer::IsAimingAtGround() {
    const Ref<ButtonAbility> armed = ButtonAbility::activeButton;
    return armed && armed->ability && armed->ability->TargetType() == AbilityTargetType::LocationTarget;
}

bool LocalPlayer::IsControlSelected() {
    const Ref<SceneObject> selected = EventSystem::SelectedObject();
    return selected && selected->tag == "Clickable";
}

}  // namespace hb
