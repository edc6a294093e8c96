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
//
// Out of sight: a looping, emitting world-space system whose particles cannot reach the main
// camera's view sleeps: it leaves the frame calls, the renderer counts its frames, and it catches
// up when anything looks at it (it comes near the view, is drawn, counted, moved, played or
// stopped, or its clock's frame step changes). Catching up simulates the
// frames it slept, skipping those whose particles are all dead by now, so what appears is what
// a system that never slept would show (with other random draws). While asleep its world bounds
// are the box its particles can reach.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

#include <array>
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
    ~ParticleSystem() override;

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
    bool IsPlaying() const { return m_playing; }    // a sleeping system plays and emits
    bool IsEmitting() const { return m_emitting; }
    bool IsAsleep() const { return m_asleep; }
    int ParticleCount() const;
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    engine::Bounds WorldBounds() const override;
    void BuildDraw(FrameBuilder& frame) const override;

protected:
    void OnFrame() override;
    void OnRendererEnabled() override;
    void OnRendererDisabled() override;

private:
    friend class SleepingEffects;

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };
    // Where the emitter stands when it emits.
    struct Pose {
        Vector2 position;
        float rotation = 0.0f;
        bool operator==(const Pose&) const = default;
    };
    Pose CurrentPose() const;
    void EmitFrom(int count, const Pose& pose);
    void Advance(float deltaTime, const Pose& pose);
    bool MaySleep() const;
    // The object and its parents, whose transforms tell the sleepers' registry of their moves;
    // deeper objects do not sleep.
    static constexpr int k_placementDepth = 4;
    bool ShallowEnough() const;
    // The box (2D) that the living and future particles can reach before they die.
    void Reach(Vector2& min, Vector2& max) const;
    bool OutOfSight() const;
    // Falls asleep in its frame call with this step; false when it cannot now.
    bool FallAsleep(float deltaTime);
    // Simulates the frames slept and rejoins the frame calls; a no-op when awake.
    void Wake();
    void Wake() const { const_cast<ParticleSystem*>(this)->Wake(); }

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
    // Asleep: the frame count its debt runs from, the clock and step it counts, and the pose and
    // reach it slept with.
    bool m_asleep = false;
    bool m_sleepUnscaled = false;
    int64_t m_sleepBase = 0;
    size_t m_sleepSlot = 0;
    std::array<uint32_t, k_placementDepth> m_sleepWatch{};  // the render-watch tokens of its placements
    int m_sleepWatchCount = 0;
    float m_sleepStep = 0.0f;
    Pose m_sleepPose;
    Vector2 m_sleepMin, m_sleepMax;
};

}  // namespace engine
