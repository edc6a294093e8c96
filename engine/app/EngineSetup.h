#pragma once
// The one way to start the engine: CreateEngine builds an Engine with every module, in this fixed
// order (and the Engine destroys them in the reverse order, after every scene):
//   1. the data folder (a headless run that names none gets a fresh temporary one, removed last),
//      claimed for the engine's life when `claimDataFolder` is set
//   2. the display, at `screen`
//   3. the analytics file
//   4. the publisher stand-in
//   5. the asset layer (the asset folder, the layer table, the scene loader) and the engine's
//      component registrations, then the game's (`registerGame`)
//   6. the physics world
//   7. input (its screen size set to `screen`)
//   8. the renderer (null, offscreen or a window)
//   9. the SDL event translator (window only)
//  10. the UI system
//  11. the timeline players
//  12. audio (null headless, SDL_mixer in the window)
//  13. haptics (a recording null backend headless, gamepad rumble in the window)
//  14. the owner of what the asset layer loaded, made last so that it goes first: records,
//      templates, animator controllers, sprite sheets, timelines and shared UI materials are
//      dropped while every other module still runs
// Type registries (components, data records, clip kinds) and the log stay process-wide: they are
// code, registered once.

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/services/Haptics.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct EngineOptions {
    EngineConfig config;       // frame time, seed, asset folder, data folder
    bool window = false;       // false: headless (fixed frame time, no devices)
    // Headless drawing: the null renderer, or the offscreen one for screenshots and pixel reads.
    bool offscreen = false;
    Vector2Int screen{Renderer::k_defaultWidth, Renderer::k_defaultHeight};
    std::string title = "Orvane";
    // The sound data; none: the asset folder's sounds/groups.json, or an empty bank headless when
    // the folder has none.
    std::optional<SoundBank> soundBank;
    // The audio output; none: null headless, SDL_mixer in a window.
    std::optional<AudioOutput> audio;
    // Makes the haptics backend; none: a recording NullHapticsBackend headless, rumble in a window.
    std::function<std::unique_ptr<HapticsBackend>()> haptics;
    bool publisherSucceeds = true;
    // Makes, probes and locks the data folder (DataFolderLock.h): the executable's runs set it, so
    // that an unusable or busy folder stops the start with DataFolderError. Tests share folders
    // within one process and leave it off.
    bool claimDataFolder = false;
    // Registers the game's components and data records, once the asset layer is up.
    std::function<void()> registerGame;
};

// Throws what a module throws when it cannot start (std::runtime_error for a window SDL cannot
// open, AssetError for bad start-up data); what was built is torn down first.
std::unique_ptr<Engine> CreateEngine(const EngineOptions& options);

// Headless options over an asset folder (empty: the compiled-in one) with a frame time and seed;
// worker results arrive in the frame after their work was posted, so a run repeats exactly.
EngineOptions HeadlessOptions(std::string assetDir = {}, double fixedDeltaTime = 1.0 / 60.0, uint64_t seed = 1);

}  // namespace engine
