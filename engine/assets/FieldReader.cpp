/*
 * Turns asset files into typed values and refuses whatever it does not understand. Text is read
 * and parsed into a JSON document, then readers walk its objects; each reader points to a node in
 * the shared load state that notes the keys taken. When reading ends, a key present in the JSON
 * but not noted is an error. References to scene objects and components are queued in the state
 * for later, while records and templates load at once. The document and the state must outlive the
 * readers, which hold pointers into both.
 */
#include "engine/assets/FieldReader.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/LoadState.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/JsonNesting.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <vector>

namespace engine {

namespace detail {

// The top level has an empty path, so its fields get no leading dot: "" and "speed" give "speed",
// while "states[0]" and "name" give "states[0].name".
std::string JoinPath(const std::string& path, std::string_view key) {
    if (path.empty()) return std::string(key);
    std::string joined = path;
    joined += '.';
    joined += key;
    return joined;
}

// Static because reader nodes keep a pointer to the object they read; a temporary would leave them
// dangling.
const FieldReader::Json& EmptyObject() {
    static const FieldReader::Json empty = FieldReader::Json::object();
    return empty;
}

// Null fields are read as an empty object, so the callback still runs and its required fields
// still fail.
void LoadState::ReadFields(const FieldReader::Json* fields, const std::string& path, const std::string& kind,
                           const std::function<void(const FieldReader&)>& read) {
    // Set before the reader is made, since the reader's constructor copies the owner into its node
    // for the unknown field message.
    owner = kind;
    // Only nodes added from here on are checked below. Earlier ones belong to other reads, which
    // may not have finished.
    const size_t firstNode = nodes.size();
    const FieldReader reader(*this, fields ? *fields : EmptyObject(), path);
    try {
        read(reader);
    } catch (const AssetError&) {
        // Passed on untouched: it already names a path, often a deeper one than this object's.
        throw;
    } catch (const std::exception& e) {
        throw AssetError(file, path, fmt::format("{}: {}", kind, e.what()));
    }
    CheckUnread(firstNode);
}

namespace {

// Throws at the first key, in file order, that is missing from the node's read set. It looks at
// this one object only; nested objects have nodes of their own.
void RefuseUnreadOf(const ReaderNode& node) {
    for (const auto& item : node.object->items()) {
        if (node.read.find(item.key()) != node.read.end()) continue;
        std::string fault = node.owner.empty() ? "unknown field" : "unknown field (not read by " + node.owner + ")";
        throw AssetError(node.file, JoinPath(node.path, item.key()), std::move(fault));
    }
}

}  // namespace

void LoadState::CheckUnread(size_t firstNode) const {
    for (size_t i = firstNode; i < nodes.size(); ++i) RefuseUnreadOf(nodes[i]);
}

}  // namespace detail

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Parser messages start with an "[json.exception...]" tag that says nothing to an author.
std::string ParserMessage(const std::string& what) {
    // The tag is cut only when it opens the message, so a "] " further on in an untagged text is
    // left alone.
    const size_t tag = what.find("] ");
    return what.rfind("[json.exception", 0) == 0 && tag != std::string::npos ? what.substr(tag + 2) : what;
}

}  // namespace

FieldReader::Json FieldReader::ParseDocument(std::string_view text, const std::string& file) {
    // Before anything is built: a document this deep would overflow the stack when copied.
    if (JsonNestingDepth(text) > k_maxJsonDepth)
        throw AssetError(file, "", fmt::format("nested deeper than {} levels of arrays and objects", k_maxJsonDepth));
    // A key given twice would silently keep one of the values: refuse it.
    std::vector<std::set<std::string>> keys;
    // Holds the first repeated key only. The callback just notes it, and the error is thrown after
    // parsing, so malformed JSON is reported first.
    std::string duplicate;
    const Json::parser_callback_t noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        // One set per open object, pushed and popped with it. {"a": 1, "b": {"a": 2}} therefore
        // passes, while {"a": 1, "a": 2} is caught.
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        else if (event == Json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
                 duplicate.empty())
            duplicate = parsed.get<std::string>();
        // True keeps the parsed value in the document; false would drop it.
        return true;
    };
    Json document;
    try {
        document = Json::parse(text, noteKeys);
    } catch (const Json::exception& e) {
        // Not only parse errors: a number beyond a double's range is an out_of_range.
        throw AssetError(file, "", "malformed JSON: " + ParserMessage(e.what()));
    }
    if (!duplicate.empty()) throw AssetError(file, duplicate, "this key is given more than once in an object");
    return document;
}

std::string FieldReader::ReadFileText(const std::string& file) {
    // Non-blocking: a pipe in the asset folder must not hang the load (it is refused below).
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) throw AssetError(file, "", "file not found");
        throw AssetError(file, "", fmt::format("cannot be opened: {}", std::strerror(errno)));
    }
    // Closed on every way out, the throwing ones included.
    const std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* owned) {
        ::close(*owned);
        delete owned;
    });
    // The checks use the open descriptor rather than the path, so they describe the very file that
    // is read below.
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw AssetError(file, "", fmt::format("cannot be read: {}", std::strerror(errno)));
    if (S_ISDIR(info.st_mode)) throw AssetError(file, "", "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw AssetError(file, "", "is not a regular file");
    std::string text;
    char buffer[64 * 1024];
    // Reads until the end of the file instead of relying on the reported size. A read may return
    // fewer bytes than asked, and one interrupted by a signal is simply tried again.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw AssetError(file, "", fmt::format("cannot be read: {}", std::strerror(errno)));
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

FieldReader::Json FieldReader::ParseFile(const std::string& file) { return ParseDocument(ReadFileText(file), file); }

void FieldReader::ReadTopLevel(const Json& document, const std::string& file, const std::function<void(const FieldReader&)>& read) {
    if (!document.is_object()) throw AssetError(file, "", "expected a JSON object at the top level, got " + Describe(document));
    // Lives only for this call, so the callback must not keep the reader or any reader made from
    // it.
    detail::LoadState state;
    state.file = file;
    const FieldReader top(state, document, "");
    try {
        read(top);
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& e) {
        throw AssetError(file, "", e.what());
    }
    // Reached only when the callback returned normally; after a failure, fields not yet reached
    // would look unknown.
    state.CheckUnread();
}

// Arrays and objects are only summarised, as their full text could be huge. Other values are shown
// as JSON, so strings keep their quotes, cut to 40 bytes plus "...".
std::string FieldReader::Describe(const Json& value) {
    if (value.is_array()) return "an array of " + std::to_string(value.size());
    if (value.is_object()) return "an object";
    std::string text = value.dump();
    constexpr size_t k_maxLength = 40;
    if (text.size() > k_maxLength) text = text.substr(0, k_maxLength) + "...";
    return text;
}

// Adds a node to the state and keeps its address, so the node container must not move its elements
// as it grows. File and owner are copied as they stand now; later changes to the state do not
// alter this reader's messages.
FieldReader::FieldReader(detail::LoadState& state, const Json& object, std::string path) : m_state(&state) {
    detail::ReaderNode& node = state.nodes.emplace_back();
    node.object = &object;
    node.file = state.file;
    node.path = std::move(path);
    node.owner = state.owner;
    m_node = &node;
}

// Does not mark the field as read: one that is only tested for is still refused as unknown.
bool FieldReader::Has(std::string_view name) const { return m_node->object->contains(std::string(name)); }

// The one place where a field is marked as read, used by all the typed and raw reads. A field
// holding null counts as present and gives a pointer to that null, not nullptr.
const FieldReader::Json* FieldReader::Take(std::string_view name) const {
    auto it = m_node->object->find(std::string(name));
    if (it == m_node->object->end()) return nullptr;
    m_node->read.emplace(name);
    return &*it;
}

FieldReader FieldReader::Sub(std::string_view name) const {
    const Json* value = Take(name);
    if (!value) Fail(name, "missing required field");
    return SubAt(*value, PathOf(name));
}

std::vector<FieldReader> FieldReader::Items(std::string_view name) const {
    std::vector<FieldReader> items;
    const Json* value = Take(name);
    if (!value) return items;
    const std::string path = PathOf(name);
    // Absent and null differ here: an absent field gives an empty list, but null is not an array
    // and fails.
    if (!value->is_array()) FailType(*value, path, "an array");
    items.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) items.push_back(SubAt((*value)[i], path + "[" + std::to_string(i) + "]"));
    return items;
}

std::vector<std::pair<std::string, FieldReader>> FieldReader::Entries(std::string_view name) const {
    std::vector<std::pair<std::string, FieldReader>> entries;
    const Json* value = Take(name);
    if (!value) return entries;
    const std::string path = PathOf(name);
    if (!value->is_object()) FailType(*value, path, "an object of named entries");
    entries.reserve(value->size());
    // The object holding the entries gets no node of its own, so its free names cannot be reported
    // as unknown. Each entry's value does get one, and its fields are checked as usual.
    for (const auto& item : value->items())
        entries.emplace_back(item.key(), SubAt(item.value(), detail::JoinPath(path, item.key())));
    return entries;
}

void FieldReader::RefuseUnread() const { detail::RefuseUnreadOf(*m_node); }

// Marks just the field itself. Keys inside the returned JSON are not tracked, so the caller has to
// refuse unknown ones.
const FieldReader::Json* FieldReader::ReadJson(std::string_view name) const { return Take(name); }

void FieldReader::Fail(std::string_view name, std::string_view fault) const { FailAt(PathOf(name), fault); }

const std::string& FieldReader::File() const { return m_node->file; }

const std::string& FieldReader::Path() const { return m_node->path; }

std::string FieldReader::PathOf(std::string_view name) const { return detail::JoinPath(m_node->path, name); }

void FieldReader::FailAt(const std::string& path, std::string_view fault) const {
    throw AssetError(m_node->file, path, std::string(fault));
}

void FieldReader::FailType(const Json& value, const std::string& path, std::string_view expected) const {
    FailAt(path, fmt::format("expected {}, got {}", expected, Describe(value)));
}

void FieldReader::FailEnum(const Json& value, const std::string& path, const std::string& names) const {
    FailAt(path, fmt::format("expected one of {}, got {}", names, Describe(value)));
}

// Takes any JSON number with a whole value and checks it against the inclusive range, so callers
// can narrow the result without loss. For a range of 0 to 255, 3.0 gives 3, 2.5 is not an integer
// and 300 is out of range.
int64_t FieldReader::ReadInteger(const Json& value, const std::string& path, int64_t min, int64_t max) const {
    int64_t number = 0;
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64 maximum would turn negative if read as signed.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            FailAt(path, fmt::format("{} is out of range [{}, {}]", u, min, max));
        number = static_cast<int64_t>(u);
    } else if (value.is_number_integer()) {
        number = value.get<int64_t>();
    } else if (value.is_number_float()) {
        // Editors write 3.0 for 3; a real fraction is a mistake.
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d) FailType(value, path, "an integer");
        // Converting a double outside int64's range is undefined. The limit is about 9.22e18, so
        // this bound stays just inside it.
        if (d < -9.2e18 || d > 9.2e18) FailAt(path, fmt::format("{} is out of range [{}, {}]", d, min, max));
        number = static_cast<int64_t>(d);
    } else {
        FailType(value, path, "an integer");
    }
    if (number < min || number > max) FailAt(path, fmt::format("{} is out of range [{}, {}]", number, min, max));
    return number;
}

double FieldReader::ReadNumber(const Json& value, const std::string& path) const {
    if (!value.is_number()) FailType(value, path, "a number");
    return value.get<double>();
}

float FieldReader::ReadFloat(const Json& value, const std::string& path) const {
    const double d = ReadNumber(value, path);
    // Checked while still a double, because a value beyond a float's range cannot be converted
    // meaningfully. Lost precision is accepted: 0.1 becomes the nearest float.
    if (std::fabs(d) > static_cast<double>(FLT_MAX)) FailAt(path, fmt::format("{} is out of range for a float", d));
    return static_cast<float>(d);
}

// `out` must have room for maxCount floats. Entries past the array's length are left alone, which
// is how callers supply defaults, such as 0 for a missing z or 1 for a missing alpha.
void FieldReader::ReadFloats(const Json& value, const std::string& path, size_t minCount, size_t maxCount, float* out,
                             std::string_view expected) const {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) FailType(value, path, expected);
    for (size_t i = 0; i < value.size(); ++i) out[i] = ReadFloat(value[i], path + "[" + std::to_string(i) + "]");
}

Vector2Int FieldReader::ReadVector2Int(const Json& value, const std::string& path) const {
    if (!value.is_array() || value.size() != 2) FailType(value, path, "[x, y] (integers)");
    // With these bounds the casts below cannot change the value.
    constexpr int64_t k_min = std::numeric_limits<int32_t>::min();
    constexpr int64_t k_max = std::numeric_limits<int32_t>::max();
    return {static_cast<int32_t>(ReadInteger(value[0], path + "[0]", k_min, k_max)),
            static_cast<int32_t>(ReadInteger(value[1], path + "[1]", k_min, k_max))};
}

Color FieldReader::ReadColor(const Json& value, const std::string& path) const {
    constexpr std::string_view k_expected = "[r, g, b], [r, g, b, a] or \"#rrggbb\" / \"#rrggbbaa\"";
    if (value.is_array()) {
        float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        ReadFloats(value, path, 3, 4, c, k_expected);
        return {c[0], c[1], c[2], c[3]};
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            bool ok = true;
            // Pair i sits at characters 1 + 2i and 2 + 2i, giving three pairs for 7 characters and
            // four for 9. "#ff8000" reads as 255, 128 and 0, so 1, about 0.502 and 0, with alpha
            // left at 1.
            for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
                const int hi = HexDigit(text[1 + i * 2]);
                const int lo = HexDigit(text[2 + i * 2]);
                if (hi < 0 || lo < 0) ok = false;
                else c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {c[0], c[1], c[2], c[3]};
        }
    }
    // Strings of the wrong length, without '#' or with a bad digit end up here too, alongside
    // values of other types.
    FailType(value, path, k_expected);
}

// The nested reader shares this reader's state, so its unread fields and queued references are
// handled together with those of its parent.
FieldReader FieldReader::SubAt(const Json& value, const std::string& path) const {
    if (!value.is_object()) FailType(value, path, "an object");
    return FieldReader(*m_state, value, path);
}

namespace {

// The asset path of an "@path" reference; empty when the value is no such string.
std::string_view ReferencedPath(const FieldReader::Json& value) {
    // A lone "@" counts as no reference. The result is a view into the JSON string, valid only
    // while that value lives.
    if (!value.is_string()) return {};
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() < 2 || text[0] != '@') return {};
    return std::string_view(text).substr(1);
}

}  // namespace

std::shared_ptr<const DataRecord> FieldReader::ReadRecordRef(const Json& value, const std::string& path) const {
    if (value.is_null()) return nullptr;
    const std::string_view target = ReferencedPath(value);
    if (target.empty()) FailType(value, path, "an asset reference \"@path\" or null");
    try {
        return Assets::LoadRecord(target);
    } catch (const AssetError& e) {
        // The error is raised again at the referring field, with the inner message kept. In a
        // chain of references, the text thus shows each step down to the asset that failed.
        FailAt(path, fmt::format("cannot load \"@{}\": {}", target, e.what()));
    }
}

std::shared_ptr<const ObjectTemplate> FieldReader::ReadTemplateRef(const Json& value, const std::string& path) const {
    if (value.is_null()) return nullptr;
    const std::string_view target = ReferencedPath(value);
    if (target.empty()) FailType(value, path, "a template reference \"@path\" or null");
    try {
        return Assets::LoadTemplate(target);
    } catch (const AssetError& e) {
        FailAt(path, fmt::format("cannot load \"@{}\": {}", target, e.what()));
    }
}

void FieldReader::FailRecordType(const std::string& path, const DataRecord& got, const std::type_info& wanted) const {
    FailAt(path, fmt::format("\"@{}\" is a record of type {}, expected {}", got.AssetPath(), got.TypeName(),
                             detail::ReadableTypeName(wanted)));
}

void FieldReader::ReadObjectRef(const Json& value, const std::string& path, std::function<void(SceneObject*)> assign) const {
    if (value.is_null()) {
        // Null needs no lookup, so it is assigned at once and replaces any default the member had.
        assign(nullptr);
        return;
    }
    auto target = value.is_object() ? value.find("object") : value.end();
    if (!value.is_object() || target == value.end() || !target->is_string())
        FailType(value, path, "an object reference {\"object\": \"path\"} or null");
    // No reader is made over the reference object, so the usual unread check does not see its
    // keys; extra ones must be refused here.
    for (const auto& item : value.items())
        if (item.key() != "object") FailAt(detail::JoinPath(path, item.key()), "unknown field");
    if (!m_state->allowObjectReferences) FailAt(path, "object references are only possible in templates and scenes");
    // Only recorded now. The callback writes to the member when the reference is resolved, so that
    // member must still be at the same address then.
    detail::PendingReference& ref = m_state->references.emplace_back();
    ref.file = m_node->file;
    ref.field = path;
    ref.context = m_state->context;
    ref.objectPath = target->get<std::string>();
    ref.wantedType = "SceneObject";
    ref.assignObject = std::move(assign);
}

void FieldReader::ReadComponentRef(const Json& value, const std::string& path, const std::type_info& wanted,
                                   std::function<bool(Component*)> assign) const {
    if (value.is_null()) {
        assign(nullptr);
        return;
    }
    auto target = value.is_object() ? value.find("component") : value.end();
    if (!value.is_object() || target == value.end() || !target->is_string())
        FailType(value, path, "a component reference {\"component\": \"path\", \"type\": \"Name\"} or null");
    // Stays empty when the reference gives no "type".
    std::string type;
    for (const auto& item : value.items()) {
        if (item.key() == "component") continue;
        const std::string itemPath = detail::JoinPath(path, item.key());
        if (item.key() != "type") FailAt(itemPath, "unknown field");
        if (!item.value().is_string()) FailType(item.value(), itemPath, "a component type name");
        type = item.value().get<std::string>();
        // Checked now, so that a misspelt type is reported at its own "type" field.
        if (!ComponentRegistry::Contains(type)) FailAt(itemPath, fmt::format("unknown component type \"{}\"", type));
    }
    if (!m_state->allowObjectReferences) FailAt(path, "component references are only possible in templates and scenes");
    detail::PendingReference& ref = m_state->references.emplace_back();
    ref.file = m_node->file;
    ref.field = path;
    ref.context = m_state->context;
    ref.objectPath = target->get<std::string>();
    ref.toComponent = true;
    ref.componentType = std::move(type);
    ref.wantedType = detail::ReadableTypeName(wanted);
    // Unlike the object callback, this one returns a bool: false means the component found is not
    // of the wanted type, and the member is left unchanged.
    ref.assignComponent = std::move(assign);
}

}  // namespace engine
