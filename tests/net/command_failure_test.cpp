/*
 * Checks what is logged when a game command fails, and how network ids are handed out. The report
 * is made inside a catch block and starts with the kind of failure. A spawn or a state change adds
 * further lines with the details of its object. The order of the lines depends on the kind of
 * failure, so the tests compare the whole list.
 */
#include <gmock/gmock.h>

#include "net/dispatch/command_failure.h"
#include "net/dispatch/game_control.h"
#include "platform/async/lifetime.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// ReportCommandFailure gets only the command and has to find the failure as the exception being
// handled. That is why it is thrown again here and reported from within the catch block. The
// capture is local, so the list holds the errors of this one report.
std::vector<std::string> ReportAfter(const std::exception_ptr& failure, const MSGGameCommand& cmd) {
    LogCapture log;
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        ReportCommandFailure(cmd);
    }
    return log.errors;
}

// Fills the decoded command data and no payload, since the report reads the fields and not the
// bytes. The values are those that the expected lines repeat: nid 7, the prefab, the name and the
// Player bit.
MSGGameCommand TankSpawn() {
    GCTankSpawn tank;
    tank.private_protocol = SpawnProto::TANK;
    tank.prefab = "Tanks/Tank02";
    tank.nid = 7;
    tank.username = "Rook";
    tank.bit = BitInteractable::Player;
    return {.CommandID = CommandProto::NETWORK_SPAWN, .CommandData = tank};
}

TEST(CommandFailure, ATankSpawnReportsItsKindThenWhatIsKnownOfTheTank) {
    const MSGGameCommand cmd = TankSpawn();
    // For a null reference the general line comes first and the tank's details follow.
    EXPECT_THAT(ReportAfter(std::make_exception_ptr(NullReferenceError("gone")), cmd),
                ElementsAre(StartsWith("[NULL REFERENCE EXCEPTION] While proccessing game command [NETWORK_SPAWN] - "
                                       "error is: gone"),
                            "[NULL REFERENCE EXCEPTION] More data for NETWORK_SPAWN error: nid - 7 | prefab - "
                            "Tanks/Tank02 | protocol: TANK",
                            "[NULL REFERENCE EXCEPTION] Even further data for NETWORK_SPAWN nid: 7 | username: Rook "
                            "bit: Player"));
    // Any other failure puts the spawn's details first.
    EXPECT_THAT(ReportAfter(std::make_exception_ptr(std::runtime_error("odd")), cmd),
                ElementsAre(StartsWith("[GENERAL EXCEPTION] More data for NETWORK_SPAWN"),
                            StartsWith("[GENERAL EXCEPTION] Even further data for NETWORK_SPAWN"),
                            StartsWith("[GENERAL EXCEPTION] While proccessing game command [NETWORK_SPAWN]")));
}

TEST(CommandFailure, AStateChangeNamesWhatItWasFor) {
    // No object with nid 12 exists here, so the expected line has null in front of the number.
    const MSGGameCommand cmd{.CommandID = CommandProto::GAME_BIT_INTERACTABLE,
                             .CommandData = GCBitInteractable{.iBit = BitInteractable::Dead, .nid = 12}};
    EXPECT_THAT(ReportAfter(std::make_exception_ptr(NullReferenceError("gone")), cmd),
                ElementsAre(StartsWith("[NULL REFERENCE EXCEPTION] While proccessing game command "
                                       "[GAME_BIT_INTERACTABLE]"),
                            "[NULL REFERENCE EXCEPTION] More data for GAME_BIT_INTERACTABLE error: nid - null...12 | "
                            "Dead"));
}

TEST(NetworkIds, TheCounterStartsAtOneAndWrapsAndARepeatedRecycleIsReported) {
    const Ref<SceneObject> holder = SceneObject::Create("Daemon");
    holder->AddComponent<GameControl>();
    EXPECT_EQ(GameControl::networkID(), 1);
    // The loop takes the ids 2 to 254. The next call gives 255, and the one after it wraps to 0 as
    // a byte does.
    for (int handedOut = 2; handedOut < 255; ++handedOut) GameControl::networkID();
    EXPECT_EQ(GameControl::networkID(), 255);
    EXPECT_EQ(GameControl::networkID(), 0);

    // Capturing starts only now, so the log holds nothing but what the two recycles report.
    LogCapture log;
    GameControl::RecycleNid(200);
    EXPECT_THAT(log.errors, IsEmpty());
    // Id 3 is reported although no earlier call in this test recycled it, while 200 passed
    // silently.
    GameControl::RecycleNid(3);
    EXPECT_THAT(log.errors, ElementsAre("ATTEMPTED TO RECYCLE EXISTING NID - 3"));
}

}  // namespace
}  // namespace hb
