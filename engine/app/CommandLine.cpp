/*
 * Turns the argument list into an AppOptions, or into an exit code with the text to print. CLI11
 * only collects the numbers, the window size and the log level as text; once the parse has
 * succeeded they are converted one by one with the strict helpers below. Checks that join two
 * options come last, when both values are known. A refused value or a parse error ends in
 * UsageError, while a help request returns code 0 and adds a footer that lists the scenes found on
 * disk.
 */
#include "engine/app/CommandLine.h"

#include "engine/services/DataFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <regex>
#include <system_error>

#ifndef ORVANE_ASSET_DIR
// Fallback for a build that does not define the folder: a relative path, so it is resolved against
// the working directory.
#define ORVANE_ASSET_DIR "assets"
#endif

namespace engine {

namespace {

constexpr int k_usageExitCode = 2;
constexpr int k_minWindowSide = 64;
constexpr int k_maxWindowSide = 16384;
// The help and error texts of --fixed-dt spell this range out as 0.0001 to 1, and the help text of
// --window does the same with 64 to 16384, so a change to these limits has to be made there too.
constexpr double k_minFixedDeltaTime = 1e-4;
constexpr double k_maxFixedDeltaTime = 1.0;

// The usage first, then the one-line error, so that the error is what stays on the screen.
CommandLineResult UsageError(const CLI::App& app, std::string error) {
    // An error may quote an argument that itself contains a line break; flattening keeps it to one
    // line below the usage.
    std::replace(error.begin(), error.end(), '\n', ' ');
    return {std::nullopt, k_usageExitCode, app.help() + "\n" + error + "\n"};
}

// Every number on the command line follows one rule: the whole text is a number within the
// option's range, or it is refused with a line naming the option, the range and the text.
template <typename T>
bool ReadNumber(const std::string& text, T min, T max, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no leading space, takes no '+' and stops at the first character that does
    // not fit: "12x" leaves `stop` before `end`, and a value too large for T sets `ec`.
    if (ec != std::errc{} || stop != end || text.empty()) return false;
    // Written so that a NaN is refused as well.
    if (!(value >= min && value <= max)) return false;
    // Written only on success, so a default already in `out` survives a refused text.
    out = value;
    return true;
}

std::string NumberError(std::string_view option, std::string_view expected, const std::string& text) {
    return fmt::format("{}: expected {}, got '{}'", option, expected, text);
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Compiled once, on the first call. Only digits around a lowercase 'x' match, so signs and
    // spaces are refused here; the number of digits is not limited, and ReadNumber catches a side
    // that overflows an int.
    static const std::regex pattern(R"(^([0-9]+)x([0-9]+)$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    // The width is stored before the height is read: "1280x10" sets `width` and still returns
    // false, so on failure the caller must not use either value.
    return ReadNumber(m[1].str(), k_minWindowSide, k_maxWindowSide, width) &&
           ReadNumber(m[2].str(), k_minWindowSide, k_maxWindowSide, height);
}

// A check whose kind the type name already says ("DIR", not "DIR:DIR").
CLI::Validator Unlabelled(CLI::Validator check) {
    // Works on a by-value copy, because CLI::ExistingDirectory and CLI::ExistingFile are objects
    // shared by the whole program.
    check.description("");
    return check;
}

std::string Lowercase(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The scenes a run can start: the scene files of the asset folder, so the list is never stale.
std::string SceneList(const std::string& assetDir) {
    const std::filesystem::path folder = std::filesystem::path(assetDir.empty() ? ORVANE_ASSET_DIR : assetDir) / "scenes";
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads keep help from throwing: a missing folder gives an empty list, and
    // an error halfway ends the loop with the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
    }
    // Directory iteration has no defined order, so sorting keeps the help text the same from run
    // to run.
    std::sort(names.begin(), names.end());
    if (names.empty()) return fmt::format("none found in {}", folder.string());
    return fmt::format("{} (the files of {})", fmt::join(names, ", "), folder.string());
}

std::string HelpFooter(const std::string& assetDir) {
    return fmt::format(
        "Controls:\n"
        "  W A S D or the arrow keys   steer the miner\n"
        "  mouse drag or touch         a floating joystick: press anywhere and drag to steer\n"
        "  gamepad left stick          steer the miner\n"
        "  Escape                      quit (as does closing the window); in a level: pause and resume\n"
        "  gamepad start               in a level: pause and resume\n"
        "\n"
        "Scenes for --scene: {}\n"
        "Data folder without --data-dir: {} (a headless run: a fresh temporary folder)\n",
        SceneList(assetDir), DataFolder::UserPath().string());
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv, const std::string& defaultScene) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program, not an argument.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args, defaultScene);
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultScene) {
    AppOptions o;
    o.scene = defaultScene;
    // The texts of the options converted after the parse. The log level and window start with
    // their defaults and are converted on every run; the other three are converted only when the
    // option was given.
    std::string logLevel = "info";
    std::string window = "1280x720";
    std::string frames;
    std::string fixedDeltaTime;
    std::string seed;

    // Defaults are written in each option's text: a captured one would print "=0" beside "the clock".
    CLI::App app{"Orvane: dig, build towers, defend the elevator.", "orvane"};
    app.add_option("--scene", o.scene, fmt::format("Scene to start in (default: {})", defaultScene))->type_name("NAME");
    app.add_flag("--headless", o.headless, "No window and no sound device; fixed frame time; needs --frames");
    // The option pointer is kept so that count() can tell afterwards whether --frames was given;
    // without it `o.frames` stays unset.
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames, N of 1 or more (default: run until the window closes)")
                          ->type_name("N");
    app.add_option("--fixed-dt", fixedDeltaTime, "Frame time in seconds of a headless run, 0.0001 to 1 (default: 1/60)")
        ->type_name("SECONDS");
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator, 0 or more (default: the clock)")->type_name("N");
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the save file and preferences (default: below; headless: a fresh temporary folder)")
        ->type_name("DIR");
    app.add_option("--assets", o.assetDir, "Folder of the game's assets (default: the built-in one)")
        ->check(Unlabelled(CLI::ExistingDirectory))->type_name("DIR");
    app.add_option("--log-level", logLevel, "info, warning, error or none, in any case (default: info)")->type_name("LEVEL");
    app.add_flag("--log-stamps", o.logStamps,
                 "Start each log line with the frame number and the game time in seconds: [f 1234 t 20.567]");
    app.add_option("--input", o.inputFile, "JSON file of scripted input events by frame (README: Input scripts)")
        ->check(Unlabelled(CLI::ExistingFile))->type_name("FILE");
    app.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file (needs --frames)")->type_name("FILE");
    app.add_option("--window", window, "Window or screenshot size, WIDTHxHEIGHT, 64 to 16384 each (default: 1280x720)")
        ->type_name("WxH");

    // CLI11's vector overload takes the arguments last first, as it pops them off the back:
    // {"--frames", "5"} has to go in as {"5", "--frames"}.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler must stay first, or --help would end
        // as a usage error with code 2. The footer reads the asset folder, so it is built only
        // here.
        app.footer(HelpFooter(o.assetDir));
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& e) {
        return UsageError(app, e.what());
    }

    if (framesOpt->count() > 0) {
        int64_t n = 0;
        // "0" fails the lower bound and "9223372036854775808" overflows int64_t; both give the
        // same error line.
        if (!ReadNumber(frames, int64_t{1}, std::numeric_limits<int64_t>::max(), n))
            return UsageError(app, NumberError("--frames", fmt::format("a whole number from 1 to {}", std::numeric_limits<int64_t>::max()), frames));
        o.frames = n;
    }
    if (seedOpt->count() > 0) {
        uint64_t n = 0;
        // "-1" is refused rather than wrapped to a huge seed, since from_chars takes no minus sign
        // for an unsigned type.
        if (!ReadNumber(seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(), n))
            return UsageError(app, NumberError("--seed", fmt::format("a whole number from 0 to {}", std::numeric_limits<uint64_t>::max()), seed));
        o.seed = n;
    }
    if (app.count("--fixed-dt") > 0) {
        // Reads straight into the options, whose 1/60 default stays when --fixed-dt is not given.
        if (!ReadNumber(fixedDeltaTime, k_minFixedDeltaTime, k_maxFixedDeltaTime, o.fixedDeltaTime))
            return UsageError(app, NumberError("--fixed-dt", "a number of seconds from 0.0001 to 1", fixedDeltaTime));
    }
    if (!ParseWindowSize(window, o.windowWidth, o.windowHeight))
        return UsageError(app, NumberError("--window", fmt::format("WIDTHxHEIGHT such as 1280x720, each from {} to {}", k_minWindowSide, k_maxWindowSide), window));
    // Only the copy passed to ParseLevel is lowercased; the error quotes the text as it was typed.
    if (!Log::ParseLevel(Lowercase(logLevel), o.logLevel))
        return UsageError(app, fmt::format("--log-level: expected info, warning, error or none, got '{}'", logLevel));
    // Both checks look at `o.frames`, so they must follow its conversion above.
    if (!o.screenshot.empty() && !o.frames) return UsageError(app, "--screenshot needs --frames N");
    if (o.headless && !o.frames) return UsageError(app, "--headless needs --frames N (a headless run has no window to close)");
    return {o, 0, {}};
}

}  // namespace engine
