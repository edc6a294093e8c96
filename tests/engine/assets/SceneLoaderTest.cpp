/*
 * Loads scenes through SceneManager and checks what the engine holds once a step has carried out
 * the request. A good scene must arrive with its objects, placements and references complete by
 * the time OnCreated runs. A broken or missing one must fail its operation, log one error and
 * leave the running level as it was. The last test uses the default asset folder instead of the
 * fixtures, and so doesn't build on AssetTest.
 */
#include "AssetTestTypes.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace assets_test {
namespace {

using engine::Assets;
using engine::SceneManager;
using engine::SceneObject;
using engine::Vector3;

TEST_F(AssetTest, SceneLoaderFillsTheSceneOnLoadAfterOneStep) {
    SceneManager::LoadScene("Level");
    // LoadScene only queues the work: no probe may exist until the step below.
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
    // Needed beside the comparison above, which would also hold if the reference and the lookup
    // were both null.
    EXPECT_NE(probe->TargetAtCreation, nullptr);
    EXPECT_EQ(tower.GetComponent<Probe>()->TargetAtCreation, tower.FindChild("Tip"));
    // One probe on the ground and three in the tower's template instance.
    EXPECT_EQ(Probe::CreatedCount, 4);
}

struct BrokenScene {
    const char* name;
    const char* error;  // the file and the field, from the fixture asset folder
};

void PrintTo(const BrokenScene& c, std::ostream* os) { *os << c.name; }

class BrokenSceneLoadTest : public AssetTest, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(BrokenSceneLoadTest, FromARunningLevelKeepsTheLevelAndFailsTheLoad) {
    SceneManager::LoadScene("Level");
    m_engine.Step();
    engine::Scene* level = SceneManager::GetActiveScene();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Name(), "Level");
    // The level has already created probes of its own, so the later check compares with this count
    // and not with zero.
    const int created = Probe::CreatedCount;
    // Capturing starts after the good load, so the count of one error below belongs to the failed
    // load alone.
    engine::LogCapture log;

    // The returned operation is kept because it reports the outcome: a failed load counts as done
    // and also as failed, with the message in Error().
    auto op = SceneManager::LoadScene(GetParam().name);
    m_engine.Step();

    const std::string error = FixtureDir() + "/" + GetParam().error;
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->HasFailed());
    EXPECT_THAT(op->Error(), ::testing::HasSubstr(error));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, error));
    EXPECT_EQ(SceneManager::GetActiveScene(), level);
    // The level must be the only scene listed, so the failed load may not leave even an empty
    // scene behind.
    EXPECT_EQ(SceneManager::LoadedScenes(), std::vector<engine::Scene*>{level});
    ASSERT_EQ(level->RootObjects().size(), 2u);
    EXPECT_NE(level->RootObjects()[0]->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(SceneManager::FindWithTag("Tower"), level->RootObjects()[1].get());
    // The broken scene's objects never came to life.
    EXPECT_EQ(Probe::CreatedCount, created);
    // One more step makes sure the switch wasn't merely postponed.
    m_engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene(), level);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenSceneLoadTest,
                         ::testing::Values(BrokenScene{"bad/Dangling", "scenes/bad/Dangling.json: objects[2].components[0].fields.Target"},
                                           BrokenScene{"Nowhere", "scenes/Nowhere.json: file not found"}),
                         [](const ::testing::TestParamInfo<BrokenScene>& info) {
                             // Scene names can't serve as test names because "bad/Dangling"
                             // contains a slash. The first letter picks the label instead: 'b'
                             // gives BrokenFile and "Nowhere" gives MissingFile. A further row
                             // needs a label of its own here, since test names must be unique.
                             return std::string(info.param.name[0] == 'b' ? "BrokenFile" : "MissingFile");
                         });

TEST(ShippedAssets, LayerTableAndPlaceholderSceneLoad) {
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(engine::HeadlessOptions());
    engine::Engine& engine = *owner;
    // The position in this list is the layer number, so the order matters as much as the names:
    // "Walls" must be layer 1.
    const std::vector<std::string> layers = {"Default", "Walls", "Elevator", "Player", "WalkingMonsters", "FlyingMonsters",
                                             "Collectables", "ConstructionSlot", "UI", "Modifiers", "Effects"};
    for (size_t i = 0; i < layers.size(); ++i) EXPECT_EQ(engine::Layers::LayerToName(static_cast<int>(i)), layers[i]);
    // With eleven names the last layer is 10, so this asks for layer 11 and expects an empty name.
    EXPECT_EQ(engine::Layers::LayerToName(static_cast<int>(layers.size())), "");

    SceneManager::LoadScene("Placeholder");
    engine.Step();
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Placeholder");
    EXPECT_FALSE(SceneManager::GetActiveScene()->RootObjects().empty());
}

}  // namespace
}  // namespace assets_test
