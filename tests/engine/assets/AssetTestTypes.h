/*
 * Supplies the asset tests with record types, components and a fixture that registers them by name
 * on a headless engine. The LoadFields methods copy JSON values into members whose initialisers
 * serve as defaults, and Probe takes a snapshot of itself in OnCreated, so a test can tell what
 * was wired up at that moment from what came later. AssetTest builds its engine first, then
 * registers the types, zeroes the shared creation counter and activates an empty scene.
 */
#pragma once
// The record and component types the asset fixtures (tests/fixtures/assets) are written for.

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Color.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace assets_test {

enum class Habitat { Cave, Surface };

}  // namespace assets_test

template <>
struct engine::EnumNames<assets_test::Habitat> {
    static constexpr engine::EnumName<assets_test::Habitat> k_names[] = {
        {"Cave", assets_test::Habitat::Cave},
        {"Surface", assets_test::Habitat::Surface},
    };
};

namespace assets_test {

struct Wave {
    int Count = 0;
    float Delay = 0.0f;
    // Only Count must be given: an entry of {"Count": 5} loads and leaves Delay at 0.
    void LoadFields(const engine::FieldReader& f) {
        f.ReadRequired("Count", Count);
        f.Read("Delay", Delay);
    }
};

struct MonsterStats : engine::DataRecord {
    // The defaults from here to Weight differ from the values RecordTest expects of the zombie
    // record, so a field that was skipped on loading can't pass for one that was read.
    int Health = 10;
    float Speed = 1.0f;
    std::string Title = "unnamed";
    Habitat Home = Habitat::Cave;
    bool Boss = true;
    double Weight = 0.0;
    engine::Color Tint;
    std::vector<int> Drops;
    engine::Vector2 Offset;
    engine::Vector2Int Cell;
    std::vector<Wave> Waves;
    // Refers to the record's own type, which is what lets files form a reference cycle.
    std::shared_ptr<const MonsterStats> Next;
    std::shared_ptr<const engine::ObjectTemplate> Prefab;

    void LoadFields(const engine::FieldReader& f) override {
        // The strings are the JSON keys. A key in the file that isn't read here is reported as an
        // unknown field, so a new member needs its line in this method before a file may use it.
        f.ReadRequired("Health", Health);
        f.Read("Speed", Speed);
        f.Read("Title", Title);
        f.Read("Home", Home);
        f.Read("Boss", Boss);
        f.Read("Weight", Weight);
        f.Read("Tint", Tint);
        f.Read("Drops", Drops);
        f.Read("Offset", Offset);
        f.Read("Cell", Cell);
        f.Read("Waves", Waves);
        f.Read("Next", Next);
        f.Read("Prefab", Prefab);
    }
};

struct OtherRecord : engine::DataRecord {};

// Records what it saw when OnCreated ran.
class Probe : public engine::Component {
public:
    float Speed = 1.0f;
    int Count = 7;
    std::shared_ptr<const MonsterStats> Stats;
    engine::Ref<engine::SceneObject> Target;
    engine::Ref<Probe> Partner;

    // Shared by all probes in the process, so a test that counts creations must start from a known
    // value.
    static inline int CreatedCount = 0;
    bool Created = false;
    float SpeedAtCreation = 0.0f;
    engine::SceneObject* TargetAtCreation = nullptr;
    Probe* PartnerAtCreation = nullptr;

    void LoadFields(const engine::FieldReader& f) override {
        f.Read("Speed", Speed);
        f.Read("Count", Count);
        f.Read("Stats", Stats);
        f.Read("Target", Target);
        f.Read("Partner", Partner);
    }

protected:
    void OnCreated() override {
        ++CreatedCount;
        Created = true;
        SpeedAtCreation = Speed;
        TargetAtCreation = Target.Get();
        PartnerAtCreation = Partner.Get();
    }
};

class Marker : public engine::Component {};

// The tests append "/" and a relative path to this and compare the result with AssetError::File()
// character by character.
inline std::string FixtureDir() { return std::string(ORVANE_TEST_FIXTURES) + "/assets"; }

// A headless engine with the fixture asset folder and an empty active scene.
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry::Register<Probe>("Probe");
        engine::ComponentRegistry::Register<Marker>("Marker");
        engine::DataRecordRegistry::Register<MonsterStats>("MonsterStats");
        engine::DataRecordRegistry::Register<OtherRecord>("OtherRecord");
        Probe::CreatedCount = 0;
        m_scene = &engine::SceneManager::CreateScene("Test");
        engine::SceneManager::SetActiveScene(*m_scene);
    }

    std::unique_ptr<engine::Engine> m_owner = engine::CreateEngine(engine::HeadlessOptions(FixtureDir()));
    // Must stay declared after m_owner: members are initialised in declaration order, and this
    // reference binds to the engine m_owner holds.
    engine::Engine& m_engine = *m_owner;
    engine::Scene* m_scene = nullptr;
};

}  // namespace assets_test
