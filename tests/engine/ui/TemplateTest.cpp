// UI screens are object templates: the UI components read their fields and references from JSON,
// share named materials, and a bad value stops the load with the file and the field.

#include "UITestSupport.h"

#include "engine/assets/AssetError.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialLibrary.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ui_test {
namespace {

using engine::SceneObject;

using TemplateTest = UIFixture;

// The expected objects are looked up by name in the same instance and compared as pointers, so a
// reference must resolve to the very component of this copy of the screen, not to an equal one
// elsewhere.
TEST_F(TemplateTest, AScreenLoadsWithItsFieldsAndReferences) {
    SceneObject& screen = engine::Assets::LoadTemplate("templates/test_screen")->Instantiate(m_scene);
    m_engine.Step();
    auto* list = screen.FindChild("List")->GetComponent<engine::ScrollView>();
    EXPECT_EQ(list->Content(), screen.FindChild("Content")->GetComponent<engine::RectTransform>());
    EXPECT_EQ(list->Viewport(), screen.FindChild("Viewport")->GetComponent<engine::RectTransform>());
    auto* title = screen.FindChild("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Orvane UI");
    EXPECT_EQ(title->Style(), engine::FontStyle::Bold);
    auto* volume = screen.FindChild("Volume")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(volume->Value(), 0.6f);
    // The slider shows its value through the right anchor of the fill: at 0.6 the fill ends at 60%
    // of its parent's width.
    EXPECT_FLOAT_EQ(volume->FillRect()->AnchorMax().x, 0.6f);
    auto* timer = screen.FindChild("Timer")->GetComponent<engine::Image>();
    EXPECT_EQ(timer->GetFillMethod(), engine::FillMethod::Radial);
    // The next line dereferences the sprite, so a missing one has to end the test here.
    ASSERT_NE(timer->GetSprite(), nullptr);
    EXPECT_EQ(timer->GetSprite()->Name(), "dot");
}

// Two instances of one template must hold the same material pointer that the library returns for
// the name. Setting a value on that shared object would therefore show on both images.
TEST_F(TemplateTest, ImagesShareANamedMaterialUntilOneGetsItsOwnCopy) {
    const auto screen = engine::Assets::LoadTemplate("templates/test_screen");
    auto* first = screen->Instantiate(m_scene).FindChild("Icon")->GetComponent<engine::Image>();
    auto* second = screen->Instantiate(m_scene).FindChild("Icon")->GetComponent<engine::Image>();
    const auto grey = engine::MaterialLibrary::Get("UIGrey");
    EXPECT_EQ(first->GetMaterial(), grey);
    EXPECT_EQ(second->GetMaterial(), grey);

    // The value is written to the clone before it is assigned, so the shared material is never
    // touched and still reads 0 below while the copy reads 1.
    auto own = first->GetMaterial()->Clone();
    own->SetFloat(engine::Material::k_grey, 1.0f);
    first->SetMaterial(own);
    EXPECT_NE(first->GetMaterial(), grey);  // no longer the shared one
    EXPECT_EQ(second->GetMaterial(), grey);
    EXPECT_EQ(grey->GetFloat(engine::Material::k_grey), 0.0f);
    EXPECT_EQ(first->GetMaterial()->GetFloat(engine::Material::k_grey), 1.0f);
}

// The file is given without folder or extension. The field path must match exactly, while the
// fault is only a fragment that the message has to contain.
struct BadCase {
    const char* file;
    const char* field;
    const char* fault;
};

TEST_F(TemplateTest, ABadValueNamesItsFileAndField) {
    const std::vector<BadCase> cases = {
        {"bad_fontSize", "components[1].fields.fontSize", "must be above 0"},
        {"bad_fillAmount", "components[1].fields.fillAmount", "within 0 and 1"},
        {"bad_sprite", "components[1].fields.sprite", "does not exist"},
        {"bad_referenceResolution", "components[1].fields.referenceResolution", "above 0"},
        {"bad_childAlignment", "components[1].fields.childAlignment", "UpperLeft"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            engine::Assets::LoadTemplate(std::string("templates/") + c.file);
            // Reached only when the load didn't throw. Unlike FAIL, this doesn't return, so the
            // remaining files are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(e.File().find(std::string(c.file) + ".json"), std::string::npos) << e.what();
            EXPECT_EQ(e.Field(), c.field) << e.what();
            EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.what();
        }
    }
}

// Ratios computed from nothing (a life of 0 out of 0) must not poison a bar.
TEST_F(TemplateTest, BarsTakeOutOfRangeAndUndefinedValuesSoundly) {
    SceneObject& screen = engine::Assets::LoadTemplate("templates/test_screen")->Instantiate(m_scene);
    auto* volume = screen.FindChild("Volume")->GetComponent<engine::Slider>();
    auto* timer = screen.FindChild("Timer")->GetComponent<engine::Image>();
    std::vector<float> changes;
    auto subscription = volume->ValueChanged.Subscribe([&changes](float v) { changes.push_back(v); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each pair is the value given and the value kept. NaN compares false with every number, so
    // plain comparisons against 0 and 1 don't catch it; it has to end up as 0.
    const std::vector<std::pair<float, float>> cases = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {nan, 0.0f}, {0.25f, 0.25f}};
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given);
        volume->SetValue(given);
        EXPECT_EQ(volume->Value(), kept);
        // The fill's anchor is checked along with the value, since a NaN there would reach the
        // layout.
        EXPECT_EQ(volume->FillRect()->AnchorMax().x, kept);
        timer->SetFillAmount(given);
        EXPECT_EQ(timer->FillAmount(), kept);
    }
    // Four values are set but only three calls come: NaN becomes 0, which the slider already holds
    // after -1, so nothing changes.
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f, 0.25f}));
}

}  // namespace
}  // namespace ui_test
