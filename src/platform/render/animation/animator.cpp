/*
 * Runs a small state machine over the clips and writes the sampled values to the objects. Play and
 * the setters that lead to it switch state through Enter, which touches no object but marks the
 * tracks as unbound; the next Advance binds them and poses. Each property's rest value is kept
 * from the first time it is driven, so that keys can be laid over it and it can be put back.
 */
#include "platform/render/animation/animator.h"

#include "platform/render/cached_field.h"
#include "platform/render/enabled_set.h"

namespace hb {
namespace {

template <class T>
void MapField(Bindings& bind, std::string_view name, std::map<std::string, T>& map) {
    const Json* json = bind.Take(name);
    if (json == nullptr) return;
    ReadContext context{.strict = true};
    // Entries are merged into the map: names that the JSON leaves out keep their states.
    for (const auto& [key, value] : json->AsObject()) ReadPart(value, name, map[key], context);
}

Ref<SceneObject> FindTarget(SceneObject& root, const std::string& name) {
    if (name.empty()) return &root;
    const Ref<SceneObject> byPath = root.Find(name);
    return byPath ? byPath : root.FindDescendant(name);
}

}  // namespace

void Animator::Play(const std::string& state) {
    // A refused request is dropped, not queued. The move to `next` calls Enter directly and so is
    // not held back by `until`.
    const bool locked = clip && !clip->until.empty() && std::ranges::count(clip->until, state) == 0;
    if (HasState(state) && !locked) Enter(state);
}

void Animator::SetTrigger(const std::string& name) {
    const auto found = triggers.find(name);
    Play(found == triggers.end() ? name : found->second);
}

void Animator::SetBool(const std::string& name, bool value) {
    const float number = value ? 1 : 0;
    const auto states = flags.find(name);
    // An unset parameter starts at 0, so a first call with false plays nothing. The value is
    // stored even when no flag has this name.
    if (std::exchange(parameters[name], number) == number || states == flags.end()) return;
    // The flag still holds when the object is hidden and shown again.
    defaultState = states->second[value ? 1 : 0];
    Play(defaultState);
}

void Animator::Enter(const std::string& state) {
    current = state;
    // An unknown state leaves no clip, and the next binding then returns what was driven to rest.
    clip = HasState(state) ? &clips->find(state)->second : nullptr;
    time = 0;
    bound = finished = false;
}

void Animator::BindTracks() {
    bound = true;
    std::erase_if(driven, [](const Driven& entry) { return !entry.target; });
    std::vector<Driven> released;
    // Entries without a track were put back to rest earlier, so only those that the previous clip
    // drove are candidates.
    std::ranges::copy_if(driven, std::back_inserter(released), [](const Driven& entry) { return entry.track; });
    for (Driven& entry : driven) entry.track = nullptr;

    for (const AnimationTrack& track : clip ? std::span(clip->tracks) : std::span<const AnimationTrack>()) {
        // Models share clips, and not every one has every part.
        const Ref<SceneObject> target = FindTarget(*object, track.target);
        if (!target) continue;
        const auto same = [&](const Driven& entry) { return entry.target == target && entry.channel == track.channel; };
        std::erase_if(released, same);
        // A known property keeps its first rest value; reading it again here could take a
        // half-played pose for rest.
        if (const auto known = std::ranges::find_if(driven, same); known != driven.end()) {
            known->track = &track;
        } else {
            driven.push_back({target, track.channel, track.channel->read(*target), &track});
        }
    }
    // What is left was driven by the previous clip but is not by this one. Its entry stays in
    // `driven`, with its rest value, for the next clip that needs it.
    for (const Driven& entry : released) entry.channel->write(*entry.target, entry.rest);
}

void Animator::Advance() {
    if (clip) {
        const auto factor = parameters.find(clip->speed);
        const float step = Time::Delta() * speed * (factor == parameters.end() ? 1 : factor->second);
        // Time never runs backwards: a negative speed holds the clip still.
        if (std::isfinite(step)) time += std::max(step, 0.0f);
        // Waiting for `bound` lets even a clip of zero length pose once before the next begins.
        // The next starts at 0, without the time left over.
        if (time >= clip->length && !clip->loop && !clip->next.empty() && bound) Enter(clip->next);
    }
    if (!bound) BindTracks();
    if (!clip || finished) return;

    const bool loops = clip->loop && clip->length > 0;
    // `time` itself is not wrapped, as NormalizedTime counts the rounds: 2.5 seconds into a loop
    // of 1 second samples at 0.5.
    const float position = loops ? std::fmod(time, clip->length) : std::min(time, clip->length);
    // Set before the writes below, so the last pose is written once and later frames leave the
    // objects alone.
    finished = !loops && time >= clip->length;
    for (const auto& [target, channel, rest, track] : driven) {
        if (!target || !track) continue;
        const Vec4 key = track->Sample(position);
        channel->write(*target, channel->combine ? channel->combine(rest, key) : key);
    }
}

void Animator::Describe(Bindings& bind) {
    CachedField(bind, "clips", clips);
    HB_FIELDS(bind, speed, defaultState);
    MapField(bind, "triggers", triggers);
    MapField(bind, "flags", flags);
    HB_ACTIONS(bind, Play, SetTrigger);

    const auto check = [this](const std::string& state) {
        if (!state.empty() && !HasState(state)) throw JsonError("there is no clip " + state);
    };
    // Checked after all the fields are read, since the names are looked up in `clips`.
    check(defaultState);
    for (const auto& [name, state] : triggers) check(state);
    for (const auto& [name, states] : flags) std::ranges::for_each(states, check);
}

void Animator::OnEnable() {
    EnabledSet<Animator>::Add(this);
    // A clip that is still set was only frozen, and goes on from where it stopped.
    if (!clip) Enter(defaultState);
}

void Animator::OnDisable() {
    EnabledSet<Animator>::Remove(this);
    // Tells a hidden object from a disabled animator: leaving the state here makes OnEnable begin
    // again with `defaultState`.
    if (!object->IsActiveInHierarchy()) Enter({});
}

}  // namespace hb
