#pragma once
// A counter label of the in-level interface (carried blocks, diamonds, defeated monsters): the
// count in decimal followed by an optional suffix. UpdateCount is the handler each counter
// registers for its integer notification.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace Orvane::GameUI {

class UICount : public engine::Component {
public:
    void UpdateCount(int count);
    int Count() const { return m_count; }

    // Fields: "m_countText" (a Text, optional: without it only the count is kept), "m_suffix".
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;

private:
    int m_count = 0;
    engine::Ref<engine::Text> m_countText;
    std::string m_suffix;
};

}  // namespace Orvane::GameUI
