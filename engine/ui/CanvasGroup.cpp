/*
 * Decides whether an object may be used by walking from it up through its parents, where one
 * enabled group that refuses settles the answer and no group at all allows it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

template <typename Pred>
bool AllGroups(const SceneObject& object, Pred allows) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled() && !allows(*g)) return false;
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

void CanvasGroup::LoadFields(const FieldReader& fields) {
    // The range test is negated so that a value that is not a number, which fails both
    // comparisons, is rejected too.
    if (fields.Read("alpha", m_alpha) && !(m_alpha >= 0.0f && m_alpha <= 1.0f)) fields.Fail("alpha", "must be within 0 and 1");
    fields.Read("interactable", m_interactable);
    fields.Read("blocksRaycasts", m_blocksRaycasts);
}

}  // namespace engine
