/*
 * Builds particle systems, trails and animators from JSON text, moves time on with RunFrames and
 * RunFor, and compares the results with numbers worked out from the rates, lengths and speeds in
 * that JSON. Within a test the checks build on one another, since state and time passed carry
 * over. The Animating fixture gives its tests an Animator with a lid two levels below it, whose
 * rest height of 5 underlies the expected positions.
 */
#include <gmock/gmock.h>

#include "platform/render/animation/animator.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/trail_renderer.h"
#include "tests/platform/render/make.h"
#include "tests/support/frames.h"

namespace hb {
namespace {

TEST(ParticleSystem, StopsOnceWhenTheWholeEffectIsOverAndCanBeReused) {
    const auto flash = Make<ParticleSystem>(R"({"burst": 5, "life": 0.1})");
    const auto smoke = Make<ParticleSystem>(R"({"rate": 20, "duration": 0.52, "life": 1})", {}, flash->object);
    int stops = 0;
    flash->stopped.Add([&] {
        ++stops;
        flash->object->SetActive(false);
    });
    for (int round = 0; round < 2; ++round) {
        flash->object->SetActive(true);
        flash->Play();
        RunFrames();
        EXPECT_EQ(flash->ParticleCount(), 5);
        RunFor(900);
        EXPECT_EQ(smoke->ParticleCount(), 10);
        // The smoke emits 20 * 0.52 = 10.4, so 10 particles, the last of which dies about 1.5
        // seconds in. The flash's own are gone after 0.1, yet at 0.9 seconds no stop may be
        // reported.
        EXPECT_EQ(stops, round);
        RunFor(900);
        EXPECT_EQ(stops, round + 1);
    }
}

TEST(ParticleSystem, ALoopRunsUntilStoppedWithinItsShapeAndLimit) {
    const auto system = Make<ParticleSystem>(
        R"({"loop": true, "rate": 900, "maxParticles": 200, "shape": "circle", "edge": true, "size": 0})");
    system->radius = 4;
    system->object->SetLocalScale(Vec3(2));
    RunFor(3000);
    EXPECT_EQ(system->ParticleCount(), 200);
    // Radius 4 at scale 2 makes a circle 16 across, and particles of size 0 add nothing to the
    // bounds.
    EXPECT_LT(Distance(system->WorldBounds().Size(), {16, 0, 16}), 0.2f);
    system->Stop();
    RunFrames();
    EXPECT_TRUE(system->IsPlaying());
    system->Clear();
    RunFrames();
    EXPECT_FALSE(system->IsPlaying());
}

TEST(TrailRenderer, ReachesBackItsTimeAndIsWipedWhenHidden) {
    const auto trail = Make<TrailRenderer>(R"({"time": 0.3, "width": 0})");
    for (int frame = 0; frame < 100; ++frame) {
        trail->object->Translate({0, 0, 0.3f});
        RunFrames();
    }
    // At 0.3 a frame, a length of 6 is 20 frames, or 0.3 seconds at 15 milliseconds each.
    EXPECT_NEAR(trail->WorldBounds().Size().z, 6, 0.05f);
    trail->SetEnabled(false);
    trail->SetEnabled(true);
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

class Animating : public testing::Test {
protected:
    Animating() { lid->SetLocalPosition({0, 5, 0}); }

    Ref<Animator> animator = Make<Animator>(R"({
        "triggers": {"Click": "Jolt"}, "flags": {"isActive": ["Reset", "Opened"]},
        "clips": {
            "Reset": {},
            "Open": {"ease": "linear", "speed": "pace", "Lid.position": [[0, 0], [1, [0, 10, 0]]], "Absent.scale": 2},
            "Opened": {"from": "Open"},
            "Jolt": {"next": "Spin", "length": 0.2, "Lid.active": false},
            "Spin": {"loop": true, "ease": "linear", ".rotation": [[0, 0], [1, [0, 360, 0]]]},
            "Dead": {"until": ["Reset"], "Lid.scale": 0.5}}})");
    Ref<SceneObject> lid = SceneObject::Create("Lid", SceneObject::Create("Body", animator->object));
};

TEST_F(Animating, PosesAreRelativeToRestAndReturnToIt) {
    animator->Play("Open");
    RunFor(300);
    // The lid rests at 5 and rises 10 a second, so 0.3 seconds give 8. Until "pace" is set it
    // counts as 1.
    EXPECT_NEAR(lid->LocalPosition().y, 8, 0.01f);
    animator->SetEnabled(false);
    RunFor(300);
    animator->SetEnabled(true);
    animator->SetFloat("pace", 2);
    animator->Play("Unknown");
    RunFor(150);
    // The disabled time does not count and the unknown clip changes nothing, so 0.15 seconds at
    // pace 2 move the clip from 0.3 to 0.6: 5 + 6 = 11.
    EXPECT_NEAR(lid->LocalPosition().y, 11, 0.01f);
    RunFor(1000);
    EXPECT_EQ(lid->LocalPosition().y, 15);
    animator->Play("Reset");
    RunFrames();
    EXPECT_EQ(lid->LocalPosition().y, 5);
}

TEST_F(Animating, TriggersFlagsAndFollowOnStates) {
    animator->SetTrigger("Click");
    RunFor(195);
    EXPECT_FALSE(lid->IsActive());
    RunFrames();
    RunFor(1250);
    EXPECT_TRUE(lid->IsActive());
    // One turn a second for 1.25 seconds is 450 degrees, which reads as 90.
    EXPECT_NEAR(animator->object->Yaw(), 90, 0.5f);

    animator->SetBool("isActive", true);
    animator->object->SetActive(false);
    animator->object->SetActive(true);
    RunFrames();
    EXPECT_EQ(lid->LocalPosition().y, 15);

    animator->Play("Dead");
    animator->Play("Spin");
    // Only "Reset" is listed under "until", so "Spin" is refused.
    EXPECT_EQ(animator->CurrentState(), "Dead");
    animator->Play("Reset");
    EXPECT_EQ(animator->CurrentState(), "Reset");
}

TEST(Animator, RefusesMistakenClips) {
    for (const char* fields : {R"({"clips": {"A": {"Lid.size": 1}}})", R"({"clips": {"A": {"next": "B"}}})",
                               R"({"clips": {"A": {".scale": [[1, 1], [0, 2]]}}})",
                               R"({"clips": {"A": {"lop": true}}})", R"({"clips": {"A": {}}, "defaultState": "B"})"}) {
        EXPECT_THROW(Make<Animator>(fields), JsonError) << fields;
    }
}

}  // namespace
}  // namespace hb
