#pragma once
// The live element stats shared by the towers and the pickaxes.
// Minimal for now: it records that the level root initialised it.

#include "engine/core/Component.h"

namespace Orvane::Elements {

class ElementalEffectManager : public engine::Component {
public:
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

}  // namespace Orvane::Elements
