#pragma once

#include <vector>

namespace hb {

class Json;
struct ReadContext;

/// What the synthesiser makes a sound from; docs/audio.md explains each field. Times are in seconds.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

    /// A frequency that glides over the course of a note. Zero means "not used".
    struct Glide {
        float from = 0;
        float to = 0;
    };
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };
    struct Note {
        float start = 0;
        float length = 0;
        float pitch = 0;
        float volume = 1;
    };
    /// One instrument and what it plays.
    struct Voice {
        Wave wave = Wave::Sine;
        std::vector<Note> notes;
        float bend = 1;   ///< The factor on its pitch at which a note ends up.
        float sweep = 0;  ///< How long pitch and filters glide; 0 for the whole note.
        float attack = 0.002f;
        float decay = 0;  ///< 0 for the whole note.
        float sustain = 0;
        float release = 0.02f;
        float volume = 1;
        float pan = 0;
        float detune = 0;  ///< Cents between the left and the right channel.
        float drive = 0;
        Glide lowpass;
        Glide highpass;
        float resonance = 0;
        Wobble vibrato;  ///< Its depth is in semitones.
        Wobble tremolo;
        Wobble fm;  ///< Its rate is a multiple of the pitch; its depth follows the envelope.
        float echo = 0;
        float reverb = 0;
    };

    std::vector<Voice> voices;
    float length = 0;
    bool loop = false;  ///< Whatever rings on past the end is heard at the start.
    float level = 0.8f;
    float echoTime = 0.12f;
    float echoFeedback = 0.35f;
    float reverbTime = 0.8f;
};

void FromJson(const Json& json, SoundRecipe& recipe, ReadContext& context);

}  // namespace hb
