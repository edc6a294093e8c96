#pragma once
// The level's register of fulfilled card requirements.
// Minimal for now: no requirements yet; they come with the cards.

#include "engine/core/Component.h"

namespace Orvane::Upgrade {

class UpgradeRequirementsManager : public engine::Component {};

}  // namespace Orvane::Upgrade
