/*
 * Builds an Engine by adding its modules one after another, filling in window or headless defaults
 * for the options left unset. A headless run may need a temporary data folder before the Engine
 * exists, so that folder is made first, named in the configuration and then passed to the data
 * folder module. Later steps lean on earlier ones, such as the registrations on the asset layer,
 * and teardown runs backwards, so the position of each AddModule call matters.
 */
#include "engine/app/EngineSetup.h"

#include "engine/app/EngineComponents.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventTranslator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Display.h"
#include "engine/services/Publisher.h"
#include "engine/services/SdlHapticsBackend.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/MaterialLibrary.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// A headless run's own data folder, made before the Engine (its configuration names it).
std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp replaces the six X in place, so the pattern must be a writable string; after the
    // call it holds the name of the created folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary data folder under " + std::filesystem::temp_directory_path().string());
    return pattern;
}

// Made last, so it goes first: what the engine loaded through the asset layer (records, templates
// with their prototype trees, animator controllers, sprite sheets, timelines, the shared UI
// materials) is dropped while every module still runs, and the next engine starts from files.
class LoadedAssets final : public EngineModule {
public:
    // Assets::ClearCache does nothing once the AssetsModule is gone, so this module has to be
    // destroyed before that one.
    ~LoadedAssets() override {
        TimelineAsset::ClearCache();
        AnimatorController::ClearCache();
        MaterialLibrary::Clear();
        Assets::ClearCache();
        SpriteAssets::Clear();
    }
};

// A bank given in the options wins, then the groups file, then an empty bank. A failed existence
// check counts as a missing file, but a file that is there goes to LoadFile whatever it contains.
SoundBank HeadlessBank(const EngineOptions& options) {
    if (options.soundBank) return *options.soundBank;
    const std::filesystem::path file = Audio::DefaultGroupsFile();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return SoundBank{};
    return SoundBank::LoadFile(file);
}

}  // namespace

std::unique_ptr<Engine> CreateEngine(const EngineOptions& options) {
    EngineConfig config = options.config;
    std::filesystem::path scratch;
    // `scratch` stays empty when a window is used or a data folder is named, and that emptiness is
    // what later says that there is no temporary folder.
    if (!options.window && config.dataDir.empty()) {
        scratch = MakeTemporaryFolder();
        config.dataDir = scratch.string();
    }
    std::unique_ptr<Engine> engine;
    try {
        engine = std::make_unique<Engine>(std::move(config));
    } catch (...) {
        // No module knows of the folder yet, so a throwing Engine constructor would leave it on
        // disk. The error_code overload keeps a failed removal from replacing the exception being
        // passed on.
        if (!scratch.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(scratch, ec);
        }
        throw;
    }
    engine->AddModule<DataFolderModule>(scratch, options.claimDataFolder);
    engine->AddModule<DisplayModule>(options.screen);
    engine->AddModule<AnalyticsModule>();
    engine->AddModule<Publisher>(*engine, options.publisherSucceeds);
    // `config` was moved into the engine, so the asset folder is read back from there.
    engine->AddModule<AssetsModule>(engine->Config().assetDir);
    RegisterEngineComponents();
    if (options.registerGame) options.registerGame();
    engine->AddModule<PhysicsWorld>();
    engine->AddModule<InputModule>();
    Input::SetScreenSize(options.screen);
    if (options.window) {
        // A failure is only logged and the start goes on without controllers.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
            Log::Warning("Game controllers unavailable: {}", SDL_GetError());
        engine->AddModule<RendererModule>(RenderMode::Window, options.screen, options.title);
        engine->AddModule<SdlEventTranslator>();
    } else {
        engine->AddModule<RendererModule>(options.offscreen ? RenderMode::Offscreen : RenderMode::Null, options.screen);
    }
    engine->AddModule<UIModule>();
    engine->AddModule<TimelineModule>();
    // An explicit choice wins in both modes, so a headless run can still ask for the SDL output.
    const AudioOutput audio = options.audio.value_or(options.window ? AudioOutput::Sdl : AudioOutput::Null);
    // With a window there is no empty-bank fallback: without a bank in the options the groups file
    // is loaded even if it is missing.
    if (options.window) engine->AddModule<AudioModule>(audio, options.soundBank ? *options.soundBank : SoundBank::LoadFile(Audio::DefaultGroupsFile()));
    else engine->AddModule<AudioModule>(audio, HeadlessBank(options));
    // The factory comes first, in either mode; a headless run without one hands a null pointer to
    // HapticsModule.
    std::unique_ptr<HapticsBackend> haptics;
    if (options.haptics) haptics = options.haptics();
    else if (options.window) haptics = std::make_unique<SdlHapticsBackend>();
    engine->AddModule<HapticsModule>(std::move(haptics));
    engine->AddModule<LoadedAssets>();
    return engine;
}

// Leaves `window` false and the data folder unnamed, so CreateEngine makes a new temporary folder
// for each engine built from the unchanged result.
EngineOptions HeadlessOptions(std::string assetDir, double fixedDeltaTime, uint64_t seed) {
    EngineOptions options;
    options.config.assetDir = std::move(assetDir);
    options.config.fixedDeltaTime = fixedDeltaTime;
    options.config.seed = seed;
    options.config.deterministicTasks = true;  // a headless run repeats exactly
    return options;
}

}  // namespace engine
