/*
 * Tests path finding without a scene: a layout becomes a mesh, and a follower is warped onto it,
 * given a goal and advanced by hand in small time steps. Followers notice obstacles that are taken
 * off the mesh after their path was found. Most expected numbers follow from the two yards below,
 * whose walkable ground ends one agent radius before a wall or an outer edge.
 */
#include "platform/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "platform/navigation/path_follower.h"

namespace hb {
namespace {

constexpr float kStep = 0.015f;
constexpr AreaMask kGround = 1;
constexpr AreaMask kGate = 1 << 3;
const Vec3 kWest(-40, 0, 20);
const Vec3 kEast(40, 0, 20);

/// Two yards, joined by one doorway at the origin that is painted as a gate.
NavLayout TwoYards() {
    // The yards meet at x 0 and span z -40 to 40. Two blocks, 4 thick, leave a doorway from z -8
    // to 8, which the radius of 2 narrows to -6 to 6. The gate's area is 18 deep, so it reaches
    // one unit past the doorway on both sides. The second block has height 0: it stops movement
    // but not sight.
    NavLayout layout;
    layout.agentRadius = 2;
    layout.ground = {NavShape::Box({-30, 0}, {60, 80}), NavShape::Box({30, 0}, {60, 80})};
    layout.blocks = {{NavShape::Box({0, 24}, {4, 32}), 8, ""}, {NavShape::Box({0, -24}, {4, 32}), 0, ""}};
    layout.areas = {{NavShape::Box({0, 0}, {4, 18}), 3}};
    return layout;
}

PathFollower Driving(const NavMesh& mesh, AreaMask areas, Vec3 from, Vec3 to) {
    PathFollower follower(mesh);
    // Areas come first, so that the warp and the path search already keep to them.
    follower.SetAreas(areas);
    EXPECT_TRUE(follower.Warp(from));
    EXPECT_TRUE(follower.SetDestination(to));
    return follower;
}

void Drive(PathFollower& follower, float seconds) {
    // The count is cut to a whole number: 10 seconds make 666 steps.
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) follower.Advance(kStep);
}

TEST(NavMesh, AGateLetsOneTeamThroughAndLeadsTheOtherAsNearAsItGets) {
    const NavMesh mesh(TwoYards());
    PathFollower owner = Driving(mesh, kGround | kGate, kWest, kEast);
    PathFollower stranger = Driving(mesh, kGround, kWest, kEast);
    Drive(owner, 10);
    Drive(stranger, 10);
    EXPECT_LT(glm::distance(owner.Position(), kEast), 0.01f);
    // The wall's face is at x -2, so with the radius of 2 the nearest the stranger gets is x -4.
    EXPECT_LT(glm::distance(stranger.Position(), Vec3(-4, 0, 20)), 1);
    EXPECT_FALSE(mesh.CalculatePath(kWest, kEast, kGround)->complete);
    EXPECT_FALSE(owner.HasPath());
    EXPECT_EQ(owner.Velocity(), Vec3(0));
}

TEST(NavMesh, AFallenWallOpensThePathOfWhoeverIsOnTheWay) {
    NavMesh mesh(TwoYards());
    const auto wall = mesh.AddObstacle(NavShape::Box({0, 0}, {16, 2}, 90));
    const auto rubble = mesh.AddObstacle(NavShape::Circle({0, 6}, 1));
    EXPECT_FALSE(mesh.CalculatePath(kWest, kEast)->complete);
    PathFollower follower = Driving(mesh, kAllAreas, kWest, kEast);
    Drive(follower, 1);

    mesh.RemoveObstacle(wall);
    // The follower gets no new destination; removing the wall alone must send it on through the
    // doorway.
    Drive(follower, 10);
    EXPECT_LT(glm::distance(follower.Position(), kEast), 0.01f);
    // The rubble covers z 5 to 7, or 3 to 9 with the radius, so the nearest free point is about 2
    // away, more than the 0.5 allowed.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 5}, 0.5f)) << "the overlapping obstacle still carves";
    mesh.RemoveObstacle(rubble);
    EXPECT_TRUE(mesh.SamplePosition({0, 0, 5}, 0.5f));
}

TEST(NavMesh, FindsNearestPointsAndEdges) {
    const NavMesh mesh(TwoYards());
    EXPECT_FALSE(mesh.SamplePosition({80, 0, 0}, 10));
    // Height counts towards the distance: 11 above good ground is out of reach of 10.
    EXPECT_FALSE(mesh.SamplePosition({20, 11, 0}, 10));
    EXPECT_LT(glm::distance(*mesh.SamplePosition({64, 0, 0}, 10), Vec3(58, 0, 0)), 0.6f);
    EXPECT_LT(glm::distance(*mesh.FindClosestEdge({200, 0, 5}), Vec3(58, 0, 5)), 0.6f);
    EXPECT_LT(glm::distance(*mesh.FindClosestEdge({50, 0, 5}), Vec3(58, 0, 5)), 0.6f);
    EXPECT_TRUE(TwoYards().BlocksSight(kWest, kEast));
    EXPECT_FALSE(TwoYards().BlocksSight({-40, 0, -20}, {40, 0, -20})) << "a pit hides nothing";
}

TEST(NavMesh, RefusesNonsenseAndChangesNothing) {
    const NavMesh mesh(TwoYards());
    PathFollower follower = Driving(mesh, kAllAreas, kWest, kEast);
    // The last value is finite but far outside the mesh, and must be refused like the other two.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e9f}) {
        for (Vec3 point : {Vec3(bad, 0, 0), Vec3(0, bad, 0)}) {
            EXPECT_FALSE(follower.Warp(point) || follower.SetDestination(point) || follower.Displace(point));
            EXPECT_FALSE(mesh.SamplePosition(point, 10) || mesh.FindClosestEdge(point));
        }
    }
    EXPECT_LT(glm::distance(follower.Position(), kWest), 0.01f);
    EXPECT_LT(glm::distance(follower.Destination(), kEast), 0.01f);
}

TEST(NavMesh, PathsAmongRocksKeepClearAndAreNearlyStraight) {
    // The fixed seed repeats the same rocks and trips on each run with a given standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-185, 185);
    const auto anywhere = [&] { return Vec2{across(random), across(random)}; };
    NavLayout layout;
    layout.ground = {NavShape::Box({0, 0}, {400, 400})};
    for (int i = 0; i < 30; ++i) {
        layout.blocks.push_back({NavShape::Circle(anywhere(), 6), 8, ""});
        layout.blocks.push_back({NavShape::Box(anywhere(), {18, 4}, static_cast<float>(i) * 37), 8, ""});
    }
    const NavMesh mesh(layout);

    float driven = 0;
    float direct = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec2 a = anywhere();
        const Vec2 b = anywhere();
        // A random point may lie inside a rock, so the nearest free point within 30 is used;
        // Vec2's y is the world's z.
        const Vec3 goal = *mesh.SamplePosition({b.x, 0, b.y}, 30);
        PathFollower follower = Driving(mesh, kAllAreas, *mesh.SamplePosition({a.x, 0, a.y}, 30), goal);
        driven += follower.RemainingDistance();
        direct += glm::distance(follower.Position(), goal);
        while (follower.HasPath()) {
            follower.Advance(0.2f);
            const Vec2 at(follower.Position().x, follower.Position().z);
            // SignedDistance is positive outside a shape. Rounded corners may cost up to one unit
            // of the radius.
            for (const auto& block : layout.blocks) ASSERT_GT(block.shape.SignedDistance(at), layout.agentRadius - 1);
        }
        EXPECT_LT(glm::distance(follower.Position(), goal), 0.1f);
    }
    // The totals are compared, so long trips weigh more: for 1000 units in a straight line, less
    // than 1025 may be driven.
    EXPECT_LT(driven / direct, 1.025f);
}

}  // namespace
}  // namespace hb
