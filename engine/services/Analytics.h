#pragma once
// The analytics sink: every event becomes one compact JSON line appended to "analytics.jsonl" in
// the data folder, written through at once so that a crash keeps what was sent before it. The
// sink never throws into the game: a failed write is reported once as a warning and the event is
// dropped. The open file belongs to one of the Engine's modules (AnalyticsModule), which closes it
// when it goes; without one an event is dropped. Main thread only.
//
// Lines, one object each:
//   {"event":"progression","status":"Start","progression":["Stage_1","",""]}            (+ "score")
//   {"event":"resource","flow":"Source","currency":"Coin","amount":12.0,"itemType":"Reward","itemId":"Stage_1"}
//   {"event":"design","eventId":"Source:Coin:Stage_1"}                                 (+ "value")

#include "engine/core/EngineModule.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

class Analytics {
public:
    static constexpr const char* k_fileName = "analytics.jsonl";

    static void Progression(ProgressionStatus status, std::string_view progression1, std::string_view progression2,
                            std::string_view progression3, std::optional<int> score = std::nullopt);
    static void Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                         std::string_view itemId);
    static void Design(std::string_view eventId, std::optional<float> value = std::nullopt);

    // Where the next line goes (the data folder can change between tests).
    static std::filesystem::path FilePath();
};

// The analytics file of one Engine. Throws std::logic_error when an analytics module exists already.
class AnalyticsModule final : public EngineModule {
public:
    AnalyticsModule();
    ~AnalyticsModule() override;

    struct Sink;

private:
    std::unique_ptr<Sink> m_sink;
};

std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view ResourceFlowName(ResourceFlow flow);

}  // namespace engine
