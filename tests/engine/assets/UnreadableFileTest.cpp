// Every reader of asset files refuses what cannot be a file of its kind with one AssetError naming
// the file: a number no double holds, nesting too deep to copy safely (refused before the
// document is built, so a 60,000-level file cannot overflow the stack), a folder where the file
// should be, and no file at all.

#include "engine/app/EngineSetup.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteSheet.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Nested(3) gives "[[[]]]". An opening text with two brackets adds two levels per repetition: two
// rounds of {"a":[ and ]} give {"a":[{"a":[]}]}, which is four levels deep.
std::string Nested(size_t levels, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (size_t i = 0; i < levels; ++i) text += open;
    for (size_t i = 0; i < levels; ++i) text += close;
    return text;
}

struct Reader {
    const char* name;
    const char* file;  // relative to the asset folder
    // Receives the asset folder because some readers need a full path, while others look up their
    // name in the folder the engine was set up with.
    std::function<void(const fs::path& folder)> load;
};

// The names passed to the loaders have to match the file column, since the test creates the bad
// content there. The LayerTable row switches to a second folder, "other", so the good table the
// engine started with stays untouched.
const Reader k_readers[] = {
    {"Record", "data/bad.json", [](const fs::path&) { engine::Assets::LoadRecord("data/bad"); }},
    {"Template", "templates/bad.json", [](const fs::path&) { engine::Assets::LoadTemplate("templates/bad"); }},
    {"Scene", "scenes/bad.json", [](const fs::path&) { engine::Assets::FillScene(engine::SceneManager::CreateScene("bad")); }},
    {"SpriteSheet", "sprites/bad.json", [](const fs::path&) { engine::SpriteAssets::Sheet("sprites/bad"); }},
    {"Animator", "animations/bad.json", [](const fs::path&) { engine::AnimatorController::Load("animations/bad"); }},
    {"Timeline", "timelines/bad.json", [](const fs::path&) { engine::TimelineAsset::Load("timelines/bad"); }},
    {"SoundBank", "sounds/bad.json", [](const fs::path& folder) { engine::SoundBank::LoadFile(folder / "sounds/bad.json"); }},
    {"LayerTable", "other/config/layers.json", [](const fs::path& folder) { engine::Assets::SetFolder((folder / "other").string()); }},
};

struct Content {
    const char* name;
    // Puts the bad content at the given path. The parent folder must already exist, which the
    // fixture sees to.
    std::function<void(const fs::path& file)> make;
    const char* fault;
};

// The outer object counts as a level, so k_maxJsonDepth arrays inside it make 257. The sixty
// thousand repetitions hold two levels each, about 120,000 in all. Creating "inside" below the
// path turns the path itself into a folder. Missing does nothing and relies on the fixture's fresh
// folder. The same contents go to all readers, so number and depth faults must be reported ahead
// of any complaint about the kind "x".
const Content k_contents[] = {
    {"NumberBeyondDouble", [](const fs::path& f) { testsupport::TempFolder::Write(f, R"({"kind": "x", "n": 1e400})"); },
     "malformed JSON: number overflow parsing '1e400'"},
    {"NegativeBeyondDouble", [](const fs::path& f) { testsupport::TempFolder::Write(f, R"({"kind": "x", "n": [-1e400]})"); },
     "malformed JSON: number overflow parsing '-1e400'"},
    {"NestedOneTooDeep",
     [](const fs::path& f) { testsupport::TempFolder::Write(f, R"({"kind": "x", "n": )" + Nested(engine::k_maxJsonDepth) + "}"); },
     "nested deeper than 256 levels"},
    {"NestedSixtyThousandDeep",
     [](const fs::path& f) { testsupport::TempFolder::Write(f, R"({"kind": "x", "n": )" + Nested(60000, "{\"a\":[", "]}") + "}"); },
     "nested deeper than 256 levels"},
    {"FolderInItsPlace", [](const fs::path& f) { fs::create_directories(f / "inside"); }, "is a folder, not a file"},
    {"Missing", [](const fs::path&) {}, "file not found"},
};

// Sets up a new folder and engine for each of the 8 x 6 = 48 combinations, so no bad file from one
// case is present in another.
class UnreadableFile : public ::testing::TestWithParam<std::tuple<Reader, Content>> {
protected:
    UnreadableFile() {
        for (const char* dir : {"config", "data", "templates", "scenes", "sprites", "animations", "timelines", "sounds", "other/config"})
            fs::create_directories(m_folder / dir);
        // The layer table has to be in place before the engine is created on this folder.
        fs::copy_file(fs::path(ORVANE_TEST_FIXTURES) / "assets/config/layers.json", m_folder / "config/layers.json");
        m_engine = engine::CreateEngine(engine::HeadlessOptions(m_folder.Path().string()));
    }

    // Declared ahead of the engine because members are destroyed in reverse order: the engine goes
    // first, while its asset folder object still exists.
    testsupport::TempFolder m_folder;
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_P(UnreadableFile, IsOneErrorNamingTheFile) {
    const auto& [reader, content] = GetParam();
    const fs::path file = m_folder / reader.file;
    content.make(file);
    try {
        reader.load(m_folder.Path());
        ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), file.string());
        // The field must be empty because the fault concerns the whole file and not a value within
        // it.
        EXPECT_EQ(e.Field(), "") << e.what();
        EXPECT_THAT(e.Fault(), HasSubstr(content.fault));
        EXPECT_THAT(e.what(), ::testing::StartsWith(file.string() + ": "));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, UnreadableFile, ::testing::Combine(::testing::ValuesIn(k_readers), ::testing::ValuesIn(k_contents)),
                         [](const ::testing::TestParamInfo<std::tuple<Reader, Content>>& info) {
                             // Joins both row names, as in Record_Missing, which keeps the
                             // combinations distinct.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(ParseDocument, ReadsNestingUpToTheLimitAndCountsNoBracketInAString) {
    const std::string file = "deep.json";
    EXPECT_NO_THROW(engine::FieldReader::ParseDocument(Nested(engine::k_maxJsonDepth), file));
    // Half the limit with two levels per repetition lands exactly on the limit again, this time
    // with objects and arrays mixed.
    EXPECT_NO_THROW(engine::FieldReader::ParseDocument(Nested(engine::k_maxJsonDepth / 2, "{\"a\":[", "]}"), file));
    // Brackets and escaped quotes inside strings are text, not nesting.
    const std::string brackets(5000, '[');
    // The string value opens with an escaped quote, so a scanner that took \" for the end of the
    // string would count the 5000 brackets after it and refuse the document. Only the outer object
    // and [1] are real nesting.
    const auto parsed = engine::FieldReader::ParseDocument(R"({"text": "\")" + brackets + R"(\"", "n": [1]})", file);
    EXPECT_EQ(parsed.at("text").get<std::string>(), "\"" + brackets + "\"");
    try {
        // One array around a text that is already at the limit: 1 + 256 = 257 levels, the smallest
        // depth that must be refused.
        engine::FieldReader::ParseDocument("[" + Nested(engine::k_maxJsonDepth) + "]", file);
        ADD_FAILURE() << "257 levels accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), file);
        EXPECT_THAT(e.Fault(), HasSubstr("nested deeper than 256 levels"));
    }
}

}  // namespace
