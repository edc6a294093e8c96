/*
 * Renders Tone and Noise descriptions sample by sample and sums them into a Buffer. Both Add
 * methods shape a raw signal with a one-pole filter and an envelope, then pass it to Mix, which
 * alone decides what happens outside the buffer. Sums may exceed 1 along the way, so Normalize
 * belongs after the last Add, and after FadeOutTail too if the peak is to be exact.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr float k_twoPi = 2.0f * std::numbers::pi_v<float>;

// The release multiplies whatever the decay has left. With attack 0.001 and decay 0.06 the level
// at 0.061 s is 1/e, about 0.37.
float EnvelopeAt(const Envelope& env, float t, float length) {
    float level = env.attack > 0.0f ? std::min(1.0f, t / env.attack) : 1.0f;
    if (env.decay > 0.0f && t > env.attack) level *= std::exp(-(t - env.attack) / env.decay);
    const float left = length - t;
    if (env.release > 0.0f && left < env.release) level *= std::max(0.0f, left / env.release);
    return level;
}

// Expects phase in [0, 1), counted in cycles rather than radians.
float Oscillator(Wave wave, float phase, float duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(k_twoPi * phase);
        case Wave::Square: return phase < duty ? 1.0f : -1.0f;
        case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Saw: return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// One-pole low-pass coefficient for a cutoff frequency.
float LowPassAlpha(float cutoff) {
    // The clamp keeps the cutoff above zero and below half the sample rate. 900 Hz gives x = 0.256
    // and a coefficient of about 0.2.
    const float x = k_twoPi * std::clamp(cutoff, 10.0f, SampleRate * 0.49f) / SampleRate;
    return x / (x + 1.0f);
}

// t runs from 0 to 1. Equal times give equal ratios: halfway from 150 to 42 Hz is about 79 Hz, not
// 96. Needs from above 0 when gliding.
float Glide(float from, float to, float t) { return to > 0.0f ? from * std::pow(to / from, t) : from; }

}  // namespace

// Xorshift: a state of 0 would stay 0 forever, which is why the constructor replaces a zero seed.
uint32_t Rng::Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

// 24 bits fit a float exactly, so the result can't round up to 1.
float Rng::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }

float Rng::Signed() { return Value() * 2.0f - 1.0f; }

Buffer::Buffer(float seconds, bool loop)
    : m_samples(static_cast<size_t>(std::lround(seconds * SampleRate)), 0.0f), m_loop(loop) {}

void Buffer::Mix(long index, float value) {
    const long size = static_cast<long>(m_samples.size());
    // % keeps the sign of a negative index, so size is added before the second %: -3 in 100
    // samples becomes 97.
    if (m_loop) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) m_samples[static_cast<size_t>(index)] += value;
}

void Buffer::Add(const Tone& tone) {
    const long first = std::lround(tone.start * SampleRate);
    const long count = std::lround(tone.length * SampleRate);
    float phase = 0.0f;
    float filtered = 0.0f;
    const float alpha = tone.lowPass > 0.0f ? LowPassAlpha(tone.lowPass) : 1.0f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        float f = Glide(tone.freq, tone.freqEnd, t / tone.length);
        if (tone.vibratoDepth > 0.0f) f *= 1.0f + tone.vibratoDepth * std::sin(k_twoPi * tone.vibratoHz * t);
        // Phase is accumulated instead of computed as f * t, so glides and vibrato bend the pitch
        // without jumps in the wave.
        phase += f / SampleRate;
        phase -= std::floor(phase);
        const float raw = Oscillator(tone.wave, phase, tone.duty);
        filtered += alpha * (raw - filtered);
        Mix(first + i, filtered * tone.amp * EnvelopeAt(tone.env, t, tone.length));
    }
}

void Buffer::Add(const Noise& noise, Rng& rng) {
    const long first = std::lround(noise.start * SampleRate);
    const long count = std::lround(noise.length * SampleRate);
    float low = 0.0f;
    float grain = 1.0f;
    float grainClock = 0.0f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const float cutoff = Glide(noise.lowPass, noise.lowPassEnd, t / noise.length);
        const float raw = rng.Signed();
        // Unlike in a Tone, a lowPass of 0 does not switch the filter off here; LowPassAlpha
        // raises it to 10 Hz.
        low += LowPassAlpha(cutoff) * (raw - low);
        float v = noise.highPass ? raw - low : low;
        if (noise.grainRate > 0.0f) {
            grainClock += noise.grainRate / SampleRate;
            if (grainClock >= 1.0f) {
                grainClock -= 1.0f;
                const float r = rng.Value();
                grain = r * r * r * 1.6f;  // mostly quiet with loud specks: a crumbling texture
            }
            v *= grain;
        }
        Mix(first + i, v * noise.amp * EnvelopeAt(noise.env, t, noise.length));
    }
}

void Buffer::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : m_samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is, avoiding a division by zero.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : m_samples) s *= gain;
}

void Buffer::FadeOutTail(float seconds) {
    const size_t n = std::min(m_samples.size(), static_cast<size_t>(std::lround(seconds * SampleRate)));
    // Counts back from the end: the last sample becomes 0 and earlier ones keep more.
    for (size_t i = 0; i < n; ++i) m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// Note 69 is 440 Hz, and 12 notes double the frequency: 57 gives 220 Hz.
float MidiToHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

}  // namespace soundgen
