#pragma once
// The engine log: info, warning and error lines to stderr, filtered by a level, with a capture that
// tests use to read what was written. Safe to call from worker threads.

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// When a line was written: the frame number and the scaled game time in seconds.
struct LogStamp {
    int64_t frame = 0;
    double time = 0.0;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...)); }

    // Lines below this level are dropped (captures still see every line).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Parses "info", "warning", "error", "none"; returns false on anything else.
    static bool ParseLevel(std::string_view name, LogLevel& out);

    // While a source is set, every line written to stderr starts with "[f 1234 t 20.567] " (what the
    // source gives; nothing when it gives none), so that scripted runs can tell when things
    // happened. The source runs on the thread that logs, under the log's lock: it must be
    // thread-safe and must not log. Captures keep the bare text. Empty: no stamps.
    using StampSource = std::function<std::optional<LogStamp>()>;
    static void SetStampSource(StampSource source);
    // "[f 1234 t 20.567] "
    static std::string FormatStamp(const LogStamp& stamp);
};

// The message of an exception for a log line: what() of a std::exception, else "unknown exception".
// Called without an argument inside a catch block, it describes the exception being handled.
std::string ExceptionMessage(std::exception_ptr e = std::current_exception());

// While alive, records every line written to the log (on top of the normal output, which it can
// silence). Captures nest; each sees every line written during its life.
class LogCapture {
public:
    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Read it on the main thread once the workers are idle (Tasks::WaitIdle); Contains, Count and
    // Clear lock against workers that are still logging.
    const std::vector<LogLine>& Lines() const { return m_lines; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    std::vector<LogLine> m_lines;
    bool m_silence;
};

}  // namespace engine
