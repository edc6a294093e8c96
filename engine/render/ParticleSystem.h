#pragma once
// A 2D particle emitter. Particles start at the emitter (within ShapeRadius), fly in a cone around
// the object's up direction (ConeAngle 360: all around) at a start speed, fall with Gravity, and fade
// from StartColor × ColorOverLifeStart to StartColor × ColorOverLifeEnd while their size goes from
// StartSize to StartSize × EndSizeMultiplier. Emission: EmissionRate per second plus bursts at given
// times of each cycle of Duration seconds; a looping system starts a new cycle at the end of each.
//
// Playing: from Play() until it emits no more (stopped, or a non-looping system's duration is over)
// and its last particle has died; Stop() ends the emission and lets the living particles finish.
// Simulation runs on scaled time unless UseUnscaledTime. A system plays when it is enabled if
// PlayOnAwake, and is stopped and cleared when disabled. Its random draws are its own, so effects
// never change the game's random sequence.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct MinMaxFloat {
    float min = 1.0f;
    float max = 1.0f;
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};

class FieldReader;

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
    void LoadFields(const FieldReader& fields);
};

enum class ParticleSpace { World, Local };

class ParticleSystem : public RendererComponent {
public:
    ParticleSystem();

    // Fields, named as the settings below in lower camel case ("looping", "startLifetime" ...);
    // ranges are a number or [min, max]; bursts are [{ "time": t, "count": n }].
    void LoadFields(const FieldReader& fields) override;

    // Settings (public fields: an effect's look is plain data).
    bool Looping = true;
    float Duration = 5.0f;
    MinMaxFloat StartLifetime{1.0f};
    MinMaxFloat StartSpeed{1.0f};
    MinMaxFloat StartSize{0.1f};
    Color StartColor = Color::White();
    Color ColorOverLifeStart = Color::White();
    Color ColorOverLifeEnd = Color::White();
    float EndSizeMultiplier = 1.0f;
    float EmissionRate = 10.0f;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 1000;
    float ShapeRadius = 0.0f;
    float ConeAngle = 360.0f;
    Vector2 Gravity{};
    bool UseUnscaledTime = false;
    bool PlayOnAwake = true;
    ParticleSpace SimulationSpace = ParticleSpace::World;
    // nullptr: square particles of plain colour.
    std::shared_ptr<const Sprite> ParticleSprite;

    void Play();
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances by `deltaTime` seconds (the frame step calls it with the mode's frame time).
    void Simulate(float deltaTime);

    engine::Bounds WorldBounds() const override;
    void BuildDraw(FrameBuilder& frame) const override;

protected:
    void OnFrame() override;
    void OnRendererEnabled() override;
    void OnRendererDisabled() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };
    // Particles draw from their own generator, not the game's: how many effects play must never
    // change what a seeded run of the game draws.
    float Draw01();
    float Draw(MinMaxFloat range) { return range.min + (range.max - range.min) * Draw01(); }
    Vector2 ToWorld(Vector2 p) const;

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_emitting = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f;
    uint64_t m_rng;
};

}  // namespace engine
