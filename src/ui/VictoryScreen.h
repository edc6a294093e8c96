#pragma once
// The victory screen. Minimal for now: PlayAnimation opens it (its animator's "b_open"
// when one is set) and it reads as shown; its summary labels come with the end screens.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace Orvane::GameUI {

class VictoryScreen : public engine::Component {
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
