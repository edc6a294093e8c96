#pragma once
// The progress kept across runs: the diamonds owned, the levels of the level list completed in
// order and the meta-shop rows bought. One process-wide instance, made on first use, holds the
// record in memory; the change operations alter memory only and SaveCurrentData writes the whole
// record. Main thread only.
// Minimal for now: the record is saved in memory (SavedData); the encrypted save file comes with
// the save module.

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {
struct LevelsInformationSO;
}

namespace Orvane::PlayerSave {

struct PlayerSaveStruct {
    int32_t DiamondAmount = 0;
    int32_t Progression = 0;          // levels of the list completed in order: row Progression is next to win
    int32_t MetaShopProgression = 0;  // shop rows bought, in order

    PlayerSaveStruct() = default;
    PlayerSaveStruct(int32_t diamonds, int32_t progress, int32_t metaShopProgress)
        : DiamondAmount(diamonds), Progression(progress), MetaShopProgression(metaShopProgress) {}
    bool operator==(const PlayerSaveStruct&) const = default;
};

class PlayerSaveManager {
public:
    static constexpr const char* SAVE_FILENAME = "OrvSaveFile";

    // The single instance, made and loaded on first use; it lives until the process ends.
    static PlayerSaveManager& Instance();

    PlayerSaveManager(const PlayerSaveManager&) = delete;
    PlayerSaveManager& operator=(const PlayerSaveManager&) = delete;

    // A copy: changes go through the operations below.
    PlayerSaveStruct CurrentData() const { return m_currentData; }

    // Writes the whole record.
    void SaveCurrentData();
    // Progression + 1 when sceneName is the scene of the level list's row Progression (exact
    // text); otherwise, or without a list, nothing. Does not save.
    void CheckIfProgressionInceased(std::string_view sceneName, const LevelsInformationSO* levelList);
    // A set, not an addition. Does not save.
    void UpdateDiamondAmount(int32_t newAmount);
    // Does not save.
    void IncMetaShopProgression();

    // What the last save wrote (all zero before any), and how many saves there were.
    const PlayerSaveStruct& SavedData() const { return m_savedData; }
    int SaveCount() const { return m_saveCount; }

    // Back to a first launch: nothing saved, an all-zero record. For tests and tools.
    void Reset();

private:
    PlayerSaveManager();

    PlayerSaveStruct m_currentData;
    PlayerSaveStruct m_savedData;
    int m_saveCount = 0;
};

}  // namespace Orvane::PlayerSave
