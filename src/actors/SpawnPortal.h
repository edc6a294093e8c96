#pragma once
// A spawn portal of the level scene. At each mining phase it shows how many monsters its spawn
// clips will release in the coming invasion and opens when that is above zero; during the
// invasion each monster that leaves it counts it down (also below zero, when clips release more
// than was forecast) with a bump. It stays open through the invasion and closes only when a later
// mining phase forecasts nothing for it. The spawner finds it by its tag.

#include "src/core/PhaseManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/TextLabel.h"

#include <cstdint>
#include <string>

namespace Orvane {

class SpawnPortal : public engine::Component {
public:
    const std::string& PortalTag() const { return m_portalTag; }
    int32_t MonsterLeft() const { return m_monsterLeft; }

    // One monster came out: one less to come, a bump, the count shown again.
    void MonsterSpawn();

    // Fields: "m_portalTag" (required), "m_monsterCountText" (a TextLabel), "m_animator" (its
    // boolean "b_open" and trigger "t_bump"), "m_portalText" (a TextLabel naming the portal for
    // whoever lays out the level; hidden when the level starts). The references may be null.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void PhaseManager_PhaseChanged(PhaseAlternation::Phase phase);
    void RefreshText();

    std::string m_portalTag;
    engine::Ref<engine::TextLabel> m_monsterCountText;
    int32_t m_monsterLeft = 0;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::TextLabel> m_portalText;
    engine::Subscription m_phaseChanged;
};

}  // namespace Orvane
