// Sprite sheets: the committed pictures load and match their JSON; bad sheets name the field.

#include "RenderFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

namespace rendertest {
namespace {

const char* const k_sheets[] = {"sprites/tiles", "sprites/miner", "sprites/monsters", "sprites/defences",
                                "sprites/collectables", "sprites/effects", "sprites/interface"};

class OffscreenSheetTest : public RenderFixture {
protected:
    OffscreenSheetTest() : RenderFixture(true, {64, 64}) {}
};

TEST_F(OffscreenSheetTest, CommittedSheetsDrawWithoutErrorsOffscreen) {
    MakeCamera();
    for (const char* path : k_sheets) {
        auto sheet = engine::SpriteAssets::Sheet(path);
        ASSERT_FALSE(sheet->Sprites().empty()) << path;
        // Drawing loads the picture, which must have the size the JSON declares.
        engine::SceneObject& o = scene.CreateObject(path);
        o.AddComponent<engine::SpriteRenderer>().SetSprite(sheet->Sprites().front());
        engine::LogCapture log;
        engine::Renderer::RenderFrame();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << path;
        o.SetActive(false);
    }
    EXPECT_NE(engine::SpriteAssets::GetSprite("sprites/tiles#gold_3"), nullptr);
    EXPECT_THROW(engine::SpriteAssets::GetSprite("sprites/tiles#nothing"), std::runtime_error);
    EXPECT_THROW(engine::SpriteAssets::GetSprite("sprites/nothing#dirt_0"), engine::AssetError);
}

TEST(SpriteSheet, SpriteGeometryComesFromRectPivotAndDensity) {
    const auto json = nlohmann::ordered_json::parse(R"({"kind": "spritesheet", "texture": "t.png", "width": 64, "height": 32,
        "pixelsPerUnit": 32, "sprites": [{"name": "a", "rect": [0, 0, 32, 16], "pivot": [0.5, 0]},
                                         {"name": "b", "rect": [32, 0, 32, 32], "pixelsPerUnit": 16}]})");
    auto sheet = engine::SpriteSheet::Parse(json, "t.json");
    auto a = sheet->Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Size(), (engine::Vector2{1.0f, 0.5f}));
    EXPECT_EQ(a->LocalRect().Min(), (engine::Vector2{-0.5f, 0.0f}));
    EXPECT_EQ(sheet->Find("b")->Size(), (engine::Vector2{2.0f, 2.0f}));

    // A texture made into a sprite at run time: centred pivot, 100 pixels per unit.
    auto whole = engine::Sprite::CreateFromTexture(sheet->GetTexture());
    EXPECT_EQ(whole->Size(), (engine::Vector2{0.64f, 0.32f}));
    EXPECT_EQ(whole->Pivot(), (engine::Vector2{0.5f, 0.5f}));
}

struct BadSheet {
    const char* json;
    const char* field;
};

class BadSheetTest : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadSheetTest, NamesTheFaultyField) {
    try {
        engine::SpriteSheet::Parse(nlohmann::ordered_json::parse(GetParam().json), "bad.json");
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.Field(), GetParam().field) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSheetTest,
    ::testing::Values(BadSheet{R"({"texture": "t.png", "height": 8, "sprites": []})", "width"},
                      BadSheet{R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [4, 4, 8, 8]}]})",
                               "sprites[0].rect"},
                      BadSheet{R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 4, 4]},
                                  {"name": "a", "rect": [4, 4, 4, 4]}]})",
                               "sprites[1].name"},
                      BadSheet{R"({"texture": "t.png", "width": 8, "height": 8, "sprite": []})", "sprite"}));

}  // namespace
}  // namespace rendertest
