/*
 * Builds the music loops from note strings and programmed drums, mixed into one Buffer.
 * MusicRecipes hands out Dig and Defend as callbacks; each takes a buffer and a random generator
 * from its caller. AddPart walks a string step by step, gets pitches through ParseNote and
 * MidiToHz and adds a Tone per note, while the drum helpers are placed at times counted in the
 * same steps. Mixing only sums, so the melodic parts may come in any order, but Snare and Hat draw
 * from the shared Rng, so changing the order or number of their calls changes the noise of later
 * hits.
 */
#include "tools/sound/Music.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

constexpr int k_stepsPerBar = 16;

// Tempo and length of a loop. A step is a quarter of a beat: at 80 bpm it lasts 60 / 80 / 4 =
// 0.1875 s, so 4 bars of 16 steps make 12 s.
struct Song {
    float bpm;
    int bars;
    float StepSeconds() const { return 60.0f / bpm / 4.0f; }
    float Seconds() const { return StepSeconds() * k_stepsPerBar * static_cast<float>(bars); }
};

// "A4", "C#5", "Bb2" to a MIDI note number.
int ParseNote(const std::string& token) {
    // Semitones above C, indexed from A. A and B hold the highest values because octave numbers
    // change at C, not at A.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token.at(0))));
    if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note: " + token);
    int note = semitones[letter - 'A'];
    size_t i = 1;
    if (i < token.size() && token[i] == '#') ++note, ++i;
    else if (i < token.size() && token[i] == 'b') --note, ++i;
    // C-1 is note 0, hence the + 1: "A4" gives 9 + 12 * 5 = 69 and "Bb2" gives 11 - 1 + 12 * 3 =
    // 46. A token without an octave number makes stoi throw.
    return note + 12 * (std::stoi(token.substr(i)) + 1);
}

// One voice's part, 16 steps to the bar: a note name starts a note, "-" holds it one more step,
// "." rests. `echo` repeats every note quieter three steps later, for a sense of space.
void AddPart(Buffer& b, const Song& song, const std::string& part, Tone instrument, float echo = 0.0f,
             int transpose = 0) {
    std::istringstream in(part);
    std::string token;
    int step = 0;
    int startStep = -1;
    int note = 0;
    auto flush = [&](int endStep) {
        // startStep is -1 while no note is sounding, so rests and the very first token add
        // nothing.
        if (startStep < 0) return;
        Tone t = instrument;
        t.start = static_cast<float>(startStep) * song.StepSeconds();
        t.length = static_cast<float>(endStep - startStep) * song.StepSeconds();
        t.freq = MidiToHz(note + transpose);
        b.Add(t);
        if (echo > 0.0f) {
            // The echo keeps the note's full length. Near the end of the part it starts or rings
            // past the last bar, where a loop buffer carries it round to the beginning.
            t.start += 3.0f * song.StepSeconds();
            t.amp *= echo;
            b.Add(t);
        }
        startStep = -1;
    };
    while (in >> token) {
        if (token == "|") continue;  // bar line, for reading only
        // A hold only moves the clock. The length comes from the distance between steps, so "A4 -
        // -" lasts 3 steps; after a rest, "-" is simply more rest.
        if (token == "-") {
            ++step;
            continue;
        }
        // Must run before note is overwritten: flush reads note by reference, and the finished
        // note would otherwise sound at the new pitch.
        flush(step);
        if (token != ".") {
            startStep = step;
            note = ParseNote(token);
        }
        ++step;
    }
    // No token follows the last note to end it, so it is closed here.
    flush(step);
}

// The thump is the fast drop from 150 to 42 Hz; the decay has most of it gone well before 0.16 s.
void Kick(Buffer& b, float at, float amp) {
    b.Add(Tone{.start = at, .length = 0.16f, .wave = Wave::Sine, .freq = 150.0f, .freqEnd = 42.0f, .amp = amp,
               .env = {.attack = 0.001f, .decay = 0.06f}});
}

// Noise gives the rattle and a short falling triangle the body, tied to the same amp so that both
// scale together.
void Snare(Buffer& b, Rng& rng, float at, float amp) {
    b.Add(Noise{.start = at, .length = 0.14f, .amp = amp, .env = {.attack = 0.001f, .decay = 0.045f}, .lowPass = 5000.0f},
          rng);
    b.Add(Tone{.start = at, .length = 0.08f, .wave = Wave::Triangle, .freq = 220.0f, .freqEnd = 160.0f,
               .amp = amp * 0.6f, .env = {.attack = 0.001f, .decay = 0.03f}});
}

// Only the noise above 6500 Hz is kept, and the 0.01 s decay turns it into a tick.
void Hat(Buffer& b, Rng& rng, float at, float amp) {
    b.Add(Noise{.start = at, .length = 0.035f, .amp = amp, .env = {.attack = 0.0005f, .decay = 0.01f},
                .lowPass = 6500.0f, .highPass = true},
          rng);
}

void Dig(Buffer& b, Rng& rng) {
    // Tempo and bar count must match the entry in MusicRecipes, which sizes the buffer; with a
    // shorter buffer the last bars would wrap onto the first.
    const Song song{80.0f, 4};
    const float s = song.StepSeconds();
    // Am | F | C | G, a slow lead over a soft arpeggio.
    AddPart(b, song,
            "E5 - - - - - - - D5 - - - C5 - - - | A4 - - - - - - - - - - - C5 - - - | "
            "G4 - - - - - - - E5 - - - - - - - | D5 - - - - - - - - - - - B4 - - -",
            Tone{.wave = Wave::Triangle, .amp = 0.32f, .env = {.attack = 0.03f, .decay = 1.2f, .release = 0.08f},
                 .vibratoHz = 5.0f, .vibratoDepth = 0.006f});
    AddPart(b, song,
            "A4 - C5 - E5 - C5 - A4 - C5 - E5 - C5 - | A4 - C5 - F5 - C5 - A4 - C5 - F5 - C5 - | "
            "G4 - C5 - E5 - C5 - G4 - C5 - E5 - C5 - | G4 - B4 - D5 - B4 - G4 - B4 - D5 - B4 -",
            Tone{.wave = Wave::Square, .amp = 0.07f, .env = {.attack = 0.004f, .decay = 0.12f}, .duty = 0.125f,
                 .lowPass = 3000.0f},
            0.45f);
    AddPart(b, song,
            "A2 - - - - - - - - - - - E2 - - - | F2 - - - - - - - - - - - C3 - - - | "
            "C3 - - - - - - - - - - - G2 - - - | G2 - - - - - - - - - - - D3 - - -",
            Tone{.wave = Wave::Triangle, .amp = 0.45f, .env = {.attack = 0.01f, .decay = 0.9f, .release = 0.05f}});
    for (int bar = 0; bar < song.bars; ++bar) {
        const float t = static_cast<float>(bar * k_stepsPerBar) * s;
        Kick(b, t, 0.35f);
        Kick(b, t + 8 * s, 0.25f);
        // Steps 2, 6, 10 and 14: halfway between the beats.
        for (int beat = 0; beat < 4; ++beat) Hat(b, rng, t + (4 * beat + 2) * s, 0.05f);
    }
}

void Defend(Buffer& b, Rng& rng) {
    const Song song{150.0f, 8};
    const float s = song.StepSeconds();
    // Dm | Dm | Bb | C | Dm | Dm | Bb | A: a running riff over a pumping bass.
    const std::string riffA = "D5 - F5 - A5 - F5 G5 A5 - - C6 A5 - G5 F5 | ";
    const std::string riffB = "E5 - D5 - E5 - F5 - A5 - G5 - F5 - E5 - | ";
    const std::string riffC = "D5 - F5 - Bb5 - A5 - F5 - D5 - F5 - G5 - | ";
    const std::string riffD = "E5 - G5 - C6 - Bb5 - A5 - G5 - E5 - C5 - | ";
    const std::string riffE = "D5 - F5 - Bb5 - - - A5 - G5 - F5 - G5 - | ";
    const std::string riffF = "A5 - - - C#6 - - - E6 - - - C#6 - A5 - ";
    AddPart(b, song, riffA + riffB + riffC + riffD + riffA + riffB + riffE + riffF,
            Tone{.wave = Wave::Square, .amp = 0.2f, .env = {.attack = 0.003f, .decay = 0.25f}, .duty = 0.25f,
                 .vibratoHz = 6.0f, .vibratoDepth = 0.005f, .lowPass = 4500.0f});

    // One bar of eight notes, two steps each, alternating between the low note and the high one.
    // It must come to 16 steps, or each later bar of this part slips against the others.
    auto pump = [](const std::string& low, const std::string& high) {
        std::string bar;
        for (int i = 0; i < 8; ++i) bar += (i % 2 == 0 ? low : high) + " - ";
        return bar + "| ";
    };
    const std::string bass = pump("D2", "D3") + pump("D2", "D3") + pump("Bb1", "Bb2") + pump("C2", "C3") +
                             pump("D2", "D3") + pump("D2", "D3") + pump("Bb1", "Bb2") + pump("A1", "A2");
    AddPart(b, song, bass,
            Tone{.wave = Wave::Square, .amp = 0.22f, .env = {.attack = 0.002f, .decay = 0.08f}, .duty = 0.5f,
                 .lowPass = 900.0f});
    // The same bass line again as a triangle, adding a rounder tone under the filtered square.
    AddPart(b, song, bass, Tone{.wave = Wave::Triangle, .amp = 0.35f, .env = {.attack = 0.002f, .decay = 0.1f}});

    // Four rounds of a, c, e, c, one step each, fill the 16 steps of a bar.
    auto arp = [](const std::string& a, const std::string& c, const std::string& e) {
        std::string bar;
        for (int i = 0; i < 4; ++i) bar += a + " " + c + " " + e + " " + c + " ";
        return bar + "| ";
    };
    AddPart(b, song,
            arp("D4", "F4", "A4") + arp("D4", "F4", "A4") + arp("Bb3", "D4", "F4") + arp("C4", "E4", "G4") +
                arp("D4", "F4", "A4") + arp("D4", "F4", "A4") + arp("Bb3", "D4", "F4") + arp("A3", "C#4", "E4"),
            Tone{.wave = Wave::Square, .amp = 0.06f, .env = {.attack = 0.002f, .decay = 0.05f}, .duty = 0.125f,
                 .lowPass = 3500.0f});

    for (int bar = 0; bar < song.bars; ++bar) {
        const float t = static_cast<float>(bar * k_stepsPerBar) * s;
        Kick(b, t, 0.7f);
        Kick(b, t + 8 * s, 0.7f);
        // Bars count from 0, so the extra kick falls in the second bar of each pair.
        if (bar % 2 == 1) Kick(b, t + 10 * s, 0.5f);
        Snare(b, rng, t + 4 * s, 0.45f);
        if (bar == song.bars - 1) {
            // The last bar ends in a roll on steps 12 to 15, rising from 0.3 to 0.42, which leads
            // back into the start of the loop.
            for (int i = 12; i < 16; ++i) Snare(b, rng, t + i * s, 0.3f + 0.04f * (i - 12));
        } else {
            Snare(b, rng, t + 12 * s, 0.45f);
        }
        // Off-beat hats (steps 2, 6, 10, 14) are louder than those on the beat.
        for (int i = 0; i < 16; i += 2) Hat(b, rng, t + i * s, i % 4 == 2 ? 0.1f : 0.06f);
    }
}

}  // namespace

// The file names matter: main gives a loop buffer to names starting with "music_" and seeds the
// noise from the name, so a rename can cost the seamless wrap and changes the drums.
std::vector<Recipe> MusicRecipes() {
    return {
        {"music_dig.wav", Song{80.0f, 4}.Seconds(), Dig, 0.8f},
        {"music_defend.wav", Song{150.0f, 8}.Seconds(), Defend, 0.8f},
    };
}

}  // namespace soundgen
