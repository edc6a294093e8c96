// Feeds arbitrary bytes to the `--input` script reader as the text of a script file. Every
// refusal must be an InputScriptError; any other exception, or a crash, is a finding. What it
// reads must be in application order (by frame).

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetLevel(engine::LogLevel::None);
        return true;
    }();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::InputScript script = engine::InputScript::Parse(text, "fuzz.json");
        const auto& events = script.Events();
        for (size_t i = 1; i < events.size(); ++i)
            if (events[i].Frame < events[i - 1].Frame) __builtin_trap();
    } catch (const engine::InputScriptError&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "not an InputScriptError: %s\n", e.what());
        __builtin_trap();
    }
    return 0;
}
