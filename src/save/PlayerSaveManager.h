#pragma once
// The progress kept across runs: the diamonds owned, the levels of the level list completed in
// order and the meta-shop rows bought. One process-wide instance holds the record in memory; it
// reads the save file of the data folder the first time the record is used, the change operations
// alter memory only and SaveCurrentData writes the whole record. Main thread only.
//
// Nothing here throws. A save file that cannot be read (or holds a member that is not a 32-bit
// integer) is logged, play goes on from what could be read (all zero when nothing could), and the
// file is moved aside before the first save replaces it; when it cannot be moved the save is not
// written, so nothing is silently lost. A negative progression read from a file counts as 0.

#include "src/save/SaveUtility.h"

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
    static constexpr const char* SAVE_FILENAME = SaveSensitive::SaveUtility::k_fileName;

    // The single instance; it lives until the process ends.
    static PlayerSaveManager& Instance();

    PlayerSaveManager(const PlayerSaveManager&) = delete;
    PlayerSaveManager& operator=(const PlayerSaveManager&) = delete;

    // A copy: changes go through the operations below.
    PlayerSaveStruct CurrentData() const;

    // Writes the whole record to the save file. False, with an error logged, when it could not be
    // written; the record in memory is kept either way and the next save tries again.
    bool SaveCurrentData();
    // Progression + 1 when sceneName is the scene of the level list's row Progression (exact
    // text); otherwise, or without a list, nothing. Does not save.
    void CheckIfProgressionInceased(std::string_view sceneName, const LevelsInformationSO* levelList);
    // A set, not an addition. Does not save.
    void UpdateDiamondAmount(int32_t newAmount);
    // Does not save.
    void IncMetaShopProgression();
    // Puts back a record taken with CurrentData, for a change that must not outlive a failed
    // save. Does not save.
    void RestoreCurrentData(const PlayerSaveStruct& data);

    // What the last successful save wrote (all zero before any), and how many saves succeeded.
    const PlayerSaveStruct& SavedData() const { return m_savedData; }
    int SaveCount() const { return m_saveCount; }

    // Forgets the record: the next use reads the save file of the current data folder again, as
    // at a launch. Touches no file. For tests and tools.
    void Reset();

private:
    PlayerSaveManager() = default;

    // The first use of the record reads the file; later uses find it loaded.
    void EnsureLoaded() const;
    void Load() const;

    // Filled from the file on first use, hence mutable behind the const reader.
    mutable PlayerSaveStruct m_currentData;
    mutable bool m_loaded = false;
    mutable bool m_keepAsideBeforeSave = false;
    PlayerSaveStruct m_savedData;
    int m_saveCount = 0;
};

}  // namespace Orvane::PlayerSave
