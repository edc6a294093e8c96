// Sprite sheets: the committed pictures load and match their JSON; bad sheets name the field.

#include "support/BadAssetFile.h"
#include "RenderFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/render/SpriteSheet.h"
#include "support/ParamNames.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace rendertest {
namespace {

// Asset paths without an extension. Each one also names its scene object and labels its failures
// in the loop below, and a sheet left out of this list is not drawn by that test.
const char* const k_sheets[] = {"sprites/tiles", "sprites/miner", "sprites/monsters", "sprites/defences",
                                "sprites/collectables", "sprites/effects", "sprites/interface"};

// TEST_F builds its fixture without arguments, so this class exists to fix the ones RenderFixture
// gets.
class OffscreenSheetTest : public RenderFixture {
protected:
    OffscreenSheetTest() : RenderFixture(true, {64, 64}) {}
};

TEST_F(OffscreenSheetTest, CommittedSheetsDrawWithoutErrorsOffscreen) {
    MakeCamera();
    for (const char* path : k_sheets) {
        auto sheet = engine::SpriteAssets::Sheet(path);
        // An ASSERT, not an EXPECT, because front() below needs at least one sprite.
        ASSERT_FALSE(sheet->Sprites().empty()) << path;
        // Drawing loads the picture, which must have the size the JSON declares.
        engine::SceneObject& o = scene.CreateObject(path);
        o.AddComponent<engine::SpriteRenderer>().SetSprite(sheet->Sprites().front());
        // A new capture for each path, made just before the frame, so that the count starts from
        // zero and an error is reported against the sheet being drawn.
        engine::LogCapture log;
        engine::Renderer::RenderFrame();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << path;
        // The objects pile up in the scene. Switching this one off keeps it out of the later
        // frames, where its errors would be blamed on another path.
        o.SetActive(false);
    }
    // The part before the # picks the sheet and the part after it the sprite. A name the sheet
    // lacks throws instead of giving null, and so does a sheet that does not exist, which must be
    // an AssetError.
    EXPECT_NE(engine::SpriteAssets::GetSprite("sprites/tiles#gold_3"), nullptr);
    EXPECT_THROW(engine::SpriteAssets::GetSprite("sprites/tiles#nothing"), std::runtime_error);
    EXPECT_THROW(engine::SpriteAssets::GetSprite("sprites/nothing#dirt_0"), engine::AssetError);
}

// Size is the rect's pixels divided by the density, and the pivot, a fraction of that size,
// becomes the local origin. Sprite a is 32x16 pixels at the sheet's 32 per unit, so 1 x 0.5 units;
// its pivot of 0.5, 0 puts the lower corner at -0.5, 0. Sprite b sets its own density of 16, which
// wins over the sheet's 32, so its 32 pixels span 2 units.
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
    // Path of the value at fault, with list entries counted from zero, as in sprites[1].name.
    const char* field;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadSheet. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadSheet& c, std::ostream* os) { *os << c.field; }

class BadSheetTest : public ::testing::TestWithParam<BadSheet> {};

// Only an AssetError counts as a refusal. Anything else, such as the parse error nlohmann throws
// for a mistyped literal, escapes the handler and fails the case.
TEST_P(BadSheetTest, NamesTheFaultyField) {
    try {
        engine::SpriteSheet::Parse(nlohmann::ordered_json::parse(GetParam().json), "bad.json");
        // Reached only when Parse returns normally, so a sheet that is accepted cannot pass
        // unnoticed.
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.Field(), GetParam().field) << e.what();
    }
}

// In order: a missing width; a rect that runs from 4 to 12 in a texture 8 pixels wide; a name used
// twice, blamed on the second sprite; and a misspelt key, where the stray "sprite" is reported and
// not the absent "sprites". The field is also the source of the test name, which may not hold dots
// or brackets, hence TestName. Two cases with the same field would clash.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSheetTest,
    ::testing::Values(BadSheet{R"({"texture": "t.png", "height": 8, "sprites": []})", "width"},
                      BadSheet{R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [4, 4, 8, 8]}]})",
                               "sprites[0].rect"},
                      BadSheet{R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 4, 4]},
                                  {"name": "a", "rect": [4, 4, 4, 4]}]})",
                               "sprites[1].name"},
                      BadSheet{R"({"texture": "t.png", "width": 8, "height": 8, "sprite": []})", "sprite"}),
    [](const ::testing::TestParamInfo<BadSheet>& info) { return testsupport::TestName(info.param.field); });

// The sheet reader keeps the asset files' rules; each refusal names the file, the JSON path and
// the fault.
using BadSheetFile = testsupport::BadAssetFile;

class BadSheetFileTest : public ::testing::TestWithParam<BadSheetFile> {};

TEST_P(BadSheetFileTest, IsRefusedNamingFileFieldAndFault) {
    const BadSheetFile& c = GetParam();
    // The parse sits in a lambda so that ExpectRefused can run it and look at the failure itself.
    // The file name is given twice, once to Parse and once as the name to expect, and the two must
    // match.
    testsupport::ExpectRefused([&] { engine::SpriteSheet::Parse(nlohmann::ordered_json::parse(c.json), "sheet.json"); }, "sheet.json", c);
}

// The numbers sit just past a limit. 1e39 is above the largest float, about 3.4e38, and 3000000000
// is above the largest 32-bit int, 2147483647. In RectCornerOverflows x + width is 1 + 2147483647,
// which a 32-bit int cannot hold, yet the rect must still be found to lie outside the texture. A
// bad element inside a list is named by its own index, so the 4.5 is at sprites[0].rect[2], while
// a list of the wrong length is named as a whole. Labels become test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSheetFileTest,
    ::testing::Values(
        BadSheetFile{"HugeDensity", R"({"texture": "t.png", "width": 8, "height": 8, "pixelsPerUnit": 1e39, "sprites": []})",
                     "pixelsPerUnit", "out of range for a float"},
        BadSheetFile{"HugeSpriteDensity",
                     R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 8, 8], "pixelsPerUnit": -1e39}]})",
                     "sprites[0].pixelsPerUnit", "out of range for a float"},
        BadSheetFile{"HugeWidth", R"({"texture": "t.png", "width": 1e39, "height": 8, "sprites": []})", "width", "out of range"},
        BadSheetFile{"WidthBeyondInt", R"({"texture": "t.png", "width": 3000000000, "height": 8, "sprites": []})", "width",
                     "3000000000 is out of range"},
        BadSheetFile{"FractionalHeight", R"({"texture": "t.png", "width": 8, "height": 8.5, "sprites": []})", "height",
                     "expected an integer, got 8.5"},
        BadSheetFile{"ZeroHeight", R"({"texture": "t.png", "width": 8, "height": 0, "sprites": []})", "height", "must be above 0"},
        BadSheetFile{"RectCornerOverflows",
                     R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [1, 0, 2147483647, 4]}]})",
                     "sprites[0].rect", "rectangle outside texture"},
        BadSheetFile{"NumberTexture", R"({"texture": 3, "width": 8, "height": 8, "sprites": []})", "texture", "expected a string, got 3"},
        BadSheetFile{"TextRect", R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": "all"}]})",
                     "sprites[0].rect", "expected an array, got \"all\""},
        BadSheetFile{"ShortRect", R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 4]}]})",
                     "sprites[0].rect", "expected [x, y, width, height], got an array of 3"},
        BadSheetFile{"FractionalRect", R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 4.5, 4]}]})",
                     "sprites[0].rect[2]", "expected an integer, got 4.5"},
        BadSheetFile{"ShortPivot",
                     R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 4, 4], "pivot": [0.5]}]})",
                     "sprites[0].pivot", "expected [x, y], got an array of 1"},
        BadSheetFile{"UnknownFilter", R"({"texture": "t.png", "width": 8, "height": 8, "filter": "smooth", "sprites": []})", "filter",
                     "expected one of point, bilinear, got \"smooth\""},
        BadSheetFile{"ObjectSprites", R"({"texture": "t.png", "width": 8, "height": 8, "sprites": {}})", "sprites",
                     "expected an array, got an object"},
        BadSheetFile{"UnknownSpriteField",
                     R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 4, 4], "pivto": [0, 0]}]})",
                     "sprites[0].pivto", "unknown field"},
        BadSheetFile{"MissingTexture", R"({"width": 8, "height": 8, "sprites": []})", "texture", "missing required field"},
        BadSheetFile{"MissingSprites", R"({"texture": "t.png", "width": 8, "height": 8})", "sprites", "missing required field"},
        BadSheetFile{"MissingSpriteName", R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"rect": [0, 0, 4, 4]}]})",
                     "sprites[0].name", "missing required field"},
        BadSheetFile{"MissingRect", R"({"texture": "t.png", "width": 8, "height": 8, "sprites": [{"name": "a"}]})", "sprites[0].rect",
                     "missing required field"}),
    [](const auto& info) { return std::string(info.param.label); });

// The sheet has no sprites, which is allowed: an empty list parses, a missing one is refused
// above. The filter belongs to the texture, so it can be read without any sprite.
TEST(SpriteSheet, FilterIsReadByName) {
    const auto sheet = engine::SpriteSheet::Parse(
        nlohmann::ordered_json::parse(R"({"texture": "t.png", "width": 8, "height": 8, "filter": "bilinear", "sprites": []})"), "t.json");
    EXPECT_EQ(sheet->GetTexture()->Filter(), engine::FilterMode::Bilinear);
}

}  // namespace
}  // namespace rendertest
