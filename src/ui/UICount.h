#pragma once
// A counter label of the in-level interface (carried blocks, diamonds, defeated monsters).
// Minimal for now: it keeps the last count it was given; its text comes with the interface.

#include "engine/core/Component.h"

namespace Orvane::GameUI {

class UICount : public engine::Component {
public:
    void UpdateCount(int count) { m_count = count; }
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

}  // namespace Orvane::GameUI
