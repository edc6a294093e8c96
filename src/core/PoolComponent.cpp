/*
 * Keeps a copy's link to its pool and sends its end of use there while the pool exists.
 */
#include "src/core/PoolComponent.h"

#include "src/core/IPoolElement.h"
#include "src/core/PoolSystem.h"

#include "engine/core/SceneObject.h"

namespace Orvane::Pool {

void PoolComponent::SetPool(PoolSystem* pool) {
    m_pool = pool;
    // The token expires with the pool, which makes Pool() return null instead of a dangling
    // pointer.
    m_poolLife = pool ? pool->LifeToken() : std::weak_ptr<const void>{};
}

IPoolElement* PoolComponent::Hooks() const {
    if (!m_hooksFound) {
        m_hooks = GetObject().GetComponent<IPoolElement>();
        // A failed lookup is remembered too, so a copy without hooks searches once.
        m_hooksFound = true;
    }
    return m_hooks.Get();
}

PoolSystem* PoolComponent::Pool() const { return m_poolLife.expired() ? nullptr : m_pool; }

void PoolComponent::Deactivate() {
    if (PoolSystem* pool = Pool()) {
        pool->RealeaseElement(*this);
        return;
    }
    GetObject().SetActive(false);
}

}  // namespace Orvane::Pool
