// The menu logs what its lists show from the save, one line each when it builds them: the open
// levels and the shop rows bought (a second launch's log tells what the first one left).

#include "game/support/LevelFixture.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"
#include "src/ui/MainMenuUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

class MenuListLines : public LevelTest {
protected:
    MenuListLines() : LevelTest(GameAssets()) {}
};

struct LinesCase {
    int32_t progression;
    int32_t shopProgression;
    std::string levels;
    std::string shop;
};

TEST_F(MenuListLines, NameTheOpenLevelsAndCountTheShopRowsBought) {
    const LinesCase cases[] = {
        {0, 0, "Levels unlocked: Level_1", "Shop: 0 of 20 rows bought"},
        {-3, -2, "Levels unlocked: Level_1", "Shop: 0 of 20 rows bought"},
        {1, 1, "Levels unlocked: Level_1, Level_2", "Shop: 1 of 20 rows bought"},
        {2, 5, "Levels unlocked: Level_1, Level_2, Level_3", "Shop: 5 of 20 rows bought"},
        {7, 25, "Levels unlocked: Level_1, Level_2, Level_3", "Shop: 20 of 20 rows bought"},
    };
    const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
    ASSERT_TRUE(key);
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.progression) + " levels won, " + std::to_string(c.shopProgression) + " rows bought");
        ASSERT_TRUE(SaveSensitive::SaveUtility::Save({0, c.progression, c.shopProgression}, *key));
        Save().Reset();
        m_log.Clear();
        engine::SceneManager::LoadScene("MainMenu");
        Step();
        ASSERT_NE(Orvane::MainMenuSceneManager::Instance(), nullptr);
        EXPECT_EQ(LinesWith(m_log, {"Levels unlocked: ", "Shop: "}), (std::vector<std::string>{c.levels, c.shop}));
        EXPECT_EQ(ErrorCount(m_log), 0u);
    }
}

}  // namespace
}  // namespace gametest
