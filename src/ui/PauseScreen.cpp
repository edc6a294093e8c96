#include "src/ui/PauseScreen.h"

#include "src/core/GameSceneManager.h"
#include "src/ui/GameUIManager.h"

#include "engine/ui/Button.h"

namespace Orvane::GameUI {

void PauseScreen::OnCreated() {
    if (engine::Button* button = GetComponent<engine::Button>()) m_clicked = button->Clicked.Subscribe([this] { Resume(); });
}

void PauseScreen::Resume() {
    if (const GameSceneManager* root = GameSceneManager::Instance())
        if (GameUIManager* ui = root->GameUI()) ui->ClosePauseMenu();
}

}  // namespace Orvane::GameUI
