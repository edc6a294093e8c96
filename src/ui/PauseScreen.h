#pragma once
// The pause screen of a level. Minimal for now: an overlay that the interface shows and hides,
// whose Button (on the same object, when there is one) resumes the game; the sound and haptics
// switches and the return to the menu come with the end screens.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvane::GameUI {

class PauseScreen : public engine::Component {
public:
    // The resume button: closes the pause menu of the level's interface.
    void Resume();

protected:
    void OnCreated() override;

private:
    engine::Subscription m_clicked;
};

}  // namespace Orvane::GameUI
