#pragma once
// Shared by the core tests: a component that writes every callback it gets into a journal
// ("id.callback") and can run a scenario step in any of them, and a fixture with a headless engine
// and one scene.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace coretest {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // The lines written since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public engine::Component {
public:
    using Step = std::function<void(Recorder&)>;
    Recorder(Journal& journal, std::string id) : m_journal(journal), m_id(std::move(id)) {}

    const std::string& Id() const { return m_id; }
    Step onCreated, onEnabled, onFirstFrame, onFrame, onLateFrame, onDisabled, onDestroyed;
    int frames = 0;

protected:
    void OnCreated() override { Note("created", onCreated); }
    void OnEnabled() override { Note("enabled", onEnabled); }
    void OnFirstFrame() override { Note("first", onFirstFrame); }
    void OnFrame() override {
        ++frames;
        Note("frame", onFrame);
    }
    void OnLateFrame() override { Note("late", onLateFrame); }
    void OnDisabled() override { Note("disabled", onDisabled); }
    void OnDestroyed() override { Note("destroyed", onDestroyed); }

private:
    void Note(const char* what, const Step& step) {
        m_journal.Add(m_id + "." + what);
        if (step) step(*this);
    }
    Journal& m_journal;
    std::string m_id;
};

inline engine::EngineConfig TestConfig(double frameTime = 0.1) {
    engine::EngineConfig config;
    config.fixedDeltaTime = frameTime;
    config.seed = 1;
    return config;
}

class CoreTest : public ::testing::Test {
protected:
    // Declared first so that it outlives the engine's final destroy callbacks.
    Journal journal;
    engine::Engine engine{TestConfig()};
    engine::Scene& scene = engine::SceneManager::CreateScene("Test");

    Recorder& Add(engine::SceneObject& object, std::string id) {
        return object.AddComponent<Recorder>(journal, std::move(id));
    }
    // A new top-level object with one recorder named after it.
    Recorder& Make(const std::string& id, bool active = true) {
        engine::SceneObject& o = scene.CreateObject(id);
        o.SetActive(active);
        return Add(o, id);
    }
};

}  // namespace coretest
