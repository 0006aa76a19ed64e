/*
 * Makes single notes from stacks of partials, and drums from gliding tones and bursts of noise.
 * Lead, flute and pad add a tail to the seconds they are given, in which the note fades, so it
 * reaches into the next one.
 */
#include "instruments.h"

namespace orb::synth {

Wave Lead(float hertz, float seconds) {
    return Tone(
               hertz, seconds + 0.03f,
               {{1, 1, 1.2f}, {2, 0.35f, 0.7f}, {3, 0.35f, 0.5f}, {4, 0.12f, 0.3f}, {5, 0.15f, 0.2f}, {7, 0.07f, 0.1f}},
               0.005f)
        .Fade(0.006f, 0.07f);
}

Wave Flute(float hertz, float seconds) {
    return Tone(hertz, seconds + 0.08f, {{1, 1, 2}, {2, 0.25f, 1}, {3, 0.1f, 0.5f}}, 0.006f).Fade(0.04f, 0.12f);
}

// The length goes unnamed because a struck note takes no notice of it; the parameter is there to
// fit Instrument.
Wave Pluck(float hertz, float) {
    return Tone(hertz, 0.4f, {{1, 1, 0.12f}, {2, 0.5f, 0.08f}, {3, 0.3f, 0.05f}, {4, 0.2f, 0.03f}, {6, 0.1f, 0.02f}})
        .Fade(0.002f, 0.1f);
}

Wave Marimba(float hertz, float) {
    return Tone(hertz, 0.9f, {{1, 1, 0.24f}, {2, 0.12f, 0.15f}, {4, 0.3f, 0.05f}, {9.9f, 0.06f, 0.015f}})
        .Fade(0.002f, 0.2f);
}

Wave Bell(float hertz, float) {
    return Tone(hertz, 0.9f, {{1, 1, 0.2f}, {2, 0.3f, 0.14f}, {3.01f, 0.12f, 0.08f}, {5.4f, 0.06f, 0.03f}})
        .Fade(0.001f, 0.3f);
}

Wave Pad(float hertz, float seconds) {
    // The two lowest partials lie just below and above the pitch and beat slowly against each
    // other: at 440 Hz they are 2.6 Hz apart.
    return Tone(hertz, seconds + 0.2f, {{0.997f, 0.5f, 4}, {1.003f, 0.4f, 4}, {2.004f, 0.3f, 3}, {2.995f, 0.12f, 2}})
        .Fade(0.15f, 0.35f);
}

// Rich in overtones, so that a phone's speaker has something to play.
Wave Bass(float hertz, float seconds) {
    return Tone(hertz, seconds, {{1, 1, 0.8f}, {2, 0.6f, 0.35f}, {3, 0.35f, 0.2f}, {4, 0.2f, 0.1f}, {6, 0.1f, 0.06f}})
        .Fade(0.004f, 0.04f);
}

Wave Kick() {
    return Glide(75, 45, 0.25f).Decay(0.08f).Add(Glide(260, 70, 0.04f).Decay(0.02f), 0.6f);
}

Wave Snare() {
    return Burst(2600, 0.05f).Gain(1.5f).Add(Glide(230, 170, 0.15f).Decay(0.035f), 0.5f);
}

Wave Hat() {
    return Burst(9000, 0.014f).Band(9000, 9000, 1);
}

Wave OpenHat() {
    return Burst(8500, 0.06f).Band(8500, 8500, 1);
}

Wave Cymbal() {
    return Burst(7000, 0.4f).Band(8000, 5500, 0.7f);
}

Wave Burst(float hertz, float decay) {
    // The noise is cut at five decays, and the last of them is faded out to end without a click.
    return Noise(5 * decay).Band(hertz, hertz, 0.9f).Decay(decay).Fade(0.0005f, decay);
}

}  // namespace orb::synth
