#pragma once
// What the defeat and victory screens share. Minimal for now: PlayAnimation opens the screen (its
// animator's "b_open" when one is set) and it reads as shown; the summary labels come with the end
// screens.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace Orvane::GameUI {

class EndScreen : public engine::Component {
public:
    // The game is already paused when this is called.
    void PlayAnimation();
    bool IsShown() const { return m_shown; }

    // Fields: "m_animator" (an Animator with the boolean "b_open", optional).
    void LoadFields(const engine::FieldReader& f) override;

private:
    bool m_shown = false;
    engine::Ref<engine::Animator> m_animator;
};

}  // namespace Orvane::GameUI
