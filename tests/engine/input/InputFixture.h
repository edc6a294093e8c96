#pragma once
// A headless engine and one empty scene, for stepping input frame by frame.

#include "engine/app/EngineSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvane_test {

// Runs a callback in OnFrame: stands in for game components that read or feed input.
class FrameProbe : public engine::Component {
public:
    std::function<void()> Action;

protected:
    void OnFrame() override {
        if (Action) Action();
    }
};

class InputFixture : public ::testing::Test {
protected:
    InputFixture() {
        // Records the frame number the input stage sees, as scripts are keyed on it.
        m_stageProbe = m_engine.AddStageHook(engine::FrameStage::Input, [this] { m_stageFrame = engine::Time::FrameCount(); });
    }

    std::unique_ptr<engine::Engine> m_owner = engine::CreateEngine(engine::HeadlessOptions());
    engine::Engine& m_engine = *m_owner;
    engine::Scene& m_scene = engine::SceneManager::CreateScene("InputTest");
    engine::Subscription m_stageProbe;
    int64_t m_stageFrame = -1;
};

}  // namespace orvane_test
