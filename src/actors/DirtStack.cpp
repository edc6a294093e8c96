/*
 * Keeps the count of carried dirt blocks and draws it as a pile of three sprites: a fixed bottom,
 * a middle stretched with the count, and a top set above it. AddBlock and SendBlock move the count
 * by one and redraw, and SendBlock also launches a pooled block towards a construction slot. SetUp
 * runs its work once and prepares the sprite measure, the pool and the carrying capacity that the
 * rest relies on.
 */
#include "src/actors/DirtStack.h"

#include "src/actors/EntityReferences.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/Maths.h"
#include "src/data/PlayerSO.h"
#include "src/defences/ConstructionBlock.h"
#include "src/defences/ConstructionSlot.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Orvane::Entity::Player {

void DirtStack::LoadFields(const engine::FieldReader& f) {
    ReadEditorReference(f, "m_bottomOfStack", m_bottomOfStack);
    ReadEditorReference(f, "m_middleOfStack", m_middleOfStack);
    ReadEditorReference(f, "m_topOfStack", m_topOfStack);
    ReadEditorReference(f, "m_constructionBlock", m_constructionBlock);
    if (f.Read("m_maxStackVisualOnly", m_maxStackVisualOnly) && m_maxStackVisualOnly < 1)
        f.Fail("m_maxStackVisualOnly", "must be at least 1");
}

void DirtStack::SetUp() {
    if (m_startCalled) return;
    m_startCalled = true;

    // The middle piece grows per block by the height of the sprite's bottom edge above its
    // texture's bottom, as a fraction of the texture. Sprite rectangles count y from the texture's
    // top, so the edge's height is what lies below the rectangle.
    if (m_middleOfStack && m_middleOfStack->GetSprite() && m_middleOfStack->GetSprite()->GetTexture()) {
        // For example, a texture 64 high with a rectangle at y 0 and height 48 leaves 16 below it,
        // so each further block adds 16 / 64 = 0.25.
        const auto& sprite = *m_middleOfStack->GetSprite();
        const int textureHeight = sprite.GetTexture()->Height();
        const engine::PixelRect rect = sprite.Rect();
        if (textureHeight > 0)
            m_middleBaseHeight = static_cast<float>(textureHeight - rect.y - rect.height) / static_cast<float>(textureHeight);
    }
    // Comes after the measurement because the height of the middle piece is computed from it.
    UpdateStackSize();

    m_constructionBlockPool = std::make_unique<Orvane::Pool::PoolSystem>(m_constructionBlock);

    const PlayerCharacter* owner = GetComponentInParent<PlayerCharacter>();
    if (const auto* data = owner ? dynamic_cast<const PlayerSO*>(owner->Data()) : nullptr)
        m_defaultCarryingCapacity = data->BaseCarryingCapacity;
    if (auto* list = Upgrade::PlayerUpgradeManager::LevelList(Upgrade::PlayerUpgradeEnumList::Player_CarryingCapacity))
        m_capacityUpgraded = list->Upgraded.Subscribe([this](const Upgrade::AbstractUpgrade& u) {
            // The upgrade's value replaces the earlier bonus and is not added to it.
            if (const auto* capacity = dynamic_cast<const Upgrade::UpgradeCarryingCapacity*>(&u))
                m_carryingCapacityBonus = capacity->CapacityBonus;
        });
}

engine::Vector2 DirtStack::GetTopStackPosition() const {
    return m_topOfStack ? m_topOfStack->GetTransform().Position().XY() : GetTransform().Position().XY();
}

void DirtStack::AddBlock() {
    ++m_stackSize;
    DirtBlockUpdated.Raise(m_stackSize);
    // Lowered after the event, so during DirtBlockUpdated the arriving block is still included in
    // m_comingBlockCount.
    --m_comingBlockCount;
    UpdateStackSize();
}

void DirtStack::SendBlock(Orvane::Construction::ConstructionSlot* slot) {
    // An empty stack sends nothing, which keeps the count from going below 0.
    if (m_stackSize < 1) return;
    --m_stackSize;
    DirtBlockUpdated.Raise(m_stackSize);
    UpdateStackSize();

    // The block has already left the count by now, so without a pool or a free element it is spent
    // with nothing flying to the slot.
    if (!m_constructionBlockPool) return;
    const engine::Vector3 p = GetTransform().Position();
    if (engine::SceneObject* block = m_constructionBlockPool->GetElement({p.x, p.y, 0.0f}))
        if (auto* flying = block->GetComponent<Orvane::Construction::ConstructionBlock>()) flying->SetTarget(slot);
}

void DirtStack::SetInitialCount() {
    SetInitialCount(MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::StartWithBlocks));
}

void DirtStack::SetInitialCount(float startWithBlocks) {
    // Makes sure the middle sprite has been measured before the pile is drawn, even if this call
    // comes before any other set-up.
    SetUp();
    // Truncated toward zero and held within 2^30 either way, about half the int range.
    constexpr int k_limit = 1 << 30;
    // 3.7 gives 3 blocks, while 0.9 gives 0 and leaves the stack as it was.
    const int n = Orvane::Utils::Maths::TruncateToInt(startWithBlocks, -k_limit, k_limit);
    if (n < 1) return;
    // Replaces the current count, so blocks already carried are not added to.
    m_stackSize = n;
    UpdateStackSize();
    DirtBlockUpdated.Raise(n);
}

void DirtStack::UpdateStackSize() {
    // With any piece gone the drawing is skipped, but the count and its events carry on.
    if (!m_bottomOfStack || !m_middleOfStack || !m_topOfStack) return;
    engine::SceneObject& bottom = m_bottomOfStack->GetObject();
    engine::SceneObject& middle = m_middleOfStack->GetObject();
    engine::SceneObject& top = m_topOfStack->GetObject();
    if (m_stackSize <= 0) {
        bottom.SetActive(false);
        middle.SetActive(false);
        top.SetActive(false);
        return;
    }
    bottom.SetActive(true);
    bottom.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});

    middle.SetActive(true);
    // The visual limit caps only the drawing: at 0.25 per block, 5 blocks give a height of 1, and
    // with a limit of 10 a stack of 30 is drawn as 9 * 0.25 = 2.25.
    const float h = m_stackSize == 1 ? k_singleBlockMiddleHeight
                                     : m_middleBaseHeight * static_cast<float>(std::min(m_stackSize, m_maxStackVisualOnly) - 1);
    m_middleOfStack->SetDrawSize({m_middleOfStack->Size().x, h});
    // Positions are treated as sprite centres, so half heights are summed. With a bottom 0.5 high
    // and h at 1, the middle sits at 0.25 + 0.5 = 0.75, and a top 0.5 high goes to 0.75 + 0.5 +
    // 0.25 = 1.5.
    const float middleY = bottom.GetTransform().LocalPosition().y + m_bottomOfStack->Size().y / 2.0f + h / 2.0f;
    middle.GetTransform().SetLocalPosition({0.0f, middleY, 0.0f});

    top.SetActive(true);
    top.GetTransform().SetLocalPosition({0.0f, middleY + h / 2.0f + m_topOfStack->Size().y / 2.0f, 0.0f});
}

}  // namespace Orvane::Entity::Player
