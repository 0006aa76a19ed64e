// Both tunes are in C major, as are the jingles that sound over them.
#include "recipes.h"
#include "song.h"

namespace orb::synth {
namespace {

constexpr Voice kLead{.instrument = Lead, .gain = 0.36f, .echo = 0.25f};
constexpr Voice kFlute{.instrument = Flute, .gain = 0.36f, .pan = -0.1f, .echo = 0.25f};
constexpr Voice kMarimba{.instrument = Marimba, .gain = 0.52f, .pan = 0.1f, .echo = 0.2f};
constexpr Voice kHighMarimba{.instrument = Marimba, .gain = 0.45f, .pan = -0.2f, .echo = 0.25f, .transpose = 12};
constexpr Voice kHighBell{.instrument = Bell, .gain = 0.13f, .pan = 0.4f, .echo = 0.35f, .transpose = 12};
constexpr Voice kArpeggio{.instrument = Pluck, .gain = 0.18f, .pan = 0.5f, .echo = 0.4f, .transpose = 12};
constexpr Voice kStrum{.instrument = Pluck, .gain = 0.15f, .pan = -0.5f};
constexpr Voice kPad{.instrument = Pad, .gain = 0.11f, .pan = -0.2f, .echo = 0.4f};
constexpr Voice kBass{.instrument = Bass, .gain = 0.36f, .transpose = -24};

// Digits follow the chord, so these one-bar patterns fit under any progression: 135 sounds C, E
// and G over C, but A, C and E over Am. Each needs eight words to start afresh with the bar.
constexpr Line kHeldChords{kPad, "135 - - - - - - -"};
constexpr Line kOffbeats{kStrum, ". 358 . 358 . 358 . 358"};
constexpr Line kRipple{kArpeggio, "1 5 8 5 3 5 8 5"};
constexpr Line kSlowBass{kBass, "1 - - - - - 5 -"};
constexpr Line kSkippingBass{kBass, "1 - . 1 . 1 5 8"};
constexpr Line kDrivingBass{kBass, "1 8 1 8 1 8 5 8"};

constexpr std::string_view kLightBeat = "k.h.h.h.k.h.h.hh";
// Thirty-two letters make two bars, so the closing open hat and soft snare come only every second
// bar.
constexpr std::string_view kBackBeat = "k.h.s.hkk.h.s.h.k.h.s.hkk.h.s.og";
constexpr std::string_view kDanceBeat = "k.o.S.ohk.o.S.ohk.o.S.ohk.o.Sgog";
constexpr std::string_view kHalfBeat = "k.h.h.hkh.h.s.h.";

Clip MenuTune() {
    constexpr std::string_view kChords = "C Am Dm G C Am G C";
    // Eight bars of eight words, one for each chord. The notes are named outright, so they do not
    // follow a changed chord, and a dropped word shifts all later ones against the harmony.
    constexpr std::string_view kTheme =
        "E5 . G5 E5 . C5 D5 E5 | C5 - A4 - . . . . | F5 . A5 F5 . D5 E5 F5 | D5 - B4 - . G4 B4 D5 |"
        "E5 . G5 E5 . C5 D5 E5 | A5 - G5 E5 - C5 . . | D5 . G5 D5 . B4 C5 D5 | C5 - - - . . . .";
    constexpr std::string_view kAnswer =
        "A5 - - G5 F5 - C5 - | D5 - - E5 D5 - B4 - | G5 - - E5 B4 - E5 G5 | E5 - - - - . C5 E5 |"
        "F5 - - E5 D5 - A4 - | C5 - F5 - A5 - C6 - | B5 - - A5 G5 - D5 - | G5 - - - . . . .";
    constexpr Line kStroll{kBass, "1 - . 1 5 - . 5"};
    // The chord sounds on the third and sixth words, where kStroll starts no note.
    constexpr Line kComp{kStrum, ". . 358 . . 358 . ."};
    constexpr std::string_view kBrushes = "k.h.g.hhk.h.g.h.";
    // Three sections of eight bars, at 2.29 seconds a bar, make a loop of about 55 seconds.
    return RenderSong(
        105, {
                 {kChords, {{kMarimba, kTheme}, kStroll, kComp, kHeldChords}, kBrushes},
                 {"F G Em Am Dm F G G", {{kFlute, kAnswer}, kSlowBass, kRipple, kHeldChords}, kHalfBeat},
                 {kChords, {{kMarimba, kTheme}, {kHighBell, kTheme}, kStroll, kOffbeats, kHeldChords}, kBackBeat},
             });
}

/// The game joins this tune at 0, 31.4, 75 or 129.37 seconds. At 128 beats a minute those are the intro, the upbeat
/// to the first chorus (bar 17), the second verse (bar 40) and the last chorus (bar 69).
Clip GameTune() {
    constexpr std::string_view kVerseChords = "Am F C G Am F G G";
    constexpr std::string_view kVerse =
        "A4 . C5 E5 . E5 D5 C5 | A4 - - . . F4 A4 C5 | G4 . C5 E5 . E5 F5 E5 | D5 - - . . . . . |"
        "A4 . C5 E5 . E5 G5 E5 | F5 - E5 C5 - A4 . C5 | D5 - B4 G4 - B4 . D5 | G5 - - - . . . .";
    constexpr std::string_view kChorusChords = "C G Am F C G F C";
    // The closing E5 F5 lead up to the opening G5, so the chorus can follow itself.
    constexpr std::string_view kChorus =
        "G5 - - E5 - G5 A5 G5 | D5 - - B4 - D5 G5 - | E5 - - C5 - E5 A5 G5 | F5 - E5 - C5 - D5 E5 |"
        "G5 - - E5 - G5 C6 - | B5 - - G5 - D5 G5 - | A5 - G5 F5 - E5 D5 - | C5 - - - . . E5 F5";
    constexpr std::string_view kBridgeChords = "F G Em Am Dm Em F G";
    constexpr std::string_view kBridge =
        "C5 - - - F5 - A5 - | G5 - - - D5 - - - | B4 - - - E5 - G5 - | E5 - - - C5 - - - |"
        "D5 - - E5 F5 - A5 - | G5 - - E5 B4 - E5 - | F5 - - G5 A5 - C6 - | B5 - - - - - . .";
    // Being two bars of chord digits, it fits four times over the intro's eight chords and three
    // times over the later six.
    constexpr std::string_view kHook = "8 . . 5 . 8 . 5 | 3 . . 1 . 3 5 .";

    // The bar starts at 30 seconds and an eighth note lasts 0.234, so the upbeat E5 F5 begins at
    // about 31.41.
    const Section fill{"G", {{kLead, "G4 . B4 . D5 . E5 F5"}, {kBass, "1 . 1 . 1 . 5 8"}}, "S...S...S.ggsgss"};
    const Section chorus{kChorusChords, {{kLead, kChorus}, kDrivingBass, kOffbeats, kHeldChords}, kDanceBeat, true};
    // A copy, because the plain chorus still plays before each full one.
    Section fullChorus = chorus;
    fullChorus.lines.insert(fullChorus.lines.end(), {{kHighBell, kChorus}, kRipple});

    // The joining times depend on the tempo and on every chord count before them. A bar lasts
    // 1.875 seconds and bars count from 0: 8 + 8 + 1 + 8 + 8 + 6 + 1 = 40 bars put the second
    // verse at 75 seconds, and 8 + 8 + 8 + 4 + 1 more put the last chorus at 69 * 1.875 = 129.375.
    return RenderSong(
        128,
        {
            {kChorusChords, {{kHighMarimba, kHook}, kSkippingBass, kRipple, kHeldChords}, kLightBeat, true},
            {kVerseChords, {{kMarimba, kVerse}, kSkippingBass, kOffbeats, kHeldChords}, kBackBeat},
            fill,
            chorus,
            fullChorus,
            {"Am Em F C Dm F", {{kHighMarimba, kHook}, kSlowBass, kRipple, kHeldChords}, "..h...h...h...hh", true},
            fill,
            {kVerseChords, {{kLead, kVerse}, kSkippingBass, kOffbeats, kRipple}, kBackBeat, true},
            {kBridgeChords, {{kFlute, kBridge}, kSlowBass, kRipple, kHeldChords}, kHalfBeat},
            {kBridgeChords,
             {{kFlute, kBridge}, {kHighBell, kBridge}, kSkippingBass, kOffbeats, kHeldChords},
             kBackBeat},
            {"Dm Em F F", {{kHighMarimba, "1 3 5 8 1 3 5 8"}, kDrivingBass, kRipple, kHeldChords}, "k.g.k.g.k.g.k.gg"},
            fill,
            chorus,
            fullChorus,
        });
}

}  // namespace

std::vector<Recipe> Tunes() {
    return {{"music_game", -16, GameTune}, {"music_menu", -16, MenuTune}};
}

}  // namespace orb::synth
