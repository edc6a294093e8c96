// The miner feeding the construction slot it stands on: the first block at once, then gaps that
// shrink by the multiplier, a longer pause after a block that completes a level, and a fresh
// start after stepping off; a refusing slot is asked again every frame and an empty stack holds
// the wait where it was. Frames of 1/64 s (exact in binary) so each wait ends on a known frame.

#include "game/support/LevelFixture.h"

#include "src/actors/DirtStack.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/defences/ConstructionSlot.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace gametest {
namespace {

using Orvane::Entity::Player::DirtStack;
using Orvane::Entity::Player::PlayerCharacter;

class FeedSlot : public Orvane::Construction::ConstructionSlot {
public:
    bool Accepting = true;
    int CompleteEvery = 0;  // every n-th block completes a level; 0: none does
    int Allocated = 0;

    bool CanAcceptRessource() const override { return Accepting; }
    void AllocateRessource(bool& willUpgrade) override {
        ++Allocated;
        willUpgrade = CompleteEvery > 0 && Allocated % CompleteEvery == 0;
    }
    void ReceivedRessource() override {}
};

std::vector<int> Gaps(const std::vector<int>& frames) {
    std::vector<int> gaps;
    for (size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
    return gaps;
}

class ConstructionFeedingTest : public LevelTest {
protected:
    static constexpr double k_feedFrame = 1.0 / 64.0;

    ConstructionFeedingTest() : LevelTest(GameAssets()) {}

    void SetUp() override {
        LevelTest::SetUp();
        Orvane::GameSceneManager& root = LoadLevel("Level_1");
        Step();
        m_miner = root.Player();
        if (!m_miner || !m_miner->DirtStack()) throw std::runtime_error("no miner with a dirt stack");
        m_stack = m_miner->DirtStack();
        // A first launch starts without blocks.
        if (m_stack->StackSize() != 0) throw std::runtime_error("the miner starts with blocks");
    }

    void GiveBlocks(int n) {
        for (int i = 0; i < n; ++i) {
            m_stack->AllocateBlock();
            m_stack->AddBlock();
        }
    }

    // A slot whose collider covers the miner, who has walked one frame with its blocks before
    // (as when it walks onto a slot: off a slot the first gap is set to its full length).
    FeedSlot& SlotUnderMiner() {
        m_engine->Step(k_feedFrame);
        engine::SceneObject& object = m_miner->GetObject().GetScene()->CreateObject("Slot");
        object.SetLayer(engine::Layers::NameToLayer("ConstructionSlot"));
        object.GetTransform().SetPosition(m_miner->GetTransform().Position());
        object.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
        return object.AddComponent<FeedSlot>();
    }

    // Steps `frames` frames; the frames (counted from 1) in which a block left for the slot.
    std::vector<int> FeedFrames(const FeedSlot& slot, int frames) {
        std::vector<int> sent;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = slot.Allocated;
            m_engine->Step(k_feedFrame);
            if (slot.Allocated != before) sent.push_back(frame);
            EXPECT_LE(slot.Allocated - before, 1) << "at most one block per frame";
        }
        return sent;
    }

    PlayerCharacter* m_miner = nullptr;
    DirtStack* m_stack = nullptr;
};

TEST_F(ConstructionFeedingTest, SendsAtOnceThenWithGapsShrinkingBySixTenths) {
    GiveBlocks(9);
    FeedSlot& slot = SlotUnderMiner();
    const std::vector<int> sent = FeedFrames(slot, 100);
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent.front(), 1);
    // Waits of 0.3, 0.18, 0.108, ... s: the frames the timer counts down, then the sending one.
    EXPECT_EQ(Gaps(sent), (std::vector<int>{21, 13, 8, 6, 4, 3, 2, 2}));
    EXPECT_EQ(m_stack->StackSize(), 0);
}

TEST_F(ConstructionFeedingTest, PausesHalfASecondAfterACompletedLevelThenStartsAgainAtTheFirstGap) {
    GiveBlocks(5);
    FeedSlot& slot = SlotUnderMiner();
    slot.CompleteEvery = 2;
    const std::vector<int> sent = FeedFrames(slot, 120);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(Gaps(sent), (std::vector<int>{21, 33, 21, 33}));
}

TEST_F(ConstructionFeedingTest, SteppingOffTheSlotRestartsTheSequence) {
    GiveBlocks(6);
    FeedSlot& slot = SlotUnderMiner();
    EXPECT_EQ(FeedFrames(slot, 40), (std::vector<int>{1, 22, 35}));

    slot.GetObject().SetActive(false);
    EXPECT_TRUE(FeedFrames(slot, 3).empty());
    slot.GetObject().SetActive(true);
    EXPECT_EQ(FeedFrames(slot, 30), (std::vector<int>{1, 22}));
}

TEST_F(ConstructionFeedingTest, ARefusingSlotIsAskedAgainEveryFrame) {
    GiveBlocks(2);
    FeedSlot& slot = SlotUnderMiner();
    slot.Accepting = false;
    EXPECT_TRUE(FeedFrames(slot, 10).empty());
    EXPECT_EQ(m_stack->StackSize(), 2);
    slot.Accepting = true;
    EXPECT_EQ(FeedFrames(slot, 1), (std::vector<int>{1}));
}

TEST_F(ConstructionFeedingTest, AnEmptyStackHoldsTheWaitWhereItWas) {
    GiveBlocks(1);
    FeedSlot& slot = SlotUnderMiner();
    EXPECT_EQ(FeedFrames(slot, 1), (std::vector<int>{1}));
    // The 0.3 s wait has not begun to run while the stack is empty: with a new block it runs in
    // full, and the gap after it is the shrunk one.
    EXPECT_TRUE(FeedFrames(slot, 50).empty());
    GiveBlocks(2);
    EXPECT_EQ(FeedFrames(slot, 40), (std::vector<int>{21, 34}));
}

}  // namespace
}  // namespace gametest
