#pragma once
// A headless engine over the UI fixtures with a null renderer of a chosen screen size, one scene,
// and helpers that build UI elements in code.

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace ui_test {

inline std::string FixtureDir() { return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string(); }

inline engine::EngineOptions Options(engine::Vector2Int screen, bool offscreen = false) {
    engine::EngineOptions options = engine::HeadlessOptions(FixtureDir());
    options.screen = screen;
    options.offscreen = offscreen;
    return options;
}

// Where an element sits, in the screen's pixels with the origin at the bottom-left.
struct Box {
    float x, y, width, height;
};

inline Box ScreenBox(const engine::RectTransform& rect) {
    const auto c = rect.WorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

inline engine::Vector2 Centre(const engine::RectTransform& rect) {
    const Box b = ScreenBox(rect);
    return {b.x + b.width * 0.5f, b.y + b.height * 0.5f};
}

class UIFixture : public ::testing::Test {
protected:
    explicit UIFixture(engine::Vector2Int screen = {1000, 800}) : m_owner(engine::CreateEngine(Options(screen))) {}

    // A canvas at one canvas unit per pixel, so that expected places read in pixels.
    engine::SceneObject& MakeCanvas() {
        engine::SceneObject& object = m_scene.CreateObject("Canvas");
        object.AddComponent<engine::RectTransform>();
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
        engine::Canvas::ForceUpdateCanvases();
        return object;
    }

    static engine::RectTransform& MakeElement(engine::SceneObject& parent, std::string name, engine::Vector2 anchorMin,
                                              engine::Vector2 anchorMax, engine::Vector2 sizeDelta,
                                              engine::Vector2 anchoredPosition = {}, engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::SceneObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    std::unique_ptr<engine::Engine> m_owner;
    engine::Engine& m_engine = *m_owner;
    engine::Scene& m_scene = engine::SceneManager::CreateScene("UITest");
};

}  // namespace ui_test
