// What a transform tells its watcher: its own placement changes, its parent changes, its end.

#include "CoreTestSupport.h"

#include <string>
#include <vector>

namespace coretest {
namespace {

// Writes one line per callback, so that a single comparison checks the kind, the order and the
// number of calls.
class LogWatcher final : public engine::TransformWatcher {
public:
    std::vector<std::string> Heard;

    void TransformMoved(uint32_t token) override { Heard.push_back("moved " + std::to_string(token)); }
    // A null old parent means that the object stood at the top of the scene.
    void TransformReparented(uint32_t token, engine::SceneObject* oldParent) override {
        Heard.push_back("reparented " + std::to_string(token) + " from " + (oldParent ? oldParent->Name() : "top"));
    }
    void TransformDestroyed(uint32_t token) override { Heard.push_back("destroyed " + std::to_string(token)); }
};

using TransformWatcherTest = CoreTest;
using Heard = std::vector<std::string>;

TEST_F(TransformWatcherTest, HearsEachOwnChangeWithItsToken) {
    LogWatcher watcher;
    engine::SceneObject& parent = scene.CreateObject("parent");
    engine::SceneObject& child = scene.CreateObject("child");
    child.GetTransform().SetWatcher(engine::WatchSlot::Physics, &watcher, 7);

    // Each setter is reported by itself; the three changes are not merged into one call.
    child.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    child.GetTransform().SetLocalRotation(10.0f);
    child.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    parent.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});  // not watched: not heard
    EXPECT_EQ(watcher.Heard, (Heard{"moved 7", "moved 7", "moved 7"}));

    watcher.Heard.clear();
    // Keeping the local values makes this a pure reparenting, so one line is expected and no move.
    child.SetParent(&parent, false);
    child.SetParent(&parent);  // already there: nothing happens
    EXPECT_EQ(watcher.Heard, (Heard{"reparented 7 from top"}));
    watcher.Heard.clear();
    child.SetParent(nullptr);  // keeping its world place sets its local values too
    // Stops the test here if nothing was heard, as front() on an empty vector is undefined. How
    // many moves follow the first line is left open.
    ASSERT_FALSE(watcher.Heard.empty());
    EXPECT_EQ(watcher.Heard.front(), "reparented 7 from parent");

    watcher.Heard.clear();
    // A null watcher empties the slot, and later changes go unheard.
    child.GetTransform().SetWatcher(engine::WatchSlot::Physics, nullptr, 0);
    child.GetTransform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(watcher.Heard.empty());
}

TEST_F(TransformWatcherTest, HearsTheEndOfATransformStillWatched) {
    LogWatcher watcher;
    engine::SceneObject& o = scene.CreateObject("doomed");
    o.GetTransform().SetWatcher(engine::WatchSlot::Physics, &watcher, 3);
    // The end is expected once the next step has run, as a single line with no move or reparenting
    // around it.
    o.Destroy();
    engine.Step();
    EXPECT_EQ(watcher.Heard, (Heard{"destroyed 3"}));
}

}  // namespace
}  // namespace coretest
