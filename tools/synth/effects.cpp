/*
 * Builds sound effects out of synthesised notes, knocks, glides and filtered noise, and lists them
 * as recipes with a name and a target loudness. Small builders make the raw material, later
 * functions layer it by gain and start time, and the table at the end joins both. Calls in a chain
 * work on what has been built so far, so a decay or fade placed before an Add leaves the added
 * layer alone.
 */
#include <random>

#include "instruments.h"
#include "recipes.h"

namespace orb::synth {
namespace {

/// The notes one after another, `step` seconds apart; the last is held for `hold` seconds.
Wave Run(Instrument instrument, float step, std::initializer_list<const char*> notes, float hold = 0.4f) {
    Wave run;
    std::size_t played = 0;
    for (const char* note : notes) {
        // The count goes up here, so the next line compares a number that starts at one. The four
        // notes of "lose", 0.2 apart, start at 0, 0.2, 0.4 and 0.6, and the fourth gets the hold
        // of 0.7.
        const double start = step * played++;
        run.Add(instrument(Hertz(note), played == notes.size() ? hold : step), 1, start);
    }
    return run;
}

// The overtones are no whole multiples of the pitch and die sooner than the ground tone. Length
// and attack follow the decay: 0.045 gives 0.27 seconds and a burst decay of 0.0075.
Wave Wood(float hertz, float decay) {
    return Tone(hertz, 6 * decay, {{1, 1, decay}, {2.3f, 0.6f, decay * 0.6f}, {4.1f, 0.35f, decay * 0.3f}})
        .Add(Burst(6 * hertz, decay / 6), 0.9f);
}

Wave Metal(float hertz, float decay) {
    return Tone(hertz, 5 * decay,
                {{1, 1, decay}, {1.51f, 0.4f, decay}, {2.76f, 0.7f, decay * 0.7f}, {5.4f, 0.4f, decay * 0.3f}})
        .Add(Burst(4000, 0.005f), 0.8f);
}

// The pitch drops to a third while it dies: 110 slides from 165 to 55 Hz.
Wave Thud(float hertz, float decay) {
    return Glide(1.5f * hertz, hertz / 2, 5 * decay).Decay(decay);
}

Wave Whoosh(float fromHertz, float toHertz, float seconds) {
    // The two fades add up to the whole length, so the noise swells and sinks without a steady
    // middle.
    return Noise(seconds).Band(fromHertz, toHertz, 2).Fade(0.45f * seconds, 0.55f * seconds);
}

/// Small things of about one pitch tumbling down, ever more quietly.
Wave Scatter(Wave (*thing)(float, float), float hertz, float decay, int count, float seconds) {
    // A fixed seed gives the same heap on each run; changing the count changes the dice as well.
    std::minstd_rand random(count);
    const auto chance = [&] { return static_cast<float>(random()) / static_cast<float>(random.max()); };
    Wave heap;
    for (int i = 0; i < count; ++i) {
        // Each thing falls at a random moment within its own share of the time, so they keep their
        // order. With a count of 12, the third lands between 2/12 and 3/12.
        const float progress = (i + chance()) / count;
        heap.Add(thing(hertz * (0.75f + chance() / 2), decay), 1 - 0.8f * progress, progress * seconds);
    }
    return heap;
}

/// A ratchet that clicks `count` times, rising to `rise` times its pitch.
Wave Ratchet(float hertz, float rise, int count, float step) {
    Wave clicks;
    // The last click is one step short of the full rise: 12 clicks with a rise of 1.8 end at 1.73
    // times the pitch. A rise below one, as for the slot lever, falls.
    for (int i = 0; i < count; ++i) clicks.Add(Wood(hertz * (1 + (rise - 1) * i / count), 0.008f), 1, i * step);
    return clicks;
}

Wave Sparkle() {
    return Run(Bell, 0.045f, {"C7", "G6", "E7", "C7", "G7", "E7"}).Decay(0.4f);
}

// Shared by the loops. Their tremolo rates are whole numbers over whole seconds, so that the swing
// is complete where the end meets the start.
constexpr float kLoopSeconds = 3;

// Layers need different seeds, or they would be the same noise filtered in different ways.
Wave Rumble(float hertz, float q, unsigned seed) {
    return Noise(kLoopSeconds, seed).BandAround(hertz, q).BandAround(hertz, 0.7f);
}

Wave RollFloor() {
    return Rumble(150, 1.2f, 1)
        .Tremolo(21, 0.3f)
        .Add(Rumble(380, 2, 2).Tremolo(13, 0.35f), 0.6f)
        .Add(Rumble(1100, 1, 3).Tremolo(34, 0.4f), 0.08f);
}

Wave RollPipe() {
    return Rumble(180, 2, 4)
        .Gain(0.5f)
        .Add(Rumble(520, 30, 5), 1.6f)
        .Add(Rumble(1435, 45, 6), 0.7f)
        .Add(Rumble(2810, 50, 7), 0.25f)
        .Tremolo(25, 0.2f);
}

Wave Saw() {
    return Rumble(1850, 40, 8).Add(Rumble(3700, 40, 9), 0.4f).Add(Rumble(600, 2, 10), 0.4f).Tremolo(165, 0.7f);
}

Wave SlotReel() {
    constexpr int kClicks = 54;
    Wave reel = Rumble(700, 3, 11);
    // The count is even, so the two pitches go on alternating across the seam. The last click
    // starts at 2.944 seconds and lasts 0.06, past the end of the loop, hence AddAround.
    for (int i = 0; i < kClicks; ++i) reel.AddAround(Wood(i % 2 ? 620 : 780, 0.01f), 0.4f, kLoopSeconds * i / kClicks);
    return reel;
}

Wave Trampoline() {
    return Glide(130, 520, 0.5f, 0.12f).Add(Glide(260, 1040, 0.5f, 0.12f), 0.35f).Decay(0.18f).Add(Thud(110, 0.04f));
}

Wave Respawn() {
    return Glide(260, 1050, 0.22f).Fade(0.08f, 0.08f).Gain(0.6f).Add(Run(Bell, 0.06f, {"G5", "C6"}), 0.6f, 0.16f);
}

Wave Fanfare() {
    // The seventh note starts at 6 * 0.11 = 0.66 seconds, and the chord and the cymbal come in
    // with it.
    return Run(Lead, 0.11f, {"G4", "C5", "E5", "G5", "E5", "G5", "C6"}, 0.8f)
        .Add(Run(Lead, 0.01f, {"C4"}, 0.8f).Add(Lead(Hertz("E5"), 0.8f)).Add(Lead(Hertz("G4"), 0.8f)), 0.4f, 0.66f)
        .Add(Cymbal(), 0.6f, 0.66f)
        .Add(Sparkle(), 0.3f, 0.75f);
}

Wave ChestOpen() {
    // The twelfth click falls at 0.08 + 11 * 0.02 = 0.3 seconds, just as the bells begin.
    return Wood(240, 0.03f)
        .Add(Ratchet(300, 1.8f, 12, 0.02f), 0.3f, 0.08f)
        .Add(Run(Bell, 0.06f, {"C5", "G5", "C6", "E6", "G6"}), 0.5f, 0.3f);
}

Wave PiggyBreak() {
    return Burst(2500, 0.05f)
        .Add(Wood(520, 0.03f))
        .Add(Scatter(Wood, 1700, 0.015f, 12, 0.35f), 0.5f)
        .Add(Scatter(Metal, 2600, 0.05f, 14, 0.7f), 0.3f, 0.15f);
}

Wave Upgrade() {
    return Run(Pluck, 0.055f, {"C5", "E5", "G5", "D5", "F5", "A5", "E5", "G5", "C6"})
        .Add(Whoosh(600, 5000, 0.5f), 0.7f)
        .Add(Sparkle(), 0.4f, 0.45f);
}

Wave Unlock() {
    return Metal(900, 0.02f).Add(Run(Bell, 0.09f, {"G5", "C6", "E6", "G6"}), 0.8f, 0.1f).Add(Sparkle(), 0.35f, 0.45f);
}

/// Effects are mono, so that they can be placed in the world.
Recipe Effect(std::string name, float loudness, Wave wave) {
    // The wave is finished by now; making the clip only copies it, so a recipe can be made more
    // than once.
    return {std::move(name), loudness, [wave = std::move(wave)] { return Clip{wave}; }};
}

}  // namespace

// Mastering scales a wave to the loudness given here, so the gains inside a sound set only the
// balance of its layers.
std::vector<Recipe> Effects() {
    return {
        // Loops.
        Effect("roll_floor", -19, RollFloor()),
        Effect("roll_pipe", -21, RollPipe()),
        Effect("saw", -23, Saw()),
        Effect("slot_reel", -26, SlotReel()),

        // Impacts, which are mostly played well below their full volume.
        Effect("hit_floor", -17, Wood(190, 0.045f).Add(Thud(110, 0.06f), 0.9f)),
        Effect("hit_pipe", -17, Metal(520, 0.11f).Add(Thud(130, 0.04f), 0.8f)),
        Effect("hit_object", -18, Wood(420, 0.04f)),
        Effect("hit_box", -18, Wood(260, 0.04f).Add(Wood(330, 0.025f), 0.5f, 0.035f)),
        Effect("hit_saw", -18, Metal(1240, 0.12f).Add(Burst(3500, 0.06f), 1.2f)),
        Effect("hit_wrecking_ball", -16, Metal(170, 0.2f).Add(Thud(90, 0.1f), 1.2f)),
        Effect("hit_hammer", -17, Thud(120, 0.08f).Add(Metal(330, 0.06f), 0.6f).Add(Burst(700, 0.04f))),
        Effect("spawner", -20, Thud(220, 0.045f).Add(Burst(900, 0.04f), 1.2f)),

        // The run.
        Effect("game_button", -19, Wood(330, 0.02f).Add(Run(Pluck, 0.08f, {"G4", "C5"}), 0.8f, 0.04f)),
        Effect("trampoline", -16, Trampoline()),
        Effect("respawn", -19, Respawn()),
        Effect("checkpoint", -17, Run(Marimba, 0.08f, {"C5", "E5", "G5", "C6"}).Add(Sparkle(), 0.2f, 0.24f)),
        Effect("level_finish", -15, Fanfare()),
        Effect("lose", -18, Run(Lead, 0.2f, {"G4", "E4", "Eb4", "D4"}, 0.7f)),
        Effect("coin", -21, Run(Bell, 0.05f, {"G6", "C7"}).Decay(0.18f)),
        Effect("key", -18, Run(Bell, 0.065f, {"E6", "G6", "A6", "E7"}).Echo(0.13f, 0.25f)),

        // Menus. Whatever comes ten at a time is quiet.
        Effect("button", -23, Glide(520, 900, 0.08f).Decay(0.022f).Add(Burst(3000, 0.003f), 0.3f)),
        Effect("whoosh", -27, Whoosh(450, 2600, 0.28f)),
        Effect("count_up", -28, Bell(Hertz("G6"), 0).Decay(0.02f)),
        Effect("coin_land", -25, Metal(Hertz("C7"), 0.04f)),
        Effect("key_land", -24, Metal(Hertz("E6"), 0.06f).Add(Metal(Hertz("A6"), 0.05f), 0.7f, 0.04f)),
        Effect("magnet_land", -24, Glide(300, 900, 0.16f).Decay(0.07f).Add(Metal(780, 0.03f), 0.5f)),
        Effect("ticket_land", -25, Burst(3800, 0.02f).Add(Pluck(Hertz("A5"), 0), 0.6f)),
        Effect("chest_open", -18, ChestOpen()),
        Effect("gift_fill", -21, Run(Pluck, 0.11f, {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6"})),
        Effect("gift_open", -18, Thud(420, 0.025f).Add(Burst(2200, 0.04f)).Add(Sparkle(), 0.5f, 0.08f)),
        Effect("wheel_tick", -28, Wood(1050, 0.009f)),
        Effect("slot_lever", -22, Ratchet(500, 0.6f, 7, 0.04f).Add(Wood(170, 0.04f), 1.3f, 0.3f)),
        Effect("slot_stop", -22, Wood(280, 0.03f).Add(Metal(Hertz("G5"), 0.05f), 0.3f)),
        Effect("peg", -25, Marimba(Hertz("E6"), 0).Decay(0.07f)),
        Effect("piggy_break", -20, PiggyBreak()),
        Effect("upgrade", -18, Upgrade()),
        Effect("unlock", -17, Unlock()),
    };
}

}  // namespace orb::synth
