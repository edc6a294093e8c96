/*
 * Keeps the player's record in memory and moves it to and from the encrypted save file. The
 * operations that read or change the record call EnsureLoaded first, so the file's values are in
 * place before anything is altered. Load also sets m_keepAsideBeforeSave, the flag by which
 * SaveCurrentData knows that the existing file must be moved away before it writes. Reset returns
 * all of this state to its starting point.
 */
#include "src/save/PlayerSaveManager.h"

#include "src/data/LevelsInformationSO.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/EncryptionUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace Orvane::PlayerSave {
namespace {

SaveSensitive::SaveValues ToValues(const PlayerSaveStruct& record) {
    return {record.DiamondAmount, record.Progression, record.MetaShopProgression};
}

// Counts from 0 when the stored value is negative, so -3 becomes 1; the largest 32-bit value stays
// as it is, since adding 1 would overflow.
int32_t IncrementFromZero(int32_t count) {
    const int32_t from = std::max(count, 0);
    return from < std::numeric_limits<int32_t>::max() ? from + 1 : from;
}

}  // namespace

PlayerSaveManager& PlayerSaveManager::Instance() {
    static PlayerSaveManager instance;
    return instance;
}

PlayerSaveStruct PlayerSaveManager::CurrentData() const {
    EnsureLoaded();
    return m_currentData;
}

void PlayerSaveManager::EnsureLoaded() const {
    if (m_loaded) return;
    // Marked first: the load is tried once per process, whatever it finds.
    m_loaded = true;
    // Load returns early on several paths without touching the record, which then has to be the
    // empty one.
    m_currentData = {};
    Load();
}

void PlayerSaveManager::Load() const {
    using SaveSensitive::LoadStatus;
    // Here, at the first read (a level's or the menu's load), rather than at the first save.
    SaveSensitive::EncryptionUtility::Prepare();
    try {
        // Tested before the key is derived, so a first launch without a save skips the derivation.
        if (!engine::Files::Exists(SaveSensitive::SaveUtility::Path())) {
            engine::Log::Info("No save found");
            return;
        }
        const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
        if (!key) {
            // The file may be perfectly good under the right key: keep it rather than save over it.
            engine::Log::Error("{}: not read, the save key is unavailable; playing on from an empty record", SAVE_FILENAME);
            m_keepAsideBeforeSave = true;
            return;
        }
        const SaveSensitive::LoadResult result = SaveSensitive::SaveUtility::Load(*key);
        // Stored before the switch because some of its cases return, and the next save needs the
        // answer for those too.
        m_keepAsideBeforeSave = result.MustKeepAside();
        switch (result.Status) {
            case LoadStatus::Missing: engine::Log::Info("No save found"); return;
            case LoadStatus::Unreadable: return;  // logged by the reader
            case LoadStatus::Ok:
            case LoadStatus::NeedsKeepAside: break;
        }
        // Reached for NeedsKeepAside as well: the members that could be read are used although the
        // file will be moved aside.
        m_currentData = {result.Values.DiamondAmount, result.Values.Progression, result.Values.MetaShopProgression};
        engine::Log::Info("Found save: {}", SaveSensitive::SaveUtility::Encode(result.Values));
    } catch (const std::exception& e) {
        // An exception may come at any step above, so both the record and the flag are set again
        // here, whatever was assigned before.
        engine::Log::Error("{}: not read ({}); playing on from an empty record", SAVE_FILENAME, e.what());
        m_currentData = {};
        m_keepAsideBeforeSave = true;
    }
}

bool PlayerSaveManager::SaveCurrentData() {
    EnsureLoaded();
    try {
        // The key comes first: without one nothing can be written, and the old file should then
        // stay under its own name.
        const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
        if (!key) return false;  // logged by the key derivation
        if (m_keepAsideBeforeSave) {
            if (!SaveSensitive::SaveUtility::MoveAside()) {
                engine::Log::Error("{}: not saved, so that the unreadable save it would replace is not lost", SAVE_FILENAME);
                return false;
            }
            // Cleared as soon as the move has succeeded, even if the write below fails: the old
            // file is out of the way and a retry only has to write.
            m_keepAsideBeforeSave = false;
        }
        if (!SaveSensitive::SaveUtility::Save(ToValues(m_currentData), *key)) return false;  // logged by the writer
    } catch (const std::exception& e) {
        engine::Log::Error("cannot save {}: {}", SAVE_FILENAME, e.what());
        return false;
    }
    // Reached only after a successful write, so SavedData never shows values that did not get to
    // the file.
    m_savedData = m_currentData;
    ++m_saveCount;
    return true;
}

// Only the next level in order counts. With three rows and a progression of 1, winning the scene
// of row 1 gives 2, while replaying row 0 or winning row 2 changes nothing.
void PlayerSaveManager::CheckIfProgressionInceased(std::string_view sceneName, const LevelsInformationSO* levelList) {
    EnsureLoaded();
    if (!levelList) return;
    const int32_t progression = std::max(m_currentData.Progression, 0);
    // Once all rows are completed the progression equals the row count and there is no next row to
    // compare.
    if (static_cast<size_t>(progression) >= levelList->Rows.size()) return;
    if (levelList->Rows[static_cast<size_t>(progression)].Scene != sceneName) return;
    m_currentData.Progression = progression + 1;
}

// Loading first matters even for a plain overwrite: otherwise the next use would run Load and
// replace the new amount with the file's.
void PlayerSaveManager::UpdateDiamondAmount(int32_t newAmount) {
    EnsureLoaded();
    m_currentData.DiamondAmount = newAmount;
}

void PlayerSaveManager::IncMetaShopProgression() {
    EnsureLoaded();
    m_currentData.MetaShopProgression = IncrementFromZero(m_currentData.MetaShopProgression);
}

void PlayerSaveManager::RestoreCurrentData(const PlayerSaveStruct& data) {
    EnsureLoaded();
    m_currentData = data;
}

// Clearing m_loaded is what makes the next use read the file again; that Load then decides anew
// about keeping it aside.
void PlayerSaveManager::Reset() {
    m_currentData = {};
    m_loaded = false;
    m_keepAsideBeforeSave = false;
    m_savedData = {};
    m_saveCount = 0;
}

}  // namespace Orvane::PlayerSave
