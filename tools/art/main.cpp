// The picture generator: draws every sprite sheet of the game into assets/sprites/ (PNG + JSON).
// Run by hand after changing a drawing; its output is committed.
//   orvane_art [--out FOLDER]

#include "Pieces.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#ifndef ORVANE_ASSET_DIR
#define ORVANE_ASSET_DIR "assets"
#endif

int main(int argc, char** argv) {
    std::string out = std::string(ORVANE_ASSET_DIR) + "/sprites";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else {
            fmt::print(stderr, "usage: orvane_art [--out FOLDER]\n");
            return 2;
        }
    }
    try {
        std::filesystem::create_directories(out);
        IMG_Init(IMG_INIT_PNG);
        for (auto make : {art::Tiles, art::Miner, art::Monsters, art::Defences, art::Collectables, art::Effects, art::Interface,
                          art::ElementIcons, art::TowerLabels, art::ShopIcons})
            make().Write(out);
        IMG_Quit();
    } catch (const std::exception& e) {
        fmt::print(stderr, "orvane_art: {}\n", e.what());
        return 1;
    }
    fmt::print("sprite sheets written to {}\n", out);
    return 0;
}
