#pragma once
// The physics layer masks of the level's queries, read as plain fields through the level root
// (GameSceneManager::Instance()->LayerManager()). They are set in the layer-manager template, each
// as a list of layer names from the project's layer table; a mask left out of the template is
// empty and so hits nothing.

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

#include <string_view>

class LayerManager : public engine::Component {
public:
    engine::LayerMask Walls = 0;
    engine::LayerMask WallsAndElevator = 0;  // movement casts of entities
    engine::LayerMask Player = 0;
    engine::LayerMask PlayerAndElevator = 0;  // monsters' attack targets
    engine::LayerMask WalkingMonsters = 0;
    engine::LayerMask FlyingMonsters = 0;
    engine::LayerMask Monsters = 0;  // pickaxe hits, tower targeting, effect areas
    engine::LayerMask Collectables = 0;  // the pickup magnet
    engine::LayerMask ConstructionSlot = 0;

    // Fields: the nine masks by name, each a list of layer names (["Walls", "Elevator"]); an
    // unknown layer name stops the load naming the field.
    void LoadFields(const engine::FieldReader& f) override;

private:
    static void ReadMask(const engine::FieldReader& f, std::string_view name, engine::LayerMask& mask);
};
