#pragma once

#include <gmock/gmock.h>

#include "game/tank/interactable_tank.h"
#include "net/protocol/command_records.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {

MATCHER_P(IsAbout, point, "") { return Distance(arg, point) < 1.2f; }

/// The stand-in's tables, the network daemon and the ability pool, and no match.
class MatchServicesFixture : public testing::Test {
protected:
    MatchServicesFixture();
    ~MatchServicesFixture() override;

    /// A row of the ability table, to be changed before a tank loads it.
    static DataAbility& AbilityRow(std::uint8_t id);

    LogCapture log;
    Ref<SceneObject> services;
};

/// A running online match on a small field, without a server: tests apply what it would say.
class TankFixture : public MatchServicesFixture {
protected:
    static constexpr Vec3 kSpawnPoint{-40, 0, 10};

    TankFixture();

    /// The record of a healthy tank of this model with the next free id.
    GCTankSpawn Record(TypeTeam team, Vec3 position, int model = 2);
    /// `prepare` may change the tank's object before its components are created.
    static Ref<InteractableTank> Spawn(const GCTankSpawn& record,
                                       const std::function<void(SceneObject&)>& prepare = {});
    Ref<InteractableTank> Spawn(TypeTeam team, Vec3 position, int model = 2) {
        return Spawn(Record(team, position, model));
    }

private:
    std::uint8_t lastNid = 0;
};

}  // namespace hb
