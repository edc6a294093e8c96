#pragma once
// The pause button of the level's interface: a press on the Button beside it opens the pause
// menu of the level's interface (which refuses while the game is already paused).

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvane::GameUI {

class PauseButton : public engine::Component {
protected:
    void OnCreated() override;

private:
    engine::Subscription m_clicked;
};

}  // namespace Orvane::GameUI
