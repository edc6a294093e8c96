#pragma once
// FieldReader: typed reads of the editor-set fields of a component, a data record or a nested
// struct, from one JSON object. A field absent from the JSON keeps the C++ default (Read returns
// false) unless it is read with ReadRequired. Every field that is present must be read: the
// loader reports the first unread one as an unknown field, so a typo in a file is caught.
//
// JSON forms:
//   bool, integers, float, double, std::string   true, 3, 2.5, "text" (an integer takes no fraction)
//   enums                                       "Name" (with EnumNames<E>) or the integer value
//   Vector2 / Vector2Int                        [x, y]
//   Vector3                                     [x, y] or [x, y, z] (z defaults to 0)
//   Color                                       [r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa"
//   std::vector<T>, std::optional<T>            [ ... ], a value or null
//   a struct with LoadFields(const FieldReader&) a nested JSON object
//   std::shared_ptr<const R>, R a data record   "@data/blocks/level_1" or null
//   std::shared_ptr<const ObjectTemplate>       "@templates/player" or null
//   Ref<SceneObject>, SceneObject*, Transform*  {"object": "Body/Sprite"} or null
//   Ref<C>, C* (a component or an interface)    {"component": "Body/Sprite", "type": "SpriteRenderer"}
//                                               ("type" optional: the first component that is a C)
// Object and component paths are relative to the template's root object ("" is the root itself)
// or, in a scene, start with the name of a top-level object. They are resolved once the whole
// tree is built, before any OnCreated runs: read them straight into the member that keeps them
// (the loader writes the target there later), never into a temporary.
//
// A FieldReader is only valid inside the LoadFields call it was given to.
//
// Loaders of whole documents that are no component or record (sprite sheets, animator
// controllers, the sound bank) go through ReadTopLevel, Items and Entries, so that every asset
// file follows the same rules and its errors name the file and the JSON path the same way.

#include "engine/assets/Color.h"
#include "engine/assets/DataRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class ObjectTemplate;
class FieldReader;

namespace detail {
struct LoadState;
struct ReaderNode;
}  // namespace detail

// Names of an enum's values for the asset files. Specialise EnumNames for an enum to let files
// name its values:
//   template <> struct engine::EnumNames<Facing> {
//       static constexpr engine::EnumName<Facing> k_names[] = {{"Left", Facing::Left}, {"Right", Facing::Right}};
//   };
template <typename E>
struct EnumName {
    std::string_view name;
    E value;
};
template <typename E>
struct EnumNames {};

namespace detail {

template <typename T> struct IsVector : std::false_type {};
template <typename U, typename A> struct IsVector<std::vector<U, A>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename U> struct IsOptional<std::optional<U>> : std::true_type {};
template <typename T> struct IsSharedConst : std::false_type {};
template <typename U> struct IsSharedConst<std::shared_ptr<const U>> : std::true_type {};
template <typename T> struct IsRef : std::false_type {};
template <typename U> struct IsRef<Ref<U>> : std::true_type {};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::k_names; };

template <typename T>
concept FieldStruct = std::is_class_v<T> && !std::is_base_of_v<Component, T> && !std::is_base_of_v<DataRecord, T> &&
                      requires(T& t, const FieldReader& r) { t.LoadFields(r); };

// Component references may name a component class or an interface that components implement.
template <typename U>
concept ComponentTarget = std::is_polymorphic_v<std::remove_const_t<U>> &&
                          !std::is_same_v<std::remove_const_t<U>, SceneObject>;

template <typename T> inline constexpr bool k_unsupportedField = false;

}  // namespace detail

// The name files use for an enum value; "?" for a value that has none.
template <detail::NamedEnum E>
std::string_view EnumNameOf(E value) {
    for (const auto& n : EnumNames<E>::k_names)
        if (n.value == value) return n.name;
    return "?";
}

class FieldReader {
public:
    using Json = nlohmann::ordered_json;

    // Made by the loaders over a JSON object at `path` (the JSON path used in messages).
    FieldReader(detail::LoadState& state, const Json& object, std::string path);

    bool Has(std::string_view name) const;

    // Reads the field into `out` when it is present; returns whether it was.
    template <typename T>
    bool Read(std::string_view name, T& out) const {
        const Json* value = Take(name);
        if (!value) return false;
        ReadValue(*value, PathOf(name), out);
        return true;
    }

    // As Read, but an absent field is an error.
    template <typename T>
    void ReadRequired(std::string_view name, T& out) const {
        if (!Read(name, out)) Fail(name, "missing required field");
    }

    // A reader over a nested object field, which must be present.
    FieldReader Sub(std::string_view name) const;

    // Readers over the objects of an array field ("states[0]", "states[1]" ...), in file order;
    // none when the field is absent.
    std::vector<FieldReader> Items(std::string_view name) const;

    // Readers over the members of an object field whose keys are free names ("sounds.Hit"), in
    // file order; none when the field is absent.
    std::vector<std::pair<std::string, FieldReader>> Entries(std::string_view name) const;

    // Refuses the first field of this object that nothing has read. The loaders check every
    // object at the end anyway; calling it once an object's fields are read reports a misspelt
    // field before the checks that its absence would set off.
    void RefuseUnread() const;

    // The raw JSON of a field (marked as read), nullptr when absent; for loaders of other
    // asset kinds.
    const Json* ReadJson(std::string_view name) const;

    // Stops the load with an error naming this file and field (for checks the type cannot make,
    // such as a negative count).
    [[noreturn]] void Fail(std::string_view name, std::string_view fault) const;

    const std::string& File() const;
    // The JSON path of this object in its file, and of one of its fields.
    const std::string& Path() const;
    std::string PathOf(std::string_view name) const;

    // A short rendering of a JSON value for messages: "fast", 3.5, an array of 2 ...
    static std::string Describe(const Json& value);

    // Parses the text of the asset file `file` (named in errors), the one parse of JSON text
    // with the asset rules. Malformed JSON, a number too large for a double, a key given twice
    // in one object and nesting deeper than k_maxJsonDepth (refused before anything is built)
    // throw AssetError.
    static Json ParseDocument(std::string_view text, const std::string& file);
    // The whole text of the asset file `file`. A missing file, a folder in its place and a
    // failed read throw AssetError naming the file and the reason.
    static std::string ReadFileText(const std::string& file);
    // ReadFileText, then ParseDocument.
    static Json ParseFile(const std::string& file);

    // Hands a reader over the top-level object of `document` to `read`, then refuses any field
    // that was not read. Any failure but an AssetError becomes one naming the file.
    static void ReadTopLevel(const Json& document, const std::string& file, const std::function<void(const FieldReader&)>& read);

private:
    const Json* Take(std::string_view name) const;

    [[noreturn]] void FailAt(const std::string& path, std::string_view fault) const;
    [[noreturn]] void FailType(const Json& value, const std::string& path, std::string_view expected) const;
    [[noreturn]] void FailEnum(const Json& value, const std::string& path, const std::string& names) const;
    int64_t ReadInteger(const Json& value, const std::string& path, int64_t min, int64_t max) const;
    double ReadNumber(const Json& value, const std::string& path) const;
    float ReadFloat(const Json& value, const std::string& path) const;
    void ReadFloats(const Json& value, const std::string& path, size_t minCount, size_t maxCount, float* out,
                    std::string_view expected) const;
    Vector2Int ReadVector2Int(const Json& value, const std::string& path) const;
    Color ReadColor(const Json& value, const std::string& path) const;
    FieldReader SubAt(const Json& value, const std::string& path) const;
    std::shared_ptr<const DataRecord> ReadRecordRef(const Json& value, const std::string& path) const;
    std::shared_ptr<const ObjectTemplate> ReadTemplateRef(const Json& value, const std::string& path) const;
    [[noreturn]] void FailRecordType(const std::string& path, const DataRecord& got, const std::type_info& wanted) const;
    void ReadObjectRef(const Json& value, const std::string& path, std::function<void(SceneObject*)> assign) const;
    void ReadComponentRef(const Json& value, const std::string& path, const std::type_info& wanted,
                          std::function<bool(Component*)> assign) const;

    template <typename E>
    void ReadEnum(const Json& value, const std::string& path, E& out) const {
        using U = std::underlying_type_t<E>;
        const int64_t min = static_cast<int64_t>(std::numeric_limits<U>::min());
        const int64_t max = static_cast<int64_t>(
            std::min<uintmax_t>(std::numeric_limits<U>::max(), static_cast<uintmax_t>(std::numeric_limits<int64_t>::max())));
        if constexpr (detail::NamedEnum<E>) {
            const auto& names = EnumNames<E>::k_names;
            std::string list;
            for (const auto& n : names) list += (list.empty() ? "" : ", ") + std::string(n.name);
            if (value.is_string()) {
                const auto& text = value.template get_ref<const std::string&>();
                for (const auto& n : names)
                    if (n.name == text) { out = n.value; return; }
                FailEnum(value, path, list);
            }
            if (!value.is_number()) FailEnum(value, path, list);
            const int64_t number = ReadInteger(value, path, min, max);
            for (const auto& n : names)
                if (static_cast<int64_t>(n.value) == number) { out = n.value; return; }
            FailEnum(value, path, list);
        } else {
            if (!value.is_number()) FailType(value, path, "an integer (this enum has no names)");
            out = static_cast<E>(ReadInteger(value, path, min, max));
        }
    }

    template <typename T>
    void ReadValue(const Json& value, const std::string& path, T& out) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) FailType(value, path, "a boolean");
            out = value.template get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            const int64_t max = static_cast<int64_t>(
                std::min<uintmax_t>(std::numeric_limits<T>::max(), static_cast<uintmax_t>(std::numeric_limits<int64_t>::max())));
            out = static_cast<T>(ReadInteger(value, path, static_cast<int64_t>(std::numeric_limits<T>::min()), max));
        } else if constexpr (std::is_same_v<T, float>) {
            out = ReadFloat(value, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(ReadNumber(value, path));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) FailType(value, path, "a string");
            out = value.template get<std::string>();
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(value, path, out);
        } else if constexpr (std::is_same_v<T, Vector2>) {
            float v[2] = {0.0f, 0.0f};
            ReadFloats(value, path, 2, 2, v, "[x, y]");
            out = Vector2{v[0], v[1]};
        } else if constexpr (std::is_same_v<T, Vector3>) {
            float v[3] = {0.0f, 0.0f, 0.0f};
            ReadFloats(value, path, 2, 3, v, "[x, y] or [x, y, z]");
            out = Vector3{v[0], v[1], v[2]};
        } else if constexpr (std::is_same_v<T, Vector2Int>) {
            out = ReadVector2Int(value, path);
        } else if constexpr (std::is_same_v<T, Color>) {
            out = ReadColor(value, path);
        } else if constexpr (detail::IsOptional<T>::value) {
            if (value.is_null()) {
                out.reset();
            } else {
                if (!out) out.emplace();
                ReadValue(value, path, *out);
            }
        } else if constexpr (detail::IsVector<T>::value) {
            if (!value.is_array()) FailType(value, path, "an array");
            out.clear();
            out.resize(value.size());
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string itemPath = path + "[" + std::to_string(i) + "]";
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    bool item = false;
                    ReadValue(value[i], itemPath, item);
                    out[i] = item;
                } else {
                    ReadValue(value[i], itemPath, out[i]);
                }
            }
        } else if constexpr (detail::IsSharedConst<T>::value) {
            using U = typename T::element_type;
            if constexpr (std::is_same_v<std::remove_const_t<U>, ObjectTemplate>) {
                out = ReadTemplateRef(value, path);
            } else {
                static_assert(std::is_base_of_v<DataRecord, U>, "an asset reference must be to a data record or an ObjectTemplate");
                auto record = ReadRecordRef(value, path);
                if (!record) {
                    out = nullptr;
                    return;
                }
                auto typed = std::dynamic_pointer_cast<U>(record);
                if (!typed) FailRecordType(path, *record, typeid(std::remove_const_t<U>));
                out = std::move(typed);
            }
        } else if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
            ReadObjectRef(value, path, [&out](SceneObject* o) { out.Reset(o); });
        } else if constexpr (std::is_same_v<T, SceneObject*>) {
            ReadObjectRef(value, path, [&out](SceneObject* o) { out = o; });
        } else if constexpr (std::is_same_v<T, Transform*>) {
            ReadObjectRef(value, path, [&out](SceneObject* o) { out = o ? &o->GetTransform() : nullptr; });
        } else if constexpr (detail::IsRef<T>::value) {
            using U = std::remove_pointer_t<decltype(out.Get())>;
            static_assert(detail::ComponentTarget<U>, "a Ref field must point to a SceneObject or a component");
            ReadComponentRef(value, path, typeid(std::remove_const_t<U>), [&out](Component* c) {
                if (!c) {
                    out.Reset();
                    return true;
                }
                auto* typed = dynamic_cast<U*>(c);
                if (!typed) return false;
                out.Reset(typed);
                return true;
            });
        } else if constexpr (std::is_pointer_v<T> && detail::ComponentTarget<std::remove_pointer_t<T>>) {
            using U = std::remove_pointer_t<T>;
            ReadComponentRef(value, path, typeid(std::remove_const_t<U>), [&out](Component* c) {
                if (!c) {
                    out = nullptr;
                    return true;
                }
                auto* typed = dynamic_cast<U*>(c);
                if (!typed) return false;
                out = typed;
                return true;
            });
        } else if constexpr (detail::FieldStruct<T>) {
            out.LoadFields(SubAt(value, path));
        } else {
            static_assert(detail::k_unsupportedField<T>, "FieldReader cannot read this field type");
        }
    }

    detail::LoadState* m_state;
    detail::ReaderNode* m_node;
};

}  // namespace engine
