#pragma once
// One row of the level selection: the level's name, a lock shown while it is locked, and a grey
// tint on its images while locked. A press raises Clicked with the button, so the list can snap
// to it.

#include "src/data/LevelsInformationSO.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Material;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Orvane::MainMenu::LevelSelection {

class LevelSelectionButton : public engine::Component {
public:
    static constexpr const char* k_selectedParam = "b_selected";

    engine::Event<LevelSelectionButton&> Clicked;

    void InitializeButton(const LevelRow& row, bool unlocked);
    void SetSelectedLevel(bool selected);

    bool Unlocked() const { return m_unlocked; }
    const LevelRow& AttachedData() const { return m_attachedData; }
    engine::RectTransform* RectTransform() const;

    // Fields: "m_text", "m_locked" (object), "m_button", "m_animator", "m_greyMaterials" (names of
    // shared interface materials).
    void LoadFields(const engine::FieldReader& f) override;

private:
    // Every active image below the button that uses one of the grey materials gets its own copy
    // with "_Grey" set; the shared materials stay as they are.
    void UpdateGreyMaterials(float greyScale);

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::SceneObject> m_locked;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Animator> m_animator;
    std::vector<std::shared_ptr<engine::Material>> m_greyMaterials;

    LevelRow m_attachedData;
    bool m_unlocked = false;
    engine::Subscription m_pressed;
};

}  // namespace Orvane::MainMenu::LevelSelection
