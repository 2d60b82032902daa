/*
 * Runs timed changes of values and object properties. The static starters build an `apply`
 * function that takes a weight, and `TweenRunner::Start` files it in one shared map under a new
 * id; the returned `Tween` is a handle whose setters look that id up again. On each frame, `Step`
 * advances the elapsed time, passes the eased progress to `apply`, and removes the tween when it
 * finishes, fails or loses its target. `InstallTweens` must have been called for anything to
 * advance.
 */
#include "platform/tween/tween.h"

#include <map>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace hb {
namespace {

constexpr TweenId kFirstId = 100;

// A new tween replaces a running one with the same property and target; tweens with `None` run
// side by side.
enum class Property : std::uint8_t { None, Position, Scale, Rotation, Alpha, Tint };

// `TweenRunner::Start` fills the first four fields by position, so their order must match its
// arguments.
struct Running {
    Ref<const Object> target;
    Property property = Property::None;
    float seconds = 0;
    /// Takes the weight of the end value, which an ease may carry outside 0..1.
    std::function<void(float)> apply;
    /// Negative while it waits for its delay.
    float elapsed = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::None;
    bool realTime = false;
    Event<> completed;

    float Progress() const {
        // A length of zero counts as complete at once, which also avoids the division; written as
        // a negation, the test catches NaN too.
        if (!(seconds > 0)) return 1;
        const float turns = elapsed / seconds;
        if (loop == Loop::Restart) return Repeat(turns, 1);
        // There and back takes two turns: at 1.5 turns the result is 1 - |1.5 - 1| = 0.5, on the
        // way back.
        return loop == Loop::PingPong ? 1 - std::abs(Repeat(turns, 2) - 1) : turns;
    }
};

/// By id, which is also the order they were started in.
std::map<TweenId, std::shared_ptr<Running>> tweens;

template <class T>
T Blend(const T& from, const T& to, float weight) {
    // Weights outside 0..1 carry the value beyond its ends, which `OutBack` relies on.
    return from * (1 - weight) + to * weight;
}

// Overload resolution prefers this to the template for rotations, which need a spherical blend and
// unit length.
Quat Blend(const Quat& from, const Quat& to, float weight) { return glm::normalize(glm::slerp(from, to, weight)); }

template <class Predicate>
void CancelWhere(Predicate matches) {
    // The ids are gathered first because `Cancel` removes entries from the map and may call
    // `apply`, either of which could upset the loop over it.
    std::vector<TweenId> ids;
    for (const auto& [id, tween] : tweens) {
        if (matches(*tween)) ids.push_back(id);
    }
    for (const TweenId id : ids) Tween::Cancel(id);
}

template <class Change>
Tween Adjust(Tween tween, Change change) {
    // Once the tween has ended its id is no longer found, and the setters change nothing.
    if (const auto found = tweens.find(tween.Id()); found != tweens.end()) change(*found->second);
    return tween;
}

void Step(TweenId id, Running& tween) {
    if (!tween.target) return Tween::Cancel(id);
    tween.elapsed += tween.realTime ? Time::UnscaledDelta() : Time::Delta();
    // During the delay `apply` is not called, so the target keeps its value.
    if (tween.elapsed < 0) return;
    const float progress = tween.Progress();
    const bool applied = RunGuarded("tween", [&] { tween.apply(Evaluate(tween.ease, progress)); });
    const bool finished = tween.loop == Loop::None && progress >= 1;
    // The entry is erased before completion is raised, so handlers already see the tween as ended.
    // If `apply` cancelled its own tween, nothing is left to erase and completion stays silent, as
    // it does after a failed `apply`.
    if ((finished || !applied) && tweens.erase(id) > 0 && applied) tween.completed.Raise();
}

}  // namespace

class TweenRunner {
public:
    static Tween Start(const Object* target, Property property, float seconds, std::function<void(float)> apply) {
        static TweenId nextId = kFirstId;
        if (property != Property::None) {
            // This comes before the new entry is stored, or the new tween would match and cancel
            // itself. A replaced punch is also put back to its start value before the new tween
            // reads it.
            CancelWhere([&](const Running& other) { return other.property == property && other.target == target; });
        }
        tweens[nextId] = std::make_shared<Running>(target, property, seconds, std::move(apply));
        return Tween(nextId++);
    }

    template <class T>
    static Tween Between(const Object* owner, T from, T to, float seconds, std::function<void(T)> apply) {
        return Start(owner, Property::None, seconds,
                     [from, to, apply = std::move(apply)](float weight) { apply(Blend(from, to, weight)); });
    }

    template <class Target, class T, class Get, class Set>
    static Tween To(Ref<Target> target, Property property, T to, float seconds, Get get, Set set) {
        return Start(&*target, property, seconds, [=, from = std::optional<T>()](float weight) mutable {
            // The start value is read at the first `apply`, not at creation, so a delayed tween
            // begins from wherever the target is by then.
            if (!from) from = std::invoke(get, *target);
            std::invoke(set, *target, Blend(*from, to, weight));
        });
    }
};

Tween Tween::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return TweenRunner::Between(owner, from, to, seconds, std::move(apply));
}

Tween Tween::Value(const Object* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
    return TweenRunner::Between(owner, from, to, seconds, std::move(apply));
}

Tween Tween::Value(const Object* owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return TweenRunner::Between(owner, from, to, seconds, std::move(apply));
}

Tween Tween::Move(Ref<SceneObject> target, Vec3 to, float seconds) {
    return TweenRunner::To(target, Property::Position, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::MoveLocal(Ref<SceneObject> target, Vec3 to, float seconds) {
    // Shares `Position` with `Move`, so local and world moves of one object replace each other.
    return TweenRunner::To(target, Property::Position, to, seconds, &SceneObject::LocalPosition,
                           &SceneObject::SetLocalPosition);
}

Tween Tween::Scale(Ref<SceneObject> target, Vec3 to, float seconds) {
    return TweenRunner::To(target, Property::Scale, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::RotateLocal(Ref<SceneObject> target, Quat to, float seconds) {
    return TweenRunner::To(target, Property::Rotation, to, seconds, &SceneObject::LocalRotation,
                           &SceneObject::SetLocalRotation);
}

Tween Tween::RotateY(Ref<SceneObject> target, float yaw, float seconds) {
    // The end rotation is fixed now, with the target's present x and z angles, while the start is
    // read at the first step.
    return TweenRunner::To(target, Property::Rotation, Euler(WithY(target->EulerAngles(), yaw)), seconds,
                           &SceneObject::Rotation, &SceneObject::SetRotation);
}

Tween Tween::Alpha(Ref<CanvasGroup> target, float to, float seconds) {
    return TweenRunner::To(target, Property::Alpha, to, seconds, &CanvasGroup::alpha,
                           [](CanvasGroup& group, float alpha) { group.alpha = alpha; });
}

Tween Tween::Tint(Ref<Graphic> target, Color to, float seconds) {
    return TweenRunner::To(target, Property::Tint, to, seconds, &Graphic::color,
                           [](Graphic& graphic, Color color) { graphic.color = color; });
}

Tween Tween::AnchoredPosition(Ref<Rect> target, Vec2 to, float seconds) {
    return TweenRunner::To(target, Property::Position, to, seconds, &Rect::AnchoredPosition,
                           &Rect::SetAnchoredPosition);
}

bool Tween::IsRunning(TweenId id) {
    const auto found = tweens.find(id);
    // A tween whose target is gone counts as stopped even before the next step removes it.
    return found != tweens.end() && found->second->target;
}

void Tween::Cancel(TweenId id) {
    // Extracting takes the tween out of the map but keeps it alive for the call below; a nested
    // cancel of the same id finds nothing.
    const auto entry = tweens.extract(id);
    if (entry.empty()) return;
    Running& tween = *entry.mapped();
    // Weight 0 puts a punched value back at its start; with other eases the value stays where it
    // was. Completion is not raised.
    if (tween.ease == Ease::Punch && tween.target) tween.apply(0);
}

void Tween::CancelAll(const Object* target) {
    CancelWhere([target](const Running& tween) {
        const auto* component = dynamic_cast<const Component*>(tween.target.Get());
        // Cancelling for a scene object also stops the tweens that target its components.
        return tween.target == target || (component && component->object.Get() == target);
    });
}

Tween Tween::SetEase(Ease ease) const {
    return Adjust(*this, [&](Running& tween) { tween.ease = ease; });
}

Tween Tween::SetLoop(Loop loop) const {
    return Adjust(*this, [&](Running& tween) { tween.loop = loop; });
}

Tween Tween::SetDelay(float seconds) const {
    // The delay overwrites the elapsed time, so setting it on a tween under way starts the wait
    // afresh. Time beyond the delay is kept: with -0.1 left, a 0.25 second frame starts the tween
    // at 0.15.
    return Adjust(*this, [&](Running& tween) { tween.elapsed = -seconds; });
}

Tween Tween::IgnoreTimeScale() const {
    // The delay runs on unscaled time as well, since it is counted in the same field.
    return Adjust(*this, [](Running& tween) { tween.realTime = true; });
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> action) const {
    // Several actions can be added; none is called while the tween loops, because only
    // `Loop::None` lets it finish.
    return Adjust(*this, [&](Running& tween) { tween.completed.Add(owner, std::move(action)); });
}

void InstallTweens() {
    static bool installed = false;
    // A second subscription would step each tween twice per frame.
    if (std::exchange(installed, true)) return;
    FrameLoop::Subscribe(FramePhase::Tweens, [] {
        // Steps and completions may start and cancel tweens.
        for (const auto& [id, tween] : std::vector(tweens.begin(), tweens.end())) {
            // The loop walks a copy whose shared pointers keep each tween alive during its step.
            // This check skips those cancelled earlier in the pass, and tweens started during it
            // wait for the next one.
            if (tweens.contains(id)) Step(id, *tween);
        }
    });
}

}  // namespace hb
