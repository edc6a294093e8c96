#include "src/core/FPSDiplay.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>
#include <fmt/format.h>

namespace Orvane::Utils {

std::string FPSDiplay::Format(float fps) {
    if (std::isnan(fps)) return "NaN";
    if (std::isinf(fps)) return fps > 0.0f ? "Infinity" : "-Infinity";
    // At least two digits before the point and exactly one after it.
    return fmt::format("{:04.1f}", fps);
}

engine::Color FPSDiplay::ColorFor(float fps) {
    if (fps >= 59.0f) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (fps >= 29.0f) return {0.0f, 1.0f, 1.0f, 1.0f};
    if (fps >= 14.0f) return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    return {1.0f, 0.0f, 0.0f, 1.0f};
}

void FPSDiplay::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_text", m_text); }

void FPSDiplay::OnFirstFrame() {
    engine::Ref<FPSDiplay> self(this);
    engine::Tasks::Delay(k_refreshDelay, [self] {
        if (FPSDiplay* display = self.Get()) display->Refresh();
    });
}

void FPSDiplay::Refresh() {
    engine::Text* text = m_text.Get();
    if (!text) return;
    // Paused frames take no game time: their rate reads as infinity, as the division would give.
    const float dt = engine::Time::DeltaTime();
    const float fps = dt > 0.0f ? 1.0f / dt : std::numeric_limits<float>::infinity();
    text->SetText(Format(fps));
    text->SetColor(ColorFor(fps));
    engine::Ref<FPSDiplay> self(this);
    engine::Tasks::Delay(k_refreshDelay, [self] {
        FPSDiplay* display = self.Get();
        if (display && display->m_text) display->Refresh();
    });
}

}  // namespace Orvane::Utils
