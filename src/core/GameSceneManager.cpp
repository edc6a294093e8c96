/*
 * Builds a level's managers, starts them in a fixed order and ends the run. OnCreated makes the
 * managers and keeps references to them, OnFirstFrame initialises them and starts generation and
 * the timeline, and GameSceneIsActive fills the cave and starts the level script once the level
 * scene is the active one. Both ways of ending a run share m_runEnded, so one outcome at most is
 * shown and saved. A manager that could not be made leaves a logged error and an empty reference,
 * which later steps test and skip.
 */
#include "src/core/GameSceneManager.h"

#include "src/actors/Monster.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/AudioManager.h"
#include "src/core/CameraManager.h"
#include "src/core/FPSManager.h"
#include "src/core/GameLevelScript.h"
#include "src/core/GameStatsManager.h"
#include "src/core/HapticManager.h"
#include "src/core/LayerManager.h"
#include "src/core/Maths.h"
#include "src/core/PhaseManager.h"
#include "src/core/PlayerSpawn.h"
#include "src/core/ScenePoolManager.h"
#include "src/core/TimelineManager.h"
#include "src/defences/Elevator.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeRequirementsManager.h"
#include "src/save/PlayerSaveManager.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace Orvane {

namespace {

// Names a type for error messages. An unregistered type falls back to typeid's name, whose
// spelling depends on the compiler.
template <typename T>
std::string TypeNameOf() {
    std::string name = engine::ComponentRegistry::NameOf(typeid(T));
    return name.empty() ? typeid(T).name() : name;
}

}  // namespace

// m_environmentData is not read as required, yet a level cannot run without it: OnCreated throws
// when it is null. m_gameLevelScript may really be absent, and the code that uses it tests for
// that.
void GameSceneManager::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_playerPrefab", m_playerPrefab);
    f.ReadRequired("m_gameSceneUIPrefab", m_gameSceneUIPrefab);
    f.ReadRequired("m_environmentGeneratorPrefab", m_environmentGeneratorPrefab);
    f.ReadRequired("m_timelineManagerPrefab", m_timelineManagerPrefab);
    f.ReadRequired("m_cameraManagerPrefab", m_cameraManagerPrefab);
    f.ReadRequired("m_layerManagerPrefab", m_layerManagerPrefab);
    f.ReadRequired("m_experienceManagerPrefab", m_experienceManagerPrefab);
    f.ReadRequired("m_collectableManagerPrefab", m_collectableManagerPrefab);
    f.ReadRequired("m_upgradeManagerPrefab", m_upgradeManagerPrefab);
    f.ReadRequired("m_joystickUIPrefab", m_joystickUIPrefab);
    f.ReadRequired("m_audioManagerPrefab", m_audioManagerPrefab);
    f.ReadRequired("m_metaUpgradePrefab", m_metaUpgradePrefab);
    f.ReadRequired("m_levelList", m_levelList);
    f.Read("m_environmentData", m_environmentData);
    engine::TimelineAsset::ReadField(f, "m_timeline", m_timeline);
    f.Read("m_monsterLifeModifier", m_monsterLifeModifier);
    f.Read("m_gameLevelScript", m_gameLevelScript);
}

void GameSceneManager::OnCreated() {
    // Registered before any check, so that a failing root is still the level's instance.
    m_instance.Reset(this);
    GetObject().SetTag(k_tag);
    if (!m_environmentData) throw std::runtime_error(k_missingDataError);
    CreateManagers();
    // Set last, so it also vouches for the environment data. If anything above throws, the first
    // frame and both run endings return without doing anything.
    m_created = true;
}

// Returns null after logging when the template is not set. Expect lets that null through without a
// second message, so one missing template gives one error even where three managers come from it.
engine::SceneObject* GameSceneManager::CreateUnderRoot(const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                                                       std::string_view field) {
    if (!prefab) {
        engine::Log::Error("GameSceneManager on '{}': {} is not set", GetObject().Name(), field);
        return nullptr;
    }
    return &prefab->Instantiate(GetObject());
}

engine::SceneObject* GameSceneManager::CreateAtTop(const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                                                   std::string_view field) {
    if (!prefab) {
        engine::Log::Error("GameSceneManager on '{}': {} is not set", GetObject().Name(), field);
        return nullptr;
    }
    // In the root's own scene: while the level loads in the background the active scene is still
    // the menu, and what is created there dies with it.
    return &prefab->Instantiate(*GetObject().GetScene());
}

// With ownObject the component must be on the instance's root object; otherwise its children are
// searched too. Null means that an error has already been logged, here or by the function that
// made the object.
template <typename T>
T* GameSceneManager::Expect(engine::SceneObject* created, std::string_view field, bool ownObject) const {
    if (!created) return nullptr;
    T* found = ownObject ? created->GetComponent<T>() : created->GetComponentInChildren<T>(true);
    if (!found)
        engine::Log::Error("GameSceneManager on '{}': the template of {} has no {}{}", GetObject().Name(), field,
                           TypeNameOf<T>(), ownObject ? " on its root object" : "");
    return found;
}

// Each reference is stored before the next manager is made, so later ones can reach earlier ones.
// A missing template or component does not stop the sequence.
void GameSceneManager::CreateManagers() {
    engine::SceneObject& root = GetObject();

    m_gameAnalyticsEvent.Reset(&root.AddComponent<Orvane::GameAnalyticsEvent>());

    // The joystick is the one instance placed at the top of the scene; the other templates are
    // instantiated under the root.
    m_joystickInstance.Reset(CreateAtTop(m_joystickUIPrefab, "m_joystickUIPrefab"));

    engine::SceneObject* audio = CreateUnderRoot(m_audioManagerPrefab, "m_audioManagerPrefab");
    m_audioManager.Reset(Expect<Orvane::AudioManager>(audio, "m_audioManagerPrefab", true));

    m_hapticManager.Reset(&root.AddComponent<Orvane::HapticManager>());

    engine::SceneObject* meta = CreateUnderRoot(m_metaUpgradePrefab, "m_metaUpgradePrefab");
    m_metaUpgradeManager.Reset(Expect<Orvane::MetaUpgradeManager>(meta, "m_metaUpgradePrefab", true));

    // Initialised at once: it reads the rerolls from the meta-upgrade manager made just before.
    auto& stats = root.AddComponent<Orvane::GameStatsManager>();
    m_gameStatsManager.Reset(&stats);
    stats.Initialize();

    engine::SceneObject* timeline = CreateUnderRoot(m_timelineManagerPrefab, "m_timelineManagerPrefab");
    m_timelineManager.Reset(Expect<Orvane::TimelineManager>(timeline, "m_timelineManagerPrefab", true));
    m_phaseManager.Reset(Expect<Orvane::PhaseAlternation::PhaseManager>(timeline, "m_timelineManagerPrefab", false));
    m_monsterSpawnerManager.Reset(Expect<Orvane::MonsterSpawnerManager>(timeline, "m_timelineManagerPrefab", false));

    engine::SceneObject* upgrades = CreateUnderRoot(m_upgradeManagerPrefab, "m_upgradeManagerPrefab");
    m_playerUpgradeManager.Reset(Expect<Orvane::Upgrade::PlayerUpgradeManager>(upgrades, "m_upgradeManagerPrefab", false));
    m_elementalEffectManager.Reset(
        Expect<Orvane::Elements::ElementalEffectManager>(upgrades, "m_upgradeManagerPrefab", false));
    m_upgradeRequirementManager.Reset(
        Expect<Orvane::Upgrade::UpgradeRequirementsManager>(upgrades, "m_upgradeManagerPrefab", false));

    engine::SceneObject* layers = CreateUnderRoot(m_layerManagerPrefab, "m_layerManagerPrefab");
    m_layerManager.Reset(Expect<::LayerManager>(layers, "m_layerManagerPrefab", false));

    engine::SceneObject* ui = CreateUnderRoot(m_gameSceneUIPrefab, "m_gameSceneUIPrefab");
    m_gameUI.Reset(Expect<Orvane::GameUI::GameUIManager>(ui, "m_gameSceneUIPrefab", false));

    engine::SceneObject* environment = CreateUnderRoot(m_environmentGeneratorPrefab, "m_environmentGeneratorPrefab");
    m_environment.Reset(Expect<Orvane::Environment::EnvironmentGenerator>(environment, "m_environmentGeneratorPrefab", false));

    engine::SceneObject* experience = CreateUnderRoot(m_experienceManagerPrefab, "m_experienceManagerPrefab");
    m_experienceManager.Reset(Expect<Orvane::Experience::ExperienceManager>(experience, "m_experienceManagerPrefab", false));

    // A missing marker and a missing template are logged as separate errors. Either one leaves
    // m_player empty and the rest of the level is still built.
    if (const ::PlayerSpawn* spawn = engine::SceneManager::FindFirstObjectByType<::PlayerSpawn>()) {
        if (m_playerPrefab) {
            engine::SceneObject& player = m_playerPrefab->Instantiate(root, spawn->GetTransform().Position());
            m_player.Reset(Expect<Orvane::Entity::Player::PlayerCharacter>(&player, "m_playerPrefab", false));
        } else {
            engine::Log::Error("GameSceneManager on '{}': m_playerPrefab is not set", root.Name());
        }
    } else {
        engine::Log::Error("GameSceneManager on '{}': the scene '{}' has no PlayerSpawn marker, so there is no miner",
                           root.Name(), root.GetScene()->Name());
    }

    // The elevator is found and not created, so the level scene has to contain one.
    m_elevator.Reset(engine::SceneManager::FindFirstObjectByType<Orvane::Construction::Elevator::Elevator>());
    if (!m_elevator)
        engine::Log::Error("GameSceneManager on '{}': the scene '{}' has no Elevator", root.Name(), root.GetScene()->Name());

    engine::SceneObject* camera = CreateUnderRoot(m_cameraManagerPrefab, "m_cameraManagerPrefab");
    m_cameraManager.Reset(Expect<::CameraManager>(camera, "m_cameraManagerPrefab", false));

    engine::SceneObject* pools = CreateUnderRoot(m_collectableManagerPrefab, "m_collectableManagerPrefab");
    m_poolManager.Reset(Expect<Orvane::Pool::ScenePoolManager>(pools, "m_collectableManagerPrefab", false));

    m_fpsManager.Reset(&root.AddComponent<Orvane::FPSManager>());
}

void GameSceneManager::OnFirstFrame() {
    // Without its data the root created nothing: there is nothing to initialise or activate.
    if (!m_created) return;

    // This modifier is static, so a value from an earlier level would persist. It is written
    // before the spawner is set up and the timeline starts.
    Orvane::Entity::Monster::s_lifeModifier = m_monsterLifeModifier;
    if (auto* upgrades = PlayerUpgradeManager()) upgrades->Initialize();
    if (auto* elements = ElementalEffectManager()) elements->Initialize();
    if (auto* experience = ExperienceManager()) experience->Initialize();
    if (auto* environment = Environment()) environment->StartGeneration(m_environmentData);
    // The data can be dereferenced without a test because m_created is set only after OnCreated
    // has found it non-null.
    if (auto* camera = CameraManager()) camera->InitializeCamera(*m_environmentData);
    if (auto* spawner = MonsterSpawnerManager()) spawner->SetSpawnLineAroundSpawn(*m_environmentData);
    // Started last, when the managers are initialised and the spawner has its spawn line.
    if (auto* timeline = TimelineManager()) timeline->StartTimeline(m_timeline);

    engine::Scene* own = GetObject().GetScene();
    if (engine::SceneManager::GetActiveScene() == own) {
        GameSceneIsActive();
        return;
    }
    // Loaded in the background: the cave content, the level script and the start event wait until
    // the level scene becomes the active scene, once.
    m_activeSceneChanged = engine::SceneManager::ActiveSceneChanged().Subscribe([this](engine::Scene*, engine::Scene* next) {
        // Another scene may become active first; the subscription then stays and waits for this
        // one.
        if (next != GetObject().GetScene()) return;
        m_activeSceneChanged.Reset();
        GameSceneIsActive();
    });
}

// Cave content goes in before the script starts. GameStart only begins a routine that waits a
// frame, so StartLevel is reported before the script's GameStart_Internal runs.
void GameSceneManager::GameSceneIsActive() {
    if (m_activated) return;
    m_activated = true;
    if (auto* environment = Environment())
        if (auto* walls = environment->WallLayer()) {
            walls->AddMonstersIncave();
            walls->AddFruitsIncave();
        }
    if (auto* script = m_gameLevelScript.Get()) script->GameStart();
    if (auto* analytics = GameAnalyticsEvent()) analytics->StartLevel();
}

// The callback captures this, so it must not outlive the component.
void GameSceneManager::OnDestroyed() { m_activeSceneChanged.Reset(); }

// The first call decides the outcome: if the player dies and the elevator is destroyed afterwards,
// the second call returns at once and the reason stays the player's death.
void GameSceneManager::TriggerGameOver(GameOverReason reason) {
    if (!m_created || m_runEnded) return;
    // Marked first: the level script or a screen may end the run again from inside this call.
    m_runEnded = true;

    if (auto* script = m_gameLevelScript.Get()) script->GameEnd(false);
    if (reason == GameOverReason::ElevatorDestroyed) {
        if (auto* ui = GameUI()) ui->OpenGameOverScreen(k_elevatorDestroyedScreenDelay, reason);
        if (auto* camera = CameraManager()) {
            // The callback holds its own reference to the elevator and tests it on arrival, since
            // the elevator may be gone by then. The explosion depends on this trip: without a
            // camera manager it is not triggered.
            camera->TravelToElevator([elevator = m_elevator] {
                if (auto* e = elevator.Get()) e->TriggerExplosionAnim();
            });
        }
    } else if (auto* ui = GameUI()) {
        ui->OpenGameOverScreen(k_playerDiedScreenDelay, reason);
    }
    // Comes before SaveCurrentData, or the run's diamonds would be left out of that write.
    SaveObtainedDiamonds();
    PlayerSave::PlayerSaveManager::Instance().SaveCurrentData();
    LogRunEnd("defeat");
    if (auto* analytics = GameAnalyticsEvent()) {
        const auto* phases = PhaseManager();
        // Without a phase manager the failure is reported with invasion index 0.
        analytics->FailLevel(phases ? phases->CurrentInvasionIndex() : 0, reason);
    }
}

void GameSceneManager::TriggerGameVictory() {
    if (!m_created || m_runEnded) return;
    m_runEnded = true;

    if (auto* script = m_gameLevelScript.Get()) script->GameEnd(true);
    if (auto* ui = GameUI()) ui->OpenVictoryScreen();
    SaveObtainedDiamonds();
    auto& save = PlayerSave::PlayerSaveManager::Instance();
    // Progress is judged by the active scene's name, so this has to run while the level is still
    // active. It precedes SaveCurrentData so that one write covers both progress and diamonds.
    save.CheckIfProgressionInceased(engine::SceneManager::ActiveSceneName(), m_levelList.get());
    save.SaveCurrentData();
    LogRunEnd("victory");
    if (auto* analytics = GameAnalyticsEvent()) analytics->CompleteLevel();
}

// Without run statistics the line is still logged, with zeros.
void GameSceneManager::LogRunEnd(std::string_view outcome) const {
    const auto* stats = GameStatsManager();
    engine::Log::Info("Run ended in {}: {} monsters defeated, {} diamonds collected, {:.1f} s of game time", outcome,
                      stats ? stats->MonsterDefeated() : 0, stats ? stats->DiamondCollected() : 0,
                      stats ? stats->TimeSpent() : 0.0f);
}

// Adds the run's diamonds to the saved total: 120 saved and 30 collected give 150. A second call
// would count the same run again; the m_runEnded test in both callers prevents that.
void GameSceneManager::SaveObtainedDiamonds() {
    const auto* stats = GameStatsManager();
    const int32_t runDiamonds = stats ? stats->DiamondCollected() : 0;
    auto& save = PlayerSave::PlayerSaveManager::Instance();
    save.UpdateDiamondAmount(Utils::Maths::SaturatingAdd(save.CurrentData().DiamondAmount, runDiamonds));
    // Analytics receives the run's own amount, 30 in that example, not the new total.
    if (auto* analytics = GameAnalyticsEvent()) analytics->DiamondGained(runDiamonds);
}

}  // namespace Orvane
