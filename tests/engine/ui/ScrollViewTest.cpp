// A drag on a scroll view moves its content; after the release the flick goes on and slows down,
// on unscaled time, and the row under the finger is not clicked.

#include "UITestSupport.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace ui_test {
namespace {

using engine::Input;
using engine::Vector2;

class ScrollViewTest : public UIFixture {
protected:
    ScrollViewTest() {
        engine::SceneObject& canvas = MakeCanvas();
        // A 400 x 400 view in the middle of the screen; its content is a column of twenty 100-high rows.
        engine::RectTransform& viewRect = MakeElement(canvas, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
        viewRect.GetObject().AddComponent<engine::Image>();
        viewRect.GetObject().AddComponent<engine::RectMask>();
        m_view = &viewRect.GetObject().AddComponent<engine::ScrollView>();
        m_content = &MakeElement(viewRect.GetObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
        m_content->GetObject().AddComponent<engine::VerticalLayoutGroup>();
        m_content->GetObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
        for (int i = 0; i < 20; ++i) {
            engine::SceneObject& row = m_content->GetObject().CreateChild("Row");
            row.AddComponent<engine::Image>();
            row.AddComponent<engine::LayoutElement>().SetPreferredHeight(100);
            auto& button = row.AddComponent<engine::Button>();
            m_clicks.push_back(button.Clicked.Subscribe([this] { ++m_rowClicks; }));
        }
        m_view->SetContent(m_content);
        m_began = m_view->DragBegan.Subscribe([this](const engine::PointerEvent&) { ++m_dragsBegun; });
        m_ended = m_view->DragEnded.Subscribe([this](const engine::PointerEvent&) { ++m_dragsEnded; });
        m_engine.Step();
    }

    float ContentY() const { return m_content->AnchoredPosition().y; }

    engine::ScrollView* m_view = nullptr;
    engine::RectTransform* m_content = nullptr;
    std::vector<engine::Subscription> m_clicks;
    engine::Subscription m_began, m_ended;
    int m_rowClicks = 0, m_dragsBegun = 0, m_dragsEnded = 0;
};

TEST_F(ScrollViewTest, ADragScrollsAndTheFlickDecaysWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    ASSERT_NEAR(m_content->Size().y, 2000.0f, 1e-3f);
    EXPECT_EQ(ContentY(), 0.0f);

    // Press on the second row and flick upwards, 30 pixels a frame.
    Vector2 finger{500, 450};
    Input::QueueMouseButton(engine::MouseButton::Left, true, finger);
    m_engine.Step();
    for (int i = 0; i < 8; ++i) {
        finger.y += 30.0f;
        Input::QueueMouseMove(finger);
        m_engine.Step();
    }
    EXPECT_TRUE(m_view->IsDragging());
    EXPECT_EQ(m_dragsBegun, 1);
    // The content follows the finger from where the drag began (past the 10-pixel threshold).
    EXPECT_NEAR(ContentY(), 240.0f - 30.0f, 1e-3f);
    Input::QueueMouseButton(engine::MouseButton::Left, false, finger);
    m_engine.Step();
    EXPECT_EQ(m_dragsEnded, 1);
    EXPECT_EQ(m_rowClicks, 0);

    // Released, it keeps going up ever slower until it rests.
    float speed = m_view->Velocity().y;
    EXPECT_GT(speed, 1000.0f);
    float y = ContentY();
    int frames = 0;
    while (m_view->Velocity().y > 0.0f && frames < 600) {
        m_engine.Step();
        ++frames;
        EXPECT_LT(m_view->Velocity().y, speed);
        EXPECT_GT(ContentY(), y);
        speed = m_view->Velocity().y;
        y = ContentY();
    }
    EXPECT_LT(frames, 600);
    EXPECT_EQ(m_view->Velocity().y, 0.0f);
    EXPECT_GT(ContentY(), 800.0f);
    EXPECT_LT(ContentY(), 1600.0f);
}

TEST_F(ScrollViewTest, ContentPulledPastItsEndSpringsBack) {
    engine::Time::SetTimeScale(0.0f);
    // Flung far past the last row (2000 - 400: at most 1600 up).
    m_view->SetVelocity({0, 20000});
    for (int i = 0; i < 120; ++i) m_engine.Step();
    EXPECT_NEAR(ContentY(), 1600.0f, 0.05f);
    EXPECT_EQ(m_view->Velocity().y, 0.0f);

    // Dragged on past the end, it shows less than the pointer moved, and comes back on release.
    Vector2 finger{500, 250};
    Input::QueueMouseButton(engine::MouseButton::Left, true, finger);
    m_engine.Step();
    for (int i = 0; i < 10; ++i) {
        finger.y += 40.0f;
        Input::QueueMouseMove(finger);
        m_engine.Step();
    }
    const float pulled = ContentY();
    EXPECT_GT(pulled, 1600.0f + 100.0f);
    EXPECT_LT(pulled, 1600.0f + 360.0f);
    Input::QueueMouseButton(engine::MouseButton::Left, false, finger);
    for (int i = 0; i < 120; ++i) m_engine.Step();
    EXPECT_NEAR(ContentY(), 1600.0f, 0.05f);
}

TEST_F(ScrollViewTest, ATapOnARowClicksItAndStopsAFlick) {
    m_view->SetVelocity({0, 500});
    Input::QueueMouseButton(engine::MouseButton::Left, true, {500, 550});
    m_engine.Step();
    EXPECT_EQ(m_view->Velocity().y, 0.0f);
    Input::QueueMouseButton(engine::MouseButton::Left, false, {503, 552});
    m_engine.Step();
    EXPECT_EQ(m_rowClicks, 1);
    EXPECT_EQ(m_dragsBegun, 0);
}

}  // namespace
}  // namespace ui_test
