#pragma once
// The level timeline's monster spawn tracks, one per monster kind, and their three clip kinds: a
// burst spawns its count once per playback, a continuous clip spawns it again one full delay
// after another, a maintain clip keeps that many of its own monsters in play. While a clip plays
// its behaviour asks for monsters (SpawnRequests.h) just outside the camera view (Player), on the
// border of the spawn box around the elevator (Elevator) or at the portal with its tag (Portal);
// those of the Elevator and Portal zones count as invasion monsters of the phase machine. The
// track is bound, before the timeline plays, to the MonsterSO of its kind (RuntimeTimelineBinding);
// an unbound track spawns nothing.
//
// Each clip also forecasts how many monsters it releases within an invasion clip, which the phase
// machine adds up per portal for the portals' counters. A portal clip whose tag no portal has
// logs one warning per clip and playback; it keeps asking (a maintain clip every frame).
//
// Clip fields (in "fields" of the timeline file):
//   "_enemyCount"        integer >= 0, default 0: monsters per spawn, or to keep in play
//   "m_spawnAround"      "Player" (default), "Elevator" or "Portal"
//   "_spawnBorder"       the sides used by Player and Elevator: an integer 0..15 (Top 1, Bottom 2,
//                        Left 4, Right 8) or a list of side names, ["Top", "Left"]; default all four
//   "_spawnPortalTag"    the portal's tag, for Portal
//   "m_delayBetweenSpawn" ContinuousSpawn only: seconds of timeline time, default 1; below 0.05
//                        (0, negative) it is taken as 0.05, so a clip never spawns every frame from
//                        its start and a forecast always ends

#include "src/actors/MonsterSO.h"
#include "src/actors/SpawnPlaces.h"

#include "engine/assets/Color.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TimelineTrack.h"
#include "engine/timeline/TrackBinding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::CustomTrack::MonsterSpawn {

// "Player", "Elevator" or "Portal".
std::string_view SpawnZoneName(SpawnZone zone);

class AbstractSpawnBehaviour : public engine::ClipBehaviour {
public:
    using Monsters = std::vector<engine::SceneObject*>;

    int32_t EnemyCount() const { return _enemyCount; }
    MonsterSpawn::SpawnZone SpawnZone() const { return m_spawnAround; }
    MonsterSpawn::SpawnBorder SpawnBorder() const { return _spawnBorder; }
    const std::string& SpawnPortalTag() const { return _spawnPortalTag; }

    // Monsters this clip releases at its portal between `now` and the end of the invasion clip.
    virtual int32_t GetEnemyCountWithinInvasion(double now, const engine::TimelineClip& invasion,
                                                const engine::TimelineClip& spawn) const = 0;

    void LoadFields(const engine::FieldReader& f) override;

protected:
    // Asks for `count` monsters of the bound MonsterSO at the clip's place; Elevator and Portal
    // monsters join the phase machine's invasion list. Nothing without bound data.
    Monsters Spawn(int32_t count, const engine::ClipFrameInfo& info, const engine::TrackBinding& binding);

private:
    int32_t _enemyCount = 0;
    MonsterSpawn::SpawnZone m_spawnAround = MonsterSpawn::SpawnZone::Player;
    MonsterSpawn::SpawnBorder _spawnBorder = k_allBorders;
    std::string _spawnPortalTag;

    engine::PerPlayback<bool> m_warnedMissingPortal;
};

class BurstSpawnBehaviour : public AbstractSpawnBehaviour {
public:
    void ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) override;
    int32_t GetEnemyCountWithinInvasion(double now, const engine::TimelineClip& invasion,
                                        const engine::TimelineClip& spawn) const override;

private:
    bool m_firstFrame = true;
};

class ContinuousSpawnBehaviour : public AbstractSpawnBehaviour {
public:
    static constexpr float k_minDelayBetweenSpawn = 0.05f;

    // The delay in use: the file's, or k_minDelayBetweenSpawn below it.
    float DelayBetweenSpawn() const { return m_delayBetweenSpawn; }

    void LoadFields(const engine::FieldReader& f) override;
    void ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) override;
    int32_t GetEnemyCountWithinInvasion(double now, const engine::TimelineClip& invasion,
                                        const engine::TimelineClip& spawn) const override;

private:
    float m_accumulatedTime = 0.0f;
    float m_delayBetweenSpawn = 1.0f;
};

class MaintainSpawnBehaviour : public AbstractSpawnBehaviour {
public:
    // This clip's monsters still in play.
    int32_t AliveCount() const;

    void ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) override;
    // A maintain clip forecasts none.
    int32_t GetEnemyCountWithinInvasion(double, const engine::TimelineClip&, const engine::TimelineClip&) const override {
        return 0;
    }

private:
    struct Alive {
        engine::Ref<engine::SceneObject> object;
        engine::Subscription died;
    };
    void Forget(const engine::SceneObject* object);

    engine::PerPlayback<std::vector<Alive>> m_aliveMonsters;
};

// Spawn clips neither blend, loop nor change speed.
class AbstractMonsterSpawnClip : public engine::ClipAsset {
public:
    // The clip's colour in the editor.
    virtual engine::Color ClipColor() const { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    // "5 Portal Burst": the count, the zone and the kind.
    virtual std::string GetClipName() const = 0;
    virtual int32_t GetEnemyCountWithinInvasion(double now, const engine::TimelineClip& invasion,
                                                const engine::TimelineClip& spawn) const = 0;
    // The behaviour template the clip plays from.
    virtual const AbstractSpawnBehaviour& GetSpawnBehaviour() const = 0;
};

template <typename B>
class SpawnClip : public engine::BehaviourClip<B, AbstractMonsterSpawnClip> {
public:
    int32_t GetEnemyCountWithinInvasion(double now, const engine::TimelineClip& invasion,
                                        const engine::TimelineClip& spawn) const override {
        return this->m_parameters.GetEnemyCountWithinInvasion(now, invasion, spawn);
    }
    const AbstractSpawnBehaviour& GetSpawnBehaviour() const override { return this->m_parameters; }

protected:
    std::string NameOf(std::string_view kind) const {
        const AbstractSpawnBehaviour& b = this->m_parameters;
        return std::to_string(b.EnemyCount()) + " " + std::string(SpawnZoneName(b.SpawnZone())) + " " + std::string(kind);
    }
};

class BurstSpawn : public SpawnClip<BurstSpawnBehaviour> {
public:
    engine::Color ClipColor() const override { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    std::string GetClipName() const override { return NameOf("Burst"); }
};

class ContinuousSpawn : public SpawnClip<ContinuousSpawnBehaviour> {
public:
    engine::Color ClipColor() const override { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    std::string GetClipName() const override { return NameOf("Continuous"); }
};

class MaintainSpawn : public SpawnClip<MaintainSpawnBehaviour> {
public:
    engine::Color ClipColor() const override { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    std::string GetClipName() const override { return NameOf("Maintain"); }
};

// Takes spawn clips only. Field: "MonsterType" (required), the kind its clips spawn.
class MonsterSpawnTrack : public engine::TimelineTrack {
public:
    static constexpr engine::Color k_trackColor{0.2f, 0.9f, 0.2f, 1.0f};

    Entity::MonsterType MonsterType = Entity::MonsterType::None;

    void LoadFields(const engine::FieldReader& f) override;
    bool AcceptsClip(const engine::ClipAsset& clip) const override;
};

// Registers the track, the three clip kinds and MonsterCustomTrackData.
void RegisterMonsterSpawnTrack();

}  // namespace Orvane::CustomTrack::MonsterSpawn
