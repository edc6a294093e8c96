#pragma once
// Raises the frame rate to the display's refresh rate.
// Minimal for now: it does nothing; the engine's default frame rate holds.

#include "engine/core/Component.h"

namespace Orvane {

class FPSManager : public engine::Component {};

}  // namespace Orvane
