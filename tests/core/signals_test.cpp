/*
 * Drives the signalling, scheduling, attribute and singleton tools through short scenarios and
 * checks what waiters, callbacks and the log see. The tests move time themselves: RunFor and
 * RunFrames run the frame loop, while the delayed-call test uses Clock::Advance and calls Update
 * by hand, so due times are exact. Tasks report only after frames have run, which is why a Set is
 * usually followed by RunFrames before results are read. Declared singletons are held in static
 * Instance members, so the order of declaration, attachment and controller start matters.
 */
#include <gmock/gmock.h>

#include "core/signals/invoking_action.h"
#include "core/signals/modifiable_attribute.h"
#include "core/signals/scheduler_signal.h"
#include "core/singletons/component_singleton.h"
#include "core/singletons/smb_controller.h"
#include "core/tools/util.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StopLight, AnEarlySetLeavesAPermitAndReUseRearmsOnlyACompletedLight) {
    StopLight<int> light;
    light.Set(5);
    // Set without a waiter stores the result but does not complete the light. ReUse leaves such a
    // stored result alone, so the next Signal takes the 5 at once and only then is the light
    // completed.
    light.ReUse();
    EXPECT_FALSE(light.IsCompleted());
    EXPECT_EQ(light.Signal().Result(), 5);
    EXPECT_TRUE(light.IsCompleted());

    // The light is completed now, so this ReUse really rearms it: both new waits stay open until
    // the next Set, and that one Set releases them both.
    light.ReUse();
    const Task<int> first = light.Signal();
    const Task<int> second = light.Signal();
    RunFor(45);
    EXPECT_FALSE(first.IsDone());
    light.Set(6);
    RunFrames();
    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 6);
    EXPECT_EQ(light.CompletionTime(), 60);
}

TEST(StopLight, OnlyALateSetRunsTheFallbackAndItReleasesTheWaitsLeftBehind) {
    const LogCapture log;
    StopLight<int> light;
    std::vector<int> late;
    const Task<int> patient = light.Signal();
    // This wait gives up after 100 ms with the default result 0, while the wait without a limit
    // stays open. The callback does not run at the time-out; it runs only when a Set arrives
    // afterwards.
    const Task<int> impatient = light.Signal([&](int result) { late.push_back(result); }, 100);
    RunFor(100);
    EXPECT_EQ(impatient.Result(), 0);
    EXPECT_TRUE(light.HasTimedOut());
    EXPECT_TRUE(late.empty());

    light.Set(7);
    RunFrames();
    EXPECT_THAT(late, ElementsAre(7));
    EXPECT_EQ(patient.Result(), 7);
    EXPECT_TRUE(light.IsCompleted());
    EXPECT_THAT(log.lines, ElementsAre("[DEBUG] StopLight result was set but the object has timed out! Invoking "
                                       "timeout action with the result [7]"));
}

TEST(StopLight, ReplacingItEndsItsWaits) {
    StopLight<> light;
    const Task<> wait = light.Signal();
    // Assigning a fresh light cancels the waits of the old one, so reading their result throws.
    // The Set below reaches the new light, where it is kept for the next Signal.
    light = {};
    light.Set();
    RunFrames();
    EXPECT_THROW(wait.Result(), TaskCancelled);
    EXPECT_TRUE(light.Signal().IsDone());
}

TEST(StopLight, ALateSetSaysWhyAndWhatBecomesOfItsResult) {
    const LogCapture log;
    int fallbacks = 0;
    StopLight<> finished;
    finished.Set();
    // The earlier Set is consumed here, so the second Set comes late and goes to the callback.
    EXPECT_TRUE(finished.Signal([&] { ++fallbacks; }).IsDone());
    finished.Set();
    EXPECT_EQ(fallbacks, 1);

    StopLight<> expired;
    // An empty callback with a limit: the late Set has nothing to run, so it only logs the
    // time-out.
    const Task<> wait = expired.Signal({}, 10);
    RunFor(10);
    EXPECT_TRUE(wait.IsDone());
    expired.Set();

    StopLight<bool> unheard;
    unheard.Set(false);
    EXPECT_FALSE(unheard.Signal().Result());
    // No callback was given, so this Set is logged as lost, yet the next Signal still yields its
    // value at once.
    unheard.Set(true);
    EXPECT_TRUE(unheard.Signal().Result());

    EXPECT_THAT(log.lines,
                ElementsAre("[DEBUG] StopLight was set but the object has already finished. Invoking fallback action",
                            "[DEBUG] StopLight was set but the object has timed out!",
                            "[DEBUG] StopLight result was set but the object has finished. Result [True] is lost "
                            "because there was no callback provided in the constructor!"));
}

TEST(SchedulerSignal, AnInterruptionEndsOnlyTheRunningWait) {
    SchedulerSignal signal;
    signal.Interrupt();
    const Task<bool> cutShort = signal.Wait(1000);
    // Wait yields true when interrupted and false when it ran its full time. The second call must
    // not be saved up, or the 100 ms wait below would end early.
    signal.Interrupt();
    signal.Interrupt();
    RunFrames();
    EXPECT_TRUE(cutShort.Result());
    EXPECT_TRUE(signal.Interrupted());

    const Task<bool> whole = signal.Wait(100);
    RunFor(100);
    EXPECT_FALSE(whole.Result());
    EXPECT_FALSE(signal.Interrupted());
}

TEST(InvokingAction, DueCallsRunNewestFirstWhateverFailsOrWasCancelled) {
    const LogCapture log;
    std::string order;
    auto owner = std::make_unique<Object>();
    InvokingAction::Execute([&] { order += "a"; }, 10);
    InvokingAction::Execute([] { throw std::runtime_error("broken"); }, 10);
    InvokingAction::Remove(InvokingAction::Execute([&] { order += "cancelled"; }, 10));
    InvokingAction::Execute(owner.get(), [&] { order += "orphan"; }, 10);
    // Five calls fall due together and run newest first: this one appends "b", the orphan is
    // skipped because its owner is gone, the cancelled one was removed, the throwing one is only
    // logged, and "a" comes last. The call scheduled from inside, though due at once, waits for
    // the next Update, hence "ba" and then "bac".
    InvokingAction::Execute([&] { InvokingAction::Execute([&] { order += "c"; }, 0), order += "b"; }, 10);
    owner.reset();

    Clock::Advance(9);
    InvokingAction::Update();
    EXPECT_EQ(order, "");
    Clock::Advance(1);
    InvokingAction::Update();
    EXPECT_EQ(order, "ba");
    InvokingAction::Update();
    EXPECT_EQ(order, "bac");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken")));
}

TEST(Ticks, DifferencesHoldAcrossTheWrap) {
    // The true distance is 2^32 - 4294966000 = 1296, although plain subtraction would overflow a
    // signed 32-bit value.
    EXPECT_EQ(Clock::TicksBetween(2147483000, -2147483000), 1296);
    EXPECT_EQ(Util::TickDifference(65530, 4), 10);
    EXPECT_EQ(Util::TickDifference(4, 65530), -10);
    // Half of the 16-bit range is equally far both ways and counts as negative.
    EXPECT_EQ(Util::TickDifference(0, 32768), -32768);
    // From 10 to 65530 the short way is -16, so the full step ends at 10 - 16 = -6; the result is
    // not wrapped back to 65530.
    EXPECT_EQ(Util::InterpolateTick(10, 65530, 1), -6);
}

TEST(ModifiableAttribute, HandlesComeAndGoAroundTheBaseValue) {
    auto speed = std::make_unique<ModifiableAttribute<float>>(ModifiableAttributeAggretator::Product, 1);
    int changes = 0;
    speed->OnValueChanged.Add([&] { ++changes; });
    const auto slow = speed->Add(0.5F);
    const auto boost = speed->Add(4);
    EXPECT_EQ(speed->Value(), 2);
    slow.Remove();
    // A second Remove on the same handle must not take another modifier: 3 * 4 = 12 still includes
    // boost.
    slow.Remove();
    speed->SetBaseValue(3);
    EXPECT_EQ(speed->Value(), 12);
    speed->Clear();
    EXPECT_EQ(speed->Value(), 3);
    EXPECT_EQ(changes, 7);
    const auto written = speed->Add(1);
    // Adding the factor 1 and rewriting it to 2 raise the change count by only one together, and
    // the value becomes 3 * 2 = 6.
    written.SetValue(2);
    EXPECT_EQ(speed->Value(), 6);
    EXPECT_EQ(changes, 8);

    speed.reset();
    // A handle may outlive its attribute, so Remove has to cope with a target that is gone.
    boost.Remove();
}

struct Owner : Component {};
// Each Number makes a separate type with its own Instance, so one template supplies four
// independent singletons.
template <int Number>
struct Service : SMBComponent<Service<Number>> {
    // Records whether Service<1> already existed, which shows that services of one owner start in
    // order of declaration.
    void OnCreate() override { firstHadStarted = Service<1>::Instance != nullptr; }
    bool firstHadStarted = false;
};

TEST(Singletons, AreCreatedAtStartOrForTheirOwnerOneAfterTheOther) {
    SMBController::Declare<Service<0>>({.StaticSingleton = true});
    SMBController::Declare<Service<1>>({.CorrespondingParent = &typeid(Owner)});
    SMBController::Declare<Service<2>>({.CorrespondingParent = &typeid(Owner), .Directive = SMBDirective::BOTH});
    SMBController::Declare<Service<3>>({.CorrespondingParent = &typeid(Owner), .Directive = SMBDirective::SERVER});
    const Ref<Owner> owner = SceneObject::Create("Owner")->AddComponent<Owner>();
    // Attachment is requested before a controller exists; the task has to wait for it and finish
    // within the frames below.
    const Task<> attached = SMBHelper::AttachSingletons(owner);
    const Ref<SMBController> controller = SceneObject::Create("Controller")->AddComponent<SMBController>();
    RunFrames(5);

    EXPECT_TRUE(attached.IsDone());
    EXPECT_EQ(Service<0>::Instance->object, controller->object);
    EXPECT_EQ(Service<2>::Instance->Parent, owner.Get());
    EXPECT_TRUE(Service<2>::Instance->firstHadStarted);
    EXPECT_FALSE(Service<3>::Instance);

    const LogCapture log;
    // Nothing was declared for the controller's type, so the task is done at once and leaves a log
    // line.
    EXPECT_TRUE(SMBHelper::AttachSingletons(controller).IsDone());
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Controller requested to attach")));
}

TEST(Singletons, AnOnDemandOneIsFoundOrMadeOnce) {
    struct Tool : ComponentSingleton<Tool> {};
    const Ref<Tool> placed = SceneObject::Create("Placed")->AddComponent<Tool>();
    EXPECT_EQ(Tool::Instance(), placed);
    placed->Destroy();
    RunFrames();
    const Ref<Tool> made = Tool::Instance();
    EXPECT_TRUE(made);
    // The instance made on demand must survive a scene load, otherwise Instance would return a
    // different one.
    Scenes::LoadNow("TestField");
    RunFrames();
    EXPECT_EQ(Tool::Instance(), made);
}

}  // namespace
}  // namespace hb
