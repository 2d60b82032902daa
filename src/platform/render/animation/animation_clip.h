#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace hb {

class Json;
class SceneObject;
struct ReadContext;

/// A property of an object that clips can drive.
struct AnimationChannel {
    Vec4 (*read)(SceneObject& object);
    void (*write)(SceneObject& object, Vec4 value);
    /// Lays a key's value over the object's value at rest. Null: keys are absolute.
    Vec4 (*combine)(Vec4 rest, Vec4 key) = nullptr;
    /// Holds each key until the next instead of blending.
    bool stepped = false;

    /// Adds to "position", "rotation", "scale", "active" and "color".
    static void Register(const std::string& name, AnimationChannel channel);
    static const AnimationChannel* Find(const std::string& name);
};

/// The keys of one channel of one object.
struct AnimationTrack {
    enum class Easing { Smooth, Linear, In, Out, Step };

    struct Key {
        float time = 0;
        Vec4 value;
        /// How the value gets here from the key before.
        Easing easing = Easing::Smooth;
    };

    /// A descendant's name or path; empty for the animator's own object.
    std::string target;
    const AnimationChannel* channel = nullptr;
    std::vector<Key> keys;

    Vec4 Sample(float time) const;
};

/// One state of an animator.
struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    float length = 0;
    bool loop = false;
    /// The state that follows; without one the last pose holds.
    std::string next;
    /// The float parameter that multiplies the clip's speed.
    std::string speed;
    /// When not empty, the only states that may interrupt this one.
    std::vector<std::string> until;
};

using ClipSet = std::shared_ptr<const std::map<std::string, AnimationClip, std::less<>>>;

/// Reads clips by state name, the path of a `.clips.json` file of them, or a list of either, later ones winning.
void FromJson(const Json& json, ClipSet& clips, ReadContext& context);

}  // namespace hb
