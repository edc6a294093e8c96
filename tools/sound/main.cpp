// orvane_sound: writes the game's sound effects and music loops (mono, 22050 Hz, 16-bit WAV) into
// assets/sounds/. Run by hand after changing a recipe; the WAV files are committed, and the sound
// groups that use them are in assets/sounds/groups.json.
//
//   orvane_sound [--out DIR] [--only FILE] [--list]

#include "tools/sound/Effects.h"
#include "tools/sound/Music.h"
#include "tools/sound/WavWriter.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#ifndef ORVANE_ASSET_DIR
#define ORVANE_ASSET_DIR "assets"
#endif

namespace {

// Each file gets its own noise seed from its name, so editing one recipe leaves the others as
// they were.
uint32_t SeedOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

int Usage() {
    fmt::print(stderr, "usage: orvane_sound [--out DIR] [--only FILE] [--list]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(ORVANE_ASSET_DIR) / "sounds";
    std::string only;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg == "--only" && i + 1 < argc) only = argv[++i];
        else if (arg == "--list") list = true;
        else return Usage();
    }

    std::vector<soundgen::Recipe> recipes = soundgen::EffectRecipes();
    for (auto& m : soundgen::MusicRecipes()) recipes.push_back(std::move(m));

    if (list) {
        for (const auto& r : recipes) fmt::print("{}  {:.2f} s\n", r.file, r.seconds);
        return 0;
    }

    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    size_t totalBytes = 0;
    int written = 0;
    for (const auto& r : recipes) {
        if (!only.empty() && r.file != only) continue;
        const bool loop = r.file.rfind("music_", 0) == 0;
        soundgen::Buffer buffer(r.seconds, loop);
        soundgen::Rng rng(SeedOf(r.file));
        r.make(buffer, rng);
        if (!loop) buffer.FadeOutTail(0.01f);
        buffer.Normalize(r.peak);
        const auto path = out / r.file;
        if (!soundgen::WriteWav(path, buffer.Samples(), soundgen::SampleRate)) {
            fmt::print(stderr, "orvane_sound: cannot write {}\n", path.string());
            return 1;
        }
        const size_t bytes = 44 + buffer.Samples().size() * 2;
        totalBytes += bytes;
        ++written;
        fmt::print("{:<28} {:5.2f} s {:8} bytes\n", r.file, buffer.Seconds(), bytes);
    }
    if (written == 0) {
        fmt::print(stderr, "orvane_sound: no recipe named '{}'\n", only);
        return 1;
    }
    fmt::print("{} files, {:.2f} MB in {}\n", written, static_cast<double>(totalBytes) / (1024.0 * 1024.0), out.string());
    return 0;
}
