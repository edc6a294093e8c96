#pragma once
// What only one level does: a component that the level root calls once the level scene is the
// active scene (GameStart) and when the run ends (GameEnd). Kinds implement both.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Orvane::LevelScript {

class GameLevelScript : public engine::Component {
public:
    // The run ended: win is true at victory, false at defeat.
    virtual void GameEnd(bool win) = 0;

    // Starts WaitSceneInitialized on this script.
    void GameStart();
    // Waits one frame (also while paused), so that the level's objects have run their first
    // frames, then calls GameStart_Internal once.
    engine::Routine WaitSceneInitialized();

protected:
    // The level has started.
    virtual void GameStart_Internal() = 0;
};

}  // namespace Orvane::LevelScript
