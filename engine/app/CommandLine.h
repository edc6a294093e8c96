#pragma once
// The executable's command line. Parsing never exits the process: it returns the options, or the
// exit code and the text to print (usage errors give 2, --help gives 0).

#include "engine/core/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    std::string scene;                 // the scene to start in
    bool headless = false;             // no window, no sound device
    std::optional<int64_t> frames;     // stop after this many frames
    double fixedDeltaTime = 1.0 / 60.0;  // headless frame time
    std::optional<uint64_t> seed;
    std::string dataDir;               // empty: the user's data folder (headless: a temporary one)
    std::string assetDir;              // empty: the built-in assets folder
    LogLevel logLevel = LogLevel::Info;
    bool logStamps = false;            // each log line starts with the frame and the game time
    std::string inputFile;             // scripted input events
    std::string screenshot;            // PNG written after the last frame
    int windowWidth = 1280;
    int windowHeight = 720;
};

struct CommandLineResult {
    std::optional<AppOptions> options;  // set when the game should run
    int exitCode = 0;                   // otherwise: the process exit code
    std::string message;                // usage text or error, for stdout (code 0) or stderr
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv, const std::string& defaultScene);
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultScene);

}  // namespace engine
