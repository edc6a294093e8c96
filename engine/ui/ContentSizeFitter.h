#pragma once
// Sizes its rectangle to its content along each axis where it is asked to: to the minimum or the
// preferred size the layout measures (a list's content grows with its rows, a label with its
// text). A layout group above that sizes this element wins over it.

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
    static constexpr EnumName<FitMode> k_names[] = {
        {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize}};
};

class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return m_fit[0]; }
    void SetHorizontalFit(FitMode mode) { m_fit[0] = mode; }
    FitMode VerticalFit() const { return m_fit[1]; }
    void SetVerticalFit(FitMode mode) { m_fit[1] = mode; }
    FitMode Fit(int axis) const { return m_fit[axis]; }

    // Fields: "horizontalFit", "verticalFit".
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;

private:
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
