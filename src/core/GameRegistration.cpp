/*
 * Binds a text name to each C++ type of the game that content may name. Components and data
 * records go to two separate registries, while the timeline tracks and one animation event have
 * registration calls of their own. GameSceneManager depends on the result twice: its templates
 * carry many of these components, and its error messages ask the component registry for the name
 * of a type it could not find. A new kind needs its include above and one line in the registry
 * that fits it.
 */
#include "src/core/GameRegistration.h"

#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/actors/BossComponent.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterController.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/MonsterSpawnTrack.h"
#include "src/actors/SpawnPortal.h"
#include "src/actors/Pickaxe.h"
#include "src/actors/PickaxeStatsSO.h"
#include "src/actors/PickaxesHolder.h"
#include "src/actors/BerserkMode.h"
#include "src/actors/BerserkModeSO.h"
#include "src/actors/DirtStack.h"
#include "src/actors/KeyHolder.h"
#include "src/actors/PlayerCharacter.h"
#include "src/actors/PlayerController.h"
#include "src/actors/RuntimeTimelineBinding.h"
#include "src/data/PlayerSO.h"
#include "src/defences/ConstructionBlock.h"
#include "src/defences/ElevatorSlot.h"
#include "src/defences/TowerSlot.h"
#include "src/core/AudioManager.h"
#include "src/core/CameraManager.h"
#include "src/core/FPSManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/FPSDiplay.h"
#include "src/core/HapticManager.h"
#include "src/core/LayerManager.h"
#include "src/core/MainMenuSceneManager.h"
#include "src/core/PhaseManager.h"
#include "src/core/PhaseTrack.h"
#include "src/core/ParserFloatingJoystickNewInputSystem.h"
#include "src/core/PlayerSpawn.h"
#include "src/core/PoolComponent.h"
#include "src/core/PooledVFX.h"
#include "src/core/ScenePoolManager.h"
#include "src/core/StartSceneManager.h"
#include "src/core/TimelineManager.h"
#include "src/core/TransformFlipWithSprite.h"
#include "src/data/BlocksDataSO.h"
#include "src/data/CaveSO.h"
#include "src/data/ChoiceOptionSO.h"
#include "src/data/ElevatorSO.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/data/LevelCurveSO.h"
#include "src/data/LevelsInformationSO.h"
#include "src/data/PlayerUpgradeListsSO.h"
#include "src/data/TowerUpgradeListsSO.h"
#include "src/data/UpgradeDropPercentagesSO.h"
#include "src/defences/Elevator.h"
#include "src/defences/ElementShowcase.h"
#include "src/defences/ElementalBaseStatsSO.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/defences/LaunchedRock.h"
#include "src/defences/SingleTargetTower.h"
#include "src/defences/SingleTargetVFX.h"
#include "src/defences/SplashAOEVFX.h"
#include "src/defences/SplashAoETower.h"
#include "src/defences/SprayAoETower.h"
#include "src/defences/SprayAoEVFX.h"
#include "src/defences/TowerElementDisplay.h"
#include "src/defences/TowerElementDisplaySlot.h"
#include "src/defences/TowerElementIconsSO.h"
#include "src/defences/TowerLevel.h"
#include "src/defences/TowerSO.h"
#include "src/defences/ZapVFX.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/MetaUpgradeDisplayDictionarySO.h"
#include "src/progression/MetaUpgradeDisplaySO.h"
#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/progression/UpgradeRequirementsManager.h"
#include "src/ui/DamageText.h"
#include "src/ui/ChoiceButton.h"
#include "src/ui/ChoicePanel.h"
#include "src/core/IntroLevelScript.h"
#include "src/ui/DefeatScreen.h"
#include "src/ui/DefeatScreenWaveBar.h"
#include "src/ui/DefeatScreenWaveBarElement.h"
#include "src/ui/ExperienceBar.h"
#include "src/ui/ExperienceBarBlink.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/LevelSelectionButton.h"
#include "src/ui/LevelSelectionScroll.h"
#include "src/ui/LifeBar.h"
#include "src/ui/MainMenuUI.h"
#include "src/ui/PauseButton.h"
#include "src/ui/PauseScreen.h"
#include "src/ui/SettingScreen.h"
#include "src/ui/TimerGameUI.h"
#include "src/ui/RerollButton.h"
#include "src/ui/UICount.h"
#include "src/ui/UpgradeSelectionButton.h"
#include "src/ui/UpgradeSelectionPopup.h"
#include "src/ui/UpgradeSelectionScroll.h"
#include "src/ui/UpgradeStar.h"
#include "src/ui/VictoryScreen.h"
#include "src/ui/SafeAreaExpander.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/world/BlockOverride.h"
#include "src/world/CollectDiamondVFX.h"
#include "src/world/CollectableBlock.h"
#include "src/world/CollectableExperience.h"
#include "src/world/CollectableFruit.h"
#include "src/world/CollectableKey.h"
#include "src/world/CollectableMagnet.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/EnvironmentOreVFXManager.h"
#include "src/world/TunnelContainer.h"
#include "src/world/SimpleTile.h"
#include "src/world/TileListSO.h"
#include "src/world/TilemapViewer.h"
#include "src/world/WallTile.h"

#include "engine/app/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataRecord.h"
#include "engine/render/AnimationEvents.h"

namespace Orvane {

// The string is the key that content uses and the template argument is the class behind it; the
// compiler does not compare the two. A class can therefore be renamed while its string stays and
// content goes on loading, but a changed string cuts off each template, scene or record that still
// holds the old one. Namespaces are not part of the key: Construction::Tower::UI::TowerLevel is
// known simply as TowerLevel.
void RegisterGame() {
    using engine::ComponentRegistry;
    using engine::DataRecordRegistry;

    // The game's templates name the engine's own components too (sprites, colliders, the joystick,
    // canvases, music); registering them again after the application did is harmless.
    engine::RegisterEngineComponents();

    // Run core
    ComponentRegistry::Register<GameSceneManager>("GameSceneManager");
    // Scene flow and the menu
    ComponentRegistry::Register<StartSceneManager>("StartSceneManager");
    ComponentRegistry::Register<MainMenuSceneManager>("MainMenuSceneManager");
    // Since keys carry no namespace, two classes that share a name in different namespaces would
    // need two different strings here.
    ComponentRegistry::Register<MainMenu::MainMenuUI>("MainMenuUI");
    ComponentRegistry::Register<MainMenu::LevelSelection::LevelSelectionScroll>("LevelSelectionScroll");
    ComponentRegistry::Register<MainMenu::LevelSelection::LevelSelectionButton>("LevelSelectionButton");
    ComponentRegistry::Register<MainMenu::UpgradeSelection::UpgradeSelectionScroll>("UpgradeSelectionScroll");
    ComponentRegistry::Register<MainMenu::UpgradeSelection::UpgradeSelectionButton>("UpgradeSelectionButton");
    ComponentRegistry::Register<MainMenu::UpgradeSelection::UpgradeSelectionPopup>("UpgradeSelectionPopup");
    // GameSceneManager looks for TimelineManager, PhaseManager and MonsterSpawnerManager on a
    // single instance of m_timelineManagerPrefab. The first has to sit on the root object of that
    // template; the other two may sit on its children.
    ComponentRegistry::Register<TimelineManager>("TimelineManager");
    ComponentRegistry::Register<PhaseAlternation::PhaseManager>("PhaseManager");
    ComponentRegistry::Register<CustomTrack::MonsterSpawn::RuntimeTimelineBinding>("RuntimeTimelineBinding");
    // The two track kinds are registered through functions of their own instead of a
    // ComponentRegistry line, so the names they answer to are set in those functions and not in
    // this list.
    CustomTrack::PhaseAlternation::RegisterPhaseTrack();
    CustomTrack::MonsterSpawn::RegisterMonsterSpawnTrack();
    // GameSceneManager adds GameStatsManager, HapticManager, FPSManager and GameAnalyticsEvent to
    // the level root by type, with AddComponent, so no template has to list them for a level to
    // have them. Their entries here make the names known to content and to the registry's lookup
    // from type to name.
    ComponentRegistry::Register<GameStatsManager>("GameStatsManager");
    // The leading :: picks the class in the global namespace. Without it the lookup would begin
    // inside Orvane and would take a CameraManager declared there, if one were ever added, with no
    // change to this line.
    ComponentRegistry::Register<::CameraManager>("CameraManager");
    // GameSceneManager expects this component somewhere in m_collectableManagerPrefab. The field
    // speaks of collectables, yet the pool manager is what it takes from that template.
    ComponentRegistry::Register<Pool::ScenePoolManager>("ScenePoolManager");
    ComponentRegistry::Register<Pool::PoolComponent>("PoolComponent");
    ComponentRegistry::Register<Pool::PooledVFX>("PooledVFX");
    // The pooled kinds that the pool templates carry; their behaviour comes with their subsystems.
    ComponentRegistry::Register<Collectable::CollectableBlock>("CollectableBlock");
    ComponentRegistry::Register<Collectable::CollectableExperience>("CollectableExperience");
    ComponentRegistry::Register<Collectable::CollectableFruit>("CollectableFruit");
    ComponentRegistry::Register<Collectable::CollectableKey>("CollectableKey");
    ComponentRegistry::Register<Collectable::CollectableMagnet>("CollectableMagnet");
    ComponentRegistry::Register<Pool::CollectDiamondVFX>("CollectDiamondVFX");
    // The namespace and the class inside it are both called DamageText, hence the repeated word;
    // the key has it once.
    ComponentRegistry::Register<GameUI::DamageText::DamageText>("DamageText");
    ComponentRegistry::Register<Elements::LaunchedRock>("LaunchedRock");
    // Namespaces do not follow the source folders. ZapVFX and SprayAoEVFX come from src/defences
    // but belong to Pool, while SingleTargetVFX and SplashAOEVFX from the same folder belong to
    // Construction::Tower. Take the qualified name from the class's header, not from its path.
    ComponentRegistry::Register<Pool::ZapVFX>("ZapVFX");
    ComponentRegistry::Register<Construction::Tower::SingleTargetVFX>("SingleTargetVFX");
    ComponentRegistry::Register<Pool::SprayAoEVFX>("SprayAoEVFX");
    // The class names differ in case: SplashAOEVFX, SplashAoETower and SprayAoeTowerSO write the
    // same three letters in three ways. Each key repeats the spelling of its own class, so copy it
    // and do not type it by analogy with a neighbour.
    ComponentRegistry::Register<Construction::Tower::SplashAOEVFX>("SplashAOEVFX");
    ComponentRegistry::Register<Construction::Tower::SingleTargetTower>("SingleTargetTower");
    ComponentRegistry::Register<Construction::Tower::SplashAoETower>("SplashAoETower");
    ComponentRegistry::Register<Construction::Tower::SprayAoETower>("SprayAoETower");
    // The registry has to fit the kind of type. The towers above are components that sit on scene
    // objects, and the four types from here on are data records. SplashAoETower and SprayAoETower
    // each have a tower record named after them, whereas SingleTargetTower has none of that name
    // in this list.
    DataRecordRegistry::Register<Construction::Tower::TowerSO>("TowerSO");
    DataRecordRegistry::Register<Construction::Tower::SplashAoETowerSO>("SplashAoETowerSO");
    DataRecordRegistry::Register<Construction::Tower::SprayAoeTowerSO>("SprayAoeTowerSO");
    DataRecordRegistry::Register<Construction::Tower::TowerSkinLevelSO>("TowerSkinLevelSO");
    ComponentRegistry::Register<Construction::Tower::UI::TowerLevel>("TowerLevel");
    ComponentRegistry::Register<Construction::Tower::UI::TowerElementDisplay>("TowerElementDisplay");
    ComponentRegistry::Register<Construction::Tower::UI::TowerElementDisplaySlot>("TowerElementDisplaySlot");
    DataRecordRegistry::Register<Construction::Tower::UI::TowerElementIconsSO>("TowerElementIconsSO");
    // GameSceneManager accepts AudioManager only on the root object of m_audioManagerPrefab; one
    // placed on a child is reported as missing.
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<HapticManager>("HapticManager");
    ComponentRegistry::Register<FPSManager>("FPSManager");
    ComponentRegistry::Register<::LayerManager>("LayerManager");
    // The level root searches for this marker by type and creates the player at its position. A
    // level without one logs an error and runs with no player.
    ComponentRegistry::Register<::PlayerSpawn>("PlayerSpawn");
    ComponentRegistry::Register<::TransformFlipWithSprite>("TransformFlipWithSprite");
    // The key has the same letters as the class, FPSDiplay, and content must use them too. The
    // component then reads its label from the required field m_text.
    ComponentRegistry::Register<Utils::FPSDiplay>("FPSDiplay");
    ComponentRegistry::Register<Utils::SafeArea::SafeAreaFitter>("SafeAreaFitter");
    ComponentRegistry::Register<Utils::SafeArea::SafeAreaExpander>("SafeAreaExpander");
    ComponentRegistry::Register<ParserFloatingJoystickNewInputSystem>("ParserFloatingJoystickNewInputSystem");
    DataRecordRegistry::Register<LevelsInformationSO>("LevelsInformationSO");

    // Underground world.
    ComponentRegistry::Register<Environment::EnvironmentGenerator>("EnvironmentGenerator");
    ComponentRegistry::Register<Environment::EnvironmentOreVFXManager>("EnvironmentOreVFXManager");
    DataRecordRegistry::Register<Environment::EnvironmentGeneratorSO>("EnvironmentGeneratorSO");
    DataRecordRegistry::Register<Environment::BlocksDataSO>("BlocksDataSO");
    DataRecordRegistry::Register<Environment::CaveSO>("CaveSO");
    ComponentRegistry::Register<Environment::Modifier::BlockOverride>("BlockOverride");
    ComponentRegistry::Register<Environment::Modifier::TunnelContainer>("TunnelContainer");
    ComponentRegistry::Register<Environment::TilemapViewer>("TilemapViewer");
    // WallTile and SimpleTile are data records even though their names lack the SO ending, so the
    // ending alone does not tell which registry a type belongs to.
    DataRecordRegistry::Register<Environment::WallTile>("WallTile");
    DataRecordRegistry::Register<::SimpleTile>("SimpleTile");
    DataRecordRegistry::Register<Environment::TileListSO>("TileListSO");

    // Actors
    ComponentRegistry::Register<Entity::Player::PlayerCharacter>("PlayerCharacter");
    ComponentRegistry::Register<Entity::Player::PlayerController>("PlayerController");
    DataRecordRegistry::Register<Entity::Player::PlayerSO>("PlayerSO");
    ComponentRegistry::Register<Entity::Player::DirtStack>("DirtStack");
    ComponentRegistry::Register<Entity::Player::KeyHolder>("KeyHolder");
    ComponentRegistry::Register<Entity::Berserk::BerserkMode>("BerserkMode");
    DataRecordRegistry::Register<Entity::Berserk::BerserkModeSO>("BerserkModeSO");
    DataRecordRegistry::Register<Environment::ElementalBaseStatsSO>("ElementalBaseStatsSO");
    // The flying block the dirt stack pools and the slots it flies to.
    ComponentRegistry::Register<Construction::ConstructionBlock>("ConstructionBlock");
    ComponentRegistry::Register<Construction::Tower::TowerSlot>("TowerSlot");
    // Obsolete: kept so that scenes naming it still load.
    ComponentRegistry::Register<Construction::Elevator::ElevatorSlot>("ElevatorSlot");
    ComponentRegistry::Register<Entity::Monster>("Monster");
    // Three controllers are registered, each under its own name. There is no entry called
    // MonsterController, so a monster template has to name one of the concrete kinds.
    ComponentRegistry::Register<Entity::ZombieController>("ZombieController");
    ComponentRegistry::Register<Entity::MegaZombieController>("MegaZombieController");
    ComponentRegistry::Register<Entity::BatController>("BatController");
    ComponentRegistry::Register<Entity::BossComponent>("BossComponent");
    ComponentRegistry::Register<Entity::Player::Pickaxe::PickaxesHolder>("PickaxesHolder");
    // Pickaxe is both a namespace and a class within it, so the qualified name ends in the same
    // word twice.
    ComponentRegistry::Register<Entity::Player::Pickaxe::Pickaxe>("Pickaxe");
    DataRecordRegistry::Register<Entity::Player::Pickaxe::PickaxeStatsSO>("PickaxeStatsSO");
    ComponentRegistry::Register<MonsterSpawnerManager>("MonsterSpawnerManager");
    ComponentRegistry::Register<SpawnPortal>("SpawnPortal");
    // Monster records follow the same pattern as the controllers: content names the walking or the
    // flying kind, and MonsterSO by itself is not a key.
    DataRecordRegistry::Register<Entity::WalkingMonsterSO>("WalkingMonsterSO");
    DataRecordRegistry::Register<Entity::FlyingMonsterSO>("FlyingMonsterSO");
    ComponentRegistry::Register<Entity::Damageable>("Damageable");
    ComponentRegistry::Register<DamageableMaterialInteraction>("DamageableMaterialInteraction");

    // Defences
    ComponentRegistry::Register<Construction::Elevator::Elevator>("Elevator");
    DataRecordRegistry::Register<::ElevatorSO>("ElevatorSO");
    // Ties an event name to a member function of Elevator, so that an animation can call it by
    // name. The compiler checks the member pointer but not the string: renaming the method forces
    // an edit of the pointer, while the string has to stay as the animations spell it.
    engine::AnimationEvents::Register<Construction::Elevator::Elevator>(
        "Notify_SetExplodedSprite", &Construction::Elevator::Elevator::Notify_SetExplodedSprite);
    ComponentRegistry::Register<Elements::ElementalEffectManager>("ElementalEffectManager");
    ComponentRegistry::Register<Construction::Tower::ElementShowcase>("ElementShowcase");

    // Progression and interface
    ComponentRegistry::Register<Experience::ExperienceManager>("ExperienceManager");
    DataRecordRegistry::Register<::LevelCurveSO>("LevelCurveSO");
    // GameSceneManager looks for PlayerUpgradeManager, UpgradeRequirementsManager and
    // ElementalEffectManager on one instance of m_upgradeManagerPrefab and logs an error for each
    // one that is absent. TowerUpgradeManager is not among those it checks, so its absence from
    // the template would bring no error from there.
    ComponentRegistry::Register<Upgrade::PlayerUpgradeManager>("PlayerUpgradeManager");
    ComponentRegistry::Register<Upgrade::UpgradeRequirementsManager>("UpgradeRequirementsManager");
    ComponentRegistry::Register<Upgrade::TowerUpgradeManager>("TowerUpgradeManager");
    DataRecordRegistry::Register<Upgrade::PlayerUpgradeListsSO>("PlayerUpgradeListsSO");
    DataRecordRegistry::Register<Upgrade::TowerUpgradeListsSO>("TowerUpgradeListsSO");
    DataRecordRegistry::Register<Upgrade::UpgradeDropPercentagesSO>("UpgradeDropPercentagesSO");
    // One header, ChoiceOptionSO.h, stands behind these three entries. Content picks the tower,
    // player upgrade or tower upgrade kind; ChoiceOptionSO is not a key.
    DataRecordRegistry::Register<::ChoiceOptionTowerSO>("ChoiceOptionTowerSO");
    DataRecordRegistry::Register<::ChoiceOptionPlayerUpgradeSO>("ChoiceOptionPlayerUpgradeSO");
    DataRecordRegistry::Register<::ChoiceOptionTowerUpgradeSO>("ChoiceOptionTowerUpgradeSO");
    // Like AudioManager, this one must be on the root object of its template, m_metaUpgradePrefab,
    // for the level root to find it.
    ComponentRegistry::Register<MetaUpgradeManager>("MetaUpgradeManager");
    DataRecordRegistry::Register<MetaUpgradeListSO>("MetaUpgradeListSO");
    DataRecordRegistry::Register<MetaUpgradeDisplaySO>("MetaUpgradeDisplaySO");
    DataRecordRegistry::Register<MetaUpgradeDisplayDictionarySO>("MetaUpgradeDisplayDictionarySO");
    ComponentRegistry::Register<GameAnalyticsEvent>("GameAnalyticsEvent");
    // The level root searches the children of m_gameSceneUIPrefab for this component and opens the
    // victory and game over screens through it. If it is not there, a run still ends and is saved,
    // but no screen opens.
    ComponentRegistry::Register<GameUI::GameUIManager>("GameUIManager");
    ComponentRegistry::Register<GameUI::UICount>("UICount");
    ComponentRegistry::Register<GameUI::ExperienceBar>("ExperienceBar");
    ComponentRegistry::Register<GameUI::ExperienceBarBlink>("ExperienceBarBlink");
    ComponentRegistry::Register<GameUI::LifeBar>("LifeBar");
    ComponentRegistry::Register<::TimerGameUI>("TimerGameUI");
    ComponentRegistry::Register<GameUI::ChoicePanel>("ChoicePanel");
    ComponentRegistry::Register<GameUI::ChoiceButton>("ChoiceButton");
    ComponentRegistry::Register<GameUI::RerollButton>("RerollButton");
    ComponentRegistry::Register<GameUI::UpgradeStar>("UpgradeStar");
    ComponentRegistry::Register<GameUI::DefeatScreen>("DefeatScreen");
    ComponentRegistry::Register<GameUI::VictoryScreen>("VictoryScreen");
    ComponentRegistry::Register<GameUI::PauseScreen>("PauseScreen");
    ComponentRegistry::Register<GameUI::PauseButton>("PauseButton");
    ComponentRegistry::Register<GameUI::SettingScreen>("SettingScreen");
    // The wave bar and its element are global classes, although DefeatScreen itself belongs to
    // GameUI.
    ComponentRegistry::Register<::DefeatScreenWaveBar>("DefeatScreenWaveBar");
    ComponentRegistry::Register<::DefeatScreenWaveBarElement>("DefeatScreenWaveBarElement");
    // GameLevelScript has no entry because GameEnd and GameStart_Internal are pure virtual, so it
    // cannot be instantiated. Each concrete level script needs a line of its own, as
    // IntroLevelScript has, before a scene can name it.
    ComponentRegistry::Register<LevelScript::IntroLevelScript>("IntroLevelScript");
}

}  // namespace Orvane
