#pragma once
// Data records: read-only game data (level layouts, monster stats, upgrade tables ...) kept in
// JSON files under assets/. A record type is a plain struct deriving from DataRecord that reads
// its fields in LoadFields and is registered once at start-up:
//
//   struct EnvironmentGeneratorSO : engine::DataRecord {
//       int Width = 32;
//       void LoadFields(const engine::FieldReader& f) override { f.Read("Width", Width); }
//   };
//   engine::DataRecordRegistry::Register<EnvironmentGeneratorSO>("EnvironmentGeneratorSO");
//
// Loaded records are shared and immutable: Assets::Load<T>(path) hands out the same
// std::shared_ptr<const T> for every load of the same path.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

class FieldReader;
class Assets;

class DataRecord {
public:
    DataRecord() = default;
    virtual ~DataRecord() = default;

    // Reads the record's fields; the default accepts none.
    virtual void LoadFields(const FieldReader&) {}

    // The asset path it was loaded from ("data/levels/level_1/environment") and its registered
    // type name; both empty for a record made in code.
    const std::string& AssetPath() const { return m_assetPath; }
    const std::string& TypeName() const { return m_typeName; }

private:
    friend class Assets;
    std::string m_assetPath;
    std::string m_typeName;
};

class DataRecordRegistry {
public:
    template <typename T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<DataRecord, T>, "only data records can be registered");
        static_assert(std::is_default_constructible_v<T>, "a registered record needs a default constructor");
        Add(std::move(name), typeid(T), [] { return std::unique_ptr<DataRecord>(std::make_unique<T>()); });
    }

    static bool Contains(std::string_view name);
    // A fresh record of the named type; nullptr when the name is unknown.
    static std::unique_ptr<DataRecord> Create(std::string_view name);
    // Empty when the type is not registered.
    static std::string NameOf(const std::type_info& type);

private:
    static void Add(std::string name, std::type_index type, std::function<std::unique_ptr<DataRecord>()> factory);
};

}  // namespace engine
