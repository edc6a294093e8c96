#include "engine/app/App.h"

#include "engine/app/CommandLine.h"
#include "engine/app/EngineSetup.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Key.h"
#include "engine/input/SdlEventTranslator.h"
#include "engine/render/Renderer.h"
#include "engine/services/Display.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace engine {

namespace {

// One run: the engine with every module (EngineSetup.h gives the order), the draw and audio hook
// of the frame loop, and the scripted input.
class Session {
public:
    Session(const AppOptions& options, const AppSetup& setup) : m_options(options) {
        EngineOptions engineOptions;
        engineOptions.config.fixedDeltaTime = options.fixedDeltaTime;
        engineOptions.config.seed = options.seed;
        engineOptions.config.assetDir = options.assetDir;
        engineOptions.config.dataDir = options.dataDir;
        engineOptions.config.deterministicTasks = options.headless;
        engineOptions.window = !options.headless;
        engineOptions.offscreen = !options.screenshot.empty();
        engineOptions.screen = {options.windowWidth, options.windowHeight};
        engineOptions.title = setup.title;
        engineOptions.registerGame = setup.registerGame;
        engineOptions.claimDataFolder = true;
        m_engine = CreateEngine(engineOptions);
        if (!options.headless) {
            m_translator = m_engine->FindModule<SdlEventTranslator>();
            ReadDisplayMode(m_engine->FindModule<RendererModule>()->Window());
        }
        // A headless screenshot run draws nothing until its last frame: the software renderer
        // costs far more than the game itself, and no frame before the last is ever seen.
        m_drawOnlyLastFrame = options.headless && !options.screenshot.empty();
        m_renderHook = m_engine->AddStageHook(FrameStage::Render, [this] {
            if (!m_drawOnlyLastFrame) Renderer::RenderFrame();
            Audio::Update();
        });
        if (!options.inputFile.empty()) {
            Input::PlayScript(InputScript::LoadFile(options.inputFile));
            m_scripted = true;
        }
    }

    int Run() {
        SceneManager::LoadScene(m_options.scene);
        // The load takes effect at the start of the first frame; it must have left a scene.
        auto last = std::chrono::steady_clock::now();
        for (int64_t frame = 0; !m_options.frames || frame < *m_options.frames; ++frame) {
            if (m_options.headless) {
                m_engine->Step();
            } else {
                if (!PumpWindowEvents()) break;
                const auto now = std::chrono::steady_clock::now();
                m_engine->Step(std::chrono::duration<double>(now - last).count());
                last = now;
                // The frame rate the game asked for; without a wait the window would spin as fast as it can.
                if (const int fps = Time::TargetFrameRate(); fps > 0)
                    std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
            }
            if (frame == 0 && !SceneManager::GetSceneByName(m_options.scene)) {
                Log::Error("The scene '{}' could not be loaded", m_options.scene);
                return 1;
            }
            if (m_engine->QuitRequested()) break;
            // A scripted Escape does what the key does in a window: the run ends after this frame.
            if (m_scripted && Input::KeyPressedThisFrame(Key::Escape) && !Input::EscapeTaken()) {
                Log::Info("Escape pressed by the input script: the run ends");
                break;
            }
        }
        if (!m_options.screenshot.empty()) {
            // Saving draws the frame itself, so the last frame is drawn once.
            if (!Renderer::SaveScreenshot(m_options.screenshot)) return 1;
            Log::Info("Screenshot written to {}", m_options.screenshot);
        }
        return 0;
    }

private:
    // False once the window is closed or Escape is pressed while the game leaves the key to quit.
    bool PumpWindowEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE && !Input::EscapeTaken())
                return false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Display::SetSize(event.window.data1, event.window.data2);
                Renderer::SetScreenSize(event.window.data1, event.window.data2);
            }
            m_translator->Translate(event);
        }
        return true;
    }

    static void ReadDisplayMode(SDL_Window* window) {
        SDL_DisplayMode mode;
        if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
            Display::SetRefreshRate({static_cast<uint32_t>(mode.refresh_rate), 1});
    }

    AppOptions m_options;
    std::unique_ptr<Engine> m_engine;
    SdlEventTranslator* m_translator = nullptr;  // owned by the engine, window mode only
    Subscription m_renderHook;  // declared after the engine, so it goes first
    bool m_drawOnlyLastFrame = false;
    bool m_scripted = false;  // an --input script plays
};

}  // namespace

int RunApp(int argc, const char* const* argv, const AppSetup& setup) {
    const CommandLineResult parsed = ParseCommandLine(argc, argv, setup.defaultScene);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const AppOptions& options = *parsed.options;
    Log::SetLevel(options.logLevel);
    // The frame count is atomic and the game time too, so lines from workers get stamped safely.
    if (options.logStamps)
        Log::SetStampSource([]() -> std::optional<LogStamp> {
            if (!Engine::Exists()) return std::nullopt;
            return LogStamp{Time::FrameCount(), Time::ElapsedTime()};
        });
    struct StampReset {
        ~StampReset() { Log::SetStampSource(nullptr); }
    } stampReset;
    try {
        Session session(options, setup);
        return session.Run();
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
        return 1;
    }
}

}  // namespace engine
