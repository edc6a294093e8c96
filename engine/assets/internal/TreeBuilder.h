#pragma once
// Loader internals: the parsed form of an object entry (of a template or a scene) and the
// builder that turns it into dormant scene objects. Not for game code.

#include "engine/assets/FieldReader.h"
#include "engine/assets/LoadState.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ObjectTemplate;

namespace detail {

struct ComponentDesc {
    std::string type;
    const FieldReader::Json* fields = nullptr;  // into the file's document; null: no fields given
    std::string path;                           // JSON path of the entry, "components[2]"

    void LoadFields(const FieldReader& f);
};

// A plain object, or an instance of another template when `instanceOf` is set (then only the
// name, active flag and placement may be given, and they override the template's).
struct NodeDesc {
    std::string path;
    std::string name;
    std::shared_ptr<const ObjectTemplate> instanceOf;
    bool hasName = false;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<bool> active;
    std::optional<Vector3> position;
    std::optional<float> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentDesc> components;
    std::vector<NodeDesc> children;

    void LoadFields(const FieldReader& f);
};

// Builds object trees dormant and collects their references; ResolveReferences then fills them.
// One builder serves one instantiation or one scene.
class TreeBuilder {
public:
    TreeBuilder();

    // Builds the template's tree into `root` (a fresh dormant object).
    void BuildTemplate(const ObjectTemplate& tmpl, SceneObject& root);
    // Builds a top-level entry of a scene into `object` (a fresh dormant object of the scene);
    // paths in its references start with a name from `sceneRoots`.
    void BuildSceneEntry(const NodeDesc& desc, SceneObject& object, const std::string& file,
                         const std::vector<SceneObject*>& sceneRoots);
    void ResolveReferences();

private:
    struct Context {
        SceneObject* root = nullptr;                        // template trees
        const std::vector<SceneObject*>* sceneRoots = nullptr;  // scenes
    };

    void BuildEntry(const NodeDesc& desc, SceneObject& object, const std::string& file, int context);
    void BuildComponents(const NodeDesc& desc, SceneObject& object, const std::string& file, int context);
    SceneObject* Find(const Context& context, const std::string& path) const;

    LoadState m_state;
    std::vector<Context> m_contexts;
};

// Takes a dormant tree whose build failed out of play.
void Discard(SceneObject& root);

}  // namespace detail
}  // namespace engine
