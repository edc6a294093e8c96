#pragma once
// The asset database. Every data record, object template and scene is a JSON file under the asset
// folder (EngineConfig::assetDir, else the compiled-in assets/ folder), named by its path without
// the extension: "data/levels/level_1/environment" is <assets>/data/levels/level_1/environment.json,
// and the scene "Level_1" is <assets>/scenes/Level_1.json. docs/data.md describes the formats.
//
// Records and templates are cached by path: loading the same asset again gives the same shared
// object. A bad file stops the load with one AssetError naming the file, the field and the fault;
// a failed load caches nothing and leaves no objects behind.
//
// Records may be loaded from any thread (the cache is locked); templates and scenes build scene
// objects and belong to the main thread. The folder and the caches belong to one of the Engine's
// modules (AssetsModule); without one the calls throw std::logic_error naming the call.

#include "engine/assets/AssetError.h"
#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineModule.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Scene;

class Assets {
public:
    // Points the asset layer at a folder (empty: the engine's configured one, else the
    // compiled-in one) with empty caches, and installs its layer table from config/layers.json and
    // the scene loader. The asset module does it at start-up; tests that write an asset folder of
    // their own call it again. A bad layer table throws AssetError and changes nothing.
    static void SetFolder(std::string assetDir = {});

    static std::string AssetDir();
    // The file of an asset path: <assets>/<path>.json. Throws AssetError on a malformed path.
    static std::string FilePath(std::string_view path);

    // A typed data record (or, with T = ObjectTemplate, a template). Throws AssetError when the
    // file holds a record of another type.
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, ObjectTemplate>) {
            return LoadTemplate(path);
        } else {
            static_assert(std::is_base_of_v<DataRecord, T>, "Assets::Load reads data records and templates");
            auto record = LoadRecord(path);
            if (auto typed = std::dynamic_pointer_cast<const T>(record)) return typed;
            ThrowWrongRecordType(*record, typeid(T));
        }
    }
    static std::shared_ptr<const DataRecord> LoadRecord(std::string_view path);
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path);

    // Fills `scene` from scenes/<its name>.json (the installed scene loader).
    static void FillScene(Scene& scene);

    // Reads and parses an asset file whose top-level "kind" must be `kind`; for the loaders of
    // other asset kinds.
    static FieldReader::Json ReadDocument(std::string_view path, std::string_view kind);

    // Forgets every cached record and template (held ones stay alive with their holders); nothing
    // to forget without an asset layer.
    static void ClearCache();

private:
    [[noreturn]] static void ThrowWrongRecordType(const DataRecord& record, const std::type_info& wanted);
};

// The asset layer of one Engine: its folder and caches. Throws AssetError on a bad layer table and
// std::logic_error when an asset layer exists already.
class AssetsModule final : public EngineModule {
public:
    explicit AssetsModule(std::string assetDir = {});
    ~AssetsModule() override;

    struct Database;

private:
    std::unique_ptr<Database> m_database;
};

}  // namespace engine
