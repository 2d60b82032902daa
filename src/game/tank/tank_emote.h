#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Sends the local player's emotes, and shows received ones on the tank's health bar.
class TankEmote : public Component {
public:
    /// The tank's network id.
    std::uint8_t nid = 0;

    /// Asks the server to show an emote, unless the last one was sent a moment ago.
    void Server_Emote(std::uint16_t emote);
    /// As the authority, tells every client.
    void Client_Emote(std::uint16_t emote);
    void OnEmote(std::uint16_t emote);

    void OnCreate() override;

private:
    std::int32_t lastEmote = 0;
};

}  // namespace hb
