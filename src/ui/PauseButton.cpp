/*
 * Connects once, on creation, to the Button beside it and forwards presses to the level's
 * interface.
 */
#include "src/ui/PauseButton.h"

#include "src/core/GameSceneManager.h"
#include "src/ui/GameUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Orvane::GameUI {

void PauseButton::OnCreated() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("PauseButton on '{}' has no Button beside it", GetObject().Name());
        return;
    }
    m_clicked = button->Clicked.Subscribe([] {
        // Looked up at each press, so no pointer is kept; without a manager or interface the press
        // does nothing.
        if (const GameSceneManager* root = GameSceneManager::Instance())
            if (GameUIManager* ui = root->GameUI()) ui->OpenPauseMenu();
    });
}

}  // namespace Orvane::GameUI
