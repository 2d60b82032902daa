/*
 * Reads a sound recipe from JSON and rejects values out of range, unknown keys and sounds that are
 * empty or too long. The tempo is read first, because it turns beats into seconds for the notes,
 * the echo and the length. Each voice then unfolds its pattern text into a list of timed notes,
 * and the length comes last, since without one it is worked out from those notes.
 */
#include "platform/audio/sound_recipe.h"

#include <charconv>
#include <sstream>

#include "platform/io/records.h"

namespace hb {

using Voice = SoundRecipe::Voice;

namespace {

constexpr float kLongestSound = 600;
constexpr float kConcertPitch = 440;
constexpr float kSoftNoteVolume = 0.55f;

/// Reads the keys of one object, and afterwards rejects those that nobody asked for.
class Fields {
public:
    // Keeps a reference, so the JSON must outlive this object.
    explicit Fields(const Json& json) : json(json) {}

    template <class T>
    T Get(std::string_view key, T value) {
        // A key is noted even when it is absent, so `RejectOthers` must come after the last `Get`.
        known.push_back(key);
        ReadContext context;
        if (const Json* member = json.Find(key)) ReadPart(*member, key, value, context);
        return value;
    }
    float Number(std::string_view key, float usual, float lowest = 0, float highest = kLongestSound) {
        const float value = Get(key, usual);
        if (value < lowest || value > highest)
            throw JsonError(fmt::format("must be from {} to {}", lowest, highest)).Inside(key);
        return value;
    }
    SoundRecipe::Glide Glide(std::string_view key, float usual = 0) {
        const Vec2 value = Get(key, Vec2(usual));
        // Only a written value is tested, as the usual one may be 0. `ReadNotes` relies on this
        // when it divides by `pitch.from`.
        if (json.Find(key) && std::min(value.x, value.y) <= 0) throw JsonError("must be above 0").Inside(key);
        return {value.x, value.y};
    }
    SoundRecipe::Wobble Wobble(std::string_view key) {
        const Vec2 value = Get(key, Vec2());
        return {value.x, value.y};
    }
    void RejectOthers() const { detail::RejectUnknownKeys(json, known); }

private:
    const Json& json;
    std::vector<std::string_view> known;
};

// The names must stand in the order of the `Wave` enumerators, because the index is cast to one.
SoundRecipe::Wave WaveNamed(std::string_view name) {
    constexpr std::array<std::string_view, 6> kNames{"sine", "triangle", "saw", "square", "noise", "crackle"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw JsonError(fmt::format("\"{}\" is no wave", name));
    return static_cast<SoundRecipe::Wave>(found - kNames.begin());
}

/// "A4" is 440 Hz; "x" is the voice's own pitch.
float PitchNamed(std::string_view name, float ownPitch) {
    if (name == "x") return ownPitch;
    // One character for each semitone from C, so the place of a letter is its distance: A is 9.
    // That makes "A4" 4 * 12 + 9 = 57, the concert semitone.
    constexpr std::string_view kScale = "C_D_EF_G_A_B";
    constexpr int kConcertSemitone = 57;
    const bool sharp = name.size() == 3 && name[1] == '#';
    if ((name.size() != 2 && !sharp) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '9')
        throw JsonError(fmt::format("\"{}\" is no note", name));
    // "C#5" is 60 + 0 + 1 = 61, four semitones above A4, or about 554 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0])) + sharp;
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertSemitone) / 12);
}

/// Appends one pass through a pattern that begins at `time`, and returns when it ends.
float AddPattern(const std::string& pattern, float time, float step, float ownPitch,
                 std::vector<SoundRecipe::Note>& notes) {
    // Words are parted by blanks, and "|" is only there for the eye. In "C4+E4?:2" the notes C4
    // and E4 sound together, softly, for two steps; with a step of 0.5 both last 1 second, and the
    // time moves on by 1.
    std::istringstream words(pattern);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        int steps = 1;
        if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
            const char* end = word.data() + word.size();
            const auto [stop, error] = std::from_chars(word.data() + colon + 1, end, steps);
            // The number must reach the end of the word, so a "?" goes before the colon: "C4:2?"
            // is rejected.
            if (error != std::errc() || stop != end || steps < 1)
                throw JsonError(fmt::format("\"{}\" has no number of steps", word));
            word.erase(colon);
        }
        const bool soft = word.ends_with('?');
        if (soft) word.pop_back();
        const float length = step * static_cast<float>(steps);
        // A rest adds no notes but still takes up its time.
        std::istringstream chord(word == "." ? "" : word);
        for (std::string name; std::getline(chord, name, '+');)
            notes.push_back({time, length, PitchNamed(name, ownPitch), soft ? kSoftNoteVolume : 1});
        time += length;
    }
    return time;
}

void ReadNotes(Fields& fields, float beat, Voice& voice) {
    constexpr float kShortestNote = 0.001f;
    const SoundRecipe::Glide pitch = fields.Glide("pitch", kConcertPitch);
    // One ratio for all notes of the voice: a pitch from 440 to 220 gives 0.5, an octave down,
    // whatever the note.
    voice.bend = pitch.to / pitch.from;
    // A single note is a pattern of one step.
    const float length = fields.Number("length", 1, kShortestNote);
    // Without a step, the length serves as one. At tempo 120 a beat is 0.5 seconds, so a step of 1
    // lasts 0.5.
    const float step = fields.Number("step", length, kShortestNote) * beat;
    const auto pattern = fields.Get<std::string>("notes", "x");
    float time = fields.Number("start", 0) * beat;
    for (char pass : fields.Get<std::string>("play", "x")) {
        if (pass != 'x' && pass != '.') throw JsonError("expected only x and .").Inside("play");
        // A silent pass is read like the others, so its time passes and its mistakes are found,
        // but its notes are dropped. With a pattern of 4 seconds, "x.x" sounds at 0 and at 8.
        std::vector<SoundRecipe::Note> unheard;
        time = AddPattern(pattern, time, step, pitch.from, pass == 'x' ? voice.notes : unheard);
    }
    if (time > kLongestSound) throw JsonError("the voice plays for too long");
}

Voice ReadVoice(const Json& json, float beat) {
    Fields fields(json);
    Voice voice;
    voice.wave = WaveNamed(fields.Get<std::string>("wave", "sine"));
    ReadNotes(fields, beat, voice);
    // These values are taken as written, not in beats; `NaturalLength` adds the release to times
    // in seconds.
    voice.sweep = fields.Number("sweep", voice.sweep);
    voice.attack = fields.Number("attack", voice.attack);
    voice.decay = fields.Number("decay", voice.decay);
    voice.sustain = fields.Number("sustain", voice.sustain, 0, 1);
    voice.release = fields.Number("release", voice.release);
    voice.volume = fields.Number("volume", voice.volume);
    voice.pan = fields.Number("pan", voice.pan, -1, 1);
    voice.detune = fields.Number("detune", voice.detune);
    voice.drive = fields.Number("drive", voice.drive);
    voice.lowpass = fields.Glide("lowpass");
    voice.highpass = fields.Glide("highpass");
    voice.resonance = fields.Number("resonance", voice.resonance, 0, 1);
    voice.vibrato = fields.Wobble("vibrato");
    voice.tremolo = fields.Wobble("tremolo");
    voice.fm = fields.Wobble("fm");
    voice.echo = fields.Number("echo", voice.echo, 0, 1);
    voice.reverb = fields.Number("reverb", voice.reverb, 0, 1);
    fields.RejectOthers();
    return voice;
}

/// When the last note and most of its echo and reverberation have died away.
float NaturalLength(const SoundRecipe& recipe) {
    constexpr float kAudibleEchoes = 3;
    constexpr float kAudibleShareOfReverb = 0.5f;
    float length = 0;
    for (const Voice& voice : recipe.voices) {
        // The longer tail counts, not the sum: an echo time of 0.5 gives 1.5 seconds, a
        // reverberation of 2 gives 1, so the tail is 1.5.
        const float tail = std::max(voice.echo > 0 ? recipe.echoTime * kAudibleEchoes : 0,
                                    voice.reverb > 0 ? recipe.reverbTime * kAudibleShareOfReverb : 0);
        for (const SoundRecipe::Note& note : voice.notes)
            length = std::max(length, note.start + note.length + voice.release + tail);
    }
    return length;
}

}  // namespace

void FromJson(const Json& json, SoundRecipe& recipe, ReadContext& /*context*/) {
    constexpr float kShortestSound = 0.01f;
    Fields fields(json);
    recipe = {};
    // The tempo is at least 1, so this never divides by 0.
    const float beat = 60 / fields.Number("tempo", 60, 1);
    recipe.loop = fields.Get("loop", recipe.loop);
    recipe.level = fields.Number("level", recipe.level, 0, 1);
    // The usual echo time is in beats too, and so follows the tempo; the reverberation time does
    // not.
    recipe.echoTime = fields.Number("echoTime", recipe.echoTime) * beat;
    recipe.echoFeedback = fields.Number("echoFeedback", recipe.echoFeedback, 0, 0.95f);
    recipe.reverbTime = fields.Number("reverbTime", recipe.reverbTime, kShortestSound);
    for (const Json& voice : fields.Get("voices", Json::List())) {
        try {
            recipe.voices.push_back(ReadVoice(voice, beat));
        } catch (const JsonError& error) {
            // The voice that failed was not added, so the size is its own index.
            throw error.Inside(fmt::format("[{}]", recipe.voices.size())).Inside("voices");
        }
    }
    // The natural length is in seconds, while the field is in beats: it is divided here and
    // multiplied back after the range check. The voices must have been read by now.
    recipe.length = fields.Number("length", NaturalLength(recipe) / beat) * beat;
    fields.RejectOthers();
    if (recipe.voices.empty() || recipe.length < kShortestSound) throw JsonError("there is nothing to hear");
    // The limits above are in beats, and a slow tempo stretches them.
    if (recipe.length > kLongestSound) {
        throw JsonError(fmt::format("the sound lasts longer than {} seconds", kLongestSound)).Inside("length");
    }
}

}  // namespace hb
