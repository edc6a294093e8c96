#pragma once
// A slot fed with the miner's dirt blocks, found on a collider of the ConstructionSlot layers (on
// the collider's object or a parent). Each level costs a number of blocks read from a level curve;
// the miner reserves blocks one by one, each reserved block flies in and lands, and when the
// landed blocks reach the cost the slot builds (what that does is the slot kind's business).
// Within one level: 0 <= landed <= reserved <= cost.

#include "src/data/LevelCurveSO.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class FieldReader;
}

namespace Orvane::Construction {

class ConstructionSlot : public engine::Component {
public:
    // Whether one more block may be reserved for the current level.
    virtual bool CanAcceptRessource() const;
    // Reserves one block; `willUpgrade` tells whether it completes the current level.
    virtual void AllocateRessource(bool& willUpgrade);
    // A block has landed: counted, heard with a pitch rising to 2 on the completing block, and
    // the slot builds when the level is complete. A landing on a level already complete (a kind
    // that stays full) is ignored rather than building twice.
    virtual void ReceivedRessource();
    // Where flying blocks land: the target point's world position, else the slot's own.
    virtual engine::Vector3 TargetPosition() const;

    int Level() const { return m_level; }
    int ConstructionCost() const { return m_constructionCost; }
    int AllocatedRessources() const { return m_allocatedRessources; }
    int RessourcesVisuallyReceived() const { return m_ressourcesVisuallyReceived; }
    const std::shared_ptr<const LevelCurveSO>& CostCurve() const { return m_costCurve; }
    // For slots made in code; the cost is computed at the slot's first frame.
    void SetCostCurve(std::shared_ptr<const LevelCurveSO> curve) { m_costCurve = std::move(curve); }

    // Fields: "m_texts" (TextLabels), "m_costCurve" (a LevelCurveSO, required), "m_targetPosition"
    // (an object), "m_receiveResourceSound" and "m_buildSound" (sound group names).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override { SetUp(); }
    // Runs before the slot's first frame: the cost of the first level.
    virtual void SetUp();
    // What a completed level does; nothing for a bare slot.
    virtual void Build() {}

    // Both counters back to 0, one level more, and its cost.
    void IncreaseLevel();

    std::string m_buildSound;

private:
    void ComputeCost();
    void RefreshTexts();

    std::vector<engine::Ref<engine::TextLabel>> m_texts;
    std::shared_ptr<const LevelCurveSO> m_costCurve;
    int m_level = 0;
    int m_constructionCost = 0;
    engine::Ref<engine::SceneObject> m_targetPosition;
    int m_allocatedRessources = 0;
    int m_ressourcesVisuallyReceived = 0;
    std::string m_receiveResourceSound;
};

}  // namespace Orvane::Construction
