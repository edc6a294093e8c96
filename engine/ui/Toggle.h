#pragma once
// An on / off switch: a click flips it and raises ValueChanged with the new state. Setting it from
// code raises ValueChanged only on a change, and SetIsOnWithoutNotify never does (a settings
// screen shows the stored state without acting on it). Its "graphic" (a check mark) is shown
// while it is on.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEvent& event) override;

    // Fields: "isOn", "graphic" (a component reference) and those of every control.
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;

private:
    void ShowGraphic();

    bool m_isOn = false;
    Ref<Graphic> m_graphic;
};

}  // namespace engine
