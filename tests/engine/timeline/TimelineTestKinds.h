#pragma once
// The track and clip kinds that the timeline fixtures (tests/engine/timeline/fixtures) are written
// for, and a headless engine stepping a quarter of a second per frame, so that clip times come out
// exact.

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/timeline/TimelineRegistry.h"
#include "engine/timeline/TimelineTrack.h"
#include "engine/timeline/TrackBinding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace timeline_test {

// One callback a behaviour received.
struct Call {
    std::string label;
    std::string what;  // "start", "frame", "end"
    int frame = 0;     // the test's frame number (1 = the first Step)
    int serial = 0;    // how many frames this behaviour has processed, this one included
    double localTime = 0.0;
    double deltaTime = 0.0;
    const engine::DataRecord* record = nullptr;
    engine::SceneObject* object = nullptr;
};

inline std::vector<Call> g_calls;
inline int g_frame = 0;
// Runs inside ProcessFrame, after the call is recorded: lets a test act from within the evaluation.
inline std::function<void(const Call&, const engine::ClipFrameInfo&)> g_onFrame;

class RecordBehaviour : public engine::ClipBehaviour {
public:
    std::string Label;
    int Frames = 0;
    // Stands for what a playback holds and must not share, such as subscriptions to its monsters.
    engine::PerPlayback<std::vector<engine::Subscription>> Held;

    void LoadFields(const engine::FieldReader& f) override { f.ReadRequired("Label", Label); }

    void OnClipStart(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) override {
        Record("start", info, binding);
    }
    void ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) override {
        ++Frames;
        Held->emplace_back();
        const Call& call = Record("frame", info, binding);
        if (g_onFrame) g_onFrame(call, info);
    }
    void OnClipEnd(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) override {
        Record("end", info, binding);
    }

private:
    const Call& Record(const char* what, const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) {
        g_calls.push_back({Label, what, g_frame, Frames, info.localTime, info.deltaTime, binding.GetRecord().get(),
                           binding.GetObject()});
        return g_calls.back();
    }
};

class RecordClip : public engine::BehaviourClip<RecordBehaviour> {};

class SilentClip : public engine::ClipAsset {
public:
    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() const override { return std::make_unique<engine::ClipBehaviour>(); }
};

class TestTrack : public engine::TimelineTrack {
public:
    int Lane = 0;
    void LoadFields(const engine::FieldReader& f) override { f.Read("Lane", Lane); }
};

// Takes only recording clips.
class PickyTrack : public engine::TimelineTrack {
public:
    bool AcceptsClip(const engine::ClipAsset& clip) const override { return dynamic_cast<const RecordClip*>(&clip) != nullptr; }
};

struct MonsterData : engine::DataRecord {};

inline std::string FixtureDir() { return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string(); }

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TimelineRegistry::RegisterTrack<TestTrack>("TestTrack");
        engine::TimelineRegistry::RegisterTrack<PickyTrack>("PickyTrack");
        engine::TimelineRegistry::RegisterClip<RecordClip>("RecordClip");
        engine::TimelineRegistry::RegisterClip<SilentClip>("SilentClip");
        engine::TimelineAsset::ClearCache();
        g_calls.clear();
        g_frame = 0;
        g_onFrame = nullptr;
        m_scene = &engine::SceneManager::CreateScene("Test");
        engine::SceneManager::SetActiveScene(*m_scene);
    }
    void TearDown() override { g_onFrame = nullptr; }

    engine::TimelinePlayer& MakePlayer(const std::string& timeline) {
        auto& player = m_scene->CreateObject("Timeline").AddComponent<engine::TimelinePlayer>();
        player.SetAsset(engine::TimelineAsset::Load(timeline));
        return player;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++g_frame;
            m_engine.Step();
        }
    }

    // The calls of one kind that the clips with this label received, in order.
    static std::vector<Call> CallsOf(const std::string& label, const std::string& what = "frame") {
        std::vector<Call> calls;
        for (const Call& c : g_calls)
            if (c.label == label && c.what == what) calls.push_back(c);
        return calls;
    }
    static std::vector<int> FramesOf(const std::string& label) {
        std::vector<int> frames;
        for (const Call& c : CallsOf(label)) frames.push_back(c.frame);
        return frames;
    }

    // Quarter-second frames over the fixture assets.
    std::unique_ptr<engine::Engine> m_owner = engine::CreateEngine(engine::HeadlessOptions(FixtureDir(), 0.25));
    engine::Engine& m_engine = *m_owner;
    engine::Scene* m_scene = nullptr;
};

}  // namespace timeline_test
