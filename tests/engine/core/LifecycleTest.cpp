// The order of component callbacks over frames: creation inside the add call, the first-frame
// queue, frame and late-frame order, activation, and deferred destruction.

#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace coretest {
namespace {

using LifecycleTest = CoreTest;

TEST_F(LifecycleTest, AddComponentRunsCreatedAndEnabledBeforeItReturns) {
    engine::SceneObject& o = scene.CreateObject("A");
    Recorder& a = Add(o, "A");
    EXPECT_THAT(journal.Take(), ElementsAre("A.created", "A.enabled"));
    // Already true before any step, as enabling does not wait for the first frame.
    EXPECT_TRUE(a.IsActiveAndEnabled());

    // On an inactive object the component is created at once but enabled only on activation,
    // during the SetActive call.
    Recorder& b = Make("B", false);
    EXPECT_THAT(journal.Take(), ElementsAre("B.created"));
    // Make deactivates the object before adding the recorder, which is why only the created line
    // was there until now.
    b.GetObject().SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("B.enabled"));
    b.GetObject().SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("B.disabled"));
}

TEST_F(LifecycleTest, FirstFramesRunInQueueOrderBeforeFramesThenLateFrames) {
    Make("A");
    Make("B");
    Make("C");
    // Drops the created and enabled lines that Make wrote, leaving only what the steps add.
    journal.Take();
    engine.Step();
    // Each pass goes through all components before the next pass starts; A does not get its three
    // calls in a row.
    EXPECT_THAT(journal.Take(), ElementsAre("A.first", "B.first", "C.first", "A.frame", "B.frame", "C.frame", "A.late",
                                            "B.late", "C.late"));
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A.frame", "B.frame", "C.frame", "A.late", "B.late", "C.late"));
}

TEST_F(LifecycleTest, WhatOnCreatedMakesGetsItsFirstFrameAfterTheCreator) {
    // Dormant, so that the step can be set before OnCreated runs. On a live object the add call
    // would already have run it.
    auto& rootObject = scene.CreateObject("Root", true);
    Recorder& root = Add(rootObject, "Root");
    root.onCreated = [this](Recorder&) {
        Make("B");
        Make("C");
    };
    rootObject.Awaken();
    // B and C are created and enabled while Root is still inside its own OnCreated, so Root is
    // enabled last. Root still gets its first frame ahead of them, so the order of enabling does
    // not decide the queue place.
    EXPECT_THAT(journal.Take(), ElementsAre("Root.created", "B.created", "B.enabled", "C.created", "C.enabled",
                                            "Root.enabled"));
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("Root.first", "B.first", "C.first", "Root.frame", "B.frame", "C.frame",
                                            "Root.late", "B.late", "C.late"));
}

TEST_F(LifecycleTest, ComponentCreatedDuringAFrameStartsAtTheNextFrame) {
    Recorder& a = Make("A");
    a.onFrame = [this](Recorder& self) {
        // The recorder counts the frame before it runs the step, so the value is 1 in the first
        // frame. Without the check every frame would make another B.
        if (self.frames == 1) Make("B");
    };
    journal.Take();

    engine.Step();
    // B is enabled in the middle of the frame but gets neither a frame nor a late-frame call from
    // it, since its first-frame call has to come before both.
    EXPECT_THAT(journal.Take(), ElementsAre("A.first", "A.frame", "B.created", "B.enabled", "A.late"));
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("B.first", "A.frame", "B.frame", "A.late", "B.late"));
}

TEST_F(LifecycleTest, ComponentCreatedInAFirstFrameStepWaitsForTheNextFrame) {
    Recorder& a = Make("A");
    a.onFirstFrame = [this](Recorder&) { Make("B"); };
    journal.Take();
    engine.Step();
    // B joins while the first-frame calls are being made and still has to wait: neither that pass
    // nor the frame pass after it picks B up.
    EXPECT_THAT(journal.Take(), ElementsAre("A.first", "B.created", "B.enabled", "A.frame", "A.late"));
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("B.first", "A.frame", "B.frame", "A.late", "B.late"));
}

TEST_F(LifecycleTest, InactiveComponentKeepsItsFirstFramePlaceUntilActive) {
    // Created before C but inactive, so it holds the earlier place in the queue without being able
    // to use it yet.
    Recorder& b = Make("B", false);
    Make("C");
    journal.Take();
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("C.first", "C.frame", "C.late"));

    b.GetObject().SetActive(true);
    Make("D");
    journal.Take();
    engine.Step();
    // B comes before D although both start in this step, and in the later passes B is back ahead
    // of C. C had its first-frame call in the step before and does not get another.
    EXPECT_THAT(journal.Take(), ElementsAre("B.first", "D.first", "B.frame", "C.frame", "D.frame", "B.late", "C.late",
                                            "D.late"));
}

TEST_F(LifecycleTest, DeactivatedObjectGetsNoMoreCallbacksThatFrame) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    engine.Step();
    journal.Take();

    // A comes before B in the frame pass, so B is switched off before its turn and loses both its
    // frame and its late-frame call.
    a.onFrame = [&](Recorder&) { b.GetObject().SetActive(false); };
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A.frame", "B.disabled", "A.late"));

    a.onFrame = [&](Recorder&) { b.GetObject().SetActive(true); };
    engine.Step();
    // B's place is still ahead when A switches it on, so it is called in the same frame. It had
    // its first-frame call earlier, and enabling it again does not repeat it.
    EXPECT_THAT(journal.Take(), ElementsAre("A.frame", "B.enabled", "B.frame", "A.late", "B.late"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallbacks) {
    Recorder& a = Make("A");
    engine.Step();
    journal.Take();
    a.SetEnabled(false);
    EXPECT_THAT(journal.Take(), ElementsAre("A.disabled"));
    engine.Step();
    EXPECT_THAT(journal.Take(), IsEmpty());
    a.SetEnabled(true);
    engine.Step();
    // The enabled line comes from the SetEnabled call itself, before the step, and no second
    // first-frame call follows.
    EXPECT_THAT(journal.Take(), ElementsAre("A.enabled", "A.frame", "A.late"));
}

TEST_F(LifecycleTest, ParentDeactivationReachesEveryComponentOfTheSubtree) {
    engine::SceneObject& parent = scene.CreateObject("P");
    Add(parent, "P");
    engine::SceneObject& child = parent.CreateChild("C");
    Add(child, "C");
    engine::SceneObject& inactive = parent.CreateChild("I");
    inactive.SetActive(false);
    Add(inactive, "I");
    journal.Take();

    parent.SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("P.disabled", "C.disabled"));
    // The child's own flag stays set and only the combined state changes. That flag is what brings
    // C back with the parent, while I, whose own flag is off, stays out.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("P.enabled", "C.enabled"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndRefsThenReadNull) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    engine::SceneObject& child = b.GetObject().CreateChild("BC");
    Recorder& bc = Add(child, "BC");
    engine.Step();
    journal.Take();

    // One reference to a component, one to a component further down the subtree and one to the
    // object itself; all three must turn null although only B's object is asked to go.
    engine::Ref<Recorder> refB(&b);
    engine::Ref<Recorder> refChild(&bc);
    engine::Ref<engine::SceneObject> refObject(&b.GetObject());
    bool validInLateFrame = false;
    a.onFrame = [&](Recorder&) { b.GetObject().Destroy(); };
    // The request was made in the frame pass, so by now it is already visible while the object and
    // its references are still valid.
    a.onLateFrame = [&](Recorder&) { validInLateFrame = refB && refObject && refB->GetObject().IsDestroyRequested(); };

    engine.Step();
    // The destroyed object still takes part in the rest of its frame; then its subtree is
    // disabled, then destroyed, parents before children.
    EXPECT_THAT(journal.Take(), ElementsAre("A.frame", "B.frame", "BC.frame", "A.late", "B.late", "BC.late",
                                            "B.disabled", "BC.disabled", "B.destroyed", "BC.destroyed"));
    EXPECT_TRUE(validInLateFrame);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refObject);
    EXPECT_EQ(refB.Get(), nullptr);
    // A's object is the one left; BC was a child and went with its parent.
    EXPECT_EQ(scene.RootObjects().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    engine::SceneObject& o = scene.CreateObject("O");
    Recorder& keep = Add(o, "K");
    Recorder& drop = Add(o, "D");
    engine::Ref<Recorder> refDrop(&drop);
    engine.Step();
    journal.Take();

    drop.Destroy();
    drop.Destroy();  // a second request changes nothing
    engine.Step();
    // The doubled request gives a single disabled and destroyed pair, and D still gets its calls
    // for the frame in which it ends.
    EXPECT_THAT(journal.Take(), ElementsAre("K.frame", "D.frame", "K.late", "D.late", "D.disabled", "D.destroyed"));
    EXPECT_FALSE(refDrop);
    EXPECT_EQ(o.Components().size(), 1u);
    EXPECT_EQ(o.GetComponent<Recorder>(), &keep);
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("K.frame", "K.late"));
}

TEST_F(LifecycleTest, DestroyCallbacksMayDestroyAndCreateElsewhere) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    engine::Ref<Recorder> refB(&b);
    // Runs during the destruction at the end of the frame. The request for B is still met in that
    // same step, so work added while the destruction is under way must not be lost or break it.
    a.onDestroyed = [&](Recorder&) {
        if (refB) refB->GetObject().Destroy();
        Make("N");
    };
    engine.Step();
    journal.Take();
    a.GetObject().Destroy();
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A.frame", "B.frame", "A.late", "B.late", "A.disabled", "A.destroyed",
                                            "N.created", "N.enabled", "B.disabled", "B.destroyed"));
    // N was created after the frame pass was over, so its first-frame call comes in this step.
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("N.first", "N.frame", "N.late"));
}

TEST_F(LifecycleTest, DyingObjectRefusesNewComponents) {
    Recorder& a = Make("A");
    // OnDestroyed is the latest moment at which a component can still reach its own object and try
    // to add something to it.
    a.onDestroyed = [this](Recorder& self) { Add(self.GetObject(), "late-comer"); };
    engine::LogCapture capture;
    a.GetObject().Destroy();
    engine.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "is being destroyed"));
    // The refused add must not keep the object in the scene.
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST_F(LifecycleTest, DormantTreeWaitsForAwakenThenRunsInCreationOrder) {
    engine::SceneObject& root = scene.CreateObject("Root", true);
    Add(root, "R1");
    engine::SceneObject& child = root.CreateChild("Child");
    Add(child, "C1");
    // Added after C1 but on the root, which matters for the order in which Awaken goes through the
    // tree.
    Add(root, "R2");
    child.SetActive(false);
    EXPECT_TRUE(child.IsDormant());
    engine.Step();
    EXPECT_THAT(journal.Take(), IsEmpty());

    root.Awaken();
    // Awaken finishes the root's components before it turns to the child, so R2 comes before C1
    // although it was added later. C1 is only created, because its object was switched off while
    // dormant.
    EXPECT_THAT(journal.Take(), ElementsAre("R1.created", "R1.enabled", "R2.created", "R2.enabled", "C1.created"));
    EXPECT_FALSE(root.IsDormant());
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("R1.first", "R2.first", "R1.frame", "R2.frame", "R1.late", "R2.late"));
}

TEST_F(LifecycleTest, DormantTreeStaysDormantUnderALiveParentAndDiesQuietly) {
    // How a template instance is built: dormant, placed, then awakened; a failed build destroys
    // it before Awaken, which must run no callback of components that were never created.
    engine::SceneObject& live = scene.CreateObject("Live");
    engine::SceneObject& built = scene.CreateObject("Built", true);
    Add(built, "B");
    // Being placed under a live parent must not start the callbacks; only Awaken does.
    built.SetParent(&live, false);
    EXPECT_TRUE(built.IsDormant());
    engine::SceneObject& failed = scene.CreateObject("Failed", true);
    engine::Ref<Recorder> refFailed(&Add(failed, "F"));
    failed.SetActive(false);
    failed.Destroy();
    engine.Step();
    EXPECT_THAT(journal.Take(), IsEmpty());
    // The reference reading null shows that the object really was destroyed in the step, although
    // nothing was written to the journal.
    EXPECT_FALSE(refFailed);

    built.Awaken();
    EXPECT_THAT(journal.Take(), ElementsAre("B.created", "B.enabled"));
}

TEST_F(LifecycleTest, DetachedPrototypeNeverGetsCallbacks) {
    // Held by the unique_ptr and not by a scene, so its lifetime ends with the pointer.
    std::unique_ptr<engine::SceneObject> prototype = engine::SceneObject::CreateDetached("Proto");
    Recorder& r = Add(*prototype, "P");
    Add(prototype->CreateChild("Child"), "PC");
    // Has no effect on a detached tree: it is still dormant below, and switching it off and on
    // brings no callbacks either.
    prototype->Awaken();
    prototype->SetActive(false);
    prototype->SetActive(true);
    engine.Step();
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_TRUE(prototype->IsDormant());
    EXPECT_FALSE(r.IsActiveAndEnabled());
    // Destruction by request is refused here; the owner ends the prototype by letting go of the
    // pointer. After that reset the reference r must not be used.
    EXPECT_THROW(prototype->Destroy(), std::logic_error);
    prototype.reset();
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(LifecycleTest, FrameOrderIsCreationOrderAcrossObjects) {
    // A bridge created before the mover feeds it within the same frame.
    int fed = 0;
    int seen = -1;
    Recorder& bridge = Make("bridge");
    Recorder& mover = Make("mover");
    bridge.onFrame = [&](Recorder&) { fed = bridge.frames; };
    mover.onFrame = [&](Recorder&) { seen = fed; };
    engine.Step();
    engine.Step();
    // In the second frame the bridge stores 2 before the mover reads it. If the mover ran first it
    // would still see the 1 from the frame before.
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace coretest
