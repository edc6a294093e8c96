/*
 * Keeps one count of seconds; leaving 0 and returning to it raise the two events.
 */
#include "src/actors/BerserkMode.h"

#include "src/actors/EntityReferences.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

namespace Orvane::Entity::Berserk {

void BerserkMode::LoadFields(const engine::FieldReader& f) { ReadEditorReference(f, "m_data", m_data); }

void BerserkMode::AddTime() {
    if (!m_data || m_data->DurationPerBlock <= 0.0f) return;
    // Raised before the time is added, so listeners still see IsRunning() false here.
    if (m_timeLeft <= 0.0f) BerserkModeStarted.Raise(*m_data);
    m_timeLeft += m_data->DurationPerBlock;
}

void BerserkMode::DecreaseTimer() {
    if (m_timeLeft <= 0.0f) return;
    m_timeLeft -= engine::Time::DeltaTime();
    if (m_timeLeft <= 0.0f) {
        // Set to exactly 0 before the event, so listeners never read a negative TimeLeft().
        m_timeLeft = 0.0f;
        BerserkModeEnded.Raise();
    }
}

}  // namespace Orvane::Entity::Berserk
