#pragma once

#include <array>

#include "abilities/framework/ability.h"
#include "platform/render/material.h"

namespace hb {

class Mine;

/// Shows the four mines that the server lays around the tank and detonates.
class AbilityBackDrop : public Ability {
public:
    static constexpr std::size_t kMineCount = 4;

    /// From the template.
    std::vector<Ref<Mine>> mines;
    /// Replaced by a copy in the team's colours.
    MaterialPtr material;

    /// From the server: one packed mine for each slot.
    void Rpc_Mines(const std::vector<std::int32_t>& values);
    void OnMines(std::span<const std::int32_t> values);
    /// The server's side: lays mine `index` in its place around the tank.
    std::int32_t PackIndex(int index);
    void Send(bool reset);

    void Describe(Bindings& bind) override;
    bool OnRpc(const RpcCall& call) override;
    void TearDown() override;

private:
    void OnLoad() override;

    std::array<std::int32_t, kMineCount> xmines{};
};

}  // namespace hb
