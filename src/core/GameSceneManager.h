#pragma once
// The composition root of a level, on the root object of every level scene (tag
// "GameSceneManager"), and the service locator through which the level's code reaches its
// managers: GameSceneManager::Instance().
//
// When created it registers itself as the level's instance (also when it fails next) and creates
// the level's managers in a fixed order: some as components of its own object, the joystick at the
// top level of its own scene, the others from their templates under its object; the miner at the
// scene's first PlayerSpawn marker; the Elevator is found in the scene. Before its first frame,
// which comes before the first frames of everything it created, it initialises them in a second
// fixed order and starts the timeline. Once its scene is the active scene (at once, or when a
// scene loaded in the background is made active) it places the cave content, starts the level
// script and reports the level start, once.
//
// It also ends the run, once: the first of TriggerGameOver and TriggerGameVictory takes effect
// (pause, end screen, the run's diamonds added to the save, the save written, the analytics
// event); later calls in the same run change nothing.
//
// Instance() reads null once its root is destroyed; the next level root replaces it.

#include "src/data/EnvironmentGeneratorSO.h"
#include "src/data/LevelsInformationSO.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/TimelineAsset.h"

#include <memory>
#include <string>
#include <string_view>

class CameraManager;
class LayerManager;

namespace Orvane {
class AudioManager;
class FPSManager;
class GameAnalyticsEvent;
class GameStatsManager;
class HapticManager;
class MetaUpgradeManager;
class MonsterSpawnerManager;
class TimelineManager;
}  // namespace Orvane
namespace Orvane::Construction::Elevator {
class Elevator;
}
namespace Orvane::Elements {
class ElementalEffectManager;
}
namespace Orvane::Entity::Player {
class PlayerCharacter;
}
namespace Orvane::Environment {
class EnvironmentGenerator;
}
namespace Orvane::Experience {
class ExperienceManager;
}
namespace Orvane::LevelScript {
class GameLevelScript;
}
namespace Orvane::PhaseAlternation {
class PhaseManager;
}
namespace Orvane::Pool {
class ScenePoolManager;
}
namespace Orvane::Upgrade {
class PlayerUpgradeManager;
class UpgradeRequirementsManager;
}  // namespace Orvane::Upgrade

namespace Orvane {

class GameSceneManager : public engine::Component {
public:
    using GameOverReason = Orvane::GameUI::GameUIManager::GameOverReason;

    static constexpr const char* k_tag = "GameSceneManager";
    static constexpr const char* k_missingDataError = "Data not set to the GameSceneManager";
    static constexpr float k_playerDiedScreenDelay = 1.0f;
    static constexpr float k_elevatorDestroyedScreenDelay = 4.5f;

    // The registered level root; null once it is destroyed (until the next root is created).
    static GameSceneManager* Instance() { return m_instance.Get(); }

    // Each null when its template lacked it (logged at creation) or before creation.
    Orvane::Entity::Player::PlayerCharacter* Player() const { return m_player.Get(); }
    Orvane::GameUI::GameUIManager* GameUI() const { return m_gameUI.Get(); }
    Orvane::Environment::EnvironmentGenerator* Environment() const { return m_environment.Get(); }
    Orvane::MonsterSpawnerManager* MonsterSpawnerManager() const { return m_monsterSpawnerManager.Get(); }
    ::CameraManager* CameraManager() const { return m_cameraManager.Get(); }
    ::LayerManager* LayerManager() const { return m_layerManager.Get(); }
    Orvane::Experience::ExperienceManager* ExperienceManager() const { return m_experienceManager.Get(); }
    Orvane::Pool::ScenePoolManager* PoolManager() const { return m_poolManager.Get(); }
    Orvane::Upgrade::PlayerUpgradeManager* PlayerUpgradeManager() const { return m_playerUpgradeManager.Get(); }
    Orvane::Elements::ElementalEffectManager* ElementalEffectManager() const { return m_elementalEffectManager.Get(); }
    Orvane::Upgrade::UpgradeRequirementsManager* UpgradeRequirementsManager() const {
        return m_upgradeRequirementManager.Get();
    }
    Orvane::PhaseAlternation::PhaseManager* PhaseManager() const { return m_phaseManager.Get(); }
    Orvane::TimelineManager* TimelineManager() const { return m_timelineManager.Get(); }
    Orvane::GameStatsManager* GameStatsManager() const { return m_gameStatsManager.Get(); }
    engine::SceneObject* JoystickInstance() const { return m_joystickInstance.Get(); }
    Orvane::AudioManager* AudioManager() const { return m_audioManager.Get(); }
    Orvane::HapticManager* HapticManager() const { return m_hapticManager.Get(); }
    Orvane::Construction::Elevator::Elevator* Elevator() const { return m_elevator.Get(); }
    Orvane::MetaUpgradeManager* MetaUpgradeManager() const { return m_metaUpgradeManager.Get(); }
    Orvane::GameAnalyticsEvent* GameAnalyticsEvent() const { return m_gameAnalyticsEvent.Get(); }

    const std::shared_ptr<const Orvane::Environment::EnvironmentGeneratorSO>& EnvironmentData() const {
        return m_environmentData;
    }
    float MonsterLifeModifier() const { return m_monsterLifeModifier; }

    // Defeat: the miner died (defeat screen after 1 s of real time) or the elevator was destroyed
    // (after 4.5 s, while the camera travels to the elevator, whose explosion plays on arrival).
    void TriggerGameOver(GameOverReason reason);
    // Victory: also advances the saved progression when this is the level at its current index.
    void TriggerGameVictory();

    // Whether creation went through, the level became active, and the run has ended.
    bool IsCreated() const { return m_created; }
    bool IsActivated() const { return m_activated; }
    bool HasRunEnded() const { return m_runEnded; }

    // Fields (as named in the level's file): the twelve templates m_playerPrefab,
    // m_gameSceneUIPrefab, m_environmentGeneratorPrefab, m_timelineManagerPrefab,
    // m_cameraManagerPrefab, m_layerManagerPrefab, m_experienceManagerPrefab,
    // m_collectableManagerPrefab, m_upgradeManagerPrefab, m_joystickUIPrefab, m_audioManagerPrefab,
    // m_metaUpgradePrefab and m_levelList, all required; m_environmentData (checked when the root
    // is created), m_timeline (the level timeline, "@timelines/..."), m_monsterLifeModifier (default 1) and
    // m_gameLevelScript (a component reference), optional.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void CreateManagers();
    void GameSceneIsActive();
    void SaveObtainedDiamonds();
    // One info line with the run's counters, before the end's analytics line (the log's last).
    void LogRunEnd(std::string_view outcome) const;

    engine::SceneObject* CreateUnderRoot(const std::shared_ptr<const engine::ObjectTemplate>& prefab, std::string_view field);
    engine::SceneObject* CreateAtTop(const std::shared_ptr<const engine::ObjectTemplate>& prefab, std::string_view field);
    // The component on the object itself (ownObject) or on it or below it; logs an error naming
    // the template when it is missing.
    template <typename T>
    T* Expect(engine::SceneObject* created, std::string_view field, bool ownObject) const;

    // Set in the level's file.
    std::shared_ptr<const engine::ObjectTemplate> m_playerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_gameSceneUIPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_environmentGeneratorPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_timelineManagerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_cameraManagerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_layerManagerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_experienceManagerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_collectableManagerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_upgradeManagerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_joystickUIPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_audioManagerPrefab;
    std::shared_ptr<const engine::ObjectTemplate> m_metaUpgradePrefab;
    std::shared_ptr<const LevelsInformationSO> m_levelList;
    // Per level data
    std::shared_ptr<const Orvane::Environment::EnvironmentGeneratorSO> m_environmentData;
    std::shared_ptr<const engine::TimelineAsset> m_timeline;
    float m_monsterLifeModifier = 1.0f;
    engine::Ref<Orvane::LevelScript::GameLevelScript> m_gameLevelScript;

    inline static engine::Ref<GameSceneManager> m_instance;

    // Filled when the root is created.
    engine::Ref<Orvane::Entity::Player::PlayerCharacter> m_player;
    engine::Ref<Orvane::GameUI::GameUIManager> m_gameUI;
    engine::Ref<Orvane::Environment::EnvironmentGenerator> m_environment;
    engine::Ref<Orvane::MonsterSpawnerManager> m_monsterSpawnerManager;
    engine::Ref<::CameraManager> m_cameraManager;
    engine::Ref<::LayerManager> m_layerManager;
    engine::Ref<Orvane::Experience::ExperienceManager> m_experienceManager;
    engine::Ref<Orvane::Pool::ScenePoolManager> m_poolManager;
    engine::Ref<Orvane::Upgrade::PlayerUpgradeManager> m_playerUpgradeManager;
    engine::Ref<Orvane::Elements::ElementalEffectManager> m_elementalEffectManager;
    engine::Ref<Orvane::Upgrade::UpgradeRequirementsManager> m_upgradeRequirementManager;
    engine::Ref<Orvane::PhaseAlternation::PhaseManager> m_phaseManager;
    engine::Ref<Orvane::TimelineManager> m_timelineManager;
    engine::Ref<Orvane::GameStatsManager> m_gameStatsManager;
    engine::Ref<engine::SceneObject> m_joystickInstance;
    engine::Ref<Orvane::AudioManager> m_audioManager;
    engine::Ref<Orvane::HapticManager> m_hapticManager;
    engine::Ref<Orvane::Construction::Elevator::Elevator> m_elevator;
    engine::Ref<Orvane::MetaUpgradeManager> m_metaUpgradeManager;
    engine::Ref<Orvane::FPSManager> m_fpsManager;
    engine::Ref<Orvane::GameAnalyticsEvent> m_gameAnalyticsEvent;

    engine::Subscription m_activeSceneChanged;
    bool m_created = false;
    bool m_activated = false;
    bool m_runEnded = false;
};

}  // namespace Orvane
