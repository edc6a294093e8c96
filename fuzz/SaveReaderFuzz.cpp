// Feeds arbitrary save files to the save reader. The first byte picks the layer under attack:
// even, the rest is the file as found on the disk (layout, cipher and padding checks); odd, the
// rest is a plaintext that is first encrypted under the key, so the JSON decoding is reached too.
// The reader must never crash or throw, and whatever it reads must survive a save and a load.

#include "src/save/EncryptionKeyUtility.h"
#include "src/save/EncryptionUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using SaveSensitive::AesKey;
using SaveSensitive::LoadStatus;
using SaveSensitive::SaveUtility;

// The seed corpus is encrypted under this key (bytes 0 to 31).
const AesKey& FuzzKey() {
    static const AesKey key = [] {
        uint8_t bytes[AesKey::SIZE];
        for (size_t i = 0; i < AesKey::SIZE; ++i) bytes[i] = static_cast<uint8_t>(i);
        return AesKey(bytes);
    }();
    return key;
}

bool Setup() {
    engine::Log::SetLevel(engine::LogLevel::None);
    std::string folder = (std::filesystem::temp_directory_path() / "orvane-save-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return false;
    // An engine with only its data folder, which removes the folder when the process ends.
    engine::EngineConfig config;
    config.dataDir = folder;
    static engine::Engine s_engine(config);
    s_engine.AddModule<engine::DataFolderModule>(folder);
    return true;
}

void WriteRaw(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    if (!ready || size == 0) return 0;

    const auto file = SaveUtility::Path();
    if ((data[0] & 1) == 0) {
        WriteRaw(file, data + 1, size - 1);
    } else {
        const std::string_view plainText(reinterpret_cast<const char*>(data + 1), size - 1);
        const auto encrypted = SaveSensitive::EncryptionUtility::Encrypt(plainText, FuzzKey());
        if (!encrypted) __builtin_trap();
        WriteRaw(file, encrypted->data(), encrypted->size());
    }

    const auto loaded = SaveUtility::Load(FuzzKey());
    if (loaded.Status == LoadStatus::Missing) __builtin_trap();
    if (loaded.Status == LoadStatus::Unreadable && !(loaded.Values == SaveSensitive::SaveValues{})) __builtin_trap();

    // What was read must come back unchanged through the writer's format.
    const auto again = SaveUtility::Decode(SaveUtility::Encode(loaded.Values));
    if (again.Status != LoadStatus::Ok || !(again.Values == loaded.Values)) __builtin_trap();

    std::remove(file.c_str());
    return 0;
}
