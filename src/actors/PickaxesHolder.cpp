/*
 * Builds the ring and turns it. The first frame subscribes to the count level and the berserk
 * events, applies the shop scale and makes the first layout; a later count level stores its number
 * and runs the same layout again. Berserk only changes a multiplier, which the frame step reads
 * when it turns the ring's own transform, so the pickaxes orbit as children without being moved
 * one by one.
 */
#include "src/actors/PickaxesHolder.h"

#include "src/actors/BerserkMode.h"
#include "src/actors/Pickaxe.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

namespace Orvane::Entity::Player::Pickaxe {

void PickaxesHolder::LoadFields(const engine::FieldReader& f) {
    f.Read("m_rotationsPerSecond", m_rotationsPerSecond);
    // RefreshPickaxeCount divides 360 by this number, so 0 must not get through.
    if (f.Read("m_pickaxesCount", m_pickaxesCount) && m_pickaxesCount < 1)
        f.Fail("m_pickaxesCount", "must be at least 1");
    f.ReadRequired("m_pickaxePrefab", m_pickaxePrefab);
    if (!m_pickaxePrefab) f.Fail("m_pickaxePrefab", "must name the pickaxe template");
    f.Read("m_pickaxeDistance", m_pickaxeDistance);
}

void PickaxesHolder::OnFirstFrame() {
    GameSceneManager* root = GameSceneManager::Instance();
    if (Upgrade::UpgradeList* count = Upgrade::PlayerUpgradeManager::LevelList(Upgrade::PlayerUpgradeEnumList::Player_PickaxeCount))
        m_countUpgraded = count->Upgraded.Subscribe([this](const Upgrade::AbstractUpgrade& r) { PickaxeCount_Upgraded(r); });

    // Without a level root, a miner or its berserk mode, both berserk subscriptions stay empty and
    // the speed multiplier stays 1.
    auto* miner = root ? root->Player() : nullptr;
    if (Berserk::BerserkMode* berserk = miner ? miner->BerserkMode() : nullptr) {
        m_berserkStarted = berserk->BerserkModeStarted.Subscribe([this](const Berserk::BerserkModeSO& d) { BerserkMode_Started(d); });
        m_berserkEnded = berserk->BerserkModeEnded.Subscribe([this] { BerserkMode_Ended(); });
    }

    SetMetaPickaxesSize(MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::BiggerPickaxe));
    RefreshPickaxeCount();
}

void PickaxesHolder::OnDestroyed() {
    m_countUpgraded = {};
    m_berserkStarted = {};
    m_berserkEnded = {};
}

void PickaxesHolder::PickaxeCount_Upgraded(const Upgrade::AbstractUpgrade& record) {
    const auto* level = dynamic_cast<const Upgrade::UpgradePickaxeCount*>(&record);
    if (!level || level->PickaxeCount < 1) return;
    m_pickaxesCount = level->PickaxeCount;
    RefreshPickaxeCount();
}

void PickaxesHolder::BerserkMode_Started(const Berserk::BerserkModeSO& data) {
    m_rotationSpeedMultiplier = data.PickaxeSpeedMultiplier;
}

void PickaxesHolder::BerserkMode_Ended() { m_rotationSpeedMultiplier = 1.0f; }

void PickaxesHolder::SetMetaPickaxesSize(float biggerPickaxe) {
    engine::Transform& t = GetTransform();
    // Multiplies the scale the ring already has, so a second call compounds: 0.1 applied twice
    // gives 1.21, not 1.2.
    t.SetLocalScale(t.LocalScale() * (1.0f + biggerPickaxe));
}

void PickaxesHolder::RefreshPickaxeCount() {
    engine::SceneObject& ring = GetObject();
    int active = 0;
    for (size_t i = 0; i < ring.ChildCount(); ++i) {
        // Pickaxes already under the ring count towards the total: with one there and a count of
        // 3, two are created.
        const engine::SceneObject& child = ring.Child(i);
        if (child.ActiveSelf() && child.GetComponent<Pickaxe>()) ++active;
    }
    for (; active < m_pickaxesCount; ++active) m_pickaxePrefab->Instantiate(ring);

    for (size_t i = 0; i < ring.ChildCount(); ++i) {
        // With 4 pickaxes at distance 2, child 1 gets 90 degrees and lands at (-2, 0), so the
        // order runs counter-clockwise from the top.
        const float degrees = 360.0f / static_cast<float>(m_pickaxesCount) * static_cast<float>(i);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        engine::Transform& t = ring.Child(i).GetTransform();
        t.SetLocalRotation(degrees);
        t.SetLocalPosition({-m_pickaxeDistance * std::sin(radians), m_pickaxeDistance * std::cos(radians), 0.0f});
    }
}

void PickaxesHolder::OnFrame() {
    engine::Transform& t = GetTransform();
    const float turn = -360.0f * m_rotationsPerSecond * m_rotationSpeedMultiplier * engine::Time::DeltaTime();
    // Kept in [0, 360) so that a long run does not wear away the precision of the angle.
    float angle = std::fmod(t.LocalRotation() + turn, 360.0f);
    // fmod keeps the sign of its first argument: from 5 degrees, a turn of -7.2 leaves -2.2, which
    // becomes 357.8 here.
    if (angle < 0.0f) angle += 360.0f;
    t.SetLocalRotation(angle);
}

}  // namespace Orvane::Entity::Player::Pickaxe
