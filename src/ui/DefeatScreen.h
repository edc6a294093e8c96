#pragma once
// The defeat screen, opened by the interface when the run ends in defeat: the shared summary,
// plus the waves ("completed/count") and the wave bar.

#include "src/ui/DefeatScreenWaveBar.h"
#include "src/ui/EndScreen.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace Orvane::GameUI {

class DefeatScreen : public EndScreen {
public:
    const std::string& WaveText() const { return m_waveText; }
    ::DefeatScreenWaveBar* WaveBar() const { return m_defeatScreenWaveBar.Get(); }

    // The fields of every end screen, plus "m_waveCount" (Text) and "m_defeatScreenWaveBar".
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void FillSummary() override;

private:
    engine::Ref<engine::Text> m_waveCount;
    engine::Ref<::DefeatScreenWaveBar> m_defeatScreenWaveBar;
    std::string m_waveText;
};

}  // namespace Orvane::GameUI
