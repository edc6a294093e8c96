#pragma once
// The executable's frame loop: reads the command line, starts the engine and its modules (window or
// headless), loads the start scene and runs frames until the window closes, Escape is pressed in
// the window or by the --input script, or --frames is reached; then writes the --screenshot if one
// was asked for.

#include <functional>
#include <string>

namespace engine {

struct AppSetup {
    std::string title = "Orvane";
    std::string defaultScene;
    // Registers the game's components and data records; runs once the engine exists.
    std::function<void()> registerGame;
};

// Returns the process exit code: 0 after a clean run, 1 when the data folder cannot be used or is
// held by another process, the start scene could not be loaded or the run failed, 2 on a usage
// error.
int RunApp(int argc, const char* const* argv, const AppSetup& setup);

}  // namespace engine
