/*
 * Reads object descriptions from JSON and builds scene objects from them in two phases. LoadFields
 * fills the NodeDesc and ComponentDesc tree once; BuildEntry then walks it for each build,
 * creating children and components and going into nested templates. References met while component
 * fields load wait in m_state, each with the index of the context its path is relative to.
 * ResolveReferences must run after the whole tree is built, since a path may name an object that
 * is created later.
 */
#include "engine/assets/internal/TreeBuilder.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Layers.h"

#include <fmt/format.h>

#include <exception>

namespace engine::detail {

// The type is checked while the file loads, so an unknown name fails before any object is built.
// The path is kept for errors raised later, when the component's own fields are read. Without
// "fields" the pointer is left alone, and ReadFields reads an empty object in place of null.
void ComponentDesc::LoadFields(const FieldReader& f) {
    path = f.Path();
    f.ReadRequired("type", type);
    if (!ComponentRegistry::Contains(type)) f.Fail("type", fmt::format("unknown component type \"{}\"", type));
    if (const FieldReader::Json* given = f.ReadJson("fields")) {
        if (!given->is_object()) f.Fail("fields", "expected an object, got " + FieldReader::Describe(*given));
        fields = given;
    }
}

// A node either names another template or describes its object itself. In the first case tag,
// layer, components and children are not read, so giving them beside "template" leaves unread keys
// for CheckUnread to refuse.
void NodeDesc::LoadFields(const FieldReader& f) {
    path = f.Path();
    std::string templatePath;
    if (f.Read("template", templatePath)) {
        try {
            instanceOf = Assets::LoadTemplate(templatePath);
        } catch (const AssetError& e) {
            f.Fail("template", fmt::format("cannot load \"{}\": {}", templatePath, e.what()));
        }
        // hasName records whether the name was given here, so that BuildEntry renames the instance
        // only then.
        hasName = f.Read("name", name);
        if (!hasName) name = instanceOf->Name();
    } else {
        f.ReadRequired("name", name);
        hasName = true;
        f.Read("tag", tag);
        std::string layerName;
        if (f.Read("layer", layerName)) {
            layer = Layers::NameToLayer(layerName);
            if (layer < 0) f.Fail("layer", fmt::format("unknown layer \"{}\" (config/layers.json lists the layers)", layerName));
        }
        f.Read("components", components);
        f.Read("children", children);
    }
    // References walk names separated by '/'.
    if (name.find('/') != std::string::npos) f.Fail("name", "an object name must not contain '/'");
    f.Read("active", active);
    f.Read("position", position);
    f.Read("rotation", rotation);
    std::optional<std::vector<float>> givenScale;
    if (f.Read("scale", givenScale)) {
        if (!givenScale || givenScale->size() < 2 || givenScale->size() > 3)
            f.Fail("scale", "expected [x, y] or [x, y, z]");
        const auto& s = *givenScale;
        // [2, 3] becomes (2, 3, 1), while a list of one or four numbers has already failed above.
        scale = Vector3{s[0], s[1], s.size() == 3 ? s[2] : 1.0f};
    }
}

TreeBuilder::TreeBuilder() { m_state.allowObjectReferences = true; }

// Each template build adds its own context: the first gets index 0, a template nested in it index
// 1. Contexts stay in the list after the build because pending references look them up by index.
void TreeBuilder::BuildTemplate(const ObjectTemplate& tmpl, SceneObject& root) {
    m_contexts.push_back(Context{&root, nullptr});
    BuildEntry(*tmpl.m_root, root, tmpl.m_file, static_cast<int>(m_contexts.size()) - 1);
}

// Entries built in a row with the same root list share one context. The list is held by address,
// so it must outlive ResolveReferences, and roots added to it before then are found too.
void TreeBuilder::BuildSceneEntry(const NodeDesc& desc, SceneObject& object, const std::string& file,
                                  const std::vector<SceneObject*>& sceneRoots) {
    if (m_contexts.empty() || m_contexts.back().sceneRoots != &sceneRoots) m_contexts.push_back(Context{nullptr, &sceneRoots});
    BuildEntry(desc, object, file, static_cast<int>(m_contexts.size()) - 1);
}

void TreeBuilder::BuildEntry(const NodeDesc& desc, SceneObject& object, const std::string& file, int context) {
    if (desc.instanceOf) {
        // The instance's own references stay relative to its template's root.
        BuildTemplate(*desc.instanceOf, object);
        if (desc.hasName) object.SetName(desc.name);
    } else {
        object.SetName(desc.name);
        object.SetTag(desc.tag);
        object.SetLayer(desc.layer);
        BuildComponents(desc, object, file, context);
        for (const NodeDesc& child : desc.children) BuildEntry(child, object.CreateChild(child.name), file, context);
    }
    // Applied after the nested template has set its own values, so the outer node wins: a template
    // at (1, 0) whose instance gives (5, 0) ends at (5, 0). A value left out keeps what the
    // template set.
    Transform& transform = object.GetTransform();
    if (desc.position) transform.SetLocalPosition(*desc.position);
    if (desc.rotation) transform.SetLocalRotation(*desc.rotation);
    if (desc.scale) transform.SetLocalScale(*desc.scale);
    if (desc.active) object.SetActive(*desc.active);
}

void TreeBuilder::BuildComponents(const NodeDesc& desc, SceneObject& object, const std::string& file, int context) {
    for (const ComponentDesc& entry : desc.components) {
        auto created = ComponentRegistry::Create(entry.type);
        if (!created) throw AssetError(file, JoinPath(entry.path, "type"), fmt::format("unknown component type \"{}\"", entry.type));
        Component& component = object.AddComponent(std::move(created));
        // Set again for each component, because nested templates with other files and contexts
        // build through the same m_state.
        m_state.file = file;
        m_state.context = context;
        m_state.ReadFields(entry.fields, JoinPath(entry.path, "fields"), entry.type,
                           [&component](const FieldReader& reader) { component.LoadFields(reader); });
    }
}

// Follows names downwards from the context's root, or from the scene's root list when there is no
// single root. The first object with a matching name is taken at each level without going back, so
// with two siblings named "Body" the second is never searched.
SceneObject* TreeBuilder::Find(const Context& context, const std::string& path) const {
    std::vector<std::string_view> names;
    // "Body/Sprite" gives "Body" (0 to 4) and "Sprite" (5 to 11), then start is 12 and the loop
    // ends. The names are views into path.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        names.push_back(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    // The loop yields one empty name for an empty path. Clearing it makes the path mean the
    // template's root; in a scene it finds nothing.
    if (path.empty()) names.clear();

    SceneObject* current = context.root;
    size_t next = 0;
    if (!current) {
        if (names.empty()) return nullptr;
        for (SceneObject* root : *context.sceneRoots)
            if (root->Name() == names[0]) { current = root; break; }
        // The first name chose the scene root, so the walk goes on with the second.
        next = 1;
    }
    for (; current && next < names.size(); ++next) {
        SceneObject* found = nullptr;
        for (size_t i = 0; i < current->ChildCount() && !found; ++i)
            if (current->Child(i).Name() == names[next]) found = &current->Child(i);
        current = found;
    }
    return current;
}

// Throws at the first reference that cannot be filled, leaving earlier ones assigned;
// ObjectTemplate's builders then discard the tree.
void TreeBuilder::ResolveReferences() {
    for (const PendingReference& ref : m_state.references) {
        const Context& context = m_contexts.at(static_cast<size_t>(ref.context));
        const std::string shownPath = ref.objectPath.empty() ? "the root" : "\"" + ref.objectPath + "\"";
        SceneObject* target = Find(context, ref.objectPath);
        if (!target)
            throw AssetError(ref.file, ref.field,
                             fmt::format("no object {} in this {}", shownPath, context.root ? "template" : "scene"));
        if (!ref.toComponent) {
            ref.assignObject(target);
            continue;
        }
        bool assigned = false;
        for (const auto& component : target->Components()) {
            // With a registered name, the first component of that name decides: if it is refused,
            // later ones are not tried. Without a name, each component is offered in turn until
            // one is accepted.
            if (!ref.componentType.empty()) {
                if (ComponentRegistry::NameOf(*component) != ref.componentType) continue;
                if (!ref.assignComponent(component.get()))
                    throw AssetError(ref.file, ref.field,
                                     fmt::format("the {} on {} is not a {}", ref.componentType, shownPath, ref.wantedType));
                assigned = true;
                break;
            }
            if (ref.assignComponent(component.get())) {
                assigned = true;
                break;
            }
        }
        if (!assigned)
            throw AssetError(ref.file, ref.field,
                             fmt::format("no {} component on {}", ref.componentType.empty() ? ref.wantedType : ref.componentType,
                                         shownPath));
    }
    m_state.references.clear();
}

void Discard(SceneObject& root) {
    // A detached tree belongs to whoever made it; it frees the tree itself.
    if (!root.GetScene()) return;
    root.SetActive(false);
    root.Destroy();
}

}  // namespace engine::detail
