#pragma once
// Private to engine/render: the particle systems asleep out of the camera's reach (see
// ParticleSystem.h). A sleeper leaves the engine's frame calls; once a frame, before the frame
// callbacks, this wakes the sleepers whose reach comes near the main camera's view (looking only
// in the cells of a coarse grid that the view covers), those that were moved, and all of them when
// the frame step of their clock changes or no main camera is left. A sleeper moved, or whose
// parents are, wakes at once: the transforms of sleepers tell it (their render watcher slot). It
// also counts the frames they sleep, one count per clock (scaled and unscaled), so that a
// sleeper's debt is a subtraction.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class ParticleSystem;

class SleepingEffects final : public TransformWatcher {
public:
    // How far outside the view a sleeper wakes, so that the camera's own moves in the rest of the
    // frame rarely meet one still asleep (drawing it would wake it anyway).
    static constexpr float k_sightMargin = 2.0f;
    static constexpr float k_cellSize = 8.0f;  // world units
    static constexpr int k_maxCellsAcross = 16;  // a wider reach is checked every frame

    // The renderer's instance.
    static SleepingEffects& Get();

    SleepingEffects() = default;
    ~SleepingEffects();
    SleepingEffects(const SleepingEffects&) = delete;
    SleepingEffects& operator=(const SleepingEffects&) = delete;

    // `system` falls asleep now, in its frame call, on the clock whose step is `step`, with its
    // reach in `system.m_sleepMin/Max`; false (it stays awake) when the clock counted this frame
    // with another step. On success `base` is the count its debt runs from.
    bool Add(ParticleSystem& system, bool unscaled, float step, int64_t& base);
    void Remove(ParticleSystem& system);
    // The frames counted so far on a clock, and whether the current one is among them.
    int64_t Count(bool unscaled) const { return m_clocks[unscaled ? 1 : 0].count; }
    bool CountedThisFrame(bool unscaled) const;
    size_t Size() const { return m_all.size(); }

    void TransformMoved(uint32_t token) override;
    void TransformReparented(uint32_t token, SceneObject* oldParent) override;
    void TransformDestroyed(uint32_t token) override;

private:
    struct Watched {
        Transform* transform = nullptr;
        std::vector<ParticleSystem*> sleepers;
    };
    uint32_t Watch(Transform& transform, ParticleSystem& sleeper);
    void Unwatch(uint32_t token, const ParticleSystem& sleeper);
    void WakeWatchers(uint32_t token);
    struct Clock {
        int64_t count = 0;
        int64_t countedFrame = -1;
        float step = 0.0f;
    };
    struct Cells {
        int x0, y0, x1, y1;
        bool oversized;
    };
    static Cells CellsOf(Vector2 min, Vector2 max);
    static uint64_t Key(int x, int y);
    void Step();  // the frame's check, from the input stage
    static void CheckCell(const std::vector<ParticleSystem*>& cell, Vector2 min, Vector2 max, std::vector<ParticleSystem*>& out);

    Clock m_clocks[2];
    std::vector<ParticleSystem*> m_all;  // a sleeper's slot is its m_sleepSlot
    std::unordered_map<uint64_t, std::vector<ParticleSystem*>> m_cells;
    std::vector<ParticleSystem*> m_oversized;
    std::vector<Watched> m_watched;  // by token
    std::vector<uint32_t> m_freeTokens;
    Subscription m_hook;
    std::vector<ParticleSystem*> m_waking;  // kept for its capacity
};

}  // namespace engine
