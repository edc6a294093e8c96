/*
 * Runs the timeline clips that bring monsters into a level. Each behaviour decides in ProcessFrame
 * when to spawn and how many: once, at a steady delay, or as many as are missing. All of them go
 * through AbstractSpawnBehaviour::Spawn, which takes the monster data from the track's binding and
 * turns the chosen zone into a spawn request. The burst and continuous behaviours also forecast
 * how many monsters a clip has yet to add to an invasion, so a change to their timing in
 * ProcessFrame needs the same change in the forecast.
 */
#include "src/actors/MonsterSpawnTrack.h"

#include "src/actors/Monster.h"
#include "src/actors/MonsterCustomTrackData.h"
#include "src/actors/SpawnRequests.h"
#include "src/core/GameSceneManager.h"
#include "src/core/PhaseManager.h"

#include "engine/assets/DataRecord.h"
#include "engine/core/Log.h"
#include "engine/timeline/TimelineRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::CustomTrack::MonsterSpawn {

namespace {

struct SideName {
    std::string_view name;
    SpawnBorder side;
};
// Compared letter for letter, so "top" is refused.
constexpr SideName k_sides[] = {{"None", SpawnBorder::None},
                                {"Top", SpawnBorder::Top},
                                {"Bottom", SpawnBorder::Bottom},
                                {"Left", SpawnBorder::Left},
                                {"Right", SpawnBorder::Right}};

// Accepts a number or a list of names. An empty list is a value of its own and yields None; the
// fallback stands only when ReadJson gives nothing.
SpawnBorder ReadBorder(const engine::FieldReader& f, std::string_view name, SpawnBorder fallback) {
    const engine::FieldReader::Json* json = f.ReadJson(name);
    if (!json) return fallback;
    if (json->is_number_integer()) {
        const int64_t value = json->get<int64_t>();
        if (value < 0 || value > 15) f.Fail(name, "expected the sides as an integer 0..15 or a list of side names");
        return static_cast<SpawnBorder>(value);
    }
    if (!json->is_array())
        f.Fail(name, "expected the sides as an integer 0..15 or a list of side names (Top, Bottom, Left, Right), got " +
                         engine::FieldReader::Describe(*json));
    SpawnBorder sides = SpawnBorder::None;
    for (const auto& item : *json) {
        const SideName* found = nullptr;
        if (item.is_string())
            for (const SideName& side : k_sides)
                if (item.get<std::string>() == side.name) found = &side;
        if (!found)
            f.Fail(name, "unknown side " + engine::FieldReader::Describe(item) + " (Top, Bottom, Left, Right or None)");
        // Relies on Fail not returning when no name matched. Sides are combined, so their order
        // and repeats make no difference.
        sides = sides | found->side;
    }
    return sides;
}

// Converting a double beyond the range of int32_t is undefined, hence the cap before the cast. The
// negated test turns NaN into 0 along with negative counts; a fraction is cut off, 2.9 to 2.
int32_t SaturatedCount(double count) {
    if (!(count > 0.0)) return 0;
    if (count >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(count);
}

PhaseAlternation::PhaseManager* Phases() {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->PhaseManager() : nullptr;
}

}  // namespace

std::string_view SpawnZoneName(SpawnZone zone) { return engine::EnumNameOf(zone); }

void AbstractSpawnBehaviour::LoadFields(const engine::FieldReader& f) {
    if (f.Read("_enemyCount", _enemyCount) && _enemyCount < 0) f.Fail("_enemyCount", "must be 0 or more");
    f.Read("m_spawnAround", m_spawnAround);
    // The present value goes in as the fallback, so a clip that leaves the field out keeps it.
    _spawnBorder = ReadBorder(f, "_spawnBorder", _spawnBorder);
    f.Read("_spawnPortalTag", _spawnPortalTag);
}

// The result can hold fewer monsters than `count`, or none, so callers must go by what comes back
// and not by what they asked for.
AbstractSpawnBehaviour::Monsters AbstractSpawnBehaviour::Spawn(int32_t count, const engine::ClipFrameInfo& info,
                                                               const engine::TrackBinding& binding) {
    if (count <= 0) return {};
    // The spawner places nothing without data, so neither is it asked.
    const std::shared_ptr<const Entity::MonsterSO> data = binding.GetRecord<Entity::MonsterSO>();
    if (!data) return {};
    SpawnRequests& requests = SpawnRequests::Current();
    Monsters placed;
    switch (m_spawnAround) {
        case MonsterSpawn::SpawnZone::Player: return requests.OutsideCameraBounds(data.get(), _spawnBorder, count);
        case MonsterSpawn::SpawnZone::Elevator: placed = requests.AroundElevator(data.get(), _spawnBorder, count); break;
        case MonsterSpawn::SpawnZone::Portal:
            placed = requests.AtPortal(data.get(), _spawnPortalTag, count);
            // With data and a template, only a missing portal places nothing.
            if (placed.empty() && !*m_warnedMissingPortal && data->Prefab()) {
                *m_warnedMissingPortal = true;
                // The clip may be null or its asset of another type; the message then shows "?" in
                // place of the names.
                const auto* clip = info.clip ? info.clip->AssetAs<AbstractMonsterSpawnClip>() : nullptr;
                engine::Log::Warning("Monster spawn clip \"{}\" on track '{}' at {} s: no portal has the tag \"{}\"; it "
                                     "spawns nothing until one has",
                                     clip ? clip->GetClipName() : std::string("?"),
                                     info.clip ? info.clip->Track().Name() : std::string("?"),
                                     info.clip ? info.clip->Start() : 0.0, _spawnPortalTag);
            }
            break;
    }
    // A monster that left play already could never raise its MonsterDie for this spawn, and
    // counted it would hold the timeline for ever.
    std::erase_if(placed, [](const engine::SceneObject* object) { return !object || !object->ActiveInHierarchy(); });
    // Without a phase manager the monsters are still placed and returned.
    if (auto* phases = Phases()) phases->AddMonstersInInvasionList(placed);
    return placed;
}

void BurstSpawnBehaviour::ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) {
    if (!m_firstFrame) return;
    // Cleared before the spawn and whatever it returns, so a burst that placed nothing is not
    // tried again on the next frame.
    m_firstFrame = false;
    Spawn(EnemyCount(), info, binding);
}

int32_t BurstSpawnBehaviour::GetEnemyCountWithinInvasion(double now, const engine::TimelineClip& invasion,
                                                         const engine::TimelineClip& spawn) const {
    // Bursts before `now` have already fired, and both ends of the window count. With now at 12
    // and an invasion from 10 to 30, a burst at 11 gives 0, while one at 15 or at 30 gives its
    // full count.
    const double from = std::max(now, invasion.Start());
    return from <= spawn.Start() && spawn.Start() <= invasion.End() ? EnemyCount() : 0;
}

void ContinuousSpawnBehaviour::LoadFields(const engine::FieldReader& f) {
    AbstractSpawnBehaviour::LoadFields(f);
    // A delay that is too short is raised to the minimum instead of being refused; the forecast
    // divides by it.
    f.Read("m_delayBetweenSpawn", m_delayBetweenSpawn);
    // Not `<` alone: NaN must not pass either.
    if (!(m_delayBetweenSpawn >= k_minDelayBetweenSpawn)) m_delayBetweenSpawn = k_minDelayBetweenSpawn;
}

void ContinuousSpawnBehaviour::ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) {
    m_accumulatedTime += static_cast<float>(info.deltaTime);
    // One spawn per frame at most: a long frame leaves the rest in the accumulator.
    if (m_accumulatedTime < m_delayBetweenSpawn) return;
    Spawn(EnemyCount(), info, binding);
    // Subtracting instead of resetting to zero carries the remainder over: with a delay of 0.5 s
    // and frames of 0.3 s, the first spawn comes at 0.6 s and 0.1 s already counts towards the
    // next.
    m_accumulatedTime -= m_delayBetweenSpawn;
}

int32_t ContinuousSpawnBehaviour::GetEnemyCountWithinInvasion(double now, const engine::TimelineClip& invasion,
                                                              const engine::TimelineClip& spawn) const {
    const double delay = m_delayBetweenSpawn;
    const double start = spawn.Start();
    // The window is the overlap of invasion and clip, without the part that has already played.
    const double from = std::max({invasion.Start(), now, start});
    const double to = std::min(invasion.End(), spawn.End());
    // No overlap is left, for example when the clip ended before `now`.
    if (from >= to) return 0;

    // The first spawn time at or after `from`: the clip's start plus a whole number of delays,
    // counted rather than stepped to, so a long clip costs no more than a short one.
    double first = start;
    if (first < from) {
        const double steps = std::ceil((from - start) / delay);
        first = start + steps * delay;
        // Rounding in the division can make the step count one too high or too low. This line
        // steps back when the previous spawn time still lies in the window, and the loop below
        // steps forward when `first` falls short.
        if (steps > 1.0 && start + (steps - 1.0) * delay >= from) first = start + (steps - 1.0) * delay;
        while (first < from) first += delay;
    }
    engine::Log::Info("First spawn time: {}", first);
    // The window can lie between two spawns: with a clip starting at 0, a delay of 5 and a window
    // from 6 to 9, the first time is 10 and nothing counts.
    if (first > to) return 0;

    // Spawns come one full delay after the clip's start: from the start itself the window
    // holds floor(span / delay) of them; a first time snapped past the start is a spawn time
    // itself and counts too.
    const float span = static_cast<float>(to - first);
    // Clip start 10, delay 2, window 13 to 20: `first` is 14 and the span 6, which gives 3, plus 1
    // for the spawn at 14 itself. The 4 spawns are at 14, 16, 18 and 20.
    double spawns = std::floor(span / m_delayBetweenSpawn);
    if (first > start) spawns += 1.0;
    // Multiplied as doubles, so a large product cannot overflow before it is capped.
    return SaturatedCount(static_cast<double>(EnemyCount()) * spawns);
}

int32_t MaintainSpawnBehaviour::AliveCount() const { return static_cast<int32_t>(m_aliveMonsters->size()); }

// Run by the MonsterDie subscription made in ProcessFrame. Removing the entry opens a place, which
// a later ProcessFrame fills.
void MaintainSpawnBehaviour::Forget(const engine::SceneObject* object) {
    std::erase_if(*m_aliveMonsters, [object](const Alive& alive) { return alive.object.Get() == object; });
}

void MaintainSpawnBehaviour::ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) {
    // A monster destroyed with its scene, without a MonsterDie, is no longer in play either.
    std::erase_if(*m_aliveMonsters, [](const Alive& alive) { return !alive.object; });
    // With a count of 5 and 3 in play, 2 are requested. Monsters that could not be placed never
    // enter the list, so they are asked for again on the next frame.
    const int32_t missing = EnemyCount() - AliveCount();
    if (missing <= 0) return;
    for (engine::SceneObject* object : Spawn(missing, info, binding)) {
        if (!object || !object->ActiveInHierarchy()) continue;
        Alive alive;
        alive.object = object;
        // An object without a Monster component has no death to report; it keeps its place until
        // it is destroyed and the sweep above removes it.
        if (auto* monster = object->GetComponent<Entity::Monster>())
            alive.died = monster->MonsterDie.Subscribe([this, object](Entity::Monster&) { Forget(object); });
        m_aliveMonsters->push_back(std::move(alive));
    }
}

void MonsterSpawnTrack::LoadFields(const engine::FieldReader& f) { f.ReadRequired("MonsterType", MonsterType); }

bool MonsterSpawnTrack::AcceptsClip(const engine::ClipAsset& clip) const {
    // Tests for the base class, so another clip type derived from it needs no change here, just
    // its own registration below.
    return dynamic_cast<const AbstractMonsterSpawnClip*>(&clip) != nullptr;
}

// The strings are the type names that asset files use, so renaming one breaks the files that
// mention it. MonsterCustomTrackData goes to the other registry because it is a data record, not a
// track or clip.
void RegisterMonsterSpawnTrack() {
    engine::TimelineRegistry::RegisterTrack<MonsterSpawnTrack>("MonsterSpawnTrack");
    engine::TimelineRegistry::RegisterClip<BurstSpawn>("BurstSpawn");
    engine::TimelineRegistry::RegisterClip<ContinuousSpawn>("ContinuousSpawn");
    engine::TimelineRegistry::RegisterClip<MaintainSpawn>("MaintainSpawn");
    engine::DataRecordRegistry::Register<MonsterCustomTrackData>("MonsterCustomTrackData");
}

}  // namespace Orvane::CustomTrack::MonsterSpawn
