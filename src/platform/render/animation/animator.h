#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace hb {

/// Plays one clip at a time on its object and those below. What the clip does not drive goes back to rest.
/// Disabling the animator freezes it; deactivating its object returns it to its first state.
class Animator : public Component {
public:
    float speed = 1;

    /// Plays a state from its start. A model need not have every state that the game asks for: others are ignored.
    void Play(const std::string& state);
    /// Plays the state that `triggers` gives for this name, else the state of that name.
    void SetTrigger(const std::string& name);
    /// On a change, plays one of the two states that `flags` gives for this name.
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }

    bool HasState(std::string_view state) const { return clips && clips->contains(state); }
    const std::string& CurrentState() const { return current; }
    /// The seconds that the current clip lasts, and how many times over it has been played.
    float StateLength() const { return clip ? clip->length : 0; }
    float NormalizedTime() const { return StateLength() > 0 ? time / clip->length : 1; }

    /// Moves on by the frame's time and poses the objects; the frame loop calls it.
    void Advance();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// One property that a clip has driven.
    struct Driven {
        Ref<SceneObject> target;
        const AnimationChannel* channel;
        Vec4 rest;
        /// The current clip's track for it, if any.
        const AnimationTrack* track;
    };

    void Enter(const std::string& state);
    void BindTracks();

    ClipSet clips;
    std::string defaultState;
    std::map<std::string, std::string> triggers;
    /// The states for off and on.
    std::map<std::string, std::array<std::string, 2>> flags;
    std::map<std::string, float> parameters;

    std::string current;
    const AnimationClip* clip = nullptr;
    float time = 0;
    bool bound = false;
    bool finished = false;
    std::vector<Driven> driven;
};

}  // namespace hb
