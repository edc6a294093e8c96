/*
 * Turns gameplay moments into analytics calls, each paired with a log line. Level start,
 * completion and failure meet in ProgressionEvent(), which adds the active scene and, for a
 * failure, the wave and a score from GameOverScore(). Diamond gains and spending are sent twice,
 * as a resource flow and as a design event. Card picks meet in Choice(), which shortens the card's
 * name for the service but logs it whole.
 */
#include "src/progression/GameAnalyticsEvent.h"

#include "src/data/ChoiceOptionSO.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Analytics.h"

#include <fmt/format.h>

namespace Orvane {

namespace {

constexpr const char* k_prefix = "[GameAnalyticsEvent] ";
constexpr size_t k_choiceNameLength = 16;

// The first `count` characters of a UTF-8 text (a character's continuation bytes stay with it).
std::string_view FirstCharacters(std::string_view text, size_t count) {
    // Counts characters by their first bytes and cuts just before the one that would exceed the
    // count. With count 1, "éa" is three bytes: byte 0 starts character one, byte 1 is a
    // continuation and is skipped, byte 2 starts character two, so the first two bytes are
    // returned. A text of exactly `count` characters never meets the cut and comes back whole. The
    // result points into the caller's text and must not outlive it.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u;
        if (!continuation && characters++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace

void GameAnalyticsEvent::StartLevel() { ProgressionEvent(engine::ProgressionStatus::Start, std::nullopt, std::nullopt); }

void GameAnalyticsEvent::CompleteLevel() {
    ProgressionEvent(engine::ProgressionStatus::Complete, std::nullopt, std::nullopt);
}

void GameAnalyticsEvent::FailLevel(int wave, GameUI::GameUIManager::GameOverReason reason) {
    ProgressionEvent(engine::ProgressionStatus::Fail, wave, GameOverScore(reason));
}

void GameAnalyticsEvent::DiamondGained(int diamondCount) {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    engine::Analytics::Resource(engine::ResourceFlow::Source, "Diamond", static_cast<float>(diamondCount), "Core", scene);
    engine::Analytics::Design("Source:Diamond:" + scene, static_cast<float>(diamondCount));
    engine::Log::Info("{}Resource: Source, Diamond, {}, Core ,{}", k_prefix, diamondCount, scene);
}

void GameAnalyticsEvent::MetaUpgradeBought(int price, const std::string& upgrade) {
    engine::Analytics::Resource(engine::ResourceFlow::Sink, "Diamond", static_cast<float>(price), "Meta", upgrade);
    engine::Analytics::Design("Sink:Diamond:" + upgrade, static_cast<float>(price));
    engine::Log::Info("{}Resource: Sink, Diamond, {}, Meta ,{}", k_prefix, price, upgrade);
}

int GameAnalyticsEvent::GameOverScore(GameUI::GameUIManager::GameOverReason reason) {
    switch (reason) {
        case GameUI::GameUIManager::GameOverReason::PlayerDied: return 0;
        case GameUI::GameUIManager::GameOverReason::ElevatorDestroyed: return 1;
    }
    return -1;
}

void GameAnalyticsEvent::ProgressionEvent(engine::ProgressionStatus kind, std::optional<int> wave, std::optional<int> score) {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    // Tests whether a wave was given, not its number: a failure in the first wave gives "Wave_0",
    // while start and completion leave the text empty.
    const std::string waveText = wave ? fmt::format("Wave_{}", *wave) : std::string{};
    engine::Analytics::Progression(kind, scene, waveText, "", score);
    engine::Log::Info("{}Progression: {}, {}, {}, {}", k_prefix, engine::ProgressionStatusName(kind), scene, waveText,
                      score ? std::to_string(*score) : std::string{});
}

void GameAnalyticsEvent::BuildTower(const ChoiceOptionTowerSO& choice) { Choice("BuildTower", choice.Name, std::nullopt); }

void GameAnalyticsEvent::PlayerUpgrade(const ChoiceOptionPlayerUpgradeSO& choice, int value) {
    Choice("PlayerUpgrade", choice.Name, static_cast<float>(value));
}

void GameAnalyticsEvent::TowerUpgrade(const ChoiceOptionTowerUpgradeSO& choice, int value) {
    Choice("TowerUpgrade", choice.Name, static_cast<float>(value));
}

void GameAnalyticsEvent::Choice(std::string_view eventNameLabel, const std::string& valueName, std::optional<float> value) {
    engine::Analytics::Design(fmt::format("{}:{}", eventNameLabel, FirstCharacters(valueName, k_choiceNameLength)));
    // Index 0, the first level of an upgrade, is still logged with its value, because the optional
    // is tested for presence; only a tower choice has none.
    if (value) engine::Log::Info("{}Choice: {}, {}", k_prefix, valueName, *value);
    else engine::Log::Info("{}Choice: {}", k_prefix, valueName);
}

}  // namespace Orvane
