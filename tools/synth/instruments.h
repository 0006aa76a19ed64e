#pragma once

#include "wave.h"

namespace orb::synth {

/// Plays one note that is held for `seconds`; a struck one rings as long as it likes.
using Instrument = Wave (*)(float hertz, float seconds);

Wave Lead(float hertz, float seconds);
Wave Flute(float hertz, float seconds);
Wave Pluck(float hertz, float seconds);
Wave Marimba(float hertz, float seconds);
Wave Bell(float hertz, float seconds);
Wave Pad(float hertz, float seconds);
Wave Bass(float hertz, float seconds);

Wave Kick();
Wave Snare();
Wave Hat();
Wave OpenHat();
Wave Cymbal();

/// A puff of noise around a frequency: the first instant of any impact.
Wave Burst(float hertz, float decay);

}  // namespace orb::synth
