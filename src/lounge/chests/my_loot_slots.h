#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/data_catalogue.h"
#include "core/data/data_player.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

class MyLootSlot;
class Text;

/// The row of the player's chests on the start page, the dialog that opens one, and the "/myLoot" requests that start
/// a chest's timer or pay for it with gems. Its content is the player's chest table.
class MyLootSlots : public Component {
public:
    static constexpr size_t kSlots = 4;

    static inline Ref<MyLootSlots> Instance;

    /// In the order shown; at most four.
    std::vector<Ref<MyLootSlot>> myLootSlots;
    /// All show the same count-down.
    std::vector<Ref<Text>> textCountdowns;
    /// Until the chest whose timer runs may be opened; below 0 once it may.
    int32_t secondsUntil = 0;

    /// With a list, makes it the player's chest table first. Refills the row from the table.
    void Refresh(std::optional<std::vector<DataMyLoot>> myLoots = std::nullopt);
    void LootBoxPunch();
    void Click(int slotIndex);
    void OpenByTimer(const std::string& _id);
    void OpenInstantlyByGems(const std::string& _id);
    Task<> RequestOpening(std::string _id, std::string action);
    void UpdateSlot(const DataMyLoot& myBox);
    void RemoveSlot(const std::string& myLoot_id);
    static void CleanupSlot(Ref<MyLootSlot> myLootSlot);
    std::string SetGems(uint32_t openGems) const;
    static std::string SetTime(uint32_t secondsUntil);
    void Countdown();

    /// "Open" once `seconds` is below 0, else such as "2h 5m", "3m 7s" or "45s".
    static std::string CountdownText(int32_t seconds);
    /// Seconds until a chest with this `open` may be opened, by the server time of the last games reply.
    static int32_t SecondsUntil(int32_t open);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool init = false;
    std::array<TweenId, kSlots> _tweenMyLootSlotsID{0, 1, 2, 3};
    DataLoot activeLootBox;
};

}  // namespace hb
