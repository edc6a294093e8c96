#include "src/core/GameRegistration.h"

#include "src/actors/Monster.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/AudioManager.h"
#include "src/core/CameraManager.h"
#include "src/core/FPSManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/HapticManager.h"
#include "src/core/LayerManager.h"
#include "src/core/PhaseManager.h"
#include "src/core/PlayerSpawn.h"
#include "src/core/ScenePoolManager.h"
#include "src/core/TimelineManager.h"
#include "src/data/BlocksDataSO.h"
#include "src/data/CaveSO.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/data/LevelsInformationSO.h"
#include "src/defences/Elevator.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeRequirementsManager.h"
#include "src/ui/GameUIManager.h"
#include "src/world/EnvironmentGenerator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataRecord.h"

namespace Orvane {

void RegisterGame() {
    using engine::ComponentRegistry;
    using engine::DataRecordRegistry;

    // Run core
    ComponentRegistry::Register<GameSceneManager>("GameSceneManager");
    ComponentRegistry::Register<TimelineManager>("TimelineManager");
    ComponentRegistry::Register<PhaseAlternation::PhaseManager>("PhaseManager");
    ComponentRegistry::Register<GameStatsManager>("GameStatsManager");
    ComponentRegistry::Register<::CameraManager>("CameraManager");
    ComponentRegistry::Register<Pool::ScenePoolManager>("ScenePoolManager");
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<HapticManager>("HapticManager");
    ComponentRegistry::Register<FPSManager>("FPSManager");
    ComponentRegistry::Register<::LayerManager>("LayerManager");
    ComponentRegistry::Register<::PlayerSpawn>("PlayerSpawn");
    DataRecordRegistry::Register<LevelsInformationSO>("LevelsInformationSO");

    // Underground world
    ComponentRegistry::Register<Environment::EnvironmentGenerator>("EnvironmentGenerator");
    DataRecordRegistry::Register<Environment::EnvironmentGeneratorSO>("EnvironmentGeneratorSO");
    DataRecordRegistry::Register<Environment::BlocksDataSO>("BlocksDataSO");
    DataRecordRegistry::Register<Environment::CaveSO>("CaveSO");

    // Actors
    ComponentRegistry::Register<Entity::Player::PlayerCharacter>("PlayerCharacter");
    ComponentRegistry::Register<Entity::Monster>("Monster");
    ComponentRegistry::Register<MonsterSpawnerManager>("MonsterSpawnerManager");
    DataRecordRegistry::Register<Entity::MonsterSO>("MonsterSO");

    // Defences
    ComponentRegistry::Register<Construction::Elevator::Elevator>("Elevator");
    ComponentRegistry::Register<Elements::ElementalEffectManager>("ElementalEffectManager");

    // Progression and interface
    ComponentRegistry::Register<Experience::ExperienceManager>("ExperienceManager");
    ComponentRegistry::Register<Upgrade::PlayerUpgradeManager>("PlayerUpgradeManager");
    ComponentRegistry::Register<Upgrade::UpgradeRequirementsManager>("UpgradeRequirementsManager");
    ComponentRegistry::Register<MetaUpgradeManager>("MetaUpgradeManager");
    ComponentRegistry::Register<GameAnalyticsEvent>("GameAnalyticsEvent");
    ComponentRegistry::Register<GameUI::GameUIManager>("GameUIManager");
}

}  // namespace Orvane
