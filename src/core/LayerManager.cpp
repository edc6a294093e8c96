/*
 * Turns lists of layer names into bit masks: LoadFields passes each field to ReadMask, which
 * resolves the names and combines their bits.
 */
#include "src/core/LayerManager.h"

#include "engine/assets/FieldReader.h"

#include <string>
#include <vector>

void LayerManager::ReadMask(const engine::FieldReader& f, std::string_view name, engine::LayerMask& mask) {
    std::vector<std::string> layers;
    // An absent field keeps the mask's current value, 0 by default.
    if (!f.Read(name, layers)) return;
    engine::LayerMask read = 0;
    for (const std::string& layer : layers) {
        const int index = engine::Layers::NameToLayer(layer);
        // A negative index must not reach Bit below.
        if (index < 0) f.Fail(name, "unknown layer \"" + layer + "\" (config/layers.json lists the layers)");
        // Combined with OR, so a name listed twice changes nothing.
        read |= engine::Layers::Bit(index);
    }
    mask = read;
}

void LayerManager::LoadFields(const engine::FieldReader& f) {
    ReadMask(f, "Walls", Walls);
    ReadMask(f, "WallsAndElevator", WallsAndElevator);
    ReadMask(f, "Player", Player);
    ReadMask(f, "PlayerAndElevator", PlayerAndElevator);
    ReadMask(f, "WalkingMonsters", WalkingMonsters);
    ReadMask(f, "FlyingMonsters", FlyingMonsters);
    ReadMask(f, "Monsters", Monsters);
    ReadMask(f, "Collectables", Collectables);
    ReadMask(f, "ConstructionSlot", ConstructionSlot);
}
