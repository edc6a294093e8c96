#pragma once
// The game's pictures, one function per sprite sheet.

#include "SheetWriter.h"

namespace art {

SheetWriter Tiles();
SheetWriter Miner();
SheetWriter Monsters();
SheetWriter Defences();
SheetWriter Collectables();
SheetWriter Effects();
SheetWriter Interface();
SheetWriter ElementIcons();
SheetWriter TowerLabels();
SheetWriter ShopIcons();

}  // namespace art
