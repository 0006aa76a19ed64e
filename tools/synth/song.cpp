/*
 * Renders a tune written as text into a stereo clip. The chords give the number of bars, which
 * fixes the clip's length before a note is played; the sections then follow one another, each with
 * its lines, its drums and perhaps a cymbal. A line's words are notes, chord degrees, holds or
 * rests, one to an eighth note.
 */
#include "song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace orb::synth {
namespace {

constexpr std::size_t kStepsPerBar = 8;

std::vector<std::string> Words(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace(spaced, '|', ' ');
    std::istringstream stream(spaced);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Roots lie between F3 and E4, so that one chord leads into the next without leaping.
int ChordTone(const std::string& chord, char degree) {
    const bool minor = chord.ends_with('m');
    // Strips the 'm' of a minor chord before the octave is put on: "Am" is read as A3. C3 would
    // lie below F3 and so becomes C4.
    int root = ParseNote(chord.substr(0, chord.size() - minor) + "3");
    if (root < ParseNote("F3")) root += 12;
    const std::map<char, int> semitones = {{'1', 0}, {'3', minor ? 3 : 4}, {'5', 7}, {'8', 12}};
    return root + semitones.at(degree);
}

std::vector<int> Notes(const std::string& word, const std::string& chord) {
    // A hold starts no note of its own; its length is counted into the note before it.
    if (word == "-" || word == ".") return {};
    if (std::isupper(word[0])) return {ParseNote(word)};
    std::vector<int> notes;
    // "135" over "Am" gives A3, C4 and E4.
    for (char degree : word) notes.push_back(ChordTone(chord, degree));
    return notes;
}

class Band {
public:
    Band(double stepSeconds, std::size_t bars)
        : step(stepSeconds), left(step * kStepsPerBar * bars), right(step * kStepsPerBar * bars) {}

    void Play(const Section& section) {
        const std::vector<std::string> chords = Words(section.chords);
        for (const Line& line : section.lines) PlayLine(line, chords);
        const std::size_t steps = chords.size() * kStepsPerBar;
        // Drum letters are sixteenths, two to a step, and a short pattern repeats. It must hold at
        // least one letter.
        for (std::size_t i = 0; i < 2 * steps; ++i) {
            Strike(section.drums[i % section.drums.size()], sectionStart + i * step / 2);
        }
        if (section.cymbal) Place(cymbal, 0.45f, -0.3f, sectionStart);
        sectionStart += steps * step;
    }

    Clip Finish() { return {std::move(left), std::move(right)}; }

private:
    void PlayLine(const Line& line, const std::vector<std::string>& chords) {
        const std::vector<std::string> words = Words(line.words);
        if (words.size() % kStepsPerBar != 0) throw std::invalid_argument("broken bar in " + std::string(line.words));
        for (std::size_t i = 0; i < chords.size() * kStepsPerBar; ++i) {
            // A line shorter than the section starts over, while its degrees follow the chord of
            // the current bar.
            const std::size_t at = i % words.size();
            std::size_t length = 1;
            while (at + length < words.size() && words[at + length] == "-") ++length;
            for (int note : Notes(words[at], chords[i / kStepsPerBar])) {
                PlayNote(line.voice, note + line.voice.transpose, length, sectionStart + i * step);
            }
        }
    }

    void PlayNote(const Voice& voice, int note, std::size_t length, double time) {
        // Gain, pan and echo are not in the key, since they are applied in mixing; voices with the
        // same instrument share the sound.
        Wave& sound = played[{voice.instrument, note, length}];
        if (sound.samples.empty()) sound = voice.instrument(Hertz(note), static_cast<float>(length * step));
        Place(sound, voice.gain, voice.pan, time);
        if (voice.echo == 0) return;
        Place(sound, voice.gain * voice.echo, -0.8f, time + 1.5 * step);
        Place(sound, voice.gain * voice.echo / 2, 0.8f, time + 3 * step);
    }

    void Strike(char letter, double time) {
        if (letter == 'k' || letter == 'S') Place(kick, 0.75f, 0, time);
        if (letter == 's' || letter == 'S') Place(snare, 0.55f, 0.05f, time);
        if (letter == 'g') Place(snare, 0.22f, 0.05f, time);
        if (letter == 'h') Place(hat, 0.4f, 0.35f, time);
        if (letter == 'o') Place(openHat, 0.35f, 0.35f, time);
    }

    void Place(const Wave& sound, float gain, float pan, double time) {
        // The squares of the two gains add up to the same sum at any pan, so a sound keeps its
        // power wherever it is placed. Pan must stay between -1 and 1 for the roots.
        left.AddAround(sound, gain * std::sqrt(1 - pan), time);
        right.AddAround(sound, gain * std::sqrt(1 + pan), time);
    }

    double step;  ///< Seconds of an eighth note.
    double sectionStart = 0;
    Wave left, right;
    const Wave kick = Kick(), snare = Snare(), hat = Hat(), openHat = OpenHat(), cymbal = Cymbal();
    /// A tune has thousands of notes but few different ones.
    std::map<std::tuple<Instrument, int, std::size_t>, Wave> played;
};

}  // namespace

Clip RenderSong(float beatsPerMinute, const std::vector<Section>& sections) {
    std::size_t bars = 0;
    for (const Section& section : sections) bars += Words(section.chords).size();
    // A beat is two eighths: at 120 beats a minute a step is 0.25 seconds and a bar 2.
    Band band(60.0 / beatsPerMinute / 2, bars);
    for (const Section& section : sections) band.Play(section);
    return band.Finish();
}

}  // namespace orb::synth
