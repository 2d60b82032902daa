/*
 * Drives a tank with a navigation agent over a loaded layout and compares where it ends up. The
 * fixture gives the arena a surface and puts the tank at x -20; a test then sets a goal, lets
 * frames run for some milliseconds and reads position, velocity and yaw. The agent moves the tank
 * as it drives, and also takes in moves made from outside between frames.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <gmock/gmock.h>

#include "platform/io/records.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "tests/support/frames.h"

namespace hb {
namespace {

MATCHER_P(IsAbout, point, "") { return Distance(arg, point) < 0.6f; }

class NavMeshAgentTest : public testing::Test {
protected:
    void SetUp() override {
        InstallNavigation();
        // The arena is inactive here so that the surface has its layout by the time it becomes
        // active.
        arena->SetActive(false);
        arena->AddComponent<NavMeshSurface>()->layout = ReadStrict<NavLayout>("Test/Yards");
        arena->SetActive(true);
        tank->SetPosition({-20, 0, 0});
        agent = tank->AddComponent<NavMeshAgent>();
    }
    void TearDown() override { FrameLoop::Shutdown(); }

    Ref<SceneObject> arena = SceneObject::Create("Arena");
    Ref<SceneObject> tank = SceneObject::Create("Tank");
    Ref<NavMeshAgent> agent;
};

TEST_F(NavMeshAgentTest, DrivesAndTurnsAtItsSpeedsAndComesToRest) {
    agent->speed = 10;
    agent->angularSpeed = 45;
    ASSERT_TRUE(agent->SetDestination({20, 0, 0}));
    // One second at speed 10 leads from x -20 to -10, with 30 left to go, while the tank has
    // turned 45 of the 90 degrees towards its way.
    RunFor(1000);
    EXPECT_THAT(tank->Position(), IsAbout(Vec3(-10, 0, 0)));
    EXPECT_THAT(agent->Velocity(), IsAbout(Vec3(10, 0, 0)));
    EXPECT_NEAR(agent->RemainingDistance(), 30, 0.3f);
    EXPECT_NEAR(tank->Yaw(), 45, 1);
    agent->updateRotation = false;
    RunFor(4000);
    EXPECT_NEAR(tank->Yaw(), 45, 1);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Velocity(), Vec3());
}

TEST_F(NavMeshAgentTest, AWallPlacedAfterItsCreationBlocksUntilItFalls) {
    const Ref<SceneObject> wall = SceneObject::Create("Wall");
    const auto obstacle = wall->AddComponent<NavMeshObstacle>();
    // Turned by 90 degrees, the long side of 16 bars the way and the near face stands at x -1; the
    // tank stops two units before it, at -3.
    obstacle->size = {16, 5, 2};
    wall->SetYaw(90);
    agent->SetDestination({20, 0, 0});
    RunFor(4000);
    EXPECT_NEAR(tank->Position().x, -3, 0.6f);
    obstacle->SetEnabled(false);
    agent->SetDestination({20, 0, 0});
    RunFor(4000);
    EXPECT_THAT(tank->Position(), IsAbout(Vec3(20, 0, 0)));
}

TEST_F(NavMeshAgentTest, WarpsWhileDisabledAndSnapsToItsAreasWhenEnabled) {
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({}));
    EXPECT_FALSE(agent->Warp({200, 0, 0}));
    EXPECT_TRUE(agent->Warp({20, 0, 10}));
    EXPECT_THAT(tank->Position(), IsAbout(Vec3(20, 0, 10)));

    agent->areaMask = 1 | 1 << 11;
    const std::pair<Vec3, Vec3> landings[] = {
        {{-50, 45, 0}, {-50, 0, 0}}, {{20, 0, 55}, {20, 0, 38}}, {{46, 0, 0}, {44, 0, 0}}};
    // The tank is moved while its agent is off, so it is enabling that brings it to nearby
    // permitted ground: from z 55 back to 38, for example.
    for (const auto& [from, to] : landings) {
        agent->SetEnabled(false);
        tank->SetPosition(from);
        agent->SetEnabled(true);
        EXPECT_THAT(tank->Position(), IsAbout(to));
    }
}

TEST_F(NavMeshAgentTest, GoesOnFromOutsideMovesButIsNotPushedThroughWalls) {
    tank->SetPosition({-10, 0, 25});
    // Thirty half-unit moves would lead from x -10 to 5, but the wall's face at -2 holds the tank
    // two units off, at -4.
    for (int frame = 0; frame < 30; ++frame) {
        RunFor(30);
        tank->Translate({0.5f, 0, 0});
    }
    RunFor(100);
    EXPECT_THAT(tank->Position(), IsAbout(Vec3(-4, 0, 25)));

    agent->SetDestination({-40, 0, 20});
    // Unlike those small steps, a jump to the far side is accepted, and the agent drives on to its
    // old goal from there.
    tank->SetPosition({30, 0, 20});
    RunFor(30);
    EXPECT_THAT(tank->Position(), IsAbout(Vec3(30, 0, 20)));
    RunFor(7000);
    tank->SetPosition({1e8f, 0, 0});
    RunFor(100);
    EXPECT_THAT(tank->Position(), IsAbout(Vec3(-40, 0, 20)));

    // With updatePosition off the agent leaves the height of 8 alone; switching it on puts the
    // tank back on the ground.
    agent->updatePosition = false;
    tank->Translate({0, 8, 0});
    RunFor(100);
    EXPECT_NEAR(tank->Position().y, 8, 0.01f);
    agent->updatePosition = true;
    RunFor(100);
    EXPECT_EQ(tank->Position().y, 0);
}

TEST_F(NavMeshAgentTest, OutlivesItsArena) {
    agent->SetDestination({20, 0, 0});
    arena->Destroy();
    RunFor(100);
    EXPECT_FALSE(agent->HasPath() || agent->Warp({}) || Navigation::SamplePosition({}, 10));
}

TEST_F(NavMeshAgentTest, TheSurfaceMakesItsLayoutSolid) {
    const std::pair<Vec3, float> rays[] = {
        {{-10, 5, 25}, -2}, {{-10, 0, -25}, -2}, {{-50, 5, -25}, -34}, {{10, 5, -25}, 27.5f}};
    for (const auto& [origin, x] : rays)
        EXPECT_NEAR(Physics::Raycast(origin, kRight, 100, LayerBit(2)).value().point.x, x, 0.3f);
    EXPECT_THAT(Physics::Raycast({150, 50, 0}, -kUp, 100, LayerBit(0)).value().point, IsAbout(Vec3(150, 0, 0)));
}

TEST(NavLayout, SaysWhereAMistakeIs) {
    // Indexes count from zero: the second ground entry, which has no shape, is reported as
    // ground[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "needs ground"},
        {R"({"ground": [{"circle": 9}, {"at": [1, 2]}]})", "ground[1]"},
        {R"({"ground": [{"circle": 9}], "areas": [{"circle": 1, "area": 15, "around": 2}]})", "areas[0]"},
        {R"({"ground": [{"circle": 9, "hieght": 2}]})", "hieght"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT([&] { ReadStrict<NavLayout>(Json::Parse(text)); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace hb
