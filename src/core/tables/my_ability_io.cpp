/*
 * Requests one player's record for one tank and turns the reply into tiers in that tank's own
 * list. `Fetch` deals with the request and its failures, while `ApplyReply` does the writing
 * through a span. The callback comes last, so it sees the finished list.
 */
#include "core/tables/my_ability_io.h"

#include "core/logging/debug.h"
#include "core/tables/tables.h"
#include "core/web/web_request.h"
#include "game/game_x.h"
#include "game/tank/interactable_tank.h"
#include "platform/io/records.h"

namespace hb {
namespace {

/// The seventh "ability" of a loadout is the tank itself.
constexpr size_t kTankSlot = 6;
constexpr size_t kLevelSlot = 7;

}  // namespace

Task<> MyAbilityIO::Fetch(uint8_t id, std::string user_id, Ref<InteractableTank> interactableTank,
                          std::function<void(InteractableTank&)> callback) {
    const HttpForm form = HttpForm().Add("tank_id", id).Add("user_id", user_id).Add("hack", 1);
    const WebReply reply = co_await Post(WebRequest::ToGameApi("/myTanks", form));
    if (!reply.IsComplete()) {
        Debug::LogError(reply.IsTransportError() ? reply.error
                        : reply.IsUnreadable()   ? "MyAbilityIO.Fetch() - unreadable reply: " + reply.error
                                                 : "Error: MyAbilityIO.Fetch() - too many attempts");
        co_return;
    }
    // The tank can be destroyed while the request runs, so it is tested after the await and before
    // its list is touched.
    if (!interactableTank) co_return;
    try {
        ApplyReply(reply.text, GameX::AbilityHackForTankId(RowById(TankIO::data, id)), interactableTank->abilityTier);
    } catch (const JsonError& error) {
        // The tiers stay as they were.
        Debug::LogError(std::string("MyAbilityIO.Fetch() - the reply is not a tank record: ") + error.what());
        co_return;
    }
    if (callback) callback(*interactableTank);
}

void MyAbilityIO::ApplyReply(const std::string& body, std::span<const uint8_t> abilities, std::span<uint8_t> tiers) {
    const auto put = [&](size_t slot, uint8_t value) {
        // A list of seven elements takes slots 0 to 6 and drops the level, which belongs in slot
        // 7.
        if (slot < tiers.size()) tiers[slot] = value;
    };
    if (body == "[]") {
        for (size_t slot = 0; slot < abilities.size(); ++slot) put(slot, 1);
        // Has to follow the loop: with seven abilities, slot 6 has just been given 1 and must end
        // as 0.
        put(kTankSlot, 0);
        put(kLevelSlot, 1);
        return;
    }
    // The whole record is parsed before the first write, so a `JsonError` from it leaves every
    // tier untouched.
    const auto record = ReadJson<DataMyTankXpAbility>(Json::Parse(body));
    for (size_t slot = 0; slot < abilities.size(); ++slot) put(slot, RowById(record.ability, abilities[slot]).tier);
    put(kLevelSlot, LevelTankIO::LevelFromXp(record.xp));
}

}  // namespace hb
