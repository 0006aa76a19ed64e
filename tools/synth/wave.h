#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace orb::synth {

constexpr int kSampleRate = 44100;

std::size_t ToSamples(double seconds);

/// Semitones above C-1 of a note written like "C4", "F#5" or "Bb2".
int ParseNote(std::string_view name);
float Hertz(int note);
float Hertz(std::string_view noteName);

/// One channel of sound. The shaping operations work in place and chain.
class Wave {
public:
    Wave() = default;
    explicit Wave(double seconds) : samples(ToSamples(seconds)) {}

    /// Mixes `other` in from `start` seconds, growing to hold it.
    Wave& Add(const Wave& other, float gain = 1, double start = 0);
    /// Mixes `other` into a loop: what runs over the end comes in at the beginning.
    Wave& AddAround(const Wave& other, float gain, double start);

    Wave& Gain(float factor);
    /// Dies away, falling to a third every `seconds`.
    Wave& Decay(float seconds);
    /// Ramps in and out over the given seconds.
    Wave& Fade(float in, float out);
    /// Dips by `depth` a whole number of times, so that a loop stays one.
    Wave& Tremolo(int cycles, float depth);
    /// Keeps the band around a centre that glides between two frequencies; a higher `q` rings more.
    Wave& Band(float fromHertz, float toHertz, float q);
    /// `Band` for a loop: the filter enters the beginning in the state in which it leaves the end.
    Wave& BandAround(float hertz, float q);
    /// Adds a few fading repeats.
    Wave& Echo(float delay, float feedback);

    /// The level of the loudest fifth of a second in dB below full scale, with the bass discounted as the ear does.
    float Loudness() const;

    std::vector<float> samples;
};

/// One channel, or left and right.
using Clip = std::vector<Wave>;

/// One sine of a tone.
struct Partial {
    float ratio;  ///< To the tone's frequency.
    float gain;
    float decay;  ///< Seconds to fall to a third.
};

/// A sum of dying sines. `vibrato` is the fraction by which the pitch of a held note wavers.
Wave Tone(float hertz, float seconds, std::initializer_list<Partial> partials, float vibrato = 0);
/// A sine that glides between two frequencies.
Wave Glide(float fromHertz, float toHertz, float seconds, float vibrato = 0);
/// White noise, the same for the same seed on every machine.
Wave Noise(float seconds, unsigned seed = 1);

}  // namespace orb::synth
