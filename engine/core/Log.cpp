/*
 * Passes each line first to the live captures and then, unless one of them silences it or the
 * level filters it out, to stderr. Write holds one lock from start to finish, so lines from
 * several threads come out whole and in the same order everywhere. Captures join a shared list of
 * addresses when built and leave it when destroyed, and the level and the stamp source sit behind
 * the same lock.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

namespace {

// One lock for the level, the capture list and the captures' lines: workers log too.
std::mutex& LogMutex() {
    // Built on first call, so code that logs during static initialisation finds it ready.
    static std::mutex mutex;
    return mutex;
}
LogLevel g_level = LogLevel::Info;
Log::StampSource& StampSourceSlot() {
    static Log::StampSource source;
    return source;
}
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: break;
    }
    return "none";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::None) return;
    std::lock_guard lock(LogMutex());
    bool silenced = false;
    for (LogCapture* capture : Captures()) {
        capture->m_lines.push_back({level, std::string(text)});
        silenced = silenced || capture->m_silence;
    }
    // With g_level at Warning (1), Info (0) stops here and Error (2) goes on. At None (3) nothing
    // passes, since Write has already turned away lines of level None.
    if (silenced || level < g_level) return;
    std::string stamp;
    if (const StampSource& source = StampSourceSlot()) {
        try {
            if (const std::optional<LogStamp> when = source()) stamp = FormatStamp(*when);
        } catch (...) {
            stamp = "[f ? t ?] ";  // the line itself matters more than its stamp
        }
    }
    fmt::print(stderr, "{}[{}] {}\n", stamp, LevelName(level), text);
    std::fflush(stderr);
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    g_level = level;
}

LogLevel Log::GetLevel() {
    std::lock_guard lock(LogMutex());
    return g_level;
}

// Write calls the source under this lock, so once this returns no thread is still running the
// previous one.
void Log::SetStampSource(StampSource source) {
    std::lock_guard lock(LogMutex());
    StampSourceSlot() = std::move(source);
}

std::string Log::FormatStamp(const LogStamp& stamp) { return fmt::format("[f {} t {:.3f}] ", stamp.frame, stamp.time); }

// The match is exact and case-sensitive; on failure out keeps its value, so a caller can preset a
// default.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    static constexpr std::pair<std::string_view, LogLevel> k_names[] = {
        {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}, {"none", LogLevel::None}};
    for (const auto& [text, level] : k_names) {
        if (text == name) {
            out = level;
            return true;
        }
    }
    return false;
}

std::string ExceptionMessage(std::exception_ptr e) {
    if (!e) return "no exception";
    try {
        std::rethrow_exception(std::move(e));
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Write reaches the capture through this address, so the object must stay where it was built.
LogCapture::LogCapture(bool silence) : m_silence(silence) {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& captures = Captures();
    // Removal is by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

// Matches this exact level, not higher ones; an empty fragment matches any line of that level.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    return static_cast<size_t>(
        std::count_if(m_lines.begin(), m_lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    m_lines.clear();
}

}  // namespace engine
