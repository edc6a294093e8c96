#pragma once
// Diagnostic frame-rate text: every 100 ms of real time it shows 1 / game frame time ("00.0"),
// coloured by band (green from 59, cyan from 29, yellow from 14, red below). While the game is
// paused the frame time is 0 and it shows infinity, in green. The wait between refreshes runs on
// a real-time timer, so it never holds up a frame, and stops once the text or this component is
// gone.

#include "engine/assets/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace Orvane::Utils {

class FPSDiplay : public engine::Component {
public:
    static constexpr float k_refreshDelay = 0.1f;

    // The text and colour shown for a frame rate.
    static std::string Format(float fps);
    static engine::Color ColorFor(float fps);

    // Fields: "m_text" (the Text label).
    void LoadFields(const engine::FieldReader& f) override;
    void SetTextLabel(engine::Text* text) { m_text = text; }

protected:
    void OnFirstFrame() override;

private:
    void Refresh();

    engine::Ref<engine::Text> m_text;
};

}  // namespace Orvane::Utils
