// The miner's dirt stack and key holder: starting blocks from the shop, the count and its event,
// the column drawn from the count, sending blocks to a slot; one key at a time.

#include "game/support/LevelFixture.h"

#include "src/actors/DirtStack.h"
#include "src/actors/KeyHolder.h"
#include "src/actors/PlayerCharacter.h"
#include "src/defences/ConstructionBlock.h"
#include "src/defences/ConstructionSlot.h"
#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

namespace gametest {
namespace {

using Orvane::Entity::Player::DirtStack;

// A slot that says yes to a block, does not ask for an upgrade and ignores the arrival, so
// SendBlock() gets a valid target without a real construction site behind it.
class TestSlot : public Orvane::Construction::ConstructionSlot {
public:
    bool CanAcceptRessource() const override { return true; }
    void AllocateRessource(bool& willUpgrade) override { willUpgrade = false; }
    void ReceivedRessource() override {}
};

class DirtStackTest : public LevelTest {
protected:
    DirtStackTest() : LevelTest(GameAssets()) {}

    // The base set-up has to come before LoadLevel(). m_root is the loaded level's root, and the
    // helpers below reach the scene and the shipped player through it.
    void SetUp() override {
        LevelTest::SetUp();
        m_root = &LoadLevel("Level_1");
    }

    // A second miner made from the shipped template, before its first frame: its stack is not set up.
    DirtStack& FreshStack() {
        engine::SceneObject& miner = engine::Assets::LoadTemplate("templates/level/player")->Instantiate(*m_root->GetObject().GetScene());
        DirtStack* stack = miner.GetComponentInChildren<DirtStack>(true);
        // This helper returns a reference, and the fatal gtest assertions need a void function.
        // Throwing ends the test here instead of going on with a null stack.
        if (!stack) throw std::runtime_error("no stack");
        // Each call starts a new list, so the recorded counts belong to the stack returned last.
        m_counts = std::make_unique<std::vector<int>>();
        // The handler writes through m_counts on each event, so the list must exist before anyone
        // can raise one. Holding the subscription in the fixture keeps it past this function.
        m_sub = stack->DirtBlockUpdated.Subscribe([this](int n) { m_counts->push_back(n); });
        return *stack;
    }

    // The level may hold blocks of its own, so callers compare this number before and after an
    // action rather than expecting a fixed value.
    static size_t FlyingBlocks() {
        return engine::SceneManager::FindObjectsByType<Orvane::Construction::ConstructionBlock>().size();
    }

    Orvane::GameSceneManager* m_root = nullptr;
    // Declared before m_sub because members are destroyed in reverse order: the subscription goes
    // first, then the list its handler writes to.
    std::unique_ptr<std::vector<int>> m_counts;
    engine::Subscription m_sub;
};

TEST_F(DirtStackTest, ShopValueOfThreePointSevenStartsWithThreeBlocksSettingUpFirst) {
    // One bought row of StartWithBlocks worth 3.7.
    const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
    ASSERT_TRUE(key);
    // SetInitialCount() is called without a value further down, so the 3.7 can only reach it
    // through the save and the upgrade list. Both must be in place before that call.
    ASSERT_TRUE(SaveSensitive::SaveUtility::Save({0, 0, 1}, *key));
    Save().Reset();
    auto list = std::make_shared<Orvane::MetaUpgradeListSO>();
    list->MetaUpgrades = {{Orvane::MetaUpgradeEnumList::StartWithBlocks, 3.7f, 1}};
    m_root->MetaUpgradeManager()->SetData(list, nullptr);

    DirtStack& stack = FreshStack();
    // No frame has run since the template was instantiated. SetInitialCount() therefore has to do
    // the set-up itself, which the next check confirms.
    ASSERT_FALSE(stack.IsSetUp());
    stack.SetInitialCount();
    EXPECT_TRUE(stack.IsSetUp());
    EXPECT_EQ(stack.StackSize(), 3);
    // One event carrying the final count, not one per block (1, 2, 3).
    EXPECT_EQ(*m_counts, std::vector<int>{3});
    EXPECT_FLOAT_EQ(stack.MiddleBaseHeight(), 4.0f / 32.0f);  // the middle sprite's bottom edge in its texture
    EXPECT_EQ(stack.DefaultCarryingCapacity(), 10);
}

// A starting value and the whole blocks expected from it.
struct StartCase {
    float value;
    int blocks;  // 0: no event
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "value " << c.value; }

class StartingBlocks : public DirtStackTest, public ::testing::WithParamInterface<StartCase> {};

// The fraction is dropped, so 3.7 gives 3 and 0.99 gives 0; -4 and NaN also end at 0. A positive
// result raises a single event with the whole count, and a result of 0 leaves the event list
// empty.
TEST_P(StartingBlocks, TruncatesTowardZeroAndRaisesOnlyFromOne) {
    DirtStack& stack = FreshStack();
    stack.SetInitialCount(GetParam().value);
    // For 1e20 the expected count is 2147483647 / 2 + 1 = 1073741824. That is 2^30, a power of
    // two, which a float holds exactly.
    EXPECT_EQ(stack.StackSize(), GetParam().blocks);
    EXPECT_EQ(*m_counts, GetParam().blocks > 0 ? std::vector<int>{GetParam().blocks} : std::vector<int>{});
}

// A value past the int range is clamped before the conversion, which would be undefined.
INSTANTIATE_TEST_SUITE_P(Values, StartingBlocks,
                         ::testing::Values(StartCase{3.7f, 3}, StartCase{0.0f, 0}, StartCase{0.99f, 0},
                                           StartCase{-4.0f, 0}, StartCase{std::nanf(""), 0},
                                           StartCase{1e20f, std::numeric_limits<int>::max() / 2 + 1}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so -4 or 0.99 cannot be used as written.
                             return "Value" + testsupport::NumberName(info.param.value);
                         });

TEST_F(DirtStackTest, ColumnGrowsWithTheCountUpToFortyFive) {
    DirtStack& stack = FreshStack();
    // One frame passes before the column is examined. With a count of 0 its bottom and top pieces
    // are inactive.
    Step();
    engine::SceneObject& column = stack.GetObject();
    auto* bottom = column.FindChild("Bottom");
    auto* middle = column.FindChild("Middle");
    auto* top = column.FindChild("Top");
    EXPECT_FALSE(bottom->ActiveSelf());
    EXPECT_FALSE(top->ActiveSelf());

    // Reads the sprite again on every call, because adding a block changes the height.
    const auto middleHeight = [&] { return middle->GetComponent<engine::SpriteRenderer>()->Size().y; };
    // An allocated block is one announced but not yet arrived. The AddBlock() that follows settles
    // it, so the coming count is back at 0 below.
    stack.AllocateBlock();
    stack.AddBlock();
    EXPECT_TRUE(bottom->ActiveSelf() && middle->ActiveSelf() && top->ActiveSelf());
    // A single block has a fixed height of 0.11. From the second block on the height is (count -
    // 1) times the base height, so two blocks give exactly one base height.
    EXPECT_FLOAT_EQ(middleHeight(), 0.11f);
    EXPECT_EQ(stack.ComingBlockCount(), 0);
    stack.AddBlock();
    EXPECT_FLOAT_EQ(middleHeight(), stack.MiddleBaseHeight());

    // The top piece sits on the middle one, which sits on the bottom one.
    const float bottomTop = bottom->GetTransform().LocalPosition().y + 0.1f;
    // Positions are the pieces' centres, hence the half heights. With a middle height of 0.125,
    // the middle piece lies 0.0625 and the top piece 0.225 above bottomTop.
    EXPECT_FLOAT_EQ(middle->GetTransform().LocalPosition().y, bottomTop + middleHeight() / 2.0f);
    EXPECT_FLOAT_EQ(top->GetTransform().LocalPosition().y, bottomTop + middleHeight() + 0.1f);

    while (stack.StackSize() < 45) stack.AddBlock();
    const float at45 = top->GetTransform().LocalPosition().y;
    while (stack.StackSize() < 50) stack.AddBlock();
    // The drawing stops growing at 45 blocks, with 44 base heights in the middle, while the count
    // and its event go on to 50. The 50 events match the 50 AddBlock() calls, so AllocateBlock()
    // raised none.
    EXPECT_EQ(top->GetTransform().LocalPosition().y, at45);
    EXPECT_FLOAT_EQ(middleHeight(), 44.0f * stack.MiddleBaseHeight());
    EXPECT_EQ(m_counts->size(), 50u);
    EXPECT_EQ(m_counts->back(), 50);
}

// With the shipped art the middle sprite's rectangle (127, 1, 16, 27), counted from the top of its
// 32-pixel sheet, lies 4 pixels above the sheet's bottom: each block above the first adds 4/32.
TEST_F(DirtStackTest, ColumnGrowsOneStepPerBlockWithTheShippedArt) {
    DirtStack& stack = FreshStack();
    Step();
    auto* middle = stack.GetObject().FindChild("Middle")->GetComponent<engine::SpriteRenderer>();
    const auto& sprite = *middle->GetSprite();
    // These two assertions pin the art that the expected heights are computed from. If the sheet
    // changes, the test stops here instead of failing on a height.
    ASSERT_EQ(sprite.Rect(), (engine::PixelRect{127, 1, 16, 27}));
    ASSERT_EQ(sprite.GetTexture()->Height(), 32);
    EXPECT_FLOAT_EQ(stack.MiddleBaseHeight(), 4.0f / 32.0f);

    struct Height {
        int blocks;
        float middle;
    };
    // The counts must rise from case to case, because the loop can only add blocks. Five blocks
    // give (5 - 1) * 4 / 32 = 0.5.
    for (const Height h : {Height{1, 0.11f}, Height{2, 4.0f / 32.0f}, Height{5, 4.0f * 4.0f / 32.0f}}) {
        while (stack.StackSize() < h.blocks) stack.AddBlock();
        EXPECT_FLOAT_EQ(middle->Size().y, h.middle) << h.blocks << " blocks";
    }
}

TEST_F(DirtStackTest, SendBlockFliesOneBlockToTheSlotAndNothingFromAnEmptyStack) {
    DirtStack& stack = FreshStack();
    Step();
    auto& slot = m_root->GetObject().GetScene()->CreateObject("Slot").AddComponent<TestSlot>();
    const size_t before = FlyingBlocks();

    // With a count of 0 the call raises no event and creates no block.
    stack.SendBlock(&slot);
    EXPECT_TRUE(m_counts->empty());
    EXPECT_EQ(FlyingBlocks(), before);

    stack.AddBlock();
    stack.AddBlock();
    stack.SendBlock(&slot);
    // Two additions give 1 and 2, and the sent block brings the count back to 1. The event fires
    // on the way down as well.
    EXPECT_EQ(*m_counts, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(stack.StackSize(), 1);
    const auto blocks = engine::SceneManager::FindObjectsByType<Orvane::Construction::ConstructionBlock>();
    // Fatal, because back() on an empty list would be undefined. The next check also relies on the
    // new block being last in the list.
    ASSERT_EQ(blocks.size(), before + 1);
    EXPECT_EQ(blocks.back()->Target(), &slot);
}

TEST_F(DirtStackTest, KeyHolderKeepsTheFirstKeyOnly) {
    Orvane::Entity::Player::KeyHolder* holder =
        m_root->Player()->GetObject().GetComponentInChildren<Orvane::Entity::Player::KeyHolder>(true);
    ASSERT_NE(holder, nullptr);
    engine::Scene& scene = *m_root->GetObject().GetScene();
    auto& first = scene.CreateObject("Key1").AddComponent<Orvane::Collectable::CollectableKey>();
    auto& second = scene.CreateObject("Key2").AddComponent<Orvane::Collectable::CollectableKey>();

    EXPECT_FALSE(holder->HasKey());
    EXPECT_TRUE(holder->TryAttachKey(&first));
    // The refusal must leave the first key attached, which RemoveAttachedKey() shows by returning
    // &first. Removing it empties the holder, and a further removal returns null.
    EXPECT_FALSE(holder->TryAttachKey(&second));
    EXPECT_TRUE(holder->HasKey());
    EXPECT_EQ(holder->RemoveAttachedKey(), &first);
    EXPECT_FALSE(holder->HasKey());
    EXPECT_EQ(holder->RemoveAttachedKey(), nullptr);
}

}  // namespace
}  // namespace gametest
