/*
 * Lists sound effects as recipes: each pairs a .wav name and a length in seconds with a lambda
 * that fills a Buffer, and some add a fourth number. The small helpers above the list layer Tone
 * and Noise entries into common building blocks, and the lambdas combine those with layers of
 * their own. Building the list makes no sound: a layer is added only when a caller runs a recipe's
 * lambda with a Buffer and an Rng. Start times and lengths inside a lambda are in seconds from the
 * start of that effect, so they have to be kept in step with the recipe's own length by hand.
 */
#include "tools/sound/Effects.h"

namespace soundgen {

namespace {

// A short dull knock: a falling sine body with a click of filtered noise on top.
void Thud(Buffer& b, Rng& rng, float start, float freq, float body, float click) {
    // The pitch falls to 45% of where it began, so 170 Hz ends at 76.5 Hz. The decay scales with
    // the body: 0.1 s gives 0.03 s. The designated initialisers, here and below, must follow the
    // order in which the struct declares its members, or the code will not compile.
    b.Add(Tone{.start = start, .length = body, .wave = Wave::Sine, .freq = freq, .freqEnd = freq * 0.45f,
               .amp = 0.9f, .env = {.attack = 0.001f, .decay = body * 0.3f}});
    // The click is 25 ms long whatever the body length, so it marks only the onset; the click
    // argument is its amplitude. Noise layers need the generator, tones do not.
    b.Add(Noise{.start = start, .length = 0.025f, .amp = click, .env = {.attack = 0.0005f, .decay = 0.006f},
                .lowPass = 3500.0f},
          rng);
}

// Struck metal: a few inharmonic partials that ring and fade.
void Clank(Buffer& b, Rng& rng, float start, float base, float ring, float amp) {
    // The ratios are deliberately not whole multiples, which would blend into one pitched note. A
    // base of 620 Hz gives 620, about 1711, 2610 and 3677 Hz.
    const float ratios[] = {1.0f, 2.76f, 4.21f, 5.93f};
    // The levels add up to 1.25, so at amp 0.8 the partials can together peak at 1.0 before the
    // noise is counted. Keep that sum in mind when raising either one.
    const float levels[] = {0.5f, 0.35f, 0.25f, 0.15f};
    // The count must match the length of both arrays above.
    for (int i = 0; i < 4; ++i) {
        // Higher partials die sooner, as the decay factor drops from 0.35 to 0.20 of the ring. A
        // ring of 0.18 s gives decays of 0.063, 0.054, 0.045 and 0.036 s.
        b.Add(Tone{.start = start, .length = ring, .wave = Wave::Sine, .freq = base * ratios[i],
                   .amp = amp * levels[i], .env = {.attack = 0.0005f, .decay = ring * (0.35f - 0.05f * i)}});
    }
    // The strike noise follows amp, so a quieter clank keeps the same balance between hit and
    // ring.
    b.Add(Noise{.start = start, .length = 0.02f, .amp = amp * 0.6f, .env = {.decay = 0.004f}, .lowPass = 6000.0f},
          rng);
}

// A voiced grunt: a low buzzy saw behind a low-pass, sliding down, with a little breath.
void Grunt(Buffer& b, Rng& rng, float length, float from, float to, float cutoff) {
    // There is no start parameter: a grunt begins with its effect. The 23 Hz vibrato is fast
    // enough to be heard as roughness in the voice rather than as a wavering note.
    b.Add(Tone{.start = 0.0f, .length = length, .wave = Wave::Saw, .freq = from, .freqEnd = to, .amp = 0.8f,
               .env = {.attack = 0.012f, .decay = length * 0.5f}, .vibratoHz = 23.0f, .vibratoDepth = 0.04f,
               .lowPass = cutoff});
    // The breath is cut off half as high again as the voice (900 Hz gives 1350 Hz) and stops at
    // 70% of the length, so the voice is left alone at the end.
    b.Add(Noise{.length = length * 0.7f, .amp = 0.25f, .env = {.attack = 0.01f, .decay = length * 0.25f},
                .lowPass = cutoff * 1.5f},
          rng);
}

// A wet squelch: wobbling low-passed noise over a dropping sine.
void Squelch(Buffer& b, Rng& rng, float length, float freq) {
    // The sine drops one octave over the length, 140 Hz to 70 Hz, with a deep, quick wobble on the
    // way.
    b.Add(Tone{.length = length, .wave = Wave::Sine, .freq = freq, .freqEnd = freq * 0.5f, .amp = 0.7f,
               .env = {.attack = 0.003f, .decay = length * 0.35f}, .vibratoHz = 30.0f, .vibratoDepth = 0.2f});
    // The noise filter closes from 1400 to 300 Hz whatever freq is, so a caller's pitch changes
    // only the sine.
    b.Add(Noise{.length = length, .amp = 0.6f, .env = {.attack = 0.004f, .decay = length * 0.3f}, .lowPass = 1400.0f,
                .lowPassEnd = 300.0f, .grainRate = 90.0f},
          rng);
}

// Notes one after another, each ringing a little past the next.
void Arpeggio(Buffer& b, std::initializer_list<int> notes, float step, Wave wave, float amp, float ring,
              float duty = 0.5f) {
    // Start of the next note. The last note ends at (count - 1) * step + ring: four notes with a
    // step of 0.09 and a ring of 0.25 end at 0.52 s. Work this out against the recipe's length
    // when changing notes, step or ring.
    float t = 0.0f;
    for (int n : notes) {
        // Notes are MIDI numbers, where 69 is 440 Hz and 72 is about 523 Hz. Notes overlap as long
        // as ring is longer than step.
        b.Add(Tone{.start = t, .length = ring, .wave = wave, .freq = MidiToHz(n), .amp = amp,
                   .env = {.attack = 0.002f, .decay = ring * 0.4f}, .duty = duty});
        t += step;
    }
}

}  // namespace

// Returns the recipes by value in a fixed order, grouped by what makes the sound. Lambdas made in
// a loop capture the index by value, because they run after the loop variable is gone; a reference
// would dangle.
std::vector<Recipe> EffectRecipes() {
    std::vector<Recipe> r;

    // Blocks.
    for (int i = 0; i < 3; ++i) {
        // File numbers start at 1 while i starts at 0, so the names run from block_hit_1.wav to
        // block_hit_3.wav.
        r.push_back({"block_hit_" + std::to_string(i + 1) + ".wav", 0.11f, [i](Buffer& b, Rng& rng) {
                         // The variants differ only here, starting at 170, 195 and 220 Hz.
                         Thud(b, rng, 0.0f, 170.0f + 25.0f * i, 0.1f, 0.7f);
                         b.Add(Noise{.length = 0.05f, .amp = 0.35f, .env = {.decay = 0.012f}, .lowPass = 900.0f}, rng);
                     }});
    }
    for (int i = 0; i < 2; ++i) {
        // The second variant starts 20 Hz higher and uses a grain rate of 200 instead of 160.
        r.push_back({"block_destroy_" + std::to_string(i + 1) + ".wav", 0.42f, [i](Buffer& b, Rng& rng) {
                         Thud(b, rng, 0.0f, 120.0f + 20.0f * i, 0.16f, 0.8f);
                         b.Add(Noise{.length = 0.42f, .amp = 0.9f, .env = {.attack = 0.003f, .decay = 0.11f},
                                     .lowPass = 2600.0f, .lowPassEnd = 350.0f, .grainRate = 160.0f + 40.0f * i},
                               rng);
                         // A lower rumble enters 50 ms late, after the knock, and ends at 0.35 s,
                         // inside the 0.42 s of the crumble.
                         b.Add(Noise{.start = 0.05f, .length = 0.3f, .amp = 0.4f, .env = {.decay = 0.08f},
                                     .lowPass = 500.0f},
                               rng);
                     }});
    }
    r.push_back({"block_collect.wav", 0.09f, [](Buffer& b, Rng& rng) {
                     b.Add(Tone{.length = 0.09f, .wave = Wave::Sine, .freq = 420.0f, .freqEnd = 300.0f, .amp = 0.8f,
                                .env = {.attack = 0.001f, .decay = 0.025f}});
                     b.Add(Noise{.length = 0.015f, .amp = 0.3f, .env = {.decay = 0.004f}, .lowPass = 2500.0f}, rng);
                 }});

    // Pickups.
    r.push_back({"diamond_pickup.wav", 0.5f, [](Buffer& b, Rng&) {
                     const int notes[] = {88, 95, 100};  // E6, B6, E7
                     for (int i = 0; i < 3; ++i) {
                         const float f = MidiToHz(notes[i]);
                         // The third note starts at 0.1 s and lasts 0.4 s, which uses up the
                         // recipe's 0.5 s exactly.
                         b.Add(Tone{.start = 0.05f * i, .length = 0.4f, .wave = Wave::Sine, .freq = f, .amp = 0.5f,
                                    .env = {.attack = 0.002f, .decay = 0.12f}});
                         // The overtone sits slightly above the octave, about 2650 Hz instead of
                         // 2637 Hz for E6, and fades sooner than its note, giving a glassy edge.
                         b.Add(Tone{.start = 0.05f * i, .length = 0.3f, .wave = Wave::Sine, .freq = f * 2.01f,
                                    .amp = 0.15f, .env = {.attack = 0.002f, .decay = 0.05f}});
                     }
                 }});
    // The generator parameter is left unnamed where a recipe uses tones only; the lambda must
    // still accept it.
    r.push_back({"xp_pickup.wav", 0.08f, [](Buffer& b, Rng&) {
                     b.Add(Tone{.length = 0.08f, .wave = Wave::Square, .freq = 880.0f, .freqEnd = 1480.0f,
                                .amp = 0.45f, .env = {.attack = 0.001f, .decay = 0.03f}, .duty = 0.25f});
                 },
                 0.7f});
    r.push_back({"fruit_eat.wav", 0.2f, [](Buffer& b, Rng& rng) {
                     for (int i = 0; i < 2; ++i) {
                         // Two bites of 70 ms start 80 ms apart, which leaves a 10 ms gap between
                         // them.
                         b.Add(Noise{.start = 0.08f * i, .length = 0.07f, .amp = 0.8f, .env = {.decay = 0.02f},
                                     .lowPass = 3000.0f, .grainRate = 400.0f},
                               rng);
                     }
                     b.Add(Tone{.length = 0.06f, .wave = Wave::Sine, .freq = 300.0f, .freqEnd = 200.0f, .amp = 0.4f,
                                .env = {.decay = 0.02f}});
                 }});
    r.push_back({"level_up.wav", 0.6f, [](Buffer& b, Rng&) {
                     Arpeggio(b, {72, 76, 79, 84}, 0.09f, Wave::Square, 0.35f, 0.25f, 0.25f);
                     // Starts at 0.27 s, which is 3 * 0.09, together with the arpeggio's last
                     // note. If the step changes, this start has to move too.
                     b.Add(Tone{.start = 0.27f, .length = 0.33f, .wave = Wave::Triangle, .freq = MidiToHz(88),
                                .amp = 0.4f, .env = {.attack = 0.004f, .decay = 0.12f}, .vibratoHz = 7.0f,
                                .vibratoDepth = 0.01f});
                 }});

    // The miner.
    r.push_back({"player_hit.wav", 0.2f, [](Buffer& b, Rng& rng) { Grunt(b, rng, 0.2f, 230.0f, 150.0f, 900.0f); }});
    r.push_back({"player_die.wav", 0.6f, [](Buffer& b, Rng& rng) {
                     Grunt(b, rng, 0.6f, 260.0f, 70.0f, 1000.0f);
                     // The square starts at 520 Hz, an octave above the grunt's 260 Hz, and ends
                     // with it at 0.6 s.
                     b.Add(Tone{.start = 0.05f, .length = 0.55f, .wave = Wave::Square, .freq = 520.0f, .freqEnd = 130.0f,
                                .amp = 0.2f, .env = {.attack = 0.01f, .decay = 0.25f}, .duty = 0.25f});
                 }});
    r.push_back({"player_heal.wav", 0.45f, [](Buffer& b, Rng&) {
                     Arpeggio(b, {67, 71, 74, 79}, 0.07f, Wave::Triangle, 0.45f, 0.25f);
                     b.Add(Tone{.start = 0.1f, .length = 0.35f, .wave = Wave::Sine, .freq = MidiToHz(91), .amp = 0.15f,
                                .env = {.attack = 0.05f, .decay = 0.12f}, .vibratoHz = 9.0f, .vibratoDepth = 0.02f});
                 }});
    r.push_back({"player_teleport.wav", 0.4f, [](Buffer& b, Rng&) {
                     b.Add(Tone{.length = 0.4f, .wave = Wave::Sine, .freq = 300.0f, .freqEnd = 1700.0f, .amp = 0.6f,
                                .env = {.attack = 0.01f, .decay = 0.25f}, .vibratoHz = 28.0f, .vibratoDepth = 0.12f});
                     // Both ends of this sweep are double the sine's, so the square stays an
                     // octave above it.
                     b.Add(Tone{.length = 0.4f, .wave = Wave::Square, .freq = 600.0f, .freqEnd = 3400.0f, .amp = 0.12f,
                                .env = {.attack = 0.01f, .decay = 0.18f}, .duty = 0.125f});
                 }});
    r.push_back({"player_berserk.wav", 0.55f, [](Buffer& b, Rng& rng) {
                     b.Add(Tone{.length = 0.55f, .wave = Wave::Saw, .freq = 110.0f, .freqEnd = 440.0f, .amp = 0.6f,
                                .env = {.attack = 0.02f, .decay = 0.35f}, .vibratoHz = 14.0f, .vibratoDepth = 0.05f,
                                .lowPass = 2200.0f});
                     // At 1.5 times the saw's pitch at both ends, this keeps a fifth above it
                     // through the two-octave climb.
                     b.Add(Tone{.length = 0.55f, .wave = Wave::Square, .freq = 165.0f, .freqEnd = 660.0f, .amp = 0.3f,
                                .env = {.attack = 0.02f, .decay = 0.3f}, .duty = 0.3f, .lowPass = 2500.0f});
                     b.Add(Noise{.length = 0.5f, .amp = 0.35f, .env = {.attack = 0.02f, .decay = 0.2f}, .lowPass = 1200.0f},
                           rng);
                 }});

    // Monsters.
    for (int i = 0; i < 2; ++i) {
        r.push_back({"zombie_hit_" + std::to_string(i + 1) + ".wav", 0.16f,
                     [i](Buffer& b, Rng& rng) { Squelch(b, rng, 0.16f, 140.0f + 30.0f * i); }});
    }
    r.push_back({"zombie_die.wav", 0.5f, [](Buffer& b, Rng& rng) {
                     Grunt(b, rng, 0.5f, 150.0f, 65.0f, 650.0f);
                     b.Add(Noise{.start = 0.05f, .length = 0.35f, .amp = 0.45f, .env = {.decay = 0.12f}, .lowPass = 900.0f,
                                 .lowPassEnd = 200.0f, .grainRate = 70.0f},
                           rng);
                 }});
    r.push_back({"armor_hit.wav", 0.18f, [](Buffer& b, Rng& rng) {
                     Clank(b, rng, 0.0f, 620.0f, 0.18f, 0.8f);
                     Squelch(b, rng, 0.1f, 150.0f);
                 }});
    r.push_back({"bat_hit.wav", 0.09f, [](Buffer& b, Rng&) {
                     b.Add(Tone{.length = 0.09f, .wave = Wave::Square, .freq = 1900.0f, .freqEnd = 1250.0f, .amp = 0.4f,
                                .env = {.attack = 0.002f, .decay = 0.04f}, .duty = 0.2f, .lowPass = 5000.0f});
                 },
                 0.7f});
    r.push_back({"bat_die.wav", 0.28f, [](Buffer& b, Rng& rng) {
                     b.Add(Tone{.length = 0.28f, .wave = Wave::Square, .freq = 2100.0f, .freqEnd = 450.0f, .amp = 0.4f,
                                .env = {.attack = 0.002f, .decay = 0.12f}, .duty = 0.2f, .vibratoHz = 35.0f,
                                .vibratoDepth = 0.08f, .lowPass = 4500.0f});
                     b.Add(Noise{.length = 0.1f, .amp = 0.25f, .env = {.decay = 0.03f}, .lowPass = 2000.0f}, rng);
                 },
                 0.75f});

    // The elevator.
    r.push_back({"elevator_hit.wav", 0.22f, [](Buffer& b, Rng& rng) {
                     Thud(b, rng, 0.0f, 95.0f, 0.2f, 0.6f);
                     Clank(b, rng, 0.0f, 310.0f, 0.22f, 0.45f);
                 }});
    r.push_back({"elevator_destroy.wav", 0.6f, [](Buffer& b, Rng& rng) {
                     b.Add(Tone{.length = 0.6f, .wave = Wave::Sine, .freq = 90.0f, .freqEnd = 30.0f, .amp = 0.9f,
                                .env = {.attack = 0.002f, .decay = 0.2f}});
                     b.Add(Noise{.length = 0.6f, .amp = 0.9f, .env = {.attack = 0.002f, .decay = 0.18f}, .lowPass = 2500.0f,
                                 .lowPassEnd = 150.0f},
                           rng);
                     // The two clanks are falling debris: the second is lower and quieter, and
                     // ends at 0.55 s, within the boom's 0.6 s.
                     Clank(b, rng, 0.06f, 240.0f, 0.4f, 0.5f);
                     Clank(b, rng, 0.2f, 180.0f, 0.35f, 0.35f);
                 }});

    // Towers and construction.
    r.push_back({"tower_single_shot.wav", 0.15f, [](Buffer& b, Rng&) {
                     b.Add(Tone{.length = 0.15f, .wave = Wave::Square, .freq = 1500.0f, .freqEnd = 260.0f, .amp = 0.45f,
                                .env = {.attack = 0.001f, .decay = 0.06f}, .duty = 0.25f, .lowPass = 4500.0f});
                 },
                 0.7f});
    r.push_back({"tower_splash_shot.wav", 0.45f, [](Buffer& b, Rng& rng) {
                     b.Add(Tone{.length = 0.4f, .wave = Wave::Sine, .freq = 110.0f, .freqEnd = 38.0f, .amp = 0.9f,
                                .env = {.attack = 0.001f, .decay = 0.12f}});
                     b.Add(Noise{.length = 0.45f, .amp = 0.9f, .env = {.attack = 0.001f, .decay = 0.1f}, .lowPass = 1600.0f,
                                 .lowPassEnd = 140.0f},
                           rng);
                 }});
    r.push_back({"tower_spray_shot.wav", 0.32f, [](Buffer& b, Rng& rng) {
                     // The cutoff rises here, while the other swept noises in this list close
                     // downwards. The 30 ms attack makes it swell in rather than crack.
                     b.Add(Noise{.length = 0.32f, .amp = 0.8f, .env = {.attack = 0.03f, .decay = 0.12f}, .lowPass = 2500.0f,
                                 .lowPassEnd = 4000.0f, .highPass = true},
                           rng);
                 },
                 0.6f});
    r.push_back({"construction_receive.wav", 0.1f, [](Buffer& b, Rng& rng) {
                     b.Add(Tone{.length = 0.1f, .wave = Wave::Triangle, .freq = 520.0f, .freqEnd = 480.0f, .amp = 0.6f,
                                .env = {.attack = 0.001f, .decay = 0.03f}});
                     b.Add(Noise{.length = 0.012f, .amp = 0.3f, .env = {.decay = 0.003f}, .lowPass = 3000.0f}, rng);
                 }});
    r.push_back({"construction_build.wav", 0.32f, [](Buffer& b, Rng& rng) {
                     Thud(b, rng, 0.0f, 160.0f, 0.14f, 0.8f);
                     Clank(b, rng, 0.0f, 420.0f, 0.12f, 0.35f);
                     // The second blow is lower and has a stronger click than the first. It lands
                     // at 0.12 s, before the first thud ends at 0.14 s, and finishes at 0.32 s,
                     // the recipe's full length.
                     Thud(b, rng, 0.12f, 110.0f, 0.2f, 0.9f);
                     Clank(b, rng, 0.12f, 300.0f, 0.2f, 0.45f);
                 }});
    r.push_back({"tower_chosen.wav", 0.45f, [](Buffer& b, Rng& rng) {
                     Thud(b, rng, 0.0f, 140.0f, 0.15f, 0.6f);
                     Arpeggio(b, {76, 83}, 0.1f, Wave::Square, 0.25f, 0.3f, 0.25f);
                 }});

    // Interface.
    r.push_back({"ui_click.wav", 0.05f, [](Buffer& b, Rng& rng) {
                     b.Add(Tone{.length = 0.04f, .wave = Wave::Square, .freq = 1200.0f, .freqEnd = 900.0f, .amp = 0.35f,
                                .env = {.attack = 0.0005f, .decay = 0.01f}, .duty = 0.25f, .lowPass = 5000.0f});
                     b.Add(Noise{.length = 0.01f, .amp = 0.2f, .env = {.decay = 0.002f}, .lowPass = 6000.0f}, rng);
                 },
                 0.6f});
    r.push_back({"upgrade_select.wav", 0.35f, [](Buffer& b, Rng&) {
                     Arpeggio(b, {79, 83, 86, 91}, 0.05f, Wave::Triangle, 0.45f, 0.2f);
                     // Enters with the arpeggio's last note, at 3 * 0.05 s, seven semitones above
                     // it.
                     b.Add(Tone{.start = 0.15f, .length = 0.2f, .wave = Wave::Sine, .freq = MidiToHz(98), .amp = 0.2f,
                                .env = {.attack = 0.002f, .decay = 0.07f}});
                 }});
    r.push_back({"invasion_start.wav", 0.6f, [](Buffer& b, Rng&) {
                     // Two blasts of a horn a fifth apart, rough and loud enough to read as an alarm.
                     for (int i = 0; i < 2; ++i) {
                         // Blasts start at 0 and 0.3 s and last 0.28 s, so a 20 ms gap separates
                         // them.
                         const float s = 0.3f * i;
                         // The fifth lies between these two saws, which sound together; both
                         // blasts use the same pair.
                         for (float f : {220.0f, 330.0f}) {
                             // Each pitch scoops up from 6% below, 206.8 to 220 Hz for the lower
                             // one. The envelope sets a release in place of the decay used by the
                             // other effects.
                             b.Add(Tone{.start = s, .length = 0.28f, .wave = Wave::Saw, .freq = f * 0.94f, .freqEnd = f,
                                        .amp = 0.45f, .env = {.attack = 0.02f, .release = 0.04f}, .vibratoHz = 6.0f,
                                        .vibratoDepth = 0.01f, .lowPass = 1800.0f});
                         }
                         b.Add(Tone{.start = s, .length = 0.28f, .wave = Wave::Square, .freq = 440.0f * 0.94f, .freqEnd = 440.0f,
                                    .amp = 0.15f, .env = {.attack = 0.02f, .release = 0.04f}, .duty = 0.3f,
                                    .lowPass = 2500.0f});
                     }
                 }});
    r.push_back({"invasion_end.wav", 0.55f, [](Buffer& b, Rng&) {
                     // These are the level_up notes in reverse, so the end of an invasion falls
                     // where a level gained rises.
                     Arpeggio(b, {84, 79, 76, 72}, 0.08f, Wave::Triangle, 0.45f, 0.3f);
                     // A low C, an octave below the arpeggio's final note, starts with that note
                     // at 0.24 s and runs to the end at 0.55 s.
                     b.Add(Tone{.start = 0.24f, .length = 0.31f, .wave = Wave::Square, .freq = MidiToHz(60), .amp = 0.15f,
                                .env = {.attack = 0.01f, .decay = 0.15f}, .duty = 0.25f});
                 }});
    return r;
}

}  // namespace soundgen
