/*
 * Seats the members of a party and mirrors the seats in the party tab and the friend rows. The
 * seats themselves hold the state: a UserRefID of 0 marks a free one, and finding, counting and
 * showing members all read it. AddPlayer and RemovePlayer change the seats, and their successful
 * paths end by redrawing through ShowMembers. Clear or SetLocalPlayer has to come before
 * AddPlayer, because they set `localPlayer`, which UpdateLocalPlayer uses unchecked.
 */
#include "backend/social/party_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/social/page_social.h"
#include "backend/social/player_status.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_lounge.h"
#include "game/game_x.h"
#include "platform/render/animation/animator.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

/// The members' seats, after the local player's.
constexpr size_t kFirstMemberSeat = 1;

void SetPartyView(bool partyView) {
    if (CanvasLounge::Instance) CanvasLounge::Instance->SetPartyView(partyView);
}

/// The members' seats wait out of sight while the player's tank stands alone.
bool StageAlone() { return CanvasLounge::Instance && CanvasLounge::Instance->stageAlone; }

}  // namespace

void PartyPlayerElement::Describe(Bindings& bind) {
    HB_FIELDS(bind, imgIsOwner, txtUsername, TankID, SkinID, modelTransform, particleFX);
    HB_ACTIONS(bind, RemoveAppearance);
}

void PartyPlayerElement::SetAppearance(uint8_t tank_id, uint32_t skinZipped) {
    // Both values are recorded even if no model comes of them. AddPlayer compares against them to
    // decide whether a seat needs a new tank.
    TankID = tank_id;
    SkinID = skinZipped;
    DataSkin skin = Appearance::UnpackSkin(skinZipped);
    // The tank comes from the argument, whatever the unpacked skin holds, and both the model and
    // its paint use it.
    skin.tank_id = tank_id;
    // The old tank goes first, so that two never stand on one seat.
    DestroyModel();
    if (const Ref<SceneObject> model = TankModel::CreateForDisplay(skin, GameX::meshLevelLounge, *modelTransform)) {
        if (const auto animator = model->GetComponent<Animator>()) animator->Play("MenuIdle");
        TankModel::Paint(*model, skin, GameX::materialLevelLounge);
    }
    if (!particleFX) return;
    particleFX->SetActive(true);
    if (const auto particles = particleFX->GetComponent<ParticleSystem>()) particles->Play();
}

void PartyPlayerElement::RemoveAppearance() {
    // With both values at zero, the next member with a nonzero tank or skin differs from the seat
    // and gets a model built.
    TankID = 0;
    SkinID = 0;
    DestroyModel();
}

void PartyPlayerElement::DestroyModel() {
    if (modelTransform) TankModel::RemoveAll(*modelTransform);
}

void PartyManager::Describe(Bindings& bind) {
    HB_FIELDS(bind, partyPlayers, localUsername, pageAlone, pageMembers, memberRows, buttonInvite);
}

// The badge needs both a visible plate and an owner, so hiding the plate hides it too.
void PartyManager::ShowNamePlate(PartyPlayerElement& seat, bool shown) const {
    seat.txtUsername->object->SetActive(shown);
    seat.imgIsOwner->object->SetActive(shown && seat.IsOwner);
}

void PartyManager::Clear() {
    if (partyPlayers.empty()) return;
    localPlayer = partyPlayers.front();
    // SetLocalPlayer below writes the name but does not show the plate, so a player alone stands
    // without one until AddPlayer shows it again.
    ShowNamePlate(*localPlayer, false);
    SetPartyView(false);
    for (size_t index = kFirstMemberSeat; index < partyPlayers.size(); ++index) {
        PartyPlayerElement& seat = *partyPlayers[index];
        // The seat's tank stays, so that a member who comes back with it is seated at once.
        seat.object->SetActive(false);
        seat.imgIsOwner->object->SetActive(false);
        seat.UserRefID = 0;
        seat.IsOwner = seat.HasPrivileges = false;
    }
    // Alone, the player owns the party. The stored name and id are passed back in below, so the
    // identity outlasts the party.
    ownerRefID = localRefID;
    SetLocalPlayer(localUsername, localRefID, false, true, Appearance::mySkin.tank_id, Appearance::mySkinPacked);
}

// Needs at least one seat, as it takes the front of the list unchecked. It records the tank and
// skin on seat 0 without building a model.
void PartyManager::SetLocalPlayer(const std::string& username, int32_t refID, bool hasPrivileges, bool isOwner,
                                  uint8_t tankID, uint32_t skinID) {
    localAuthority = hasPrivileges;
    localUsername = username;
    localRefID = refID;
    localOwner = isOwner;
    // The lounge builds the local player's tank itself.
    localPlayer = partyPlayers.front();
    localPlayer->object->SetActive(true);
    localPlayer->IsOwner = localOwner;
    localPlayer->HasPrivileges = hasPrivileges;
    localPlayer->txtUsername->text = username;
    localPlayer->UserRefID = refID;
    localPlayer->TankID = tankID;
    localPlayer->SkinID = skinID;
    ShowMembers();
}

Ref<PartyPlayerElement> PartyManager::SeatFor(int32_t refID) const {
    if (refID == localRefID) return partyPlayers.front();
    // All seats are searched for the member before any free one is offered. If seat 1 is free and
    // seat 2 holds player 7, a single pass would return seat 1 and seat player 7 twice. With
    // neither a match nor a free seat, the result is null.
    for (size_t index = kFirstMemberSeat; index < partyPlayers.size(); ++index) {
        if (partyPlayers[index]->UserRefID == refID) return partyPlayers[index];
    }
    for (size_t index = kFirstMemberSeat; index < partyPlayers.size(); ++index) {
        if (partyPlayers[index]->UserRefID == 0) return partyPlayers[index];
    }
    return {};
}

void PartyManager::AddPlayer(const std::string& username, int32_t refID, bool IsOwner, bool hasPrivileges,
                             uint8_t tankID, uint32_t skinID) {
    // A full party is refused before anything has changed.
    const Ref<PartyPlayerElement> seat = SeatFor(refID);
    if (!seat) {
        Log::Error("Unable to add player [{}] to party because there is no more space left.", username);
        return;
    }
    seat->object->SetActive(true);
    seat->IsOwner = IsOwner;
    seat->HasPrivileges = hasPrivileges;
    seat->UserRefID = refID;
    seat->txtUsername->text = username;
    ShowNamePlate(*seat, true);
    // Seat 0 shows the lounge's own tank.
    if (seat != partyPlayers.front() && (tankID != seat->TankID || skinID != seat->SkinID)) {
        seat->SetAppearance(tankID, skinID);
    }
    // The count already includes this member, whose id was stored above, so the party view starts
    // with the second player.
    if (TotalPlayers() > 1) SetPartyView(true);
    UpdateLocalPlayer();
}

void PartyManager::RemovePlayer(int32_t refID) {
    Ref<PartyPlayerElement> seat;
    // The search skips seat 0, so the local player's own id is not found there and leads to Clear:
    // when the local player leaves, the whole party goes from the stage.
    for (size_t index = kFirstMemberSeat; index < partyPlayers.size(); ++index) {
        if (partyPlayers[index]->UserRefID == refID) seat = partyPlayers[index];
    }
    if (!seat) {
        if (refID == localRefID) {
            Clear();
        } else {
            Log::Error("Unable to remove player from party because there was no party player found with refID: {}",
                       refID);
        }
        return;
    }
    seat->RemoveAppearance();
    seat->object->SetActive(false);
    seat->UserRefID = 0;
    seat->IsOwner = false;
    // When players 5 and 7 share a party and 7 leaves, one is left, and Clear turns the party view
    // off and makes the local player the owner.
    if (TotalPlayers() == 1) Clear();
    ShowMembers();
    Debug::Log(fmt::format("<color=red>--- PartyManager.RemovePlayer( {} ) ---</color>delta:{}", refID, Time::Now()));
}

int PartyManager::TotalPlayers() const {
    // A local player who has no id yet holds 0 and is not counted, so the total can be 0 although
    // seat 0 is always shown.
    return static_cast<int>(std::ranges::count_if(partyPlayers, [](const auto& seat) { return seat->UserRefID > 0; }));
}

void PartyManager::UpdateLocalPlayer() {
    // Seat 0 is the source here: when AddPlayer reports the local player with new rights, they
    // reach the manager's own fields through this copy.
    localOwner = localPlayer->IsOwner;
    localAuthority = localPlayer->HasPrivileges;
    for (size_t index = 0; index < partyPlayers.size(); ++index) {
        PartyPlayerElement& seat = *partyPlayers[index];
        // This can undo the activation in AddPlayer: a member who joins while the tank stands
        // alone is seated but stays hidden.
        seat.object->SetActive(index == 0 || (seat.UserRefID != 0 && !StageAlone()));
        seat.imgIsOwner->object->SetActive(seat.IsOwner && seat.txtUsername->object->IsActive());
    }
    ShowMembers();
}

void PartyManager::ShowLocalName(const std::string& username) {
    if (partyPlayers.empty()) return;
    localUsername = username;
    partyPlayers.front()->txtUsername->text = username;
    ShowMembers();
}

void PartyManager::ShowMembers() const {
    const bool party = TotalPlayers() > 1;
    if (pageAlone) pageAlone->SetActive(!party);
    if (pageMembers) pageMembers->SetActive(party);
    // Stops at the shorter list, so there may be fewer rows than seats. Row and seat are matched
    // by index, and a row's name is written even while it is hidden.
    for (size_t index = 0; index < memberRows.size() && index < partyPlayers.size(); ++index) {
        const PartyPlayerElement& seat = *partyPlayers[index];
        SceneObject& row = *memberRows[index];
        row.SetActive(party && seat.UserRefID != 0);
        if (const Ref<SceneObject> name = row.Find("Name")) name->GetComponent<Text>()->text = seat.txtUsername->text;
        if (const Ref<SceneObject> leader = row.Find("Leader")) leader->SetActive(seat.IsOwner);
    }
    // With three seats the button shows for two players and goes with the third.
    if (buttonInvite) buttonInvite->SetActive(TotalPlayers() < static_cast<int>(partyPlayers.size()));
    if (const Ref<PageSocial> social = PageSocial::Instance) {
        for (const Ref<PlayerStatus>& friendRow : social->contentFriends->GetComponentsInChildren<PlayerStatus>()) {
            friendRow->ShowInParty(Seats(friendRow->refID));
        }
    }
}

bool PartyManager::Seats(int32_t refID) const {
    // Free seats hold 0, so without the first test a friend row with no id would pass for a party
    // member.
    return refID != 0 && std::ranges::any_of(partyPlayers, [&](const Ref<PartyPlayerElement>& seat) {
               return seat->UserRefID == refID;
           });
}

}  // namespace hb
