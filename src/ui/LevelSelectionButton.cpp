/*
 * Fills one level button from its row and passes its press on. InitializeButton needs the fields
 * loaded; it stores the row, sets name, lock and tint, and turns the inner button's press into
 * Clicked. SetSelectedLevel only drives the animator, so keeping a single button selected is the
 * caller's job.
 */
#include "src/ui/LevelSelectionButton.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Orvane::MainMenu::LevelSelection {

void LevelSelectionButton::LoadFields(const engine::FieldReader& f) {
    f.Read("m_text", m_text);
    f.Read("m_locked", m_locked);
    f.Read("m_button", m_button);
    f.Read("m_animator", m_animator);
    std::vector<std::string> names;
    if (f.Read("m_greyMaterials", names)) {
        m_greyMaterials.clear();
        for (const std::string& name : names) {
            if (name.empty()) f.Fail("m_greyMaterials", "must name materials");
            m_greyMaterials.push_back(engine::MaterialLibrary::Get(name));
        }
    }
}

engine::RectTransform* LevelSelectionButton::RectTransform() const { return GetComponent<engine::RectTransform>(); }

void LevelSelectionButton::InitializeButton(const LevelRow& row, bool unlocked) {
    // The row is copied, so AttachedData stays valid when the list it came from is gone.
    m_attachedData = row;
    if (engine::Text* text = m_text.Get()) text->SetText(row.DisplayedName);
    m_unlocked = unlocked;
    // The lock is switched before the tint because UpdateGreyMaterials passes over inactive
    // images.
    if (engine::SceneObject* lock = m_locked.Get()) lock->SetActive(!unlocked);
    UpdateGreyMaterials(unlocked ? 0.0f : 1.0f);
    // Dropped first, so that initializing again without an inner button leaves no old press
    // handler behind.
    m_pressed.Reset();
    if (engine::Button* button = m_button.Get()) m_pressed = button->Clicked.Subscribe([this] { Clicked.Raise(*this); });
}

void LevelSelectionButton::SetSelectedLevel(bool selected) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(k_selectedParam, selected);
}

void LevelSelectionButton::UpdateGreyMaterials(float greyScale) {
    std::vector<engine::Image*> images;
    GetObject().GetComponentsInChildren<engine::Image>(images);
    for (engine::Image* image : images) {
        if (!image->IsActiveAndEnabled()) continue;
        const std::shared_ptr<engine::Material>& current = image->GetMaterial();
        // Materials match by identity, not by name or content, so an image that already has a
        // material of its own is left alone.
        const bool grey = std::find(m_greyMaterials.begin(), m_greyMaterials.end(), current) != m_greyMaterials.end();
        if (!grey) continue;
        std::shared_ptr<engine::Material> copy = current->Clone();
        copy->SetFloat(engine::Material::k_grey, greyScale);
        image->SetMaterial(std::move(copy));
    }
}

}  // namespace Orvane::MainMenu::LevelSelection
