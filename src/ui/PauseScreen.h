#pragma once
// The pause screen of a level. Minimal for now: an object that the interface shows and hides;
// its sound and haptics switches and its buttons come with the end screens.

#include "engine/core/Component.h"

namespace Orvane::GameUI {

class PauseScreen : public engine::Component {};

}  // namespace Orvane::GameUI
