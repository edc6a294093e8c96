#pragma once
// A pool of copies of one object template. Taking a copy reuses an inactive stored one when there
// is one, else creates a new copy; returning it makes it inactive and stores it (destroyed instead
// beyond the maximum). Nothing is created in advance.
//
// Copies are created at the top level of the owner's scene (the level's own scene, which is not
// the active one while the level loads in the background), else of the active scene, and die with
// that scene; the pool forgets copies that were destroyed. A pool is neither copied nor moved:
// its copies point back at it.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class ObjectTemplate;
class Scene;
class SceneObject;
}  // namespace engine

namespace Orvane::Pool {

class PoolComponent;

class PoolSystem {
public:
    static constexpr int k_defaultCapacity = 10;
    static constexpr int k_defaultMaxSize = 10000;
    static constexpr const char* k_missingPoolComponentError =
        "The prefab given to the pool system doesn't have a PoolElement component";

    explicit PoolSystem(std::shared_ptr<const engine::ObjectTemplate> prefab);
    PoolSystem(std::shared_ptr<const engine::ObjectTemplate> prefab, int defaultCapacity);
    PoolSystem(std::shared_ptr<const engine::ObjectTemplate> prefab, int defaultCapacity, int maxSize);
    ~PoolSystem();
    PoolSystem(const PoolSystem&) = delete;
    PoolSystem& operator=(const PoolSystem&) = delete;

    // Copies are created in this object's scene from now on (nullptr: the active scene).
    void SetOwner(engine::SceneObject* owner) { m_owner.Reset(owner); }

    // Takes a copy (made active, then placed, then started); nullptr when the template has no
    // PoolComponent or there is no scene to create it in.
    engine::SceneObject* GetElement(engine::Vector3 position);
    engine::SceneObject* GetElement();
    // Returns the copy that carries `element`: it becomes inactive, is stored, then is ended.
    // A copy that is already stored is refused with an error (with collectionCheck on), so that it
    // can never be handed out twice.
    void RealeaseElement(PoolComponent& element);

    const std::shared_ptr<const engine::ObjectTemplate>& Prefab() const { return m_prefab; }
    // Stored (inactive) copies, and every live copy this pool made; destroyed ones are forgotten.
    size_t CountInactive();
    size_t CountAll();

    // Watched by the copies, so that a copy outliving its pool only deactivates itself.
    std::weak_ptr<const void> LifeToken() const { return m_life; }

    bool collectionCheck = true;

private:
    PoolComponent* Take();
    PoolComponent* Create();
    engine::SceneObject* Start(PoolComponent& element, const engine::Vector3* position);
    void Prune();

    std::shared_ptr<const engine::ObjectTemplate> m_prefab;
    // Inactive copies; a Ref reads null once its copy was destroyed with its scene.
    std::vector<engine::Ref<PoolComponent>> m_objectPool;
    std::vector<engine::Ref<PoolComponent>> m_created;
    size_t m_maxSize;
    engine::Ref<engine::SceneObject> m_owner;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};

}  // namespace Orvane::Pool
