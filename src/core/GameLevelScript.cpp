/*
 * Holds back the level's start hook by one frame, through a routine on the component.
 */
#include "src/core/GameLevelScript.h"

namespace Orvane::LevelScript {

void GameLevelScript::GameStart() { StartRoutine(WaitSceneInitialized()); }

engine::Routine GameLevelScript::WaitSceneInitialized() {
    co_await engine::NextFrame{};
    GameStart_Internal();
}

}  // namespace Orvane::LevelScript
