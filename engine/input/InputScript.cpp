/*
 * Reads a JSON array of timed input events into a list sorted by frame, then feeds that list to
 * Input as frames pass. LoadFile reads the text and hands it to Parse, which runs an EventParser
 * on each array element and lets the first bad event abort the load with an InputScriptError.
 * ApplyDue then walks the list through m_next, which only moves forward, so frames have to be
 * passed in rising order. Key taps carry over from one call to the next through m_pendingKeyUps.
 */
#include "engine/input/InputScript.h"

#include "engine/input/Input.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {

namespace {

using Kind = InputScriptEvent::Kind;

// Pairs each accepted action field with its event kind. The names are repeated in k_actionList for
// error messages, so the two have to change together.
constexpr std::array<std::pair<std::string_view, Kind>, 7> k_actionFields = {{
    {"move", Kind::Move},
    {"pointer_down", Kind::PointerDown},
    {"pointer_move", Kind::PointerMove},
    {"pointer_up", Kind::PointerUp},
    {"key", Kind::Key},
    {"key_down", Kind::KeyDown},
    {"key_up", Kind::KeyUp},
}};

constexpr std::string_view k_actionList = "move, pointer_down, pointer_move, pointer_up, key, key_down, key_up";

// Validates one array element. It keeps a reference to the source name, so that string must
// outlive the parser; InputScript::Parse uses it as a temporary.
class EventParser {
public:
    EventParser(const std::string& source, size_t index) : m_source(source), m_index(index) {}

    [[noreturn]] void Fail(std::string_view what) const {
        throw InputScriptError(fmt::format("input script {}: event {}: {}", m_source, m_index, what));
    }
    [[noreturn]] void FailField(std::string_view field, std::string_view what) const {
        throw InputScriptError(fmt::format("input script {}: event {}, field \"{}\": {}", m_source, m_index, field, what));
    }

    InputScriptEvent Parse(const nlohmann::json& e) const {
        if (!e.is_object()) Fail("expected an object such as {\"frame\": 10, \"move\": [1, 0]}");
        InputScriptEvent out;
        out.Frame = ParseFrame(e);
        std::string_view action;
        for (const auto& [name, value] : e.items()) {
            if (name == "frame") continue;
            const auto it = std::find_if(k_actionFields.begin(), k_actionFields.end(),
                                         [&key = name](const auto& f) { return f.first == key; });
            if (it == k_actionFields.end()) FailField(name, fmt::format("unknown field (expected \"frame\" and one of {})", k_actionList));
            // nlohmann::json walks an object in name order, not as written: {"move": [1, 0],
            // "key": "A"} takes "key" first and reports the error on "move".
            if (!action.empty()) FailField(name, fmt::format("an event holds one action, and this one already has \"{}\"", action));
            action = it->first;
            out.Type = it->second;
            ParseAction(out, it->first, value);
        }
        if (action.empty()) Fail(fmt::format("no action field (expected one of {})", k_actionList));
        return out;
    }

private:
    int64_t ParseFrame(const nlohmann::json& e) const {
        const auto it = e.find("frame");
        if (it == e.end()) FailField("frame", "missing");
        // The library stores whole numbers without a minus sign as unsigned, so the integers left
        // for the later test were written with one. 10.0 is stored as a float and is refused as
        // not whole.
        if (it->is_number_unsigned()) {
            const auto v = it->get<uint64_t>();
            if (v > static_cast<uint64_t>(INT64_MAX)) FailField("frame", "too large");
            return static_cast<int64_t>(v);
        }
        if (it->is_number_integer()) FailField("frame", fmt::format("expected a frame number of 0 or more, got {}", it->dump()));
        FailField("frame", fmt::format("expected a whole number, got {}", it->dump()));
    }

    Vector2 ParseVector(std::string_view field, const nlohmann::json& v) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            FailField(field, fmt::format("expected [x, y] with two numbers, got {}", v.dump()));
        const Vector2 out{v[0].get<float>(), v[1].get<float>()};
        // Checked after narrowing to float: 1e39 is a valid double but is too large for a float.
        if (!std::isfinite(out.x) || !std::isfinite(out.y)) FailField(field, fmt::format("{} is out of range", v.dump()));
        return out;
    }

    Key ParseKey(std::string_view field, const nlohmann::json& v) const {
        if (!v.is_string()) FailField(field, fmt::format("expected a key name, got {}", v.dump()));
        const auto name = v.get<std::string>();
        if (auto key = KeyFromName(name)) return *key;
        FailField(field, fmt::format("unknown key \"{}\" (keys: A-Z, 0-9, Up, Down, Left, Right, Escape, Space, Return)", name));
    }

    // Reads out.Type to choose the value's format, so the caller sets it first.
    void ParseAction(InputScriptEvent& out, std::string_view field, const nlohmann::json& v) const {
        switch (out.Type) {
        case Kind::Move: {
            const Vector2 m = ParseVector(field, v);
            // The range test comes before the shortening below, so [2, 0] is refused while [1, 1]
            // becomes about (0.71, 0.71). [0.6, 0.6] has a squared length of 0.72 and stays as it
            // is.
            if (std::abs(m.x) > 1.0f || std::abs(m.y) > 1.0f) FailField(field, fmt::format("each component must be within [-1, 1], got {}", v.dump()));
            // A diagonal [1, 1] means what two held keys mean: full speed, not more.
            out.Value = m.SqrMagnitude() > 1.0f ? m.Normalized() : m;
            break;
        }
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: out.Value = ParseVector(field, v); break;
        case Kind::Key:
        case Kind::KeyDown:
        case Kind::KeyUp: out.KeyValue = ParseKey(field, v); break;
        }
    }

    const std::string& m_source;
    size_t m_index;
};

}  // namespace

InputScript InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputScriptError(fmt::format("input script {}: cannot open the file", path));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

InputScript InputScript::Parse(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw InputScriptError(fmt::format("input script {}: not valid JSON: {}", source, e.what()));
    }
    if (!doc.is_array()) throw InputScriptError(fmt::format("input script {}: expected a JSON array of events", source));
    InputScript script;
    script.m_events.reserve(doc.size());
    for (size_t i = 0; i < doc.size(); ++i) script.m_events.push_back(EventParser(source, i).Parse(doc[i]));
    // ApplyDue stops at the first event that is not due, which needs ascending frames. The stable
    // sort keeps events of the same frame in written order, so a press written before its release
    // is also queued before it.
    std::stable_sort(script.m_events.begin(), script.m_events.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.Frame < b.Frame; });
    return script;
}

void InputScript::ApplyDue(int64_t frame) {
    // Releases from the previous call go first. If the same key is tapped at frames 50 and 51, the
    // second call queues up and then down; the other order would leave the new press released at
    // once.
    for (Key key : m_pendingKeyUps) Input::QueueKey(key, false);
    m_pendingKeyUps.clear();
    // Using <= also picks up events whose frame has passed: a first call with frame 12 applies
    // events of frames 10 to 12. Advancing m_next keeps each event from being queued twice.
    for (; m_next < m_events.size() && m_events[m_next].Frame <= frame; ++m_next) {
        const auto& e = m_events[m_next];
        switch (e.Type) {
        case Kind::Move: Input::QueueScriptedMove(e.Value); break;
        case Kind::PointerDown: Input::QueueMouseButton(MouseButton::Left, true, e.Value); break;
        case Kind::PointerMove: Input::QueueMouseMove(e.Value); break;
        case Kind::PointerUp: Input::QueueMouseButton(MouseButton::Left, false, e.Value); break;
        case Kind::Key:
            Input::QueueKey(e.KeyValue, true);
            m_pendingKeyUps.push_back(e.KeyValue);
            break;
        case Kind::KeyDown: Input::QueueKey(e.KeyValue, true); break;
        case Kind::KeyUp: Input::QueueKey(e.KeyValue, false); break;
        }
    }
}

}  // namespace engine
