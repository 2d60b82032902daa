/*
 * Reads animation clips from JSON and samples their tracks. FromJson fills a map through ReadInto,
 * which has ReadClip build each clip and ReadTrack each of its written tracks. A track points at
 * its channel in a shared registry, so a channel must be registered before the clips that use it
 * are read. Sample relies on what ReadTrack ensures: at least one key, and keys in order of time.
 */
#include "platform/render/animation/animation_clip.h"

#include "platform/io/content.h"
#include "platform/io/records.h"
#include "platform/render/renderer.h"
#include "platform/scene/theme.h"

namespace hb {

using Easing = AnimationTrack::Easing;
HB_ENUM(Easing, Smooth, Linear, In, Out, Step)

namespace {

using Clips = std::map<std::string, AnimationClip, std::less<>>;

// Vec4 keeps w last, while the constructor of Quat takes it first.
Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat Unpack(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

// Tracks keep pointers to these entries. A map's nodes stay where they are when others are added,
// so those pointers outlast later registrations.
std::map<std::string, AnimationChannel>& Channels() {
    // Position keys are offsets from rest, rotation keys are Euler angles applied on top of the
    // rest rotation, and scale keys are factors. The channels without a combine function, "active"
    // and "color", take their keys as they are.
    static std::map<std::string, AnimationChannel> channels = {
        {"position",
         {[](SceneObject& object) { return Vec4(object.LocalPosition(), 0); },
          [](SceneObject& object, Vec4 value) { object.SetLocalPosition(Vec3(value)); },
          [](Vec4 rest, Vec4 key) { return rest + key; }}},
        {"rotation",
         {[](SceneObject& object) { return Pack(object.LocalRotation()); },
          [](SceneObject& object, Vec4 value) { object.SetLocalRotation(Unpack(value)); },
          [](Vec4 rest, Vec4 key) { return Pack(Unpack(rest) * Euler(Vec3(key))); }}},
        {"scale",
         {[](SceneObject& object) { return Vec4(object.LocalScale(), 0); },
          [](SceneObject& object, Vec4 value) { object.SetLocalScale(Vec3(value)); },
          [](Vec4 rest, Vec4 key) { return rest * key; }}},
        {"active",
         {[](SceneObject& object) { return Vec4(object.IsActive() ? 1 : 0); },
          [](SceneObject& object, Vec4 value) { object.SetActive(value.x != 0); }, nullptr, true}},
        {"color",
         {[](SceneObject& object) { return ToVector(object.GetComponent<Renderer>()->SharedMaterial()->MainColor()); },
          [](SceneObject& object, Vec4 value) {
              object.GetComponent<Renderer>()->GetMaterial()->SetVector("_Color", value);
          }}},
    };
    return channels;
}

float Weight(Easing easing, float t) {
    switch (easing) {
        case Easing::Smooth: return t * t * (3 - 2 * t);
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return t * (2 - t);
        case Easing::Step: break;
    }
    return 0;
}

Vec4 ReadValue(const Json& json) {
    if (json.IsBool()) return Vec4(json.AsBool() ? 1 : 0);
    // One number fills all four components, so a scale key of 2 scales evenly.
    if (json.IsNumber()) return Vec4(json.AsFloat());
    if (json.IsString()) return ToVector(ReadJson<Color>(json));
    const auto numbers = ReadJson<std::vector<float>>(json);
    if (numbers.size() > 4) throw JsonError("a value has at most four numbers");
    Vec4 value;
    for (size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i];
    return value;
}

/// `name` is "Object.channel"; `json` is a list of `[time, value, easing]` keys, or one value that holds throughout.
AnimationTrack ReadTrack(const std::string& name, const Json& json, Easing easing) {
    // Splitting at the last dot lets a target's name contain dots: "Arm.Hand.position" is the
    // channel "position" of "Arm.Hand". A name that begins with its only dot has an empty target.
    const size_t dot = name.rfind('.');
    AnimationTrack track{.target = name.substr(0, dot), .channel = AnimationChannel::Find(name.substr(dot + 1))};
    if (track.channel == nullptr) throw JsonError("there is no such channel");
    // Only a list whose first element is itself a list holds keys; [0, 1, 0] is a single value.
    // That value becomes one key at time 0.
    if (!json.IsArray() || json.AsArray().empty() || !json.AsArray()[0].IsArray()) {
        track.keys.push_back({.value = ReadValue(json)});
        return track;
    }
    for (const Json& entry : json.AsArray()) {
        const Json::List& key = entry.AsArray();
        if (key.size() != 2 && key.size() != 3) throw JsonError("a key is [time, value] or [time, value, easing]");
        const float time = key[0].AsFloat();
        // Sample does a binary search, which needs this order. Equal times are allowed and make
        // the value jump.
        if (!track.keys.empty() && time < track.keys.back().time) throw JsonError("keys must be in order of time");
        track.keys.push_back({time, ReadValue(key[1]), key.size() == 3 ? ReadJson<Easing>(key[2]) : easing});
    }
    return track;
}

/// The fields of a clip. Its other keys, which have a dot in them, are tracks.
struct ClipHeader {
    std::optional<float> length;
    bool loop = false;
    std::string next;
    std::string speed;
    std::vector<std::string> until;
    std::string from;
    Easing ease = Easing::Smooth;
};
HB_RECORD(ClipHeader, length, loop, next, speed, until, from, ease)

AnimationClip ReadClip(const Json& json, const Clips& earlier) {
    const auto isTrack = [](const JsonMember& member) { return member.key.find('.') != std::string::npos; };
    // Tracks are taken out of a copy, so that the strict read meets only the fields of ClipHeader;
    // the loop below still finds them in `json`.
    Json fields = json;
    std::erase_if(fields.AsObject(), isTrack);
    const auto header = ReadStrict<ClipHeader>(fields);
    AnimationClip clip{.loop = header.loop, .next = header.next, .speed = header.speed, .until = header.until};

    if (!header.from.empty()) {
        // Only clips read so far can be found. As the new clip is not stored yet, `from` may even
        // name the clip that it is about to replace.
        const auto start = earlier.find(header.from);
        if (start == earlier.end()) throw JsonError("expected the name of an earlier clip", "from");
        for (const AnimationTrack& track : start->second.tracks) {
            // The earlier clip's final value becomes a constant track, so this clip starts from
            // the pose in which that one ended.
            clip.tracks.push_back({track.target, track.channel, {{.value = track.keys.back().value}}});
        }
    }
    for (const JsonMember& member : json.AsObject()) {
        if (!isTrack(member)) continue;
        try {
            AnimationTrack track = ReadTrack(member.key, member.value, header.ease);
            // A track written in this clip takes the place of the inherited one for the same
            // target and channel.
            std::erase_if(clip.tracks, [&](const AnimationTrack& held) {
                return held.target == track.target && held.channel == track.channel;
            });
            clip.length = std::max(clip.length, track.keys.back().time);
            clip.tracks.push_back(std::move(track));
        } catch (const JsonError& error) {
            throw error.Inside(member.key);
        }
    }
    // A written length wins, even over later keys; otherwise the clip ends with the last key of
    // its own tracks. Inherited tracks add nothing to it.
    clip.length = header.length.value_or(clip.length);
    return clip;
}

void ReadInto(Clips& clips, const Json& json) {
    if (json.IsArray()) {
        // Parts are read in order into the same map, so later ones replace clips of the same name
        // and can build on earlier ones.
        for (const Json& part : json.AsArray()) ReadInto(clips, part);
        return;
    }
    Json named = json.IsString() ? Content::ReadJson(json.AsString(), ".clips.json") : json;
    if (json.IsString()) Theme::Substitute(named);
    for (const auto& [name, clip] : named.AsObject()) {
        try {
            clips.insert_or_assign(name, ReadClip(clip, clips));
        } catch (const JsonError& error) {
            // Wrapped from the inside out: the clip's name first, then the file's path if it came
            // from one.
            throw json.IsString() ? error.Inside(name).Inside(json.AsString()) : error.Inside(name);
        }
    }
}

}  // namespace

void AnimationChannel::Register(const std::string& name, AnimationChannel channel) { Channels()[name] = channel; }

const AnimationChannel* AnimationChannel::Find(const std::string& name) {
    const auto found = Channels().find(name);
    return found == Channels().end() ? nullptr : &found->second;
}

Vec4 AnimationTrack::Sample(float time) const {
    // Finds the first key later than `time`. For linear keys at 0 and 2, time 0.5 lies 0.25 of the
    // way, and the easing comes from the later key. Before the first key its value holds, and
    // after the last key that one's does.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end() || channel->stepped) return before.value;
    return Lerp(before.value, after->value, Weight(after->easing, InverseLerp(before.time, after->time, time)));
}

void FromJson(const Json& json, ClipSet& clips, ReadContext& /*context*/) {
    Clips read;
    // Reading into a fresh map leaves `clips` as it was if anything throws.
    ReadInto(read, json);
    for (const auto& [name, clip] : read) {
        // Checked once everything is read, because `next` may name a clip that comes later.
        if (!clip.next.empty() && !read.contains(clip.next)) throw JsonError("there is no clip " + clip.next, name);
    }
    clips = std::make_shared<const Clips>(std::move(read));
}

}  // namespace hb
