#pragma once
// The berserk timer on the miner. Every broken redstone block adds its data's time; the first one
// of a run of berserk raises BerserkModeStarted, and the frame step that uses the time up raises
// BerserkModeEnded. The miner counts it down only while alive, on scaled time, so a pause or the
// miner's death freezes it.

#include "src/actors/BerserkModeSO.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace Orvane::Entity::Berserk {

class BerserkMode : public engine::Component {
public:
    // Called once per broken redstone block. With no time per block it changes nothing.
    void AddTime();
    // Called by the miner's frame step.
    void DecreaseTimer();

    float TimeLeft() const { return m_timeLeft; }
    bool IsRunning() const { return m_timeLeft > 0.0f; }
    const BerserkModeSO* Data() const { return m_data.get(); }

    engine::Event<const BerserkModeSO&> BerserkModeStarted;
    engine::Event<> BerserkModeEnded;

    // Fields: "m_data" (a BerserkModeSO record, required).
    void LoadFields(const engine::FieldReader& f) override;

private:
    std::shared_ptr<const BerserkModeSO> m_data;
    float m_timeLeft = 0.0f;
};

}  // namespace Orvane::Entity::Berserk
