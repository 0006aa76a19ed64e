#pragma once

#include <string_view>
#include <vector>

#include "instruments.h"

namespace orb::synth {

/// An instrument and its place in the mix.
struct Voice {
    Instrument instrument;
    float gain;
    float pan = 0;      ///< -1 is left, 1 is right.
    float echo = 0;     ///< How much of a note comes back from the sides.
    int transpose = 0;  ///< Semitones.
};

/// What a voice plays: one word per eighth note, repeated until the section is full.
///
/// "C5" is that note. A run of digits plays tones of the bar's chord together: 1, 3 and 5 are the root, the third and
/// the fifth, 8 is the octave. "-" holds the word before it, "." is a rest and "|" only helps the reader.
struct Line {
    Voice voice;
    std::string_view words;
};

struct Section {
    std::string_view chords;  ///< One per bar, like "C G Am F".
    std::vector<Line> lines;
    /// One letter per sixteenth note, repeated: k kick, s snare, S both, g a soft snare, h hat, o open hat, . rest.
    std::string_view drums;
    bool cymbal = false;  ///< Opens with a crash.
};

/// Plays the sections in four-four time into a stereo loop, whose last notes ring on into its beginning.
Clip RenderSong(float beatsPerMinute, const std::vector<Section>& sections);

}  // namespace orb::synth
