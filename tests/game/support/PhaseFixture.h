#pragma once
// For the phase machine and level timeline tests: a fixture level without a timeline of its own,
// on which a test starts one of the fixture timelines (tests/game/fixtures/assets/timelines/),
// steps the player to a given time and spawns stub invasion monsters, bare Monster components
// whose MonsterDie the test raises itself.

#include "game/support/LevelFixture.h"

#include "src/actors/Monster.h"
#include "src/core/PhaseManager.h"
#include "src/core/TimelineManager.h"

#include "engine/core/Scene.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gametest {

class PhaseTest : public LevelTest {
protected:
    // Loads the level and starts the fixture timeline "timelines/<name>"; its first frame (time
    // 0) is the next Step. The log holds what came from the start of the timeline on.
    void Start(const std::string& name) {
        m_root = &LoadLevel("Level_NoTimeline");
        m_log.Clear();
        Timelines().StartTimeline(engine::TimelineAsset::Load("timelines/" + name));
    }

    Orvane::PhaseAlternation::PhaseManager& Phases() const { return *m_root->PhaseManager(); }
    Orvane::TimelineManager& Timelines() const { return *m_root->TimelineManager(); }
    engine::TimelinePlayer& Player() const { return *Timelines().Player(); }

    // Steps until the player's time has reached `time` (at most 2000 frames).
    void StepUntilTime(double time) {
        for (int i = 0; i < 2000 && Player().CurrentTime() < time; ++i) Step();
        if (Player().CurrentTime() < time) throw std::runtime_error("the timeline never reached " + std::to_string(time));
    }

    // Stub monsters in the level's scene, passed to the phase machine as invasion monsters.
    std::vector<Orvane::Entity::Monster*> SpawnInvasionMonsters(int count) {
        std::vector<Orvane::Entity::Monster*> monsters;
        std::vector<engine::SceneObject*> objects;
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& object = m_root->GetObject().GetScene()->CreateObject("Monster" + std::to_string(i));
            monsters.push_back(&object.AddComponent<Orvane::Entity::Monster>());
            objects.push_back(&object);
        }
        Phases().AddMonstersInInvasionList(objects);
        return monsters;
    }

    static void Kill(Orvane::Entity::Monster& monster) { monster.MonsterDie.Raise(monster); }

    Orvane::GameSceneManager* m_root = nullptr;
};

}  // namespace gametest
