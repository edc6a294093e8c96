/*
 * Keeps sleeping particle systems out of per-frame work until they may be seen or their sleep
 * stops being valid. Add files a system by its stored bounds in a grid, watches its transform
 * chain and gives it a starting frame count; Remove undoes this from the same stored values. While
 * any system sleeps, a hook runs Step, which wakes those whose clock step changed or whose bounds
 * meet the widened view, and then counts the frame. Sleepers on the same clock share that one
 * count, so a frame costs no update of each.
 */
#include "engine/render/internal/SleepingEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Floor, because a plain cast rounds toward zero and would put half a cell on either side of the
// origin into cell 0; floor gives -1 and 0.
int CellIndex(float v) { return static_cast<int>(std::floor(v / SleepingEffects::k_cellSize)); }

// The last entry fills the gap, so the order of the list is not kept. A missing system changes
// nothing.
void EraseOne(std::vector<ParticleSystem*>& list, const ParticleSystem* system) {
    auto it = std::find(list.begin(), list.end(), system);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

// Both go through uint32_t so that a negative y cannot sign-extend over the x half: (1, -1) gives
// 0x00000001FFFFFFFF.
uint64_t SleepingEffects::Key(int x, int y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

SleepingEffects::Cells SleepingEffects::CellsOf(Vector2 min, Vector2 max) {
    constexpr float k_limit = 1e6f;  // beyond it, or not finite: no grid place
    const bool finite = std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y);
    // Tested before the cells are computed, since converting a float outside the int range is
    // undefined.
    if (!finite || min.x < -k_limit || min.y < -k_limit || max.x > k_limit || max.y > k_limit)
        return {0, 0, 0, 0, true};
    Cells c{CellIndex(min.x), CellIndex(min.y), CellIndex(max.x), CellIndex(max.y), false};
    // The difference is one less than the cells covered, so a span of exactly k_maxCellsAcross
    // cells still goes into the grid.
    c.oversized = c.x1 - c.x0 >= k_maxCellsAcross || c.y1 - c.y0 >= k_maxCellsAcross;
    return c;
}

SleepingEffects::~SleepingEffects() {
    for (const Watched& w : m_watched)
        if (w.transform && w.transform->Watcher(WatchSlot::Render) == this) w.transform->SetWatcher(WatchSlot::Render, nullptr, 0);
}

// The token is an index into m_watched. A transform has one token here however many sleepers
// depend on it, as when siblings share a parent.
uint32_t SleepingEffects::Watch(Transform& transform, ParticleSystem& sleeper) {
    uint32_t token;
    if (transform.Watcher(WatchSlot::Render) == this) {
        token = transform.WatchToken(WatchSlot::Render);
    } else {
        if (!m_freeTokens.empty()) {
            token = m_freeTokens.back();
            m_freeTokens.pop_back();
        } else {
            token = static_cast<uint32_t>(m_watched.size());
            m_watched.emplace_back();
        }
        m_watched[token].transform = &transform;
        transform.SetWatcher(WatchSlot::Render, this, token);
    }
    m_watched[token].sleepers.push_back(&sleeper);
    return token;
}

// The last sleeper to leave releases the transform's watcher slot and makes the token free for
// reuse.
void SleepingEffects::Unwatch(uint32_t token, const ParticleSystem& sleeper) {
    if (token >= m_watched.size()) return;
    Watched& w = m_watched[token];
    EraseOne(w.sleepers, &sleeper);
    // A null transform means the token is already free; freeing it again would hand it to two
    // transforms.
    if (!w.sleepers.empty() || !w.transform) return;
    if (w.transform->Watcher(WatchSlot::Render) == this) w.transform->SetWatcher(WatchSlot::Render, nullptr, 0);
    w.transform = nullptr;
    m_freeTokens.push_back(token);
}

void SleepingEffects::WakeWatchers(uint32_t token) {
    if (token >= m_watched.size()) return;
    // Waking unwatches, so the list changes under the loop.
    const std::vector<ParticleSystem*> sleepers = m_watched[token].sleepers;
    for (ParticleSystem* p : sleepers) p->Wake();
}

// A sleeper emits where it fell asleep: one that was moved (or whose parents were) wakes now.
void SleepingEffects::TransformMoved(uint32_t token) { WakeWatchers(token); }

// The new parent is not needed: the next Add walks the chain as it then stands.
void SleepingEffects::TransformReparented(uint32_t token, SceneObject*) { WakeWatchers(token); }

void SleepingEffects::TransformDestroyed(uint32_t token) {
    WakeWatchers(token);
    // If waking removed the last sleeper, Unwatch has already freed the token and cleared the
    // transform, so this is skipped.
    if (token < m_watched.size() && m_watched[token].transform) {
        m_watched[token].transform = nullptr;
        m_watched[token].sleepers.clear();
        m_freeTokens.push_back(token);
    }
}

bool SleepingEffects::CountedThisFrame(bool unscaled) const {
    return m_clocks[unscaled ? 1 : 0].countedFrame == Time::FrameCount();
}

// Returns false, with nothing registered and base untouched, when this frame was already counted
// with another step: one clock cannot count frames of two lengths.
bool SleepingEffects::Add(ParticleSystem& system, bool unscaled, float step, int64_t& base) {
    Clock& clock = m_clocks[unscaled ? 1 : 0];
    const int64_t frame = Time::FrameCount();
    if (clock.countedFrame != frame) {
        // The frame check has not run this frame (nobody slept at its time): this frame counts now.
        clock.step = step;
        ++clock.count;
        clock.countedFrame = frame;
    } else if (clock.step != step) {
        return false;
    }
    // Must precede the push below, as an empty list is what shows that no hook is running.
    if (m_all.empty()) {
        m_hook = Engine::Current().AddStageHook(FrameStage::Input, [this] { Step(); });
    }
    // The current frame is the first one it owes.
    base = clock.count - 1;
    system.m_sleepSlot = m_all.size();
    m_all.push_back(&system);
    system.m_sleepWatchCount = 0;
    for (SceneObject* o = &system.GetObject(); o && system.m_sleepWatchCount < ParticleSystem::k_placementDepth; o = o->Parent())
        system.m_sleepWatch[static_cast<size_t>(system.m_sleepWatchCount++)] = Watch(o->GetTransform(), system);
    // Remove works out the cells again from these bounds, so they must stay unchanged while the
    // system sleeps.
    const Cells c = CellsOf(system.m_sleepMin, system.m_sleepMax);
    if (c.oversized) {
        m_oversized.push_back(&system);
    } else {
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x) m_cells[Key(x, y)].push_back(&system);
    }
    return true;
}

void SleepingEffects::Remove(ParticleSystem& system) {
    const size_t slot = system.m_sleepSlot;
    // The pointer comparison makes a stale slot harmless: removing a system that is not registered
    // does nothing.
    if (slot >= m_all.size() || m_all[slot] != &system) return;
    m_all[slot] = m_all.back();
    // The system moved into the gap must learn its new slot, or its own Remove would find nothing.
    m_all[slot]->m_sleepSlot = slot;
    m_all.pop_back();
    for (int i = 0; i < system.m_sleepWatchCount; ++i) Unwatch(system.m_sleepWatch[static_cast<size_t>(i)], system);
    system.m_sleepWatchCount = 0;
    const Cells c = CellsOf(system.m_sleepMin, system.m_sleepMax);
    if (c.oversized) {
        EraseOne(m_oversized, &system);
    } else {
        for (int y = c.y0; y <= c.y1; ++y) {
            for (int x = c.x0; x <= c.x1; ++x) {
                auto it = m_cells.find(Key(x, y));
                if (it == m_cells.end()) continue;
                EraseOne(it->second, &system);
                // Empty cells are dropped so that the map's size stays the number of occupied
                // cells, which Step compares with the view.
                if (it->second.empty()) m_cells.erase(it);
            }
        }
    }
    if (m_all.empty()) {
        m_hook.Reset();
        // A later sleeper counts its first frame itself (the next engine starts its frames anew).
        for (Clock& clock : m_clocks) clock.countedFrame = -1;
    }
}

// Touching edges count as overlap. A system filed in several searched cells is appended once for
// each, so Step may call Wake on it repeatedly.
void SleepingEffects::CheckCell(const std::vector<ParticleSystem*>& cell, Vector2 min, Vector2 max,
                                std::vector<ParticleSystem*>& out) {
    for (ParticleSystem* p : cell)
        if (!(p->m_sleepMax.x < min.x || p->m_sleepMin.x > max.x || p->m_sleepMax.y < min.y || p->m_sleepMin.y > max.y))
            out.push_back(p);
}

void SleepingEffects::Step() {
    const int64_t frame = Time::FrameCount();
    const float steps[2] = {Time::DeltaTime(), Time::UnscaledDeltaTime()};
    // Gathered first and woken later, because waking changes the lists being searched here.
    std::vector<ParticleSystem*>& waking = m_waking;
    waking.clear();

    // Sleepers only count frames of one step: a new step wakes those of its clock. A paused clock
    // counts nothing and wakes nobody.
    for (int i = 0; i < 2; ++i) {
        if (steps[i] > 0.0f && steps[i] != m_clocks[i].step)
            for (ParticleSystem* p : m_all)
                if (p->m_sleepUnscaled == (i == 1)) waking.push_back(p);
    }

    const std::optional<Bounds>& view = Renderer::MainViewThisFrame();
    if (!view) {
        waking.insert(waking.end(), m_all.begin(), m_all.end());
    } else {
        const Vector2 min{view->min.x - k_sightMargin, view->min.y - k_sightMargin};
        const Vector2 max{view->max.x + k_sightMargin, view->max.y + k_sightMargin};
        const Cells c = CellsOf(min, max);
        const int64_t across = c.oversized ? 0 : static_cast<int64_t>(c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1);
        // Takes whichever search is shorter: a view of 6 by 4 cells needs 24 lookups, so with 10
        // occupied cells the full list is scanned instead.
        if (c.oversized || across > static_cast<int64_t>(m_cells.size())) {
            CheckCell(m_all, min, max, waking);
        } else {
            for (int y = c.y0; y <= c.y1; ++y) {
                for (int x = c.x0; x <= c.x1; ++x) {
                    auto it = m_cells.find(Key(x, y));
                    if (it != m_cells.end()) CheckCell(it->second, min, max, waking);
                }
            }
            // Oversized systems are in no cell, so the grid search alone would miss them.
            CheckCell(m_oversized, min, max, waking);
        }
    }

    // Woken before this frame is counted: their own frame call takes this frame's step.
    for (ParticleSystem* p : waking) p->Wake();
    for (int i = 0; i < 2; ++i) {
        if (steps[i] <= 0.0f) continue;
        m_clocks[i].step = steps[i];
        ++m_clocks[i].count;
        // Lets an Add later in this frame join the count without counting the frame twice.
        m_clocks[i].countedFrame = frame;
    }
}

}  // namespace engine
