// Feeds arbitrary bytes to the asset readers as the content of an asset file, by the path the game
// loads them: the file is read and parsed under the asset rules (nesting depth, keys given twice,
// numbers), then handed to the typed reader its "kind" names: a data record (a record type with
// fields of every kind), an object template (the engine's components), a sprite sheet, an
// animator controller or a timeline; a file of any other kind is read as the sound bank. The
// game's own asset files sit beside it, so references to them resolve as in the game. Every
// refusal must be an AssetError naming the file; any other exception, or a crash, is a finding.

#include "engine/app/EngineSetup.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Color.h"
#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteSheet.h"
#include "engine/timeline/TimelineAsset.h"

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class FuzzShade { Dark, Light };

}  // namespace

template <>
struct engine::EnumNames<FuzzShade> {
    static constexpr engine::EnumName<FuzzShade> k_names[] = {{"Dark", FuzzShade::Dark}, {"Light", FuzzShade::Light}};
};

namespace {

struct FuzzPart {
    int Count = 0;
    float Delay = 0.0f;
    void LoadFields(const engine::FieldReader& f) {
        f.ReadRequired("Count", Count);
        f.Read("Delay", Delay);
    }
};

// One field of every kind the field reader knows, integers of every width among them.
struct FuzzRecord : engine::DataRecord {
    bool Flag = false;
    int8_t Tiny = 0;
    uint8_t Byte = 0;
    int16_t Short = 0;
    uint16_t Word = 0;
    int Number = 0;
    uint32_t Unsigned = 0;
    int64_t Wide = 0;
    size_t Size = 0;
    float Real = 0.0f;
    double Precise = 0.0;
    std::string Text;
    FuzzShade Shade = FuzzShade::Dark;
    engine::Vector2 Offset;
    engine::Vector2Int Cell;
    engine::Vector3 Place;
    engine::Color Tint;
    std::vector<int> Numbers;
    std::vector<bool> Flags;
    std::optional<float> Maybe;
    std::vector<FuzzPart> Parts;
    std::shared_ptr<const FuzzRecord> Next;
    std::shared_ptr<const engine::ObjectTemplate> Prefab;

    void LoadFields(const engine::FieldReader& f) override {
        f.Read("Flag", Flag);
        f.Read("Tiny", Tiny);
        f.Read("Byte", Byte);
        f.Read("Short", Short);
        f.Read("Word", Word);
        f.Read("Number", Number);
        f.Read("Unsigned", Unsigned);
        f.Read("Wide", Wide);
        f.Read("Size", Size);
        f.Read("Real", Real);
        f.Read("Precise", Precise);
        f.Read("Text", Text);
        f.Read("Shade", Shade);
        f.Read("Offset", Offset);
        f.Read("Cell", Cell);
        f.Read("Place", Place);
        f.Read("Tint", Tint);
        f.Read("Numbers", Numbers);
        f.Read("Flags", Flags);
        f.Read("Maybe", Maybe);
        f.Read("Parts", Parts);
        f.Read("Next", Next);
        f.Read("Prefab", Prefab);
    }
};

// Copies the game's asset files (the JSON only: pictures and sounds are never read here).
void CopyJson(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const fs::path target = to / fs::relative(entry.path(), from);
        fs::create_directories(target.parent_path());
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

fs::path g_folder;
std::unique_ptr<engine::Engine> g_engine;

bool Setup() {
    engine::Log::SetLevel(engine::LogLevel::None);
    std::string folder = (fs::temp_directory_path() / "orvane-asset-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return false;
    g_folder = folder;
    CopyJson(ORVANE_FUZZ_ASSETS, g_folder);
    fs::create_directories(g_folder / "fuzz");
    engine::EngineOptions options = engine::HeadlessOptions(g_folder.string());
    options.soundBank = engine::SoundBank{};
    options.registerGame = [] { engine::DataRecordRegistry::Register<FuzzRecord>("FuzzRecord"); };
    g_engine = engine::CreateEngine(options);
    std::atexit([] {
        g_engine.reset();
        std::error_code ec;
        fs::remove_all(g_folder, ec);
    });
    return true;
}

void ForgetEverything() {
    engine::Assets::ClearCache();
    engine::SpriteAssets::Clear();
    engine::AnimatorController::ClearCache();
    engine::TimelineAsset::ClearCache();
}

void Read(const fs::path& file, const std::string& kind) {
    constexpr const char* k_path = "fuzz/input";
    if (kind == "record") engine::Assets::LoadRecord(k_path);
    else if (kind == "template") engine::Assets::LoadTemplate(k_path);
    else if (kind == "spritesheet") engine::SpriteAssets::Sheet(k_path);
    else if (kind == "animator") engine::AnimatorController::Load(k_path);
    else if (kind == "timeline") engine::TimelineAsset::Load(k_path);
    else engine::SoundBank::LoadFile(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    if (!ready) return 0;

    const fs::path file = g_folder / "fuzz" / "input.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ForgetEverything();
    try {
        // The read every asset file goes through; its "kind" picks the typed reader.
        const engine::FieldReader::Json document = engine::FieldReader::ParseFile(file.string());
        std::string kind;
        if (document.is_object()) {
            const auto given = document.find("kind");
            if (given != document.end() && given->is_string()) kind = given->get<std::string>();
        }
        Read(file, kind);
    } catch (const engine::AssetError& e) {
        // A refusal must say which file; a referenced file may be the one named.
        if (e.File().empty()) {
            std::fprintf(stderr, "an AssetError without a file: %s\n", e.what());
            __builtin_trap();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "not an AssetError: %s\n", e.what());
        __builtin_trap();
    }
    ForgetEverything();
    return 0;
}
