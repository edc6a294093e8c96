#pragma once
// The victory screen, opened by the interface when the run ends in victory: the shared summary
// (level, time, diamonds); no waves.

#include "src/ui/EndScreen.h"

namespace Orvane::GameUI {

class VictoryScreen : public EndScreen {};

}  // namespace Orvane::GameUI
