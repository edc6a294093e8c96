#pragma once
// The defeat screen, opened by the interface when the run ends in defeat.

#include "src/ui/EndScreen.h"

namespace Orvane::GameUI {

class DefeatScreen : public EndScreen {};

}  // namespace Orvane::GameUI
