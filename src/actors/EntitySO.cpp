#include "src/actors/EntitySO.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity {

void EntitySO::LoadFields(const engine::FieldReader& f) {
    // A maximum life of 0 or less would leave an actor dead from its first frame and its life
    // bar undefined, so it is refused here rather than met at run time.
    if (f.Read("Life", Life) && Life <= 0.0f) f.Fail("Life", "must be above 0");
    f.Read("MovementSpeed", MovementSpeed);
}

}  // namespace Orvane::Entity
