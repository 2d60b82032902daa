#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace hb {

class Image;
class Text;

/// One seat of the party on the tank stage: a name plate with the owner's badge, and the seated player's tank.
class PartyPlayerElement : public Component {
public:
    Ref<Image> imgIsOwner;
    Ref<Text> txtUsername;
    /// 0: an empty seat.
    int32_t UserRefID = 0;
    bool IsOwner = false;
    bool HasPrivileges = false;
    uint8_t TankID = 1;
    uint32_t SkinID = 0;
    Ref<SceneObject> modelTransform;
    /// Played when a model is built.
    Ref<SceneObject> particleFX;

    /// Builds the tank of a packed skin.
    void SetAppearance(uint8_t tank_id, uint32_t skinZipped);
    void RemoveAppearance();
    void DestroyModel();

    void Describe(Bindings& bind) override;
};

/// Keeps the three seats in step with the party that the coordinator reports: seat 0 is the local player, seats 1
/// and 2 the others.
class PartyManager : public Component {
public:
    std::vector<Ref<PartyPlayerElement>> partyPlayers;
    Ref<PartyPlayerElement> localPlayer;
    std::string localUsername = "You";
    int32_t localRefID = 0;
    int32_t ownerRefID = 0;
    bool localAuthority = false;
    bool localOwner = false;
    /// The social page's party tab: what it shows to a player alone, and what it shows to a party, a row for each
    /// seat, in the seats' order; the invite button shows while a seat is free.
    Ref<SceneObject> pageAlone;
    Ref<SceneObject> pageMembers;
    std::vector<Ref<SceneObject>> memberRows;
    Ref<SceneObject> buttonInvite;

    /// The party of one: seat 0 only, and no party view.
    void Clear();
    void SetLocalPlayer(const std::string& username, int32_t refID, bool hasPrivileges, bool isOwner, uint8_t tankID,
                        uint32_t skinID);
    void AddPlayer(const std::string& username, int32_t refID, bool IsOwner, bool hasPrivileges, uint8_t tankID,
                   uint32_t skinID);
    void RemovePlayer(int32_t refID);
    /// The seats that hold someone.
    int TotalPlayers() const;
    /// Whether a seat holds this player.
    bool Seats(int32_t refID) const;
    void UpdateLocalPlayer();
    /// A new name for the local player, on the stage and in the party tab.
    void ShowLocalName(const std::string& username);

    void Describe(Bindings& bind) override;

private:
    /// The seat for a member: the one that holds them already, else the first empty one.
    Ref<PartyPlayerElement> SeatFor(int32_t refID) const;
    void ShowNamePlate(PartyPlayerElement& seat, bool shown) const;
    /// Brings the party tab, and the friend rows' invite buttons, in line with the seats; whatever changes them ends
    /// here.
    void ShowMembers() const;
};

}  // namespace hb
