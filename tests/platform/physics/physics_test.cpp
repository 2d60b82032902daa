/*
 * Builds small scenes of colliders and checks what contact listeners are told, how bodies move
 * apart and what casts hit. Witnesses add a line to one shared list for each event they hear; Step
 * runs the simulation and takes the list away, so a test sees just the events since its last Step.
 * The order of the lines is checked too, because a listener that hides an object decides which
 * events still follow.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "tests/support/frames.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kScenery = 2;
constexpr int kTeamA = 8;
constexpr int kTeamB = 9;
constexpr int kDamageA = 12;
constexpr int kShieldB = 17;

std::vector<std::string> heard;

/// Writes down what it hears, and can act like a shot or a shield.
struct Witness : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        // The note is written before anything is hidden, so the event that causes the hiding is
        // still on record. The listener's name comes first: "area enter tank" was heard by the
        // area.
        Note("enter", other);
        if (hidesItself) object->SetActive(false);
        if (hidesOther) other.object->SetActive(false);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(Collider& other) override { Note("bump", other); }
    void Note(const std::string& what, Collider& other) {
        heard.push_back(object->name + " " + what + " " + other.object->name);
    }

    bool hidesItself = false;
    bool hidesOther = false;
};

class PhysicsTest : public testing::Test {
protected:
    void SetUp() override { InstallPhysics(); }
    void TearDown() override { FrameLoop::Shutdown(); }

    template <class Shape>
    static Ref<Shape> Make(std::string name, int layer, Vec3 position, Vec3 scale, bool isTrigger) {
        // Layer, place and scale are set before the collider is added, so it starts out at its
        // place and does not seem to have moved there from the origin.
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->SetLayer(layer);
        object->SetPosition(position);
        object->SetLocalScale(scale);
        const Ref<Shape> collider = object->AddComponent<Shape>();
        collider->isTrigger = isTrigger;
        return collider;
    }
    static Ref<Witness> Watch(const Collider* collider) { return collider->object->AddComponent<Witness>(); }

    static std::vector<std::string> Step() {
        RunFrames();
        // Taking the list and leaving an empty one keeps events from leaking into the next Step.
        return std::exchange(heard, {});
    }
};

TEST_F(PhysicsTest, BothSidesHearEnterStayAndExitAsAColliderIsResizedAndSwitched) {
    const auto area = Make<SphereCollider>("area", kTeamA, {}, Vec3(10), true);
    const auto tank = Make<CapsuleCollider>("tank", kTeamB, {7, 0, 0}, Vec3(2), true);
    Watch(area);
    Watch(tank);
    EXPECT_THAT(Step(), IsEmpty());
    // The tank's near side is at x 6. A radius of 0.65 at scale 10 reaches 6.5 and touches it; at
    // scale 8 it reaches 5.2 and lets go.
    area->SetRadius(0.65f);
    EXPECT_THAT(Step(), ElementsAre("area enter tank", "tank enter area"));
    EXPECT_THAT(Step(), ElementsAre("area stay tank", "tank stay area"));
    area->object->SetLocalScale(Vec3(8));
    EXPECT_THAT(Step(), ElementsAre("area exit tank", "tank exit area"));
    tank->object->SetPosition({});
    EXPECT_THAT(Step(), ElementsAre("area enter tank", "tank enter area"));
    tank->SetEnabled(false);
    // The disabled collider's own listener is not told of the exit; the side that stays enabled
    // is.
    EXPECT_THAT(Step(), ElementsAre("area exit tank"));
}

TEST_F(PhysicsTest, AFastShotHitsAThinWallExactlyOnce) {
    // The wall is 0.05 thick and the shots 0.1 wide, so a shot that moves 19 at once is on the
    // near side in one frame and far beyond in the next. Testing its resting places alone would
    // miss the wall; the way between them has to be swept.
    const auto wall = Make<BoxCollider>("wall", kScenery, {10, 0, 0}, {0.05f, 10, 30}, false);
    wall->object->SetYaw(20);
    Watch(wall);
    // From 60 units a second at full frame rate to the same speed in a very slow frame.
    for (float stride : {0.9f, 1.37f, 6.0f, 19.0f}) {
        for (const Collider* shot :
             std::initializer_list<const Collider*>{Make<SphereCollider>("shot", kDamageA, {}, Vec3(0.1f), true),
                                                    Make<BoxCollider>("shot", kDamageA, {}, Vec3(0.1f), true)}) {
            std::vector<std::string> all;
            // The flight goes on to x 40, well past the wall, so that the exit and any repeated
            // enter are collected as well.
            while (shot->object->Position().x < 40) {
                shot->object->Translate({stride, 0, 0});
                std::ranges::copy(Step(), std::back_inserter(all));
            }
            EXPECT_THAT(all, ElementsAre("wall enter shot", "wall exit shot")) << stride << shot->TypeName();
        }
    }
}

TEST_F(PhysicsTest, ASpentShotTouchesOnlyWhatItMetFirstAndIsNotSweptBackWhenReused) {
    Watch(Make<BoxCollider>("far", kTeamB, {6, 0, 0}, Vec3(1), false));
    Watch(Make<BoxCollider>("near", kTeamB, {4, 0, 0}, Vec3(1), false));
    Watch(Make<BoxCollider>("friend", kTeamA, {2, 0, 0}, Vec3(1), false));
    const auto area = Make<SphereCollider>("area", kTeamB, {1, 5, 0}, Vec3(9.5f), true);
    // The area's radius of 4.75 would touch the shot passing 5 below its centre, and before "near"
    // does. Ignoring the shot's layer keeps it out of the events.
    area->ignoredLayers = LayerBit(kDamageA) | LayerBit(kTeamA) | LayerBit(kTeamB);
    const auto shot = Make<SphereCollider>("shot", kDamageA, {}, Vec3(1), true);
    Watch(shot)->hidesItself = true;
    // One move of 10 crosses friend, near and far. The friend's layer does not meet this shot,
    // near is met first, and the shot hides itself there, so far hears nothing.
    shot->object->SetPosition({10, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("near enter shot", "shot enter near"));
    Step();
    // The shot is moved back while inactive. Were it swept from its last place once active again,
    // it would hit near and far a second time.
    shot->object->SetPosition({});
    shot->object->SetActive(true);
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, AShieldSwallowsAMissileBeforeItOrTheTankInsideHearsAnything) {
    Watch(Make<SphereCollider>("missile", kDamageA, {}, Vec3(1), true));
    Watch(Make<BoxCollider>("tank", kTeamB, {}, Vec3(4), false));
    // The shield is made last and shares its centre with the others, yet it must be told first. It
    // hides the missile at once, which cancels the remaining events of that contact and of the
    // missile with the tank.
    Watch(Make<SphereCollider>("shield", kShieldB, {}, Vec3(10), true))->hidesOther = true;
    EXPECT_THAT(Step(), ElementsAre("shield enter missile"));
}

TEST_F(PhysicsTest, BodiesAreEasedApartAndPushedUnlessKinematic) {
    const auto left = Make<BoxCollider>("left", kTeamA, {}, Vec3(4), false);
    const auto right = Make<CapsuleCollider>("right", kTeamB, {3, 0, 0}, Vec3(4), false);
    const auto free = left->object->AddComponent<Rigidbody>();
    const auto fixed = right->object->AddComponent<Rigidbody>();
    fixed->SetKinematic(true);
    Watch(left);
    EXPECT_THAT(Step(), ElementsAre("left bump right"));
    // The box reaches x 2 and the capsule begins at 1, an overlap of 1. The kinematic side does
    // not give way, so the left body takes up the whole unit, spread over many steps.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_LT(Distance(left->object->Position(), Vec3(-1, 0, 0)), 0.05f);

    // The push carries the left body about one unit further before it comes to a full stop, so
    // velocity fades by itself. The same push on the kinematic body has no effect.
    free->AddVelocityChange({-10, 0, 0}, {});
    fixed->AddVelocityChange({10, 0, 0}, {});
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_NEAR(left->object->Position().x, -2, 0.15f);
    EXPECT_EQ(free->Velocity(), Vec3());
    EXPECT_EQ(right->object->Position(), Vec3(3, 0, 0));
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderOfTheirMaskThatTheyDoNotStartIn) {
    Make<SphereCollider>("self", kTeamA, {0, 5, 0}, Vec3(6), false);
    const auto tower = Make<CapsuleCollider>("tower", kTeamB, {20, 5, 0}, Vec3(4), false);
    const auto wall = Make<BoxCollider>("wall", kScenery, {30, 5, 0}, Vec3(4), false);
    Make<BoxCollider>("ground", 0, {0, -1, 0}, {2000, 2, 2000}, false);
    const Vec3 eye(0, 5, 0);

    // The eye is inside "self", which is therefore passed over. The direction has length 3, but
    // the distance is in world units: from 0 to the tower's face at 18.
    const auto hit = Physics::Raycast(eye, kRight * 3.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), tower.Get());
    EXPECT_NEAR(hit->distance, 18, 0.01f);
    EXPECT_FALSE(Physics::Linecast(eye, {17, 5, 0}));
    wall->object->SetPosition({40, 5, 0});
    // No frame has run since the wall moved, so casts must see the new place: 40 less half the
    // width of 4. The mask lets the ray pass the tower.
    EXPECT_NEAR(Physics::Raycast(eye, kRight, 100, LayerBit(kScenery)).value().point.x, 38, 0.01f);
    // The ground's top is at height 0, so a slope of 45 degrees from 90 up lands 90 further along
    // z.
    EXPECT_LT(Distance(Physics::Raycast({100, 90, 0}, {0, -1, 1}, 404, 1).value().point, Vec3(100, 0, 90)), 0.01f);
    EXPECT_FALSE(Physics::Raycast(eye, Vec3()));
    EXPECT_FALSE(Physics::Raycast(Vec3(std::nanf("")), kRight));
}

}  // namespace
}  // namespace hb
