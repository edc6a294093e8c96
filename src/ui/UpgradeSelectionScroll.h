#pragma once
// The meta-upgrade shop's list as the menu sees it: rebuilt from the shop rows, focused when its
// tab opens, and raising MetaUpgradePurshased after a purchase. For now it builds no rows of its
// own; it counts the calls so that the menu's use of it can be followed.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvane::MainMenu::UpgradeSelection {

class UpgradeSelectionScroll : public engine::Component {
public:
    engine::Event<> MetaUpgradePurshased;

    void GenerateButtons() { ++m_generateCount; }
    void FocusOnOpen() { ++m_focusCount; }

    int GenerateCount() const { return m_generateCount; }
    int FocusCount() const { return m_focusCount; }

private:
    int m_generateCount = 0;
    int m_focusCount = 0;
};

}  // namespace Orvane::MainMenu::UpgradeSelection
