/*
 * Pins down when components are created, enabled, updated and destroyed, what outlives a destroyed
 * object, and how objects are posed and looked up in the tree. Recorder notes its callbacks in a
 * shared list, which TakeSteps returns and empties, so a check sees what happened since the last
 * take. The list is global and outlives a test. Exceptions thrown inside a callback or routine do
 * not reach the test and are read from LogCapture instead.
 */
#include <gmock/gmock.h>

#include "platform/scene/bindings.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scenes.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> steps;

std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

class Recorder : public Component {
public:
    void Describe(Bindings& bind) override { HB_ACTIONS(bind, OnCreate, OnStart, Visit); }
    void OnCreate() override { steps.emplace_back("create"); }
    void OnEnable() override { steps.emplace_back("enable"); }
    void OnStart() override { steps.emplace_back("start"); }
    void OnFixedUpdate() override { steps.emplace_back("fixed"); }
    void OnUpdate() override { steps.emplace_back("update"); }
    void OnLateUpdate() override { steps.emplace_back("late"); }
    void OnDisable() override { steps.emplace_back("disable"); }
    void OnDestroy() override { steps.emplace_back("destroy"); }

    Task<> Visit(int milliseconds) {
        co_await Delay(milliseconds);
        // The component's own member is used first and the object after it. When the object is
        // destroyed during the wait, the first still works and object->name throws, so only one
        // step is recorded.
        visits.emplace_back("after the wait");
        steps.push_back(visits.back());
        steps.push_back(object->name);
    }

private:
    std::vector<std::string> visits;
};

class Plain : public Component {};

TEST(LifeCycle, StepsComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<SceneObject> object = SceneObject::Create("A");
    object->SetActive(false);
    const Ref<Recorder> recorder = object->AddComponent<Recorder>();
    // Nothing runs while the object is hidden: even OnCreate waits for the first activation.
    EXPECT_THAT(TakeSteps(), IsEmpty());

    object->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("create", "enable"));
    RunFrames(1, 2 * kFixedStepMilliseconds);
    EXPECT_THAT(TakeSteps(), ElementsAre("start", "fixed", "fixed", "update", "late"));

    object->Destroy();
    // Repeated requests, also for a component of the same object, lead to one disable and one
    // destroy. Until the frame ends the references stay valid, and that frame still updates the
    // component.
    object->Destroy();
    recorder->Destroy();
    EXPECT_TRUE(recorder);
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("fixed", "update", "late", "disable", "destroy"));
    EXPECT_FALSE(recorder);
    EXPECT_THROW(object->SetActive(true), NullReferenceError);
}

TEST(LifeCycle, AnObjectThatHidesItselfWhenCreatedStartsOnlyOnceShown) {
    struct Shy : Recorder {
        void OnCreate() override { object->SetActive(false); }
    };
    const Ref<SceneObject> object = SceneObject::Create("A");
    object->AddComponent<Shy>();
    RunFrames();
    EXPECT_THAT(TakeSteps(), IsEmpty());
    object->SetActive(true);
    // A frame of no length brings no fixed step, while start, update and late still come.
    RunFrames(1, 0);
    EXPECT_THAT(TakeSteps(), ElementsAre("enable", "start", "update", "late"));
}

TEST(LifeCycle, AFailingStepIsLoggedAndTheFrameGoesOn) {
    struct Broken : Component {
        void OnUpdate() override { Ref<SceneObject>()->Destroy(); }
    };
    const LogCapture log;
    const Ref<SceneObject> object = SceneObject::Create("Holder");
    object->AddComponent<Broken>();
    object->AddComponent<Recorder>();
    RunFrames();
    EXPECT_THAT(steps, testing::Contains("update"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("OnUpdate on \"Holder\" failed: the SceneObject is missing")));
}

TEST(Lifetimes, ARoutineAListenerAndAnInvokeOutliveTheirObjectHarmlessly) {
    const LogCapture log;
    Event<int> event;
    const Ref<Recorder> recorder = SceneObject::Create("A")->AddComponent<Recorder>();
    recorder->Visit(100);
    event.Add(recorder.Get(), &Recorder::Visit);
    recorder->Invoke("Late", 0.1F, [] { steps.emplace_back("invoked"); });
    recorder->object->Destroy();
    RunFrames();
    // Drops what the destruction recorded and what an earlier test may have left, so only later
    // steps count.
    TakeSteps();

    // If the dead listener were still called, Visit(0) would add a second "after the wait". The
    // invoke, if it survived, would add "invoked".
    event.Raise(0);
    RunFor(200);
    EXPECT_THAT(steps, ElementsAre("after the wait"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("a routine of Recorder failed")));
}

TEST(Invokes, CountScaledTimeAndEndWithDeactivation) {
    const Ref<Plain> plain = SceneObject::Create("A")->AddComponent<Plain>();
    int beats = 0;
    plain->InvokeRepeating("Beat", 0, 0.3F, [&] { ++beats; });
    RunFor(900);
    // Beats fall at 0, 0.3, 0.6 and 0.9 seconds.
    EXPECT_EQ(beats, 4);

    Time::SetScale(0);
    RunFor(900);
    EXPECT_EQ(beats, 4);
    Time::SetScale(2);
    RunFor(300);
    // 0.3 real seconds at scale 2 are 0.6 scaled ones, so two more beats.
    EXPECT_EQ(beats, 6);

    plain->object->SetActive(false);
    EXPECT_FALSE(plain->IsInvoking("Beat"));
    // Deactivation cancels what is pending, but an invoke asked for while hidden still runs.
    plain->Invoke("WhileHidden", 0.1F, [&] { beats = -1; });
    RunFor(900);
    EXPECT_EQ(beats, -1);
}

TEST(SceneTree, PosesFollowTheParentAndSurviveReparenting) {
    const Ref<SceneObject> hull = SceneObject::Create("Hull");
    const Ref<SceneObject> muzzle = SceneObject::Create("Muzzle", hull);
    muzzle->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(muzzle->Position(), Vec3(0, 0, 2));

    hull->SetYaw(90);
    hull->SetLocalScale(Vec3(2));
    hull->SetPosition({1, 0, NAN});
    // A position with a NaN in it is refused whole, so the hull stays at the origin. The muzzle's
    // 2 is doubled by the scale and turned from z to x by the yaw, giving 4; had x = 1 been taken
    // over, it would be 5.
    EXPECT_LT(Distance(muzzle->Position(), {4, 0, 0}), 1e-5);

    muzzle->SetParent(nullptr);
    EXPECT_LT(Distance(muzzle->Position(), {4, 0, 0}), 1e-5);
    EXPECT_NEAR(muzzle->Yaw(), 90, 1e-3);
    EXPECT_THROW(hull->SetParent(hull), std::invalid_argument);
}

TEST(SceneTree, LookupsFollowPathsAndSkipWhatIsHiddenUnlessAsked) {
    const Ref<SceneObject> tank = SceneObject::Create("Tank");
    const Ref<SceneObject> turret = SceneObject::Create("Turret", tank);
    const Ref<SceneObject> barrel = SceneObject::Create("Barrel", turret);
    const Ref<SceneObject> spare = SceneObject::Create("Spare", tank);
    const Ref<SceneObject> spareBarrel = SceneObject::Create("Barrel", spare);
    const Ref<SceneObject> decoy = SceneObject::Create("Turret");
    decoy->tag = "Target";
    spareBarrel->tag = "Target";
    const Ref<Recorder> onTank = tank->AddComponent<Recorder>();
    const Ref<Recorder> onSpare = spareBarrel->AddComponent<Recorder>();
    spare->SetActive(false);

    EXPECT_EQ(barrel->Find("../../Spare/Barrel"), spareBarrel);
    EXPECT_EQ(tank->Find("./Turret/Barrel"), barrel);
    EXPECT_FALSE(tank->Find("Turret/Nothing/.."));
    EXPECT_EQ(tank->FindDescendant("Barrel"), barrel);
    // The path may start below a root. The decoy is also called Turret but has no Barrel, so a
    // matching first name alone must not settle the search.
    EXPECT_EQ(Scenes::Find("Turret/Barrel"), barrel);
    EXPECT_FALSE(Scenes::Find("Spare"));
    EXPECT_EQ(barrel->GetComponentInParent<Recorder>(), onTank);
    EXPECT_THAT(Scenes::FindAllWithTag("Target"), ElementsAre(decoy));
    // The search takes in the tank itself, whose Recorder is the one counted; the spare barrel's
    // is hidden through its parent.
    EXPECT_EQ(tank->GetComponentsInChildren<Recorder>().size(), 1U);
    EXPECT_EQ(turret->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(tank->GetComponentsInChildren<Recorder>(Inactive::Include).size(), 2U);
    EXPECT_EQ(barrel->Path(), "Tank/Turret/Barrel");
}

}  // namespace
}  // namespace hb
