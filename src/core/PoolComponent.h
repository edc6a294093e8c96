#pragma once
// Carried by every pooled template. Through it a copy ends its use: Deactivate returns it to the
// pool that made it, or, for an object placed in a scene by hand, only makes it inactive.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace Orvane::Pool {

class PoolSystem;
class IPoolElement;

class PoolComponent : public engine::Component {
public:
    void SetPool(PoolSystem* pool);
    // The pool that made this copy; nullptr for a hand-placed object or once the pool is gone.
    PoolSystem* Pool() const;
    bool IsStored() const { return m_stored; }

    virtual void Deactivate();

    // The copy's start and end hooks; looked up once, since a lookup is a cross-cast over all its
    // components and a pool calls them on every use.
    IPoolElement* Hooks() const;

private:
    friend class PoolSystem;
    PoolSystem* m_pool = nullptr;
    std::weak_ptr<const void> m_poolLife;  // m_pool is used only while this has not expired
    bool m_stored = false;                 // inside its pool's store
    mutable engine::Ref<IPoolElement> m_hooks;
    mutable bool m_hooksFound = false;
};

}  // namespace Orvane::Pool
