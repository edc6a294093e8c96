#pragma once
// Sizes an element gives the layout group it is in, replacing what its content would say: minimum,
// preferred and flexible width and height, each unset while negative. A group gives each child at
// least its minimum, its preferred size when there is room, and shares the room left over among
// the children by their flexible sizes (a spacer of flexible width 3 takes three shares). An
// element that ignores the layout is left where it is.

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    static constexpr float k_unset = -1.0f;

    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }
    float MinWidth() const { return m_min[0]; }
    void SetMinWidth(float v) { m_min[0] = v; }
    float MinHeight() const { return m_min[1]; }
    void SetMinHeight(float v) { m_min[1] = v; }
    float PreferredWidth() const { return m_preferred[0]; }
    void SetPreferredWidth(float v) { m_preferred[0] = v; }
    float PreferredHeight() const { return m_preferred[1]; }
    void SetPreferredHeight(float v) { m_preferred[1] = v; }
    float FlexibleWidth() const { return m_flexible[0]; }
    void SetFlexibleWidth(float v) { m_flexible[0] = v; }
    float FlexibleHeight() const { return m_flexible[1]; }
    void SetFlexibleHeight(float v) { m_flexible[1] = v; }

    // Per axis (0 width, 1 height); negative: unset.
    float Min(int axis) const { return m_min[axis]; }
    float Preferred(int axis) const { return m_preferred[axis]; }
    float Flexible(int axis) const { return m_flexible[axis]; }

    // Fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
    // "flexibleWidth", "flexibleHeight".
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;

private:
    bool m_ignoreLayout = false;
    float m_min[2] = {k_unset, k_unset};
    float m_preferred[2] = {k_unset, k_unset};
    float m_flexible[2] = {k_unset, k_unset};
};

}  // namespace engine
