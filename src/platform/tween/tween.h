#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace hb {

class CanvasGroup;
class Graphic;
class Rect;

/// Ids start above 3, so a small number can stand for "none yet".
using TweenId = std::int32_t;

enum class Loop : std::uint8_t { None, Restart, PingPong };

/// A value that moves over scaled time.
///
///     fadeId = Tween::Alpha(group, 0, 0.2f).SetEase(Ease::OutSine).OnComplete(this, [this] { Hide(); }).Id();
///
/// A tween runs while its target is inactive and ends, without completing, when the target is destroyed. One that
/// moves a property starts from the value it finds at its first step, and replaces an earlier tween of that property.
class Tween {
public:
    /// `apply` may capture `owner`, with which the tween ends.
    static Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Value(const Object* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
    static Tween Value(const Object* owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

    static Tween Move(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween MoveLocal(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds);
    static Tween Scale(Ref<SceneObject> target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    /// These take the shorter way round. `RotateY` changes only the world yaw.
    static Tween RotateLocal(Ref<SceneObject> target, Quat to, float seconds);
    static Tween RotateY(Ref<SceneObject> target, float yaw, float seconds);
    static Tween Alpha(Ref<CanvasGroup> target, float to, float seconds);
    static Tween Tint(Ref<Graphic> target, Color to, float seconds);
    static Tween AnchoredPosition(Ref<Rect> target, Vec2 to, float seconds);

    static bool IsRunning(TweenId id);
    /// Stops it where it is, without completing. A punch goes back to rest. Unknown ids are ignored.
    static void Cancel(TweenId id);
    /// Cancels the tweens of an owner or target; for a scene object, also those of its components.
    static void CancelAll(const Object* target);

    Tween SetEase(Ease ease) const;
    /// Repeats until it is cancelled.
    Tween SetLoop(Loop loop) const;
    Tween SetDelay(float seconds) const;
    /// Follows real time, so that it also runs while the game is paused.
    Tween IgnoreTimeScale() const;
    /// Runs after the last step, if `owner` is still alive.
    Tween OnComplete(const Object* owner, std::function<void()> action) const;
    TweenId Id() const { return id; }

private:
    friend class TweenRunner;
    explicit Tween(TweenId id) : id(id) {}

    TweenId id;
};

/// Makes the frame loop step the tweens.
void InstallTweens();

}  // namespace hb
