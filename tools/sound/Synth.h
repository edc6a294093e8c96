#pragma once
// A small synthesiser for the game's sound effects and music loops: band-unlimited chiptune
// oscillators, filtered noise and simple envelopes, mixed into one mono buffer at 22050 Hz.
// Everything is deterministic (noise comes from a seeded generator), so a run of the generator
// writes the same files every time.

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int SampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw };

struct Envelope {
    float attack = 0.002f;   // seconds up to full level
    float decay = 0.0f;      // time constant of the exponential fall after the attack; 0 holds
    float release = 0.006f;  // linear fade over the last seconds, so that no sound ends in a click
};

struct Tone {
    float start = 0.0f;
    float length = 0.1f;
    Wave wave = Wave::Square;
    float freq = 440.0f;
    float freqEnd = 0.0f;  // the frequency glides exponentially to it; 0: no glide
    float amp = 0.5f;
    Envelope env{};
    float duty = 0.5f;          // square waves only
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float lowPass = 0.0f;       // cutoff in Hz; 0: none
};

struct Noise {
    float start = 0.0f;
    float length = 0.1f;
    float amp = 0.5f;
    Envelope env{};
    float lowPass = 8000.0f;    // cutoff in Hz at the start
    float lowPassEnd = 0.0f;    // glides to it; 0: no glide
    bool highPass = false;      // keep what is above the cutoff instead
    float grainRate = 0.0f;     // random level changes per second (crackle); 0: steady
};

class Rng {
public:
    explicit Rng(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next();
    float Value();    // [0, 1)
    float Signed();   // [-1, 1)

private:
    uint32_t m_state;
};

class Buffer {
public:
    // A loop buffer wraps what is written past its end to its start, so a loop's last notes ring
    // on into its first bars and the loop has no seam.
    Buffer(float seconds, bool loop = false);

    void Add(const Tone& tone);
    void Add(const Noise& noise, Rng& rng);
    // Scales the buffer so that its loudest sample reaches `peak` (0 to 1).
    void Normalize(float peak);
    // Fades the last `seconds` out, so that a tone cut by the end of the buffer does not click.
    void FadeOutTail(float seconds);

    const std::vector<float>& Samples() const { return m_samples; }
    float Seconds() const { return static_cast<float>(m_samples.size()) / SampleRate; }

private:
    void Mix(long index, float value);

    std::vector<float> m_samples;
    bool m_loop;
};

float MidiToHz(int note);

}  // namespace soundgen
