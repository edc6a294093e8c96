/*
 * Moves copies between use and store. GetElement runs Take, which pops a live stored copy or falls
 * back to Create, and then Start, which places the copy if a position was given and calls its
 * start hook; RealeaseElement takes it back and calls the end hook. m_objectPool holds the stored
 * copies and m_created the ones made here, in use or stored. Both hold Refs that may have gone
 * null, so entries pass through IsLive before they are reused or counted.
 */
#include "src/core/PoolSystem.h"

#include "src/core/IPoolElement.h"
#include "src/core/PoolComponent.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Orvane::Pool {

namespace {

// A copy whose destruction has been requested counts as gone even while its Ref still resolves, so
// it is not handed out again.
bool IsLive(const engine::Ref<PoolComponent>& ref) {
    PoolComponent* c = ref.Get();
    return c && !c->IsDestroyRequested() && !c->GetObject().IsDestroyRequested();
}

std::string PrefabName(const engine::ObjectTemplate* prefab) { return prefab ? prefab->Path() : std::string("none"); }

}  // namespace

PoolSystem::PoolSystem(std::shared_ptr<const engine::ObjectTemplate> prefab)
    : PoolSystem(std::move(prefab), k_defaultCapacity, k_defaultMaxSize) {}

PoolSystem::PoolSystem(std::shared_ptr<const engine::ObjectTemplate> prefab, int defaultCapacity)
    : PoolSystem(std::move(prefab), defaultCapacity, k_defaultMaxSize) {}

PoolSystem::PoolSystem(std::shared_ptr<const engine::ObjectTemplate> prefab, int defaultCapacity, int maxSize)
    : m_prefab(std::move(prefab)), m_maxSize(static_cast<size_t>(std::max(maxSize, 0))) {
    // The bound is raised to at least 0 because std::clamp needs its low end not above its high
    // end. A capacity of 10 with a maximum of 4 reserves 4 slots.
    m_objectPool.reserve(static_cast<size_t>(std::clamp(defaultCapacity, 0, std::max(maxSize, 0))));
}

PoolSystem::~PoolSystem() = default;

engine::SceneObject* PoolSystem::GetElement(engine::Vector3 position) {
    PoolComponent* element = Take();
    return element ? Start(*element, &position) : nullptr;
}

engine::SceneObject* PoolSystem::GetElement() {
    PoolComponent* element = Take();
    return element ? Start(*element, nullptr) : nullptr;
}

PoolComponent* PoolSystem::Take() {
    PoolComponent* element = nullptr;
    // Copies destroyed with their scene (or by hand) are dropped on the way.
    while (!element && !m_objectPool.empty()) {
        // Taken from the back, so the copy returned last is reused first and no elements shift.
        engine::Ref<PoolComponent> ref = m_objectPool.back();
        m_objectPool.pop_back();
        if (IsLive(ref)) element = ref.Get();
    }
    if (!element) element = Create();
    if (!element) return nullptr;
    element->m_stored = false;
    element->GetObject().SetActive(true);
    return element;
}

PoolComponent* PoolSystem::Create() {
    if (!m_prefab) {
        engine::Log::Error("PoolSystem: no template to create a copy of");
        return nullptr;
    }
    engine::Scene* scene = m_owner ? m_owner->GetScene() : engine::SceneManager::GetActiveScene();
    if (!scene) {
        engine::Log::Error("PoolSystem of '{}': no scene to create a copy in", m_prefab->Path());
        return nullptr;
    }
    engine::SceneObject& copy = m_prefab->Instantiate(*scene);
    auto* element = copy.GetComponent<PoolComponent>();
    if (!element) {
        // A copy nobody can return would pile up; the load-time check keeps shipped data from here.
        engine::Log::Error("{}: {}", k_missingPoolComponentError, m_prefab->Path());
        copy.Destroy();
        return nullptr;
    }
    element->SetPool(this);
    // True at sizes 0, 1, 3, 7, 15 and so on: 7 & 8 is 0, while 5 & 6 is 4. Dead entries are thus
    // swept rarely once the list is long, instead of on every creation.
    if ((m_created.size() & (m_created.size() + 1)) == 0) Prune();
    m_created.emplace_back(element);
    return element;
}

engine::SceneObject* PoolSystem::Start(PoolComponent& element, const engine::Vector3* position) {
    engine::SceneObject& object = element.GetObject();
    if (position) object.GetTransform().SetPosition(*position);
    // The hook runs after the placement, so it can read the final position.
    if (IPoolElement* poolElement = element.Hooks()) poolElement->PoolElementStart();
    return &object;
}

void PoolSystem::RealeaseElement(PoolComponent& element) {
    engine::SceneObject& object = element.GetObject();
    if (collectionCheck && element.m_stored) {
        engine::Log::Error("PoolSystem of '{}': '{}' was returned while already in the pool; ignored",
                           PrefabName(m_prefab.get()), object.Name());
        return;
    }
    object.SetActive(false);
    // The maximum limits stored copies, not those in use: with a maximum of 4, a copy returned
    // while 4 are stored is destroyed.
    if (m_objectPool.size() < m_maxSize) {
        element.m_stored = true;
        m_objectPool.emplace_back(&element);
    } else {
        object.Destroy();
    }
    if (IPoolElement* poolElement = element.Hooks()) poolElement->PoolElementEnd();
}

size_t PoolSystem::CountInactive() {
    std::erase_if(m_objectPool, [](const engine::Ref<PoolComponent>& r) { return !IsLive(r); });
    return m_objectPool.size();
}

size_t PoolSystem::CountAll() {
    Prune();
    return m_created.size();
}

// Sweeps both lists, since a stored copy has an entry in each.
void PoolSystem::Prune() {
    std::erase_if(m_created, [](const engine::Ref<PoolComponent>& r) { return !IsLive(r); });
    std::erase_if(m_objectPool, [](const engine::Ref<PoolComponent>& r) { return !IsLive(r); });
}

}  // namespace Orvane::Pool
