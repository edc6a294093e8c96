#pragma once
// The blocks the miner carries on its back. It counts them, draws them as a three-piece column
// that grows with the count (up to m_maxStackVisualOnly blocks, then keeps that height), raises
// DirtBlockUpdated with the new count after every change, gives the point where flying blocks
// land, and sends one block at a time to a construction slot as a pooled flying block. The count
// never goes below 0 and has no upper bound; the carrying capacity is recorded for the interface
// but bounds nothing.
//
// The set-up runs once: before the first frame, or earlier when SetInitialCount needs it.

#include "src/core/PoolSystem.h"
#include "src/progression/AbstractUpgrade.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace Orvane::Construction {
class ConstructionSlot;
}

namespace Orvane::Entity::Player {

class DirtStack : public engine::Component {
public:
    static constexpr float k_singleBlockMiddleHeight = 0.11f;

    int StackSize() const { return m_stackSize; }
    int ComingBlockCount() const { return m_comingBlockCount; }
    float MiddleBaseHeight() const { return m_middleBaseHeight; }
    int DefaultCarryingCapacity() const { return m_defaultCarryingCapacity; }
    int CarryingCapacityBonus() const { return m_carryingCapacityBonus; }
    bool IsSetUp() const { return m_startCalled; }

    // World position (x, y) of the top piece: where flying blocks land.
    engine::Vector2 GetTopStackPosition() const;
    // Always true: the stack has no upper bound.
    bool CanReceiveMoreBlock() const { return true; }
    // A collectable block starts flying to the stack.
    void AllocateBlock() { ++m_comingBlockCount; }
    // A flying block has landed.
    void AddBlock();
    // One block leaves for `slot`; nothing with an empty stack.
    void SendBlock(Orvane::Construction::ConstructionSlot* slot);
    // The starting blocks of the shop's StartWithBlocks, truncated toward zero; replaces the count.
    void SetInitialCount();
    // The same with the shop value given.
    void SetInitialCount(float startWithBlocks);

    engine::Event<int> DirtBlockUpdated;

    // Fields: "m_bottomOfStack", "m_middleOfStack", "m_topOfStack" (SpriteRenderers, required),
    // "m_constructionBlock" (the flying block's template, required), "m_maxStackVisualOnly" (45,
    // at least 1).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override { SetUp(); }
    void OnDestroyed() override { m_capacityUpgraded.Reset(); }

private:
    void SetUp();
    void UpdateStackSize();

    engine::Ref<engine::SpriteRenderer> m_bottomOfStack;
    engine::Ref<engine::SpriteRenderer> m_middleOfStack;
    engine::Ref<engine::SpriteRenderer> m_topOfStack;
    std::shared_ptr<const engine::ObjectTemplate> m_constructionBlock;
    int m_maxStackVisualOnly = 45;
    float m_middleBaseHeight = 0.0f;
    int m_stackSize = 0;
    int m_comingBlockCount = 0;
    std::unique_ptr<Orvane::Pool::PoolSystem> m_constructionBlockPool;
    bool m_startCalled = false;

    int m_defaultCarryingCapacity = 0;
    int m_carryingCapacityBonus = 0;
    engine::Subscription m_capacityUpgraded;
};

}  // namespace Orvane::Entity::Player
