#pragma once
// Registers every component and data record of the game with the asset layer, so that templates,
// scenes and records can name them. Call once after the engine exists (the app's registerGame
// hook); calling it again is harmless.

namespace Orvane {

void RegisterGame();

}  // namespace Orvane
