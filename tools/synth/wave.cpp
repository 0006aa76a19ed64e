/*
 * Makes sines and noise as float samples and shapes them in place. Tone sums sines from Glide,
 * each decayed on its own before it is mixed in. Times become sample positions through one
 * rounding function, so lengths and offsets agree. The order of chained calls matters: Echo
 * lengthens the wave, so a Fade before it shapes every repeat and one after it only the whole.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace orb::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Stays below half the sample rate, 22050 Hz, above which a sine would fold back to a false lower
// pitch.
constexpr float kHighestPartial = 16000;
constexpr float kShortestAttack = 0.001f;
constexpr float kShortestRelease = 0.01f;

float Seconds(std::size_t samples) {
    return static_cast<float>(samples) / kSampleRate;
}

/// The factor on a pitch `time` seconds into a note; singers too let the vibrato come in late.
double Waver(float time, float depth) {
    constexpr float kRate = 6;
    constexpr float kOnset = 0.25f;
    return depth == 0 ? 1 : 1 + depth * std::min(time / kOnset, 1.f) * std::sin(kTurn * kRate * time);
}

}  // namespace

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// A letter's place in the string is its semitone, with "_" at the black keys. "Bb2" gives 12 * 3 +
// 11 - 1 = 46 and "A4" gives 69. The last character must be the octave digit.
int ParseNote(std::string_view name) {
    const std::size_t step = name.size() < 2 ? name.npos : std::string_view("C_D_EF_G_A_B").find(name[0]);
    if (step == name.npos) throw std::invalid_argument("not a note: " + std::string(name));
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + accidental;
}

float Hertz(int note) {
    return 440 * std::exp2(static_cast<float>(note - ParseNote("A4")) / 12);
}

float Hertz(std::string_view noteName) {
    return Hertz(ParseNote(noteName));
}

Wave& Wave::Add(const Wave& other, float gain, double start) {
    // Growing first leaves room for all of `other`, so AddAround does not wrap here.
    samples.resize(std::max(samples.size(), ToSamples(start) + other.samples.size()));
    return AddAround(other, gain, start);
}

Wave& Wave::AddAround(const Wave& other, float gain, double start) {
    // The loop must not be empty. In one of 100 samples, 50 samples from 80 on fill 80 to 99, then
    // 0 to 29.
    std::size_t at = ToSamples(start) % samples.size();
    for (float sample : other.samples) {
        samples[at] += gain * sample;
        if (++at == samples.size()) at = 0;
    }
    return *this;
}

Wave& Wave::Gain(float factor) {
    for (float& sample : samples) sample *= factor;
    return *this;
}

Wave& Wave::Decay(float seconds) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= std::exp(-Seconds(i) / seconds);
    return *this;
}

Wave& Wave::Fade(float in, float out) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Both times must be above zero, as the end samples divide 0 by them. In a wave shorter
        // than the two together the ramps cross and full level is never reached.
        const float ramp = std::min({Seconds(i) / in, Seconds(samples.size() - 1 - i) / out, 1.f});
        // Flattens the ramp at both ends, so the level sets off and arrives without a kink: 0.25
        // becomes 0.156, 0.5 stays.
        samples[i] *= ramp * ramp * (3 - 2 * ramp);
    }
    return *this;
}

Wave& Wave::Tremolo(int cycles, float depth) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= 1 - depth * (1 - std::cos(kTurn * cycles * i / samples.size())) / 2;
    }
    return *this;
}

// A state-variable filter integrated by the trapezoid rule, which stays stable while its centre moves.
Wave& Wave::Band(float fromHertz, float toHertz, float q) {
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Glides by equal ratios, as pitch is heard: from 200 to 800 Hz the middle is 400.
        const double centre = fromHertz * std::pow(toHertz / fromHertz, static_cast<double>(i) / samples.size());
        // The tangent puts the centre exactly where asked despite the sampling; it needs a centre
        // below 22050 Hz.
        const double g = std::tan(std::numbers::pi * centre / kSampleRate);
        const double band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + 1 / q));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // The band peaks at `q` times the input, so dividing keeps the centre at its own level.
        samples[i] = static_cast<float>(band / q);
    }
    return *this;
}

Wave& Wave::BandAround(float hertz, float q) {
    // The first lap only brings the filter into its running state and is then cut off. The copy is
    // needed because a vector cannot insert its own range.
    const std::vector<float> lap = samples;
    samples.insert(samples.end(), lap.begin(), lap.end());
    Band(hertz, hertz, q);
    samples.erase(samples.begin(), samples.begin() + std::ssize(lap));
    return *this;
}

Wave& Wave::Echo(float delay, float feedback) {
    constexpr int kRepeats = 3;
    // Add changes this wave, so the repeats come from a copy. Feedback 0.5 gives gains of 0.5,
    // 0.25 and 0.125.
    const Wave dry = *this;
    for (int repeat = 1; repeat <= kRepeats; ++repeat) Add(dry, std::pow(feedback, repeat), repeat * delay);
    return *this;
}

float Wave::Loudness() const {
    constexpr float kBassBelow = 120;
    const std::size_t window = ToSamples(0.2);
    std::vector<double> energy(samples.size() + 1);
    double bass = 0;
    double loudest = 0;
    for (std::size_t i = 1; i <= samples.size(); ++i) {
        // `bass` trails the signal slowly, so subtracting it leaves what lies above about 120 Hz.
        const double heard = samples[i - 1] - bass;
        bass += heard * kTurn * kBassBelow / kSampleRate;
        energy[i] = energy[i - 1] + heard * heard;
        // Running sums give a window's energy by one subtraction.
        loudest = std::max(loudest, energy[i] - energy[i - std::min(i, window)]);
    }
    // Divides by the full window even for shorter clips, so 0.1 seconds reads 3 dB lower than 0.2
    // at the same level. Silence gives minus infinity.
    return static_cast<float>(10 * std::log10(loudest / window));
}

Wave Tone(float hertz, float seconds, std::initializer_list<Partial> partials, float vibrato) {
    Wave tone(seconds);
    for (const Partial& partial : partials) {
        const float pitch = hertz * partial.ratio;
        if (pitch < kHighestPartial) tone.Add(Glide(pitch, pitch, seconds, vibrato).Decay(partial.decay), partial.gain);
    }
    return tone;
}

Wave Glide(float fromHertz, float toHertz, float seconds, float vibrato) {
    Wave sine(seconds);
    const double bend = std::pow(toHertz / fromHertz, 1.0 / sine.samples.size());
    double hertz = fromHertz;
    double turns = 0;
    for (std::size_t i = 0; i < sine.samples.size(); ++i) {
        sine.samples[i] = std::sin(static_cast<float>(kTurn * turns));
        // Adding up turns, instead of computing the phase from the time, keeps the wave unbroken
        // while the pitch moves.
        turns += hertz * Waver(Seconds(i), vibrato) / kSampleRate;
        if (turns >= 1) turns -= 1;
        hertz *= bend;
    }
    return sine.Fade(kShortestAttack, kShortestRelease);
}

Wave Noise(float seconds, unsigned seed) {
    std::mt19937 random(seed);
    Wave noise(seconds);
    // Scales the raw numbers itself: the standard fixes the generator's sequence but not that of
    // its distributions.
    for (float& sample : noise.samples) sample = static_cast<float>(2.0 * random() / random.max() - 1);
    return noise;
}

}  // namespace orb::synth
