/*
 * Builds a JSON object for each game event and hands it to a single file writer reached through a
 * file-level pointer. The module object owns that writer and sets the pointer for its own
 * lifetime, so events sent before it exists or after it goes do nothing. The writer opens its file
 * at the first event, not at construction, and asks for the target path again at each event.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace engine {

struct AnalyticsModule::Sink {
    std::FILE* file = nullptr;
    std::filesystem::path path;          // of the open file
    std::filesystem::path warnedPath;    // a failure is reported once per file

    ~Sink() { Close(); }
    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
        path.clear();
    }
    // Only the last failed path is remembered, and a later success does not clear it: repeated
    // failures on one file warn once, while a failure on another path warns again.
    void Fail(const std::filesystem::path& target, const char* what) {
        if (warnedPath == target) return;
        warnedPath = target;
        Log::Warning("analytics events are not recorded: cannot {} {}", what, target.string());
    }
    void Append(const nlohmann::json& line) {
        const auto target = Analytics::FilePath();
        // The data folder may have changed since the last event; the old file is closed here so
        // that the line goes to the new one.
        if (file && path != target) Close();
        if (!file) {
            file = std::fopen(target.c_str(), "ab");
            if (!file) {
                Fail(target, "open");
                return;
            }
            path = target;
        }
        // Text that is not valid UTF-8 is replaced rather than thrown at the caller.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        // fwrite may only fill the stdio buffer, so a full disk can show up first in fflush; both
        // results are needed to know that the line went out.
        if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
            Fail(target, "write to");
            Close();  // reopened at the next event, in case the trouble was passing
        }
    }
};

namespace {

AnalyticsModule::Sink* g_sink = nullptr;

// A float goes out as its shortest decimal (0.1, not 0.10000000149011612).
double Decimal(float value) {
    // JSON has no infinity or NaN; the library writes such a value as null.
    if (!std::isfinite(value)) return static_cast<double>(value);
    return std::stod(fmt::format("{}", value));
}

}  // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "?";
}

std::string_view ResourceFlowName(ResourceFlow flow) {
    switch (flow) {
        case ResourceFlow::Source: return "Source";
        case ResourceFlow::Sink: return "Sink";
    }
    return "?";
}

void Analytics::Progression(ProgressionStatus status, std::string_view progression1, std::string_view progression2,
                            std::string_view progression3, std::optional<int> score) {
    // The outer list becomes an object because each element is a pair starting with a string; the
    // inner list of three strings becomes an array, with empty levels kept as "".
    nlohmann::json line = {
        {"event", "progression"},
        {"status", ProgressionStatusName(status)},
        {"progression", {progression1, progression2, progression3}},
    };
    // Without a score the key is absent, so a score of 0 stays distinct from none.
    if (score) line["score"] = *score;
    if (g_sink) g_sink->Append(line);
}

void Analytics::Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                         std::string_view itemId) {
    if (g_sink) g_sink->Append({
        {"event", "resource"},
        {"flow", ResourceFlowName(flow)},
        {"currency", currency},
        {"amount", Decimal(amount)},
        {"itemType", itemType},
        {"itemId", itemId},
    });
}

void Analytics::Design(std::string_view eventId, std::optional<float> value) {
    nlohmann::json line = {{"event", "design"}, {"eventId", eventId}};
    if (value) line["value"] = Decimal(*value);
    if (g_sink) g_sink->Append(line);
}

std::filesystem::path Analytics::FilePath() { return DataFolder::Path() / k_fileName; }

AnalyticsModule::AnalyticsModule() {
    // Thrown before the pointer is touched, and a constructor that throws runs no destructor, so
    // the existing module keeps receiving events.
    if (g_sink) throw std::logic_error("engine::AnalyticsModule: only one analytics module may exist at a time");
    m_sink = std::make_unique<Sink>();
    g_sink = m_sink.get();
}

// The pointer is cleared before the member m_sink is destroyed, which closes the file.
AnalyticsModule::~AnalyticsModule() { g_sink = nullptr; }

}  // namespace engine
