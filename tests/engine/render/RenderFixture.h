/*
 * Builds the engine, scene and camera that the render tests share, and gives them helpers to place
 * objects and read colours back. A derived fixture picks the renderer and screen size through the
 * constructor; the camera exists only after MakeCamera has run, and PixelAt depends on it. PixelAt
 * draws a new frame on each call, so the frame statistics read after it belong to that frame.
 */
#pragma once
// A headless engine (null renderer, or offscreen for pixel reads) with one scene and a main camera at (0, 0, -10) whose view is four units high,
// plus solid-colour sprites and tiles made in memory (no picture files).

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace rendertest {

// The 0.1 is the frame step in seconds, which tests that count frames rely on: ten particles per
// second make one per Step.
inline engine::EngineOptions TestOptions(bool offscreen, engine::Vector2Int screen) {
    engine::EngineOptions options = engine::HeadlessOptions({}, 0.1, 1);
    options.offscreen = offscreen;
    options.screen = screen;
    return options;
}

// One unit square of a single colour (8 pixels at 8 pixels per unit).
inline std::shared_ptr<const engine::Sprite> SolidSprite(engine::Color32 c, const std::string& name = "solid") {
    auto texture = engine::Texture::FromPixels(name, 8, 8, std::vector<engine::Color32>(64, c));
    return engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f, name);
}

// Allows a difference of 2 per channel for rounding in blending and scaling. Alpha is not
// compared.
inline ::testing::AssertionResult Near(engine::Color32 got, engine::Color32 want) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << ") want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
}

// Any two of these colours differ by 160 or more in some channel, far beyond what Near forgives.
constexpr engine::Color32 k_red{220, 30, 30, 255};
constexpr engine::Color32 k_green{30, 200, 60, 255};
constexpr engine::Color32 k_background{20, 40, 80, 255};

class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(bool offscreen = false, engine::Vector2Int screen = {1280, 720})
        : m_owner(engine::CreateEngine(TestOptions(offscreen, screen))) {}

    // The orthographic size is half the view's height, so 2 shows y from -2 to 2; the width
    // follows from the screen's shape.
    engine::Camera& MakeCamera(float orthographicSize = 2.0f) {
        engine::SceneObject& o = scene.CreateObject("Main Camera");
        o.SetTag("MainCamera");
        o.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = o.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(orthographicSize);
        camera.SetBackgroundColor(engine::FromColor32(k_background));
        return camera;
    }

    engine::SpriteRenderer& MakeSprite(const std::string& name, engine::Vector2 at, engine::Color32 colour) {
        engine::SceneObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition({at.x, at.y, 0.0f});
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(SolidSprite(colour, name));
        return r;
    }

    engine::Tilemap& MakeTilemap(const std::string& name) {
        return scene.CreateObject(name).AddComponent<engine::Tilemap>();
    }

    // The colour drawn at a world point by a fresh frame.
    engine::Color32 PixelAt(engine::Vector2 world) {
        engine::Renderer::RenderFrame();
        const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        // Truncating picks the pixel that contains the point: at 320 by 180, world x 1.5 maps to
        // 227.5 and reads column 227.
        return engine::Renderer::ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // Members are initialised in the order they are declared, so the engine must stay first: the
    // reference and the scene below both need it to exist.
    std::unique_ptr<engine::Engine> m_owner;
    // The member shares its name with the namespace. In tests engine.Step() finds this member,
    // while engine::Renderer still finds the namespace, because lookup before :: ignores
    // variables.
    engine::Engine& engine = *m_owner;
    engine::Scene& scene = engine::SceneManager::CreateScene("RenderTest");
};

}  // namespace rendertest
