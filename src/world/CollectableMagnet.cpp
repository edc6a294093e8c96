/*
 * Looks for colliders on the collectables layer around its own position each frame and calls
 * Collect on their collectables. The layer mask is taken once, on the first frame.
 */
#include "src/world/CollectableMagnet.h"

#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/world/Collectable.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Orvane::Collectable {

void CollectableMagnet::LoadFields(const engine::FieldReader& f) {
    f.Read("m_collectRadius", m_collectRadius);
    // The negated test also refuses NaN.
    if (!(m_collectRadius >= 0.0f)) f.Fail("m_collectRadius", "must not be below 0");
}

void CollectableMagnet::OnFirstFrame() {
    GameSceneManager* root = GameSceneManager::Instance();
    // Without a layer manager at this moment the mask stays 0, as it is not read again later.
    if (root && root->LayerManager()) m_collectableLayer = root->LayerManager()->Collectables;
}

void CollectableMagnet::OnFrame() {
    const engine::Vector3 p = GetTransform().Position();
    // The list is a member so that its storage is reused from frame to frame; it must be emptied
    // before the query fills it.
    m_found.clear();
    engine::Physics2D::OverlapCircleAll({p.x, p.y}, m_collectRadius, m_collectableLayer, m_found);
    for (engine::Collider2D* collider : m_found) {
        Collectable* collectable = collider->GetComponent<Collectable>();
        if (!collectable) {
            // A stray collider on the layer is harmless; one warning is enough to find it.
            if (!m_strayColliderLogged)
                engine::Log::Warning("CollectableMagnet: '{}' is on the collectables layer without a Collectable",
                                     collider->GetObject().Name());
            m_strayColliderLogged = true;
            continue;
        }
        // Called each frame while the collider is found, so a kind must cope with repeated offers.
        collectable->Collect();
    }
}

}  // namespace Orvane::Collectable
