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
#include "src/data/ChoiceOptionSO.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/data/LevelsInformationSO.h"
#include "src/data/PlayerUpgradeListsSO.h"
#include "src/data/TowerUpgradeListsSO.h"
#include "src/data/UpgradeDropPercentagesSO.h"
#include "src/defences/Elevator.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/MetaUpgradeDisplayDictionarySO.h"
#include "src/progression/MetaUpgradeDisplaySO.h"
#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/progression/UpgradeRequirementsManager.h"
#include "src/ui/GameUIManager.h"
#include "src/world/BlockOverride.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/TunnelContainer.h"
#include "src/world/SimpleTile.h"
#include "src/world/TileListSO.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallTile.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataRecord.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"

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

    // Underground world. Its templates name the engine's sprites, tilemaps, cameras and tile
    // colliders; registering those again after the application did is harmless.
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    ComponentRegistry::Register<Environment::EnvironmentGenerator>("EnvironmentGenerator");
    DataRecordRegistry::Register<Environment::EnvironmentGeneratorSO>("EnvironmentGeneratorSO");
    DataRecordRegistry::Register<Environment::BlocksDataSO>("BlocksDataSO");
    DataRecordRegistry::Register<Environment::CaveSO>("CaveSO");
    ComponentRegistry::Register<Environment::Modifier::BlockOverride>("BlockOverride");
    ComponentRegistry::Register<Environment::Modifier::TunnelContainer>("TunnelContainer");
    ComponentRegistry::Register<Environment::TilemapViewer>("TilemapViewer");
    DataRecordRegistry::Register<Environment::WallTile>("WallTile");
    DataRecordRegistry::Register<::SimpleTile>("SimpleTile");
    DataRecordRegistry::Register<Environment::TileListSO>("TileListSO");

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
    ComponentRegistry::Register<Upgrade::TowerUpgradeManager>("TowerUpgradeManager");
    DataRecordRegistry::Register<Upgrade::PlayerUpgradeListsSO>("PlayerUpgradeListsSO");
    DataRecordRegistry::Register<Upgrade::TowerUpgradeListsSO>("TowerUpgradeListsSO");
    DataRecordRegistry::Register<Upgrade::UpgradeDropPercentagesSO>("UpgradeDropPercentagesSO");
    DataRecordRegistry::Register<::ChoiceOptionTowerSO>("ChoiceOptionTowerSO");
    DataRecordRegistry::Register<::ChoiceOptionPlayerUpgradeSO>("ChoiceOptionPlayerUpgradeSO");
    DataRecordRegistry::Register<::ChoiceOptionTowerUpgradeSO>("ChoiceOptionTowerUpgradeSO");
    ComponentRegistry::Register<MetaUpgradeManager>("MetaUpgradeManager");
    DataRecordRegistry::Register<MetaUpgradeListSO>("MetaUpgradeListSO");
    DataRecordRegistry::Register<MetaUpgradeDisplaySO>("MetaUpgradeDisplaySO");
    DataRecordRegistry::Register<MetaUpgradeDisplayDictionarySO>("MetaUpgradeDisplayDictionarySO");
    ComponentRegistry::Register<GameAnalyticsEvent>("GameAnalyticsEvent");
    ComponentRegistry::Register<GameUI::GameUIManager>("GameUIManager");
}

}  // namespace Orvane
