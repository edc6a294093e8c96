#include "src/core/PoolComponent.h"

#include "src/core/PoolSystem.h"

#include "engine/core/SceneObject.h"

namespace Orvane::Pool {

void PoolComponent::SetPool(PoolSystem* pool) {
    m_pool = pool;
    m_poolLife = pool ? pool->LifeToken() : std::weak_ptr<const void>{};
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
