/*
 * Deals the pickaxe's damage from the rectangle of its box collider, to monsters and to wall
 * blocks. Each frame both passes compare what the rectangle touches now with what it touched in
 * the frame before, so a target is hit on entry and again only after it has been out for a frame.
 * The amounts are a permanent meta part plus either the base stats or the current strength level.
 * OnFirstFrame works them out and subscribes to the upgrade lists, which keep damage, skins and
 * elements current until OnDestroyed.
 */
#include "src/actors/Pickaxe.h"

#include "src/actors/EntityReferences.h"
#include "src/actors/Monster.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/Maths.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/world/BlockDamage.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/EnvironmentLayer.h"
#include "src/world/WallLayer.h"
#include "src/world/WallType.h"

#include "engine/assets/FieldReader.h"
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Entity::Player::Pickaxe {

namespace {

using Upgrade::PlayerUpgradeEnumList;

// The order is a contract: RefreshElements passes positions 0 to 3 to UpdateVFX as fire, ice,
// electricity and rock. Reordering this list alone would show the wrong effects.
constexpr std::array<PlayerUpgradeEnumList, 4> k_elementLists = {
    PlayerUpgradeEnumList::ApplyElement_Fire_PickAxe,
    PlayerUpgradeEnumList::ApplyElement_Ice_PickAxe,
    PlayerUpgradeEnumList::ApplyElement_Electricity_PickAxe,
    PlayerUpgradeEnumList::ApplyElement_Rock_PickAxe,
};

// Looked up anew on each call, so callbacks need not hold a manager pointer that may have gone
// with its level.
Upgrade::PlayerUpgradeManager* LevelUpgrades() {
    GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->PlayerUpgradeManager() : nullptr;
}

// False without a manager, without a list of that kind, or while the list has no current level.
bool HasLevel(const Upgrade::PlayerUpgradeManager* upgrades, PlayerUpgradeEnumList kind) {
    const Upgrade::UpgradeList* list = upgrades ? upgrades->GetUpgradeList(kind) : nullptr;
    return list && list->GetCurrentUpgrade();
}

// The meta enemy damage tops out at the largest float below 2^31.
constexpr int32_t k_metaDamageHigh = 2147483520;

// An unset reference is skipped, which lets the effect objects stay optional in LoadFields.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// One frame of block hits, as Pickaxe::DamageBlocks describes, with the caller's scratch lists so
// that a pickaxe's every-frame step allocates nothing once they have grown.
template <typename DamageBlock>
void DamageBlocksWith(std::span<const engine::Vector2> corners, const Environment::EnvironmentLayer& wallLayer,
                      uint8_t damage, std::vector<engine::Vector2Int>& lastBlocksDamaged,
                      std::vector<engine::Vector2Int>& cells, std::vector<engine::Vector2Int>& remembered,
                      const DamageBlock& damageBlock) {
    using Environment::WallType;
    Pickaxe::BlocksInRectangle(corners, cells);
    remembered.clear();
    for (const engine::Vector2Int cell : cells) {
        // A cell for which the layer has no block value is skipped like an empty one and is not
        // remembered either.
        const std::optional<uint8_t> block = wallLayer.SafeGetBlock(cell);
        if (!block || static_cast<WallType>(*block) == WallType::None) continue;
        // Bedrock is still reported to the callback, but with zero damage, so the callback learns
        // of the contact.
        const uint8_t hit = static_cast<WallType>(*block) == WallType::Bedrock ? 0 : damage;
        if (std::find(lastBlocksDamaged.begin(), lastBlocksDamaged.end(), cell) == lastBlocksDamaged.end())
            damageBlock(cell, hit);
        // Remembered whether it was hit now or earlier. A cell covered in frames 1 and 2, free in
        // 3 and covered again in 4 is hit in 1 and 4. Remembering only fresh hits would strike a
        // covered block every second frame.
        remembered.push_back(cell);
    }
    // The old list becomes next frame's scratch, keeping both allocations.
    lastBlocksDamaged.swap(remembered);
}

}  // namespace

void Pickaxe::LoadFields(const engine::FieldReader& f) {
    ReadEditorReference(f, "m_boxCollider", m_boxCollider);
    ReadEditorReference(f, "m_pickaxeRenderer", m_pickaxeRenderer);
    ReadEditorReference(f, "m_swordRenderer", m_swordRenderer);
    f.ReadRequired("m_baseStats", m_baseStats);
    // Naming the field is not enough: SetDamagesOnCreation and DamageEnemies dereference
    // m_baseStats without a null check.
    if (!m_baseStats) f.Fail("m_baseStats", "must name a PickaxeStatsSO record");
    f.Read("m_baseTrail", m_baseTrail);
    f.Read("m_fireVFX", m_fireVFX);
    f.Read("m_iceVFX", m_iceVFX);
    f.Read("m_electricityVFX", m_electricityVFX);
    f.Read("m_rockVFX", m_rockVFX);
}

void Pickaxe::OnFirstFrame() {
    // Must come before SetDamagesOnCreation, which adds these meta values to the damage.
    SetMetaDamages(MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::PickaxeDamage),
                   MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::PickaxeDamageBlocks));

    Upgrade::PlayerUpgradeManager* upgrades = LevelUpgrades();
    Upgrade::UpgradeList* strength = upgrades ? upgrades->GetUpgradeList(PlayerUpgradeEnumList::Player_PickaxeStrength) : nullptr;
    // Applies a level that is already held; the subscription below covers only later ones.
    SetDamagesOnCreation(strength);
    if (strength) {
        m_strengthUpgraded = strength->Upgraded.Subscribe([this](const Upgrade::AbstractUpgrade& record) {
            // The list record guarantees the kind; another kind leaves the damage as it is.
            if (const auto* level = dynamic_cast<const Upgrade::UpgradePickaxeStrength*>(&record))
                UpdateDamageFromUpgrade(*level);
        });
    }

    for (size_t i = 0; i < k_elementLists.size(); ++i) {
        Upgrade::UpgradeList* list = upgrades ? upgrades->GetUpgradeList(k_elementLists[i]) : nullptr;
        // A level taken once the level root is gone leaves the elements as they are.
        if (list)
            m_elementUpgraded[i] = list->Upgraded.Subscribe([this](const Upgrade::AbstractUpgrade&) {
                if (const Upgrade::PlayerUpgradeManager* current = LevelUpgrades()) RefreshElements(current);
            });
    }
    // First refresh, for elements unlocked before this pickaxe existed. Without a manager it
    // clears the effects and shows the base trail.
    RefreshElements(upgrades);
}

// The callbacks capture this, so they have to be dropped before the pickaxe is gone.
void Pickaxe::OnDestroyed() {
    m_strengthUpgraded = {};
    for (engine::Subscription& s : m_elementUpgraded) s = {};
}

void Pickaxe::RefreshElements(const Upgrade::PlayerUpgradeManager* upgrades) {
    // Held as a template: DamageEnemies clones it for each monster it hits.
    m_elementalEffectsModel = upgrades ? upgrades->GetUnlockedElementalEffects() : nullptr;
    const auto has = [upgrades](size_t i) { return HasLevel(upgrades, k_elementLists[i]); };
    UpdateVFX(has(0), has(1), has(2), has(3));
}

void Pickaxe::SetMetaDamages(float pickaxeDamage, float pickaxeDamageBlocks) {
    // The upper bound is a value that float holds exactly. INT32_MAX would round up to 2147483648
    // as a float, which no longer fits an int32_t.
    m_metaDamageToEnemy = Utils::Maths::TruncateToInt(pickaxeDamage, std::numeric_limits<int32_t>::min(), k_metaDamageHigh);
    m_metaDamageToBlock = Environment::BlockDamage::FromMetaValue(pickaxeDamageBlocks);
}

// Chooses the starting damage: the current strength level if there is one, else the base stats,
// with the meta part added either way.
void Pickaxe::SetDamagesOnCreation(const Upgrade::UpgradeList* strengthList) {
    const auto* level = strengthList ? strengthList->GetCurrentUpgradeAs<Upgrade::UpgradePickaxeStrength>() : nullptr;
    if (level) {
        UpdateDamageFromUpgrade(*level);
        return;
    }
    m_damageToEnemy = m_baseStats->Stats.DamageToEnemy + static_cast<float>(m_metaDamageToEnemy);
    m_damageToBlock = Environment::BlockDamage::Add(m_baseStats->Stats.DamageToBlock, m_metaDamageToBlock);
}

// A level replaces the base figures and does not add to them or to the level before. With base 10,
// meta 3 and a record of 25, enemy damage goes from 13 to 28.
void Pickaxe::UpdateDamageFromUpgrade(const Upgrade::UpgradePickaxeStrength& record) {
    m_damageToEnemy = record.PickaxeDamage.DamageToEnemy + static_cast<float>(m_metaDamageToEnemy);
    m_damageToBlock = Environment::BlockDamage::Add(record.PickaxeDamage.DamageToBlock, m_metaDamageToBlock);
    // A record without a skin leaves the sprite that is already showing.
    if (m_pickaxeRenderer && record.PickaxeSkin) m_pickaxeRenderer->SetSprite(record.PickaxeSkin);
    if (m_swordRenderer && record.SwordSkin) m_swordRenderer->SetSprite(record.SwordSkin);
}

void Pickaxe::UpdateVFX(bool fire, bool ice, bool electricity, bool rock) {
    // Only fire replaces the base trail. Ice, electricity and rock are shown along with it, and
    // several elements can show at once.
    SetShown(m_baseTrail, !fire);
    SetShown(m_fireVFX, fire);
    SetShown(m_iceVFX, ice);
    SetShown(m_electricityVFX, electricity);
    SetShown(m_rockVFX, rock);
}

void Pickaxe::OnFrame() {
    DamageEnemies();
    // The flag governs blocks only; monsters are damaged in every frame.
    if (m_damageBlocks) DamageBlocks();
}

void Pickaxe::DamageEnemies() {
    if (!m_boxCollider) return;
    m_boxCollider->Overlap(m_overlaps);

    GameSceneManager* root = GameSceneManager::Instance();
    // Stays null when there is no level root or the player is not an Entity. The hit is still
    // dealt, with a null source.
    auto* miner = root ? dynamic_cast<Orvane::Entity::Entity*>(root->Player()) : nullptr;
    // Knockback points away from the miner; a ring used without one pushes away from its centre.
    const engine::SceneObject* parent = GetObject().Parent();
    const engine::Vector3 origin = miner ? miner->GetTransform().Position()
                                   : parent ? parent->GetTransform().Position()
                                            : GetTransform().Position();

    for (engine::Collider2D* collider : m_overlaps) {
        // m_alreadyDamaged still holds the colliders of the previous frame here, as it is
        // rewritten only after the loop.
        const bool alreadyHit = std::any_of(m_alreadyDamaged.begin(), m_alreadyDamaged.end(),
                                            [collider](const engine::Ref<engine::Collider2D>& r) { return r == collider; });
        if (alreadyHit) continue;
        Monster* monster = collider->GetObject().GetComponent<Monster>();
        // Looks on the collider's own object only. Colliders without a Monster are passed over but
        // are still remembered below.
        if (!monster) continue;
        std::shared_ptr<Elements::ElementalEffectsList> elements =
            m_elementalEffectsModel ? m_elementalEffectsModel->Clone(monster) : nullptr;
        const engine::Vector3 at = monster->GetTransform().Position();
        // Normalised so that distance does not change the push. From origin (2, 3) to a monster at
        // (5, 7) the offset (3, 4) becomes (0.6, 0.8), and a strength of 10 gives (6, 8).
        const engine::Vector2 direction = engine::Vector2{at.x - origin.x, at.y - origin.y}.Normalized();
        monster->TakeDamage(m_damageToEnemy, miner, direction * m_baseStats->KnockbackStrength,
                            m_baseStats->KnockbackDuration, std::move(elements));
    }

    // Replaced by this frame's full overlap, not added to, so a collider that has left can be hit
    // again when it returns.
    m_alreadyDamaged.clear();
    for (engine::Collider2D* collider : m_overlaps) m_alreadyDamaged.emplace_back(collider);
}

void Pickaxe::DamageBlocks() {
    GameSceneManager* root = GameSceneManager::Instance();
    Environment::EnvironmentGenerator* environment = root ? root->Environment() : nullptr;
    if (!m_boxCollider || !environment || !environment->WallLayer()) return;
    const std::array<engine::Vector2, 4> corners = Utils::Maths::GetBoxCollider2DCorners(*m_boxCollider);
    // The member lists carry last frame's cells and the reusable buffers. The lambda routes each
    // hit through the environment and does not write to the wall layer itself.
    DamageBlocksWith(corners, *environment->WallLayer(), m_damageToBlock, m_lastBlocksDamaged, m_cellsScratch,
                     m_rememberedScratch,
                     [environment](engine::Vector2Int cell, uint8_t damage) { environment->DamageBlock(cell, damage); });
}

std::vector<engine::Vector2Int> Pickaxe::BlocksInRectangle(std::span<const engine::Vector2> corners) {
    std::vector<engine::Vector2Int> cells;
    BlocksInRectangle(corners, cells);
    return cells;
}

// Fills cells with the grid squares that the quad touches, column by column. It takes the bounding
// box first and then tests each square in it; any earlier content of the list is discarded.
void Pickaxe::BlocksInRectangle(std::span<const engine::Vector2> corners, std::vector<engine::Vector2Int>& cells) {
    cells.clear();
    if (corners.size() < 4) return;
    const engine::Bounds2D bounds =
        engine::Geometry2D::BoundsOf(engine::Quad2D{{corners[0], corners[1], corners[2], corners[3]}});
    // A box of NaN or endless corners covers no cell that could be counted.
    if (!std::isfinite(bounds.min.x) || !std::isfinite(bounds.max.x) || !std::isfinite(bounds.min.y) ||
        !std::isfinite(bounds.max.y))
        return;
    // The range is half-open. A box from x 1.2 to 2.5 gives 1 and 3, so columns 1 and 2 are
    // tested; one ending exactly at 3.0 does not reach column 3. The finite check above matters
    // because casting NaN or infinity to int is undefined.
    const int x0 = static_cast<int>(std::floor(bounds.min.x)), x1 = static_cast<int>(std::ceil(bounds.max.x));
    const int y0 = static_cast<int>(std::floor(bounds.min.y)), y1 = static_cast<int>(std::ceil(bounds.max.y));
    for (int i = x0; i < x1; ++i) {
        for (int j = y0; j < y1; ++j) {
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            const std::array<engine::Vector2, 4> square = {
                engine::Vector2{fi, fj}, {fi + 1.0f, fj}, {fi + 1.0f, fj + 1.0f}, {fi, fj + 1.0f}};
            // A rotated box leaves the corners of its bounds uncovered, and this exact test drops
            // those cells.
            if (Utils::Maths::ConvexQuadIntersect(square, corners)) cells.push_back({i, j});
        }
    }
}

// Same step without a pickaxe object. The caller owns lastBlocksDamaged and must pass the same
// list each frame, since it is the only state kept between calls.
void Pickaxe::DamageBlocks(std::span<const engine::Vector2> corners, const Environment::EnvironmentLayer& wallLayer,
                           uint8_t damage, std::vector<engine::Vector2Int>& lastBlocksDamaged,
                           const DamageBlockFn& damageBlock) {
    std::vector<engine::Vector2Int> cells;
    std::vector<engine::Vector2Int> remembered;
    DamageBlocksWith(corners, wallLayer, damage, lastBlocksDamaged, cells, remembered, damageBlock);
}

}  // namespace Orvane::Entity::Player::Pickaxe
