#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace engine {

namespace {

constexpr int k_usageExitCode = 2;

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"(^([0-9]{2,5})x([0-9]{2,5})$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    width = std::stoi(m[1].str());
    height = std::stoi(m[2].str());
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv, const std::string& defaultScene) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args, defaultScene);
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultScene) {
    AppOptions o;
    o.scene = defaultScene;
    std::string logLevel = "info";
    std::string window = "1280x720";
    int64_t frames = 0;
    uint64_t seed = 0;

    CLI::App app{"Orvane: dig, build towers, defend the elevator.", "orvane"};
    app.option_defaults()->always_capture_default();
    app.add_option("--scene", o.scene, "Scene to start in")->capture_default_str();
    app.add_flag("--headless", o.headless, "No window and no sound device; fixed frame time");
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--fixed-dt", o.fixedDeltaTime, "Frame time in seconds of a headless run")
        ->check(CLI::Range(1e-4, 1.0))->capture_default_str();
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator (default: the clock)")
                        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", o.dataDir, "Folder of the save file and preferences (headless default: a fresh temporary folder)");
    app.add_option("--assets", o.assetDir, "Folder of the game's assets")->check(CLI::ExistingDirectory);
    app.add_option("--log-level", logLevel, "info, warning, error or none")
        ->check(CLI::IsMember({"info", "warning", "error", "none"}, CLI::ignore_case))->capture_default_str();
    app.add_flag("--log-stamps", o.logStamps,
                 "Start each log line with the frame number and the game time in seconds: [f 1234 t 20.567]");
    app.add_option("--input", o.inputFile, "JSON file of scripted input events by frame")->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file (needs --frames)");
    app.add_option("--window", window, "Window or screenshot size, WIDTHxHEIGHT")->capture_default_str();

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, k_usageExitCode, std::string(e.what()) + "\n\n" + app.help()};
    }

    if (!ParseWindowSize(window, o.windowWidth, o.windowHeight))
        return {std::nullopt, k_usageExitCode, "--window: expected WIDTHxHEIGHT such as 1280x720, got '" + window + "'\n\n" + app.help()};
    if (!o.screenshot.empty() && framesOpt->count() == 0)
        return {std::nullopt, k_usageExitCode, "--screenshot needs --frames N\n\n" + app.help()};
    if (o.headless && framesOpt->count() == 0)
        return {std::nullopt, k_usageExitCode, "--headless needs --frames N (a headless run has no window to close)\n\n" + app.help()};
    if (framesOpt->count() > 0) o.frames = frames;
    if (seedOpt->count() > 0) o.seed = seed;
    Log::ParseLevel(logLevel, o.logLevel);
    return {o, 0, {}};
}

}  // namespace engine
