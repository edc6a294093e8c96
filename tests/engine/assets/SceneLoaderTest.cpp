#include "AssetTestTypes.h"

namespace assets_test {
namespace {

using engine::Assets;
using engine::SceneManager;
using engine::SceneObject;
using engine::Vector3;

TEST_F(AssetTest, SceneLoaderFillsTheSceneOnLoadAfterOneStep) {
    SceneManager::LoadScene("Level");
    EXPECT_EQ(Probe::CreatedCount, 0);
    m_engine.Step();

    engine::Scene* level = SceneManager::GetActiveScene();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Level");
    ASSERT_EQ(level->RootObjects().size(), 2u);
    SceneObject& ground = *level->RootObjects()[0];
    SceneObject& tower = *level->RootObjects()[1];
    EXPECT_EQ(ground.Name(), "Ground");
    EXPECT_EQ(ground.Layer(), engine::Layers::NameToLayer("Walls"));
    EXPECT_EQ(tower.Name(), "Tower");
    EXPECT_EQ(tower.GetTransform().LocalPosition(), Vector3(5.0f, 5.0f, 0.0f));
    EXPECT_FLOAT_EQ(tower.GetTransform().LocalRotation(), 0.0f);
    EXPECT_EQ(tower.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(SceneManager::FindWithTag("Tower"), &tower);

    // The ground probe's reference crosses into the template instance; the instance's own
    // references stay inside it.
    const Probe* probe = ground.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Count, 2);
    EXPECT_EQ(probe->TargetAtCreation, tower.FindChild("Barrel"));
    EXPECT_NE(probe->TargetAtCreation, nullptr);
    EXPECT_EQ(tower.GetComponent<Probe>()->TargetAtCreation, tower.FindChild("Tip"));
    EXPECT_EQ(Probe::CreatedCount, 4);
}

TEST(ShippedAssets, LayerTableAndPlaceholderSceneLoad) {
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(engine::HeadlessOptions());
    engine::Engine& engine = *owner;
    const std::vector<std::string> layers = {"Default", "Walls", "Elevator", "Player", "WalkingMonsters", "FlyingMonsters",
                                             "Collectables", "ConstructionSlot", "UI", "Modifiers", "Effects"};
    for (size_t i = 0; i < layers.size(); ++i) EXPECT_EQ(engine::Layers::LayerToName(static_cast<int>(i)), layers[i]);
    EXPECT_EQ(engine::Layers::LayerToName(static_cast<int>(layers.size())), "");

    SceneManager::LoadScene("Placeholder");
    engine.Step();
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Placeholder");
    EXPECT_FALSE(SceneManager::GetActiveScene()->RootObjects().empty());
}

}  // namespace
}  // namespace assets_test
