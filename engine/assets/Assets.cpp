/*
 * Loads records, templates and scenes from JSON files. An asset path is checked, turned into a
 * file name and read, and the file's "kind" must match what the caller wants. Records and
 * templates are looked up in a cache, loaded without the lock under a CycleGuard when absent, and
 * then stored; scenes are built anew from their file each time. The caches and the folder sit in a
 * Database owned by AssetsModule, which the static functions reach through a global pointer that
 * is set only while the module lives.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/LoadState.h"
#include "engine/assets/internal/TreeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#ifndef ORVANE_ASSET_DIR
#define ORVANE_ASSET_DIR "assets"
#endif

namespace engine {

namespace {

using Json = FieldReader::Json;

}  // namespace

// `mutex` guards the other three members. The maps are keyed by asset path, without folder or
// extension, so their entries are valid only for the current `assetDir`.
struct AssetsModule::Database {
    std::mutex mutex;
    std::string assetDir = ORVANE_ASSET_DIR;
    std::unordered_map<std::string, std::shared_ptr<const DataRecord>> records;
    std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> templates;
};

namespace {

using Database = AssetsModule::Database;

// Atomic: records may be loaded from worker threads, which run only while the module lives.
std::atomic<Database*> g_database{nullptr};

// The reference is good only while the AssetsModule lives, so callers fetch it anew on each call
// instead of keeping it.
Database& Db(const char* who) {
    Database* db = g_database.load();
    if (!db) throw std::logic_error(fmt::format("engine::Assets::{}: the engine has no asset layer", who));
    return *db;
}

// The assets this thread is loading right now, outermost first: a reference back to one of them
// is a cycle that would otherwise recurse without end.
thread_local std::vector<std::string> t_loading;

// Keeps `t_loading` in step with the nesting of loads: the constructor pushes a path and the
// destructor pops it, also when a load throws. If a loads b and b loads a again, the list is [a,
// b] and the error reads "reference cycle: a -> b -> a".
class CycleGuard {
public:
    CycleGuard(const std::string& path, const std::string& file) {
        if (std::find(t_loading.begin(), t_loading.end(), path) != t_loading.end()) {
            std::string chain;
            for (auto it = std::find(t_loading.begin(), t_loading.end(), path); it != t_loading.end(); ++it) chain += *it + " -> ";
            // Thrown before the push; the destructor of an object whose constructor threw does not
            // run, so the list stays balanced.
            throw AssetError(file, "", "reference cycle: " + chain + path);
        }
        t_loading.push_back(path);
    }
    ~CycleGuard() { t_loading.pop_back(); }
    CycleGuard(const CycleGuard&) = delete;
    CycleGuard& operator=(const CycleGuard&) = delete;
};

// `fail` throws, so each check can rely on the ones before it. There is no file name yet, so the
// error quotes the path itself in its place.
void ValidatePath(std::string_view path) {
    auto fail = [&](std::string_view why) {
        throw AssetError(fmt::format("\"{}\"", path), "", fmt::format("invalid asset path: {}", why));
    };
    if (path.empty()) fail("empty");
    // The size test must come first: for a shorter path `path.size() - 5` would wrap around.
    if (path.size() >= 5 && path.substr(path.size() - 5) == ".json") fail("give it without the .json extension");
    for (char c : path) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                        c == '.' || c == ' ' || c == '/';
        if (!ok) fail(fmt::format("'{}' is not allowed (letters, digits, '_', '-', '.', ' ' and '/')", c));
    }
    // The `<=` is what catches a trailing slash: for "a/" the second round starts at 2, equal to
    // the size, and finds an empty part. For "a/b" the parts are "a" and "b", then `start` becomes
    // 4 and the loop ends.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty()) fail("empty folder name (leading, trailing or double '/')");
        // ".." could step out of the asset folder, and "a/./b" would give the file of "a/b" a
        // second cache key.
        if (part == "." || part == "..") fail("'.' and '..' are not allowed");
        start = end + 1;
    }
}

std::string FileOf(const std::string& dir, std::string_view path) {
    ValidatePath(path);
    return fmt::format("{}/{}.json", dir, path);
}

Json ReadFile(const std::string& file, std::string_view kind) {
    const Json document = FieldReader::ParseFile(file);
    if (!document.is_object()) throw AssetError(file, "", "expected a JSON object at the top level, got " + FieldReader::Describe(document));
    auto given = document.find("kind");
    if (given == document.end()) throw AssetError(file, "kind", fmt::format("missing required field (\"{}\" here)", kind));
    // The is_string test guards get_ref, which throws the JSON library's own exception on a value
    // of another type.
    if (!given->is_string() || given->get_ref<const std::string&>() != kind)
        throw AssetError(file, "kind", fmt::format("expected a {} file, got {}", kind, FieldReader::Describe(*given)));
    return document;
}

std::vector<std::string> ReadLayerTable(const std::string& file) {
    const Json document = ReadFile(file, "layers");
    detail::LoadState state;
    state.file = file;
    const FieldReader reader(state, document, "");
    // ReadFile has already compared the value; this read only accounts for the field before
    // CheckUnread.
    reader.ReadJson("kind");
    std::vector<std::string> names;
    reader.ReadRequired("names", names);
    state.CheckUnread();
    if (names.empty()) reader.Fail("names", "the layer table needs at least one layer");
    if (names.size() > static_cast<size_t>(Layers::k_maxLayers))
        reader.Fail("names", fmt::format("at most {} layers, got {}", Layers::k_maxLayers, names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string field = fmt::format("names[{}]", i);
        if (names[i].empty()) reader.Fail(field, "a layer name must not be empty");
        // Searches only the names before `i`, so the error points at the repeat: in ["A", "B",
        // "A"] it names `names[2]`.
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) != names.begin() + static_cast<std::ptrdiff_t>(i))
            reader.Fail(field, fmt::format("layer \"{}\" is listed twice", names[i]));
    }
    return names;
}

// Declared ahead because SetFolder installs it as the scene loader.
std::vector<SceneObject*> BuildScene(Scene& scene);

}  // namespace

AssetsModule::AssetsModule(std::string assetDir) {
    if (g_database.load()) throw std::logic_error("engine::AssetsModule: only one asset layer may exist at a time");
    m_database = std::make_unique<Database>();
    // Published before SetFolder runs, since SetFolder finds the database through this pointer.
    g_database.store(m_database.get());
    try {
        Assets::SetFolder(std::move(assetDir));
    } catch (...) {
        // The destructor does not run after a throwing constructor; without this reset the pointer
        // would outlive the database and the next module would be refused.
        g_database.store(nullptr);
        throw;
    }
}

// Runs before `m_database` is destroyed, so the pointer is null by the time the database goes.
AssetsModule::~AssetsModule() { g_database.store(nullptr); }

void Assets::SetFolder(std::string assetDir) {
    Database& db = Db("SetFolder");
    if (assetDir.empty() && Engine::Exists()) assetDir = Engine::Current().Config().assetDir;
    if (assetDir.empty()) assetDir = ORVANE_ASSET_DIR;
    while (assetDir.size() > 1 && assetDir.back() == '/') assetDir.pop_back();

    // Read the layer table before touching any state, so a bad table changes nothing.
    std::vector<std::string> layers = ReadLayerTable(FileOf(assetDir, "config/layers"));
    SceneManager::SetLoader([](Scene& scene) { BuildScene(scene); });
    {
        // The folder and the caches change under one lock: an entry left from the old folder would
        // otherwise be returned for the same path in the new one.
        std::lock_guard lock(db.mutex);
        db.assetDir = std::move(assetDir);
        db.records.clear();
        db.templates.clear();
    }
    Layers::SetNames(std::move(layers));
}

std::string Assets::AssetDir() {
    Database& db = Db("AssetDir");
    std::lock_guard lock(db.mutex);
    // Returns a copy made under the lock, as SetFolder may replace the string afterwards.
    return db.assetDir;
}

std::string Assets::FilePath(std::string_view path) { return FileOf(AssetDir(), path); }

FieldReader::Json Assets::ReadDocument(std::string_view path, std::string_view kind) { return ReadFile(FilePath(path), kind); }

std::shared_ptr<const DataRecord> Assets::LoadRecord(std::string_view path) {
    const std::string file = FilePath(path);
    const std::string key(path);
    Database& db = Db("Load");
    {
        // Held for the look-up only. std::mutex is not recursive, so a nested LoadRecord on this
        // thread would block if the lock were still held.
        std::lock_guard lock(db.mutex);
        if (auto it = db.records.find(key); it != db.records.end()) return it->second;
    }

    // Loaded without the lock: a record may load the records it refers to.
    const CycleGuard guard(key, file);
    const Json document = ReadFile(file, "record");
    detail::LoadState state;
    state.file = file;
    const FieldReader top(state, document, "");
    top.ReadJson("kind");
    std::string type;
    top.ReadRequired("type", type);
    // Optional: when it is absent the pointer is null, the object check is skipped and ReadFields
    // receives the null as it is.
    const Json* fields = top.ReadJson("fields");
    state.CheckUnread();
    if (fields && !fields->is_object()) top.Fail("fields", "expected an object, got " + FieldReader::Describe(*fields));
    std::shared_ptr<DataRecord> record = DataRecordRegistry::Create(type);
    if (!record) top.Fail("type", fmt::format("unknown record type \"{}\"", type));
    // Filled in while the record is still mutable; the cache hands it out as const.
    record->m_assetPath = key;
    record->m_typeName = type;

    state.ReadFields(fields, "fields", type, [&record](const FieldReader& reader) { record->LoadFields(reader); });

    std::lock_guard lock(db.mutex);
    // Another thread may have loaded it meanwhile: every caller must get the same record.
    return db.records.emplace(key, std::move(record)).first->second;
}

std::shared_ptr<const ObjectTemplate> Assets::LoadTemplate(std::string_view path) {
    const std::string file = FilePath(path);
    const std::string key(path);
    Database& db = Db("Load");
    {
        std::lock_guard lock(db.mutex);
        if (auto it = db.templates.find(key); it != db.templates.end()) return it->second;
    }

    // Stays in place while the ObjectTemplate is constructed, so a load made from there that leads
    // back to this path is caught.
    const CycleGuard guard(key, file);
    std::shared_ptr<const ObjectTemplate> loaded(new ObjectTemplate(key, file, ReadFile(file, "template")));

    std::lock_guard lock(db.mutex);
    // Reached only after the template was built, so a file that failed is not cached and is read
    // again on the next call.
    return db.templates.emplace(key, std::move(loaded)).first->second;
}

namespace {

// The scene's tree, dormant: the scene manager wakes it up once the scenes it replaces are gone.
std::vector<SceneObject*> BuildScene(Scene& scene) {
    // The scene name passes through the path checks as well: an empty name gives "scenes/", which
    // is refused for its trailing slash.
    const std::string file = Assets::FilePath("scenes/" + scene.Name());
    const Json document = ReadFile(file, "scene");
    detail::LoadState parse;
    parse.file = file;
    const FieldReader top(parse, document, "");
    top.ReadJson("kind");
    // The whole list is read before the first object is created, so a fault found up to
    // CheckUnread leaves nothing to clean up.
    std::vector<detail::NodeDesc> objects;
    top.ReadRequired("objects", objects);
    parse.CheckUnread();

    std::vector<SceneObject*> roots;
    detail::TreeBuilder builder;
    try {
        for (const detail::NodeDesc& desc : objects) {
            SceneObject& object = scene.CreateObject(desc.name, true);
            // Recorded before its entry is built, so that the handler below also discards an
            // object whose build failed halfway.
            roots.push_back(&object);
            builder.BuildSceneEntry(desc, object, file, roots);
        }
        // Waits until all entries are built, so a reference can point to an object listed further
        // down.
        builder.ResolveReferences();
    } catch (...) {
        for (SceneObject* root : roots) detail::Discard(*root);
        throw;
    }
    return roots;
}

}  // namespace

void Assets::FillScene(Scene& scene) {
    // BuildScene returns only when the whole tree stands and its references are resolved, so no
    // object wakes up in a half-built scene.
    for (SceneObject* root : BuildScene(scene)) root->Awaken();
}

void Assets::ClearCache() {
    // Reads the pointer directly, since Db would throw without an asset layer.
    Database* found = g_database.load();
    if (!found) return;
    Database& db = *found;
    std::lock_guard lock(db.mutex);
    db.records.clear();
    db.templates.clear();
}

// Called by Load when the cast to the wanted type fails. The record itself is sound and stays
// cached, so a later Load with the right type succeeds.
void Assets::ThrowWrongRecordType(const DataRecord& record, const std::type_info& wanted) {
    throw AssetError(FilePath(record.AssetPath()), "type",
                     fmt::format("expected a record of type {}, got one of type {}", detail::ReadableTypeName(wanted), record.TypeName()));
}

}  // namespace engine
