// The test screen (text, images, a button, a slider and a scrolling list, authored in JSON) drawn
// offscreen above a world sprite, in landscape and in portrait. The pictures are written next to
// the test executable for a look.

#include "UITestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace ui_test {
namespace {

using engine::Color;
using engine::Color32;
using engine::Renderer;
using engine::SceneObject;

std::filesystem::path OutputDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

void ExpectPixel(engine::Vector2 at, Color32 want, const char* what) {
    SCOPED_TRACE(what);
    const Color32 got = Renderer::ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(got.r, want.r, 8);
    EXPECT_NEAR(got.g, want.g, 8);
    EXPECT_NEAR(got.b, want.b, 8);
}

class ScreenTest : public ::testing::Test {};

TEST_F(ScreenTest, TheTestScreenRendersOffscreenInBothOrientations) {
    const Color32 world{220, 40, 40, 255};
    auto red = engine::Texture::FromPixels("world", 4, 4, std::vector<Color32>(16, world));

    for (const engine::Vector2Int size : {engine::Vector2Int{1280, 720}, engine::Vector2Int{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        engine::LogCapture log;
        // One engine per orientation, drawing offscreen at that size.
        const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(Options(size, true));
        engine::Engine& running = *owner;
        engine::Scene& scene = engine::SceneManager::CreateScene("Screen");
        const auto screenTemplate = engine::Assets::LoadTemplate("templates/test_screen");
        const auto rowTemplate = engine::Assets::LoadTemplate("templates/test_row");

        SceneObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>().SetBackgroundColor({0.12f, 0.14f, 0.12f, 1});
        // A band of the world across the middle of the screen, partly under the list.
        SceneObject& band = scene.CreateObject("Band");
        auto& sprite = band.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(engine::Sprite::CreateFromTexture(red));
        sprite.SetDrawSize({16, 2});

        SceneObject& screen = screenTemplate->Instantiate(scene);
        auto* content = screen.FindChild("Content");
        ASSERT_NE(content, nullptr);
        for (int i = 0; i < 8; ++i) {
            SceneObject& row = rowTemplate->Instantiate(*content);
            row.FindChild("Label")->GetComponent<engine::Text>()->SetText(fmt::format("Level {}", i + 1));
            if (i % 2) row.GetComponent<engine::Image>()->SetColor({0.24f, 0.29f, 0.44f, 1});
        }
        running.Step();

        const std::string path = (OutputDir() / fmt::format("ui_screen_{}x{}.png", size.x, size.y)).string();
        ASSERT_TRUE(Renderer::SaveScreenshot(path));
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

        // The header, the button (beside its label) and a row of the list, each in its colour.
        const Box header = ScreenBox(*screen.FindChild("Header")->GetComponent<engine::RectTransform>());
        EXPECT_NEAR(header.y + header.height, float(size.y), 0.01f);
        ExpectPixel({header.x + 5, header.y + 5}, {0x1d, 0x2b, 0x44, 255}, "header");
        const Box button = ScreenBox(*screen.FindChild("PlayButton")->GetComponent<engine::RectTransform>());
        ExpectPixel({button.x + 6, button.y + button.height * 0.5f}, {0x2f, 0x9e, 0x44, 255}, "button");
        const Box row = ScreenBox(*content->Child(0).GetComponent<engine::RectTransform>());
        ExpectPixel({row.x + row.width - 6, row.y + row.height * 0.5f}, {46, 56, 87, 255}, "first row");
        // The list draws over the world band; beside the list the band shows.
        const Box list = ScreenBox(*screen.FindChild("List")->GetComponent<engine::RectTransform>());
        const float middle = float(size.y) * 0.5f;
        ASSERT_GT(list.y + list.height, middle);
        const engine::Vector2 overWorld{list.x + list.width * 0.5f, middle};
        const SceneObject* rowThere = nullptr;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (content->Child(i).GetComponent<engine::RectTransform>()->ContainsScreenPoint(overWorld)) rowThere = &content->Child(i);
        ASSERT_NE(rowThere, nullptr);
        ExpectPixel(overWorld, engine::ToColor32(rowThere->GetComponent<engine::Image>()->GetColor()), "a row over the world");
        ExpectPixel({list.x * 0.5f, middle}, world, "the world beside the list");
        // Rows scrolled out of the viewport are clipped: under the list, the world again.
        const Box lastRow = ScreenBox(*content->Child(7).GetComponent<engine::RectTransform>());
        EXPECT_LT(lastRow.y, list.y);

        screen.Destroy();
        band.Destroy();
        camera.Destroy();
        running.Step();
    }
}

}  // namespace
}  // namespace ui_test
