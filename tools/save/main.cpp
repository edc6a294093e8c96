// Writes a save file into a data folder with the game's own save code, for pictures and manual
// checks of the menu and the shop:
//   orvane_save DATA_DIR DIAMONDS PROGRESSION SHOP_ROWS
// The key is this machine's, so the game run here reads the file back.

#include "src/core/GameRegistration.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

bool ParseCount(std::string_view text, int32_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    int32_t diamonds = 0, progression = 0, shopRows = 0;
    if (argc != 5 || !ParseCount(argv[2], diamonds) || !ParseCount(argv[3], progression) || !ParseCount(argv[4], shopRows)) {
        std::fprintf(stderr, "usage: orvane_save DATA_DIR DIAMONDS PROGRESSION SHOP_ROWS (whole numbers)\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    engine::EngineOptions options = engine::HeadlessOptions(ORVANE_ASSET_DIR);
    options.config.dataDir = argv[1];
    options.registerGame = Orvane::RegisterGame;
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(options);
    const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
    if (!key || !SaveSensitive::SaveUtility::Save({diamonds, progression, shopRows}, *key)) {
        std::fprintf(stderr, "orvane_save: the save could not be written in %s\n", argv[1]);
        return 1;
    }
    std::printf("orvane_save: %d diamonds, progression %d, %d shop rows written in %s\n", diamonds, progression, shopRows, argv[1]);
    return 0;
}
