/*
 * Checks how a valid record file becomes a MonsterStats and how later loads share it. The first
 * test goes through the zombie record and the assets it refers to, then loads the same paths again
 * and expects the same objects back. The second requests one record from four threads and expects
 * them all to receive a single object.
 */
#include "AssetTestTypes.h"

#include <thread>

namespace assets_test {
namespace {

using engine::Assets;

TEST_F(AssetTest, RecordLoadsItsFieldsAndIsSharedOnTheSecondLoad) {
    const auto zombie = Assets::Load<MonsterStats>("data/stats/zombie");
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->AssetPath(), "data/stats/zombie");
    EXPECT_EQ(zombie->TypeName(), "MonsterStats");
    EXPECT_EQ(zombie->Health, 30);
    EXPECT_FLOAT_EQ(zombie->Speed, 1.5f);
    EXPECT_EQ(zombie->Title, "Zombie");
    EXPECT_EQ(zombie->Home, Habitat::Surface);
    EXPECT_FALSE(zombie->Boss);
    EXPECT_DOUBLE_EQ(zombie->Weight, 2.25);
    // The expected channels are 8-bit values divided by 255, so 128 gives about 0.502 and not
    // exactly one half.
    EXPECT_EQ(zombie->Tint, engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(zombie->Drops, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(zombie->Offset, engine::Vector2(0.5f, -1.0f));
    EXPECT_EQ(zombie->Cell, engine::Vector2Int(-3, 4));
    ASSERT_EQ(zombie->Waves.size(), 2u);
    EXPECT_EQ(zombie->Waves[0].Count, 3);
    EXPECT_FLOAT_EQ(zombie->Waves[0].Delay, 0.5f);
    EXPECT_EQ(zombie->Waves[1].Count, 5);
    EXPECT_FLOAT_EQ(zombie->Waves[1].Delay, 0.0f);
    ASSERT_NE(zombie->Prefab, nullptr);
    EXPECT_EQ(zombie->Prefab->Name(), "Turret");

    // The referenced record: an enum given by its integer, absent fields keep their defaults.
    ASSERT_NE(zombie->Next, nullptr);
    EXPECT_EQ(zombie->Next->Health, 4);
    EXPECT_EQ(zombie->Next->Home, Habitat::Cave);
    EXPECT_EQ(zombie->Next->Title, "unnamed");
    EXPECT_TRUE(zombie->Next->Boss);

    // These compare addresses, not contents. Typed loads, the untyped LoadRecord and references
    // inside another record must all lead to the same object.
    EXPECT_EQ(Assets::Load<MonsterStats>("data/stats/zombie"), zombie);
    EXPECT_EQ(Assets::LoadRecord("data/stats/zombie").get(), zombie.get());
    EXPECT_EQ(Assets::Load<MonsterStats>("data/stats/bat"), zombie->Next);
    EXPECT_EQ(Assets::Load<engine::ObjectTemplate>("templates/turret"), zombie->Prefab);
}

TEST_F(AssetTest, RecordsLoadedFromSeveralThreadsAreOneRecord) {
    std::vector<std::shared_ptr<const MonsterStats>> loaded(4);
    // The vector of results has its final size before the first thread starts, and each thread
    // writes only its own element, so no lock is needed. The index is captured by value because
    // the loop goes on changing it.
    std::vector<std::thread> workers;
    for (size_t i = 0; i < loaded.size(); ++i)
        workers.emplace_back([&loaded, i] { loaded[i] = Assets::Load<MonsterStats>("data/stats/bat"); });
    // Joining comes before the checks because it makes the threads' writes visible to this one.
    for (auto& worker : workers) worker.join();
    ASSERT_NE(loaded[0], nullptr);
    for (const auto& record : loaded) EXPECT_EQ(record, loaded[0]);
}

}  // namespace
}  // namespace assets_test
