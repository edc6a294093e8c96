// Who gets the frame and late-frame calls: components leaving them for a while and coming back at
// their creation-order place (also within the frame they ask), and components that have only one
// of the two callbacks.

#include "CoreTestSupport.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace coretest {
namespace {

// A recorder that can leave the frame calls and come back.
class Pausing : public Recorder {
public:
    using Recorder::Recorder;
    using engine::Component::SetWantsFrames;
    using engine::Component::WantsFrames;
};

// Has a late-frame callback and nothing else.
class LateOnly : public engine::Component {
public:
    LateOnly(Journal& journal, std::string id) : m_journal(journal), m_id(std::move(id)) {}

protected:
    void OnLateFrame() override { m_journal.Add(m_id + ".late"); }

private:
    Journal& m_journal;
    std::string m_id;
};

// Has a frame callback and nothing else.
class FrameOnly : public engine::Component {
public:
    FrameOnly(Journal& journal, std::string id) : m_journal(journal), m_id(std::move(id)) {}

protected:
    void OnFrame() override { m_journal.Add(m_id + ".frame"); }

private:
    Journal& m_journal;
    std::string m_id;
};

class FrameCallersTest : public CoreTest {
protected:
    Pausing& MakePausing(const std::string& id) {
        return scene.CreateObject(id).AddComponent<Pausing>(journal, id);
    }
    // The calls of one frame, after the first frame is over.
    std::vector<std::string> Frame() {
        engine.Step();
        return journal.Take();
    }
};

TEST_F(FrameCallersTest, LeavingAndRejoiningKeepsTheCreationOrder) {
    Pausing& a = MakePausing("a");
    Pausing& b = MakePausing("b");
    Pausing& c = MakePausing("c");
    Pausing& d = MakePausing("d");
    engine.Step();
    journal.Take();

    b.SetWantsFrames(false);
    c.SetWantsFrames(false);
    EXPECT_FALSE(b.WantsFrames());
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "d.frame", "a.late", "d.late"));

    // Back in the other order, each at its own place.
    c.SetWantsFrames(true);
    b.SetWantsFrames(true);
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "b.frame", "c.frame", "d.frame", "a.late", "b.late", "c.late", "d.late"));

    // Left and back before the end of the frame: one call each, still in order.
    a.onFrame = [&](Recorder&) {
        c.SetWantsFrames(false);
        c.SetWantsFrames(true);
        d.SetWantsFrames(false);
    };
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "b.frame", "c.frame", "a.late", "b.late", "c.late"));
    a.onFrame = nullptr;

    // Asked during the frame: a place still ahead is reached this frame, one behind the next one.
    c.onFrame = [&](Recorder&) {
        d.SetWantsFrames(true);
        a.SetWantsFrames(false);
    };
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "b.frame", "c.frame", "d.frame", "b.late", "c.late", "d.late"));
    c.onFrame = [&](Recorder&) { a.SetWantsFrames(true); };
    EXPECT_THAT(Frame(), ElementsAre("b.frame", "c.frame", "d.frame", "a.late", "b.late", "c.late", "d.late"));
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "b.frame", "c.frame", "d.frame", "a.late", "b.late", "c.late", "d.late"));
}

TEST_F(FrameCallersTest, ComponentsCreatedLaterAndDestroyedOnesKeepTheOrder) {
    Pausing& a = MakePausing("a");
    Pausing& b = MakePausing("b");
    engine.Step();
    a.SetWantsFrames(false);
    b.GetObject().Destroy();
    engine.Step();
    Pausing& c = MakePausing("c");
    engine.Step();
    journal.Take();
    EXPECT_THAT(Frame(), ElementsAre("c.frame", "c.late"));
    a.SetWantsFrames(true);  // older than c: before it
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "c.frame", "a.late", "c.late"));

    // Leaving while disabled, rejoining while disabled: the calls come back with the enabling.
    c.SetEnabled(false);
    c.SetWantsFrames(false);
    c.SetWantsFrames(true);
    journal.Take();
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "a.late"));
    c.SetEnabled(true);
    journal.Take();
    EXPECT_THAT(Frame(), ElementsAre("a.frame", "c.frame", "a.late", "c.late"));
}

TEST_F(FrameCallersTest, AComponentWithOnlyOneOfTheCallbacksGetsThatOneEveryFrame) {
    Recorder& first = Make("first");
    engine::SceneObject& o = scene.CreateObject("mixed");
    o.AddComponent<LateOnly>(journal, "lateOnly");
    o.AddComponent<FrameOnly>(journal, "frameOnly");
    Recorder& last = Make("last");
    engine.Step();
    journal.Take();
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Frame(), ElementsAre("first.frame", "frameOnly.frame", "last.frame", "first.late", "lateOnly.late", "last.late"))
            << "frame " << i;

    // Deactivated and activated again, it keeps its one callback.
    o.SetActive(false);
    EXPECT_THAT(Frame(), ElementsAre("first.frame", "last.frame", "first.late", "last.late"));
    o.SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("first.frame", "frameOnly.frame", "last.frame", "first.late", "lateOnly.late", "last.late"));
    EXPECT_EQ(first.frames, last.frames);
}

}  // namespace
}  // namespace coretest
