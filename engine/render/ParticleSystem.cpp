/*
 * Simulates particles and draws each as a quad. Play starts a cycle, OnFrame moves it on through
 * Advance, which ages, removes and emits particles, and BuildDraw reads the result. A looping
 * world-space system out of view can fall asleep: it registers with SleepingEffects and gives up
 * its frame calls, and Wake later makes up the missed steps. While asleep the particle list is out
 * of date, so methods that use it from outside call Wake first; WorldBounds instead returns the
 * box stored on falling asleep.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/core/Time.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/SleepingEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr float k_sightMargin = SleepingEffects::k_sightMargin;

// Each system gets its own sequence, fixed by the order of construction. The generator in Draw01
// needs a non-zero state, as zero would stay zero.
uint64_t NextSeed() {
    static uint64_t seed = 0x9E3779B97F4A7C15ull;
    seed += 0x9E3779B97F4A7C15ull;
    return seed;
}
}  // namespace

template <>
struct EnumNames<ParticleSpace> {
    static constexpr EnumName<ParticleSpace> k_names[] = {{"World", ParticleSpace::World}, {"Local", ParticleSpace::Local}};
};

namespace {
void ReadRange(const FieldReader& fields, std::string_view name, MinMaxFloat& out) {
    const FieldReader::Json* v = fields.ReadJson(name);
    if (!v) return;
    // Read as floats by the field reader, which refuses a number beyond a float's range.
    if (v->is_number()) {
        float value = 0.0f;
        fields.Read(name, value);
        out = MinMaxFloat(value);
    } else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
        std::vector<float> range;
        fields.Read(name, range);
        out = MinMaxFloat(range[0], range[1]);
        if (out.max < out.min) fields.Fail(name, "the maximum is below the minimum");
    } else {
        fields.Fail(name, "expected a number or [min, max]");
    }
}
}  // namespace

void ParticleBurst::LoadFields(const FieldReader& fields) {
    fields.ReadRequired("time", time);
    fields.ReadRequired("count", count);
    if (count < 0) fields.Fail("count", "must not be negative");
}

ParticleSystem::ParticleSystem() : m_rng(NextSeed()) {}

ParticleSystem::~ParticleSystem() {
    // The registry must not keep a system that no longer exists.
    if (m_asleep) SleepingEffects::Get().Remove(*this);
}

void ParticleSystem::LoadFields(const FieldReader& fields) {
    fields.Read("looping", Looping);
    fields.Read("duration", Duration);
    ReadRange(fields, "startLifetime", StartLifetime);
    ReadRange(fields, "startSpeed", StartSpeed);
    ReadRange(fields, "startSize", StartSize);
    fields.Read("startColor", StartColor);
    fields.Read("colorOverLifeStart", ColorOverLifeStart);
    fields.Read("colorOverLifeEnd", ColorOverLifeEnd);
    fields.Read("endSizeMultiplier", EndSizeMultiplier);
    fields.Read("emissionRate", EmissionRate);
    fields.Read("bursts", Bursts);
    fields.Read("maxParticles", MaxParticles);
    fields.Read("shapeRadius", ShapeRadius);
    fields.Read("coneAngle", ConeAngle);
    fields.Read("gravity", Gravity);
    fields.Read("useUnscaledTime", UseUnscaledTime);
    fields.Read("playOnAwake", PlayOnAwake);
    fields.Read("simulationSpace", SimulationSpace);
    ReadSpriteField(fields, "sprite", ParticleSprite);
    LoadRendererFields(fields);
    // A duration of 0 is allowed: Advance then ends the emission after one step, even with Looping
    // set.
    if (Duration < 0.0f) fields.Fail("duration", "must not be negative");
    if (EmissionRate < 0.0f) fields.Fail("emissionRate", "must not be negative");
    if (MaxParticles < 0) fields.Fail("maxParticles", "must not be negative");
}

float ParticleSystem::Draw01() {
    // xorshift64*: small, fast and the same everywhere.
    m_rng ^= m_rng >> 12;
    m_rng ^= m_rng << 25;
    m_rng ^= m_rng >> 27;
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and stays below
    // 1.
    return static_cast<float>((m_rng * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    Wake();
    m_playing = true;
    m_emitting = true;
    m_cycleTime = 0.0f;
    m_emitDebt = 0.0f;
    // Bursts at time 0 have to fire here, because Advance takes only those strictly later than the
    // cycle time it starts from.
    for (const auto& b : Bursts)
        if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
    Wake();
    m_emitting = false;
    if (clear) m_particles.clear();
    // Without clearing, the living particles play out and Advance ends the playing when the last
    // one dies.
    m_playing = !m_particles.empty();
}

void ParticleSystem::Clear() {
    Wake();
    m_particles.clear();
    if (!m_emitting) m_playing = false;
}

Vector2 ParticleSystem::ToWorld(Vector2 p) const {
    return SimulationSpace == ParticleSpace::Local ? GetTransform().TransformPoint(p) : p;
}

int ParticleSystem::ParticleCount() const {
    Wake();
    return static_cast<int>(m_particles.size());
}

ParticleSystem::Pose ParticleSystem::CurrentPose() const {
    const Transform& t = GetTransform();
    return {t.Position().XY(), t.Rotation()};
}

void ParticleSystem::Emit(int count) {
    Wake();
    EmitFrom(count, CurrentPose());
}

void ParticleSystem::EmitFrom(int count, const Pose& pose) {
    // Particles beyond MaxParticles are dropped, not kept for later.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < MaxParticles; ++i) {
        Particle p;
        // Rotation 0 points up, and ConeAngle is the full opening: 30 gives directions from 75 to
        // 105 degrees.
        const float angle = (pose.rotation + 90.0f + (Draw01() - 0.5f) * ConeAngle) * k_deg2Rad;
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads the points evenly over the disc; without it they would crowd at
        // the centre.
        const float r = ShapeRadius * std::sqrt(Draw01());
        const float a = Draw01() * 2.0f * k_pi;
        const Vector2 offset{std::cos(a) * r, std::sin(a) * r};
        p.position = SimulationSpace == ParticleSpace::World ? pose.position + offset : offset;
        p.velocity = dir * Draw(StartSpeed);
        // The floor keeps the division by lifetime in BuildDraw defined.
        p.lifetime = std::max(1e-3f, Draw(StartLifetime));
        p.size = Draw(StartSize);
        m_particles.push_back(p);
    }
    // Emitting on a stopped system marks it as playing until these particles die, without starting
    // the regular emission.
    if (!m_particles.empty()) m_playing = true;
}

void ParticleSystem::Advance(float dt, const Pose& pose) {
    if (dt <= 0.0f) return;
    // Living particles move and expire before new ones are emitted, which frees room under
    // MaxParticles and leaves a new particle at its starting point until the next step.
    for (auto& p : m_particles) {
        p.age += dt;
        p.velocity += Gravity * dt;
        p.position += p.velocity * dt;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_particles.end());
    if (m_emitting) {
        const float before = m_cycleTime;
        m_cycleTime += dt;
        // The interval excludes its start and includes its end, so a burst that falls on the
        // border of two steps fires once.
        for (const auto& b : Bursts)
            if (b.time > before && b.time <= m_cycleTime) EmitFrom(b.count, pose);
        // The fraction is carried over: at rate 10 and steps of 0.016 the debt grows by 0.16, so
        // the first particle comes at the seventh step and 0.12 remains.
        m_emitDebt += EmissionRate * dt;
        const int n = static_cast<int>(m_emitDebt);
        m_emitDebt -= static_cast<float>(n);
        EmitFrom(n, pose);
        if (m_cycleTime >= Duration) {
            if (Looping && Duration > 0.0f) {
                // With duration 1, a cycle time of 1.05 wraps to 0.05, and the bursts from 0 up to
                // 0.05 of the new cycle fire in this same step.
                m_cycleTime = std::fmod(m_cycleTime, Duration);
                for (const auto& b : Bursts)
                    if (b.time <= m_cycleTime) EmitFrom(b.count, pose);
            } else {
                m_emitting = false;
            }
        }
    }
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

// A looping system does not end by itself, so sleep cannot hide its end. The positive duration
// keeps the fmod in Wake defined, and world space is needed because Reach compares particle
// positions directly with the view.
bool ParticleSystem::MaySleep() const {
    return Looping && m_emitting && Duration > 0.0f && SimulationSpace == ParticleSpace::World;
}

void ParticleSystem::Reach(Vector2& min, Vector2& max) const {
    const float life = StartLifetime.max;
    const float fall = 0.5f * Gravity.Magnitude() * life * life;
    const float half = std::max(std::fabs(StartSize.min), std::fabs(StartSize.max)) * std::max(1.0f, EndSizeMultiplier) * 0.5f;
    const float reach = ShapeRadius + std::max(std::fabs(StartSpeed.min), std::fabs(StartSpeed.max)) * life + fall + half;
    const Vector2 at = CurrentPose().position;
    min = at - Vector2{reach, reach};
    max = at + Vector2{reach, reach};
    // Living particles may have been emitted elsewhere or under other settings, so each is
    // measured from its own position and velocity, generously with a whole lifetime ahead.
    for (const auto& p : m_particles) {
        const float r = p.velocity.Magnitude() * life + fall + half;
        min = {std::min(min.x, p.position.x - r), std::min(min.y, p.position.y - r)};
        max = {std::max(max.x, p.position.x + r), std::max(max.y, p.position.y + r)};
    }
}

bool ParticleSystem::OutOfSight() const {
    const std::optional<Bounds>& view = Renderer::MainViewThisFrame();
    // With no view to compare with, the system counts as in sight and keeps running.
    if (!view) return false;
    // The reach holds the emitter: an emitter near the view is in sight without looking further.
    const Vector2 at = CurrentPose().position;
    if (at.x + k_sightMargin >= view->min.x && at.x - k_sightMargin <= view->max.x && at.y + k_sightMargin >= view->min.y &&
        at.y - k_sightMargin <= view->max.y)
        return false;
    Vector2 min, max;
    Reach(min, max);
    return max.x + k_sightMargin < view->min.x || min.x - k_sightMargin > view->max.x ||
           max.y + k_sightMargin < view->min.y || min.y - k_sightMargin > view->max.y;
}

bool ParticleSystem::ShallowEnough() const {
    int depth = 0;
    // The object itself counts as the first level, so a chain of exactly k_placementDepth objects
    // still passes.
    for (const SceneObject* o = &GetObject(); o; o = o->Parent())
        if (++depth > k_placementDepth) return false;
    return true;
}

bool ParticleSystem::FallAsleep(float dt) {
    // Pose and box are kept because Wake replays from this pose and WorldBounds reports this box.
    // If the registry declines, m_asleep stays false and OnFrame advances as usual.
    m_sleepPose = CurrentPose();
    Reach(m_sleepMin, m_sleepMax);
    if (!SleepingEffects::Get().Add(*this, UseUnscaledTime, dt, m_sleepBase)) return false;
    m_asleep = true;
    // UseUnscaledTime can be changed during the sleep; Wake must count on the clock it was
    // registered with.
    m_sleepUnscaled = UseUnscaledTime;
    m_sleepStep = dt;
    SetWantsFrames(false);
    return true;
}

void ParticleSystem::Wake() {
    if (!m_asleep) return;
    SleepingEffects& sleepers = SleepingEffects::Get();
    // When its own frame call is still to come this frame, that call takes this frame's step.
    int64_t steps = sleepers.Count(m_sleepUnscaled) - m_sleepBase;
    if (sleepers.CountedThisFrame(m_sleepUnscaled) && FrameCallDue()) --steps;
    sleepers.Remove(*this);
    m_asleep = false;
    SetWantsFrames(true);
    const float dt = m_sleepStep;
    const Pose pose = m_sleepPose;
    // Whatever lives now, and whatever is emitted before the last `replay` steps, is dead by the
    // end: that time only moves the cycle and the emission on.
    const int64_t replay = static_cast<int64_t>(std::ceil(std::max(StartLifetime.max, 0.0f) / dt)) + 1;
    // With lifetime 2 and steps of 0.25, 9 steps are replayed. After 1000 missed steps the other
    // 991, or 247.75 seconds, are skipped, which moves a cycle of duration 5 on by 2.75.
    if (steps > replay) {
        // Double precision keeps the cycle position accurate after a long sleep.
        const double skipped = static_cast<double>(steps - replay) * dt;
        m_particles.clear();
        m_cycleTime = static_cast<float>(std::fmod(m_cycleTime + skipped, static_cast<double>(Duration)));
        // Only the fraction matters, as the whole particles owed in the skipped time would be dead
        // by now.
        m_emitDebt = static_cast<float>(std::fmod(m_emitDebt + EmissionRate * skipped, 1.0));
        steps = replay;
    }
    // Replayed particles come from the pose at falling asleep, and every step has the length of
    // the frame in which the sleep began.
    for (int64_t i = 0; i < steps; ++i) Advance(dt, pose);
}

void ParticleSystem::OnFrame() {
    const float dt = UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (dt <= 0.0f || m_asleep) return;  // asleep, its frames are counted for it
    // FallAsleep changes state, so it must stay last, after the tests that can rule sleep out.
    if (MaySleep() && OutOfSight() && ShallowEnough() && FallAsleep(dt)) return;
    Advance(dt, CurrentPose());
}

void ParticleSystem::OnRendererEnabled() {
    if (PlayOnAwake) Play();
}

void ParticleSystem::OnRendererDisabled() {
    // Leaves the registry without Wake, since replayed particles would be thrown away just below.
    // Frame calls are turned on again so that the next enabling starts awake.
    if (m_asleep) {
        SleepingEffects::Get().Remove(*this);
        m_asleep = false;
        SetWantsFrames(true);
    }
    m_particles.clear();
    m_emitting = false;
    m_playing = false;
}

Bounds ParticleSystem::WorldBounds() const {
    const Vector3 pos = GetTransform().Position();
    // Answering from the stored box lets callers ask for the bounds without waking the system.
    if (m_asleep) {
        Bounds b = Bounds::FromPoint({m_sleepMin.x, m_sleepMin.y, pos.z});
        b.Encapsulate({m_sleepMax.x, m_sleepMax.y, pos.z});
        return b;
    }
    Bounds b = Bounds::FromPoint(pos);
    for (const auto& p : m_particles) {
        const Vector2 w = ToWorld(p.position);
        // The larger of the start and end sizes, so the box holds the particle whether it grows or
        // shrinks.
        const float h = p.size * std::max(1.0f, EndSizeMultiplier) * 0.5f;
        b.Encapsulate({w.x - h, w.y - h, pos.z});
        b.Encapsulate({w.x + h, w.y + h, pos.z});
    }
    return b;
}

void ParticleSystem::BuildDraw(FrameBuilder& frame) const {
    // Being drawn ends the sleep, so the particles shown are those that would be alive now.
    Wake();
    const auto texture = ParticleSprite ? ParticleSprite->GetTexture() : Texture::WhitePixel();
    const SpriteUv uv = ParticleSprite ? ParticleSprite->Uv() : SpriteUv{{0.0f, 1.0f}, {1.0f, 0.0f}};
    for (const auto& p : m_particles) {
        // Stays below 1, because Advance removes a particle once its age reaches its lifetime.
        const float life = p.age / p.lifetime;
        const Color c = MultiplyColors(StartColor, LerpColor(ColorOverLifeStart, ColorOverLifeEnd, life));
        if (c.a <= 0.0f) continue;
        // The size goes from 1 to EndSizeMultiplier times the start size: with 3, a particle
        // halfway through its life is twice as large.
        const float h = p.size * (1.0f + (EndSizeMultiplier - 1.0f) * life) * 0.5f;
        const Vector2 w = ToWorld(p.position);
        frame.AddQuad(texture, {Vector2{w.x - h, w.y - h}, Vector2{w.x + h, w.y - h}, Vector2{w.x + h, w.y + h}, Vector2{w.x - h, w.y + h}},
                      uv.uv0, uv.uv1, c);
    }
}

}  // namespace engine
