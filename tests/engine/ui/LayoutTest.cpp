// Rectangles by their anchors, the canvas's scale to the screen, and layout groups placing their
// children.

#include "UITestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/UILayout.h"

#include <vector>

namespace ui_test {
namespace {

using engine::Vector2;

constexpr float k_tolerance = 1e-3f;

// A failure is reported at a line in this helper, so callers that loop over cases add a
// SCOPED_TRACE to tell which case it was.
void ExpectBox(const Box& got, const Box& want) {
    EXPECT_NEAR(got.x, want.x, k_tolerance);
    EXPECT_NEAR(got.y, want.y, k_tolerance);
    EXPECT_NEAR(got.width, want.width, k_tolerance);
    EXPECT_NEAR(got.height, want.height, k_tolerance);
}

// The size is the parent's size times the anchor span, plus sizeDelta; the pivot then sits at its
// place between the anchors, moved by anchoredPosition. Stretched with a margin: 1000 - 20 = 980
// wide, 800 - 40 = 760 high, centred at (10, 20). Top-left corner: the pivot is the element's own
// top-left at (10, 800 - 20 = 780), so with a height of 50 its bottom lies at 730.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition, pivot;
    Box expected;  // on a 1000 x 800 canvas
};

using LayoutTest = UIFixture;

TEST_F(LayoutTest, AnchorsPlaceAnElementInItsParent) {
    engine::SceneObject& canvas = MakeCanvas();
    const std::vector<AnchorCase> cases = {
        {"pinned to the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {0.5f, 0.5f}, {400, 350, 200, 100}},
        {"stretched with a margin", {0, 0}, {1, 1}, {-20, -40}, {0, 0}, {0.5f, 0.5f}, {10, 20, 980, 760}},
        {"top-left corner", {0, 1}, {0, 1}, {100, 50}, {10, -20}, {0, 1}, {10, 730, 100, 50}},
        {"bottom bar", {0, 0}, {1, 0}, {0, 120}, {0, 30}, {0.5f, 0}, {0, 30, 1000, 120}},
        {"right edge, pivot off centre", {1, 0.5f}, {1, 0.5f}, {80, 80}, {-5, 0}, {1, 0.5f}, {915, 360, 80, 80}},
        {"a quarter of the parent", {0.5f, 0}, {1, 0.5f}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 0, 500, 400}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform& rect = MakeElement(canvas, c.name, c.anchorMin, c.anchorMax, c.sizeDelta, c.anchoredPosition, c.pivot);
        ExpectBox(ScreenBox(rect), c.expected);
        EXPECT_TRUE(rect.ContainsScreenPoint(Centre(rect)));
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndMovedTransformsAreTakenOver) {
    engine::SceneObject& canvas = MakeCanvas();
    engine::RectTransform& panel = MakeElement(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    // Anchored to the panel's left half with no size of its own, so it shows the panel's changes.
    // The panel spans x 300 to 700 at first, then 200 to 800, which makes the fill 200 and then
    // 300 wide.
    engine::RectTransform& fill = MakeElement(panel.GetObject(), "Fill", {0, 0}, {0.5f, 1}, {0, 0});
    ExpectBox(ScreenBox(fill), {300, 300, 200, 200});

    panel.SetSizeDelta({600, 200});
    ExpectBox(ScreenBox(fill), {200, 300, 300, 200});

    // Game code snaps the panel by its Transform; the layout keeps the move.
    panel.GetObject().GetTransform().SetLocalPosition({50, -25, 0});
    // The layout has to read the moved transform back into the anchored position. If it placed the
    // panel from its old values instead, the panel would jump back to (0, 0) and take the fill
    // with it.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(panel.AnchoredPosition(), Vector2(50, -25));
    ExpectBox(ScreenBox(fill), {250, 275, 300, 200});
}

// match blends the width and height ratios to the 1080 x 1920 reference by their logarithms. At
// 1280 x 720 the ratios are 1.185 and 0.375, and halfway between them is sqrt(1.185 * 0.375) =
// 2/3, not the plain average of 0.78.
struct ScaleCase {
    engine::Vector2Int screen;
    float match;
    float scale;
};

TEST_F(LayoutTest, TheCanvasCoversTheScreenAtItsReferenceScale) {
    engine::SceneObject& object = m_scene.CreateObject("Canvas");
    auto& canvas = object.AddComponent<engine::Canvas>();
    engine::RectTransform& corner = MakeElement(object, "Corner", {1, 1}, {1, 1}, {100, 100}, {0, 0}, {1, 1});
    const std::vector<ScaleCase> cases = {
        {{1080, 1920}, 0.0f, 1.0f},         {{720, 1280}, 0.0f, 2.0f / 3.0f}, {{720, 1280}, 1.0f, 2.0f / 3.0f},
        {{1280, 720}, 0.0f, 1280.0f / 1080.0f}, {{1280, 720}, 1.0f, 0.375f},  {{1280, 720}, 0.5f, 2.0f / 3.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        engine::Renderer::SetScreenSize(c.screen.x, c.screen.y);
        canvas.SetMatchWidthOrHeight(c.match);
        m_engine.Step();  // the layout stage
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        // The whole screen, never inset: the corner element sits in the screen's top-right corner.
        ExpectBox(ScreenBox(canvas.GetRectTransform()), {0, 0, float(c.screen.x), float(c.screen.y)});
        const Box b = ScreenBox(corner);
        EXPECT_NEAR(b.x + b.width, float(c.screen.x), k_tolerance);
        // Canvas units grow with the scale: at 0.375 the 100 units become 37.5 pixels.
        EXPECT_NEAR(b.width, 100.0f * c.scale, 1e-3f);
    }
}

// A child of a group: its layout sizes, and where the group put it (from the group's top-left
// corner, y downwards).
struct Child {
    // -1 leaves a size unset, so a case names just the sizes it is about. A child without a
    // preferred or flexible height gets height 0 unless the group forces expansion.
    float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
};
struct Placed {
    float x, y, width, height;
};
// One group and its children. The expected list runs parallel to the children, and expand applies
// to both axes.
struct GroupCase {
    const char* name;
    bool horizontal;
    Vector2 size;
    engine::Padding padding;
    float spacing;
    engine::Alignment alignment;
    bool expand;
    std::vector<Child> children;
    std::vector<Placed> expected;
};

TEST_F(LayoutTest, LayoutGroupsPlaceTheirChildren) {
    engine::SceneObject& canvas = MakeCanvas();
    // Spare room goes to flexible sizes by weight: 700 - 100 = 600, shared 3 to 3, gives two
    // spacers of 300. Without flexible children it goes to the alignment: the centred row needs 3
    // * 100 + 2 * 10 = 320 of 670, so it starts at 10 + 350 / 2 = 185. With too little room,
    // children sit between minimum and preferred: 150 is halfway from 100 to 200, so each gets 75.
    // Forced expansion shares 600 - 300 = 300 equally, 200 per child.
    const std::vector<GroupCase> cases = {
        {"one card between two spacers", true, {700, 100}, {}, 0, engine::Alignment::UpperLeft, false,
         {{.flexW = 3}, {.prefW = 100}, {.flexW = 3}},
         {{0, 0, 300, 0}, {300, 0, 100, 0}, {400, 0, 300, 0}}},
        {"two cards between two spacers", true, {700, 100}, {}, 0, engine::Alignment::UpperLeft, false,
         {{.flexW = 1.5f}, {.prefW = 100, .prefH = 80}, {.prefW = 100, .prefH = 80}, {.flexW = 1.5f}},
         {{0, 0, 250, 0}, {250, 0, 100, 80}, {350, 0, 100, 80}, {450, 0, 250, 0}}},
        {"padding, spacing and a centred row", true, {700, 100}, {10, 20, 5, 5}, 10, engine::Alignment::UpperCenter, false,
         {{.prefW = 100, .prefH = 40}, {.prefW = 100, .prefH = 40}, {.prefW = 100, .prefH = 40}},
         {{185, 5, 100, 40}, {295, 5, 100, 40}, {405, 5, 100, 40}}},
        {"too little room shrinks towards the minimum", true, {150, 100}, {}, 0, engine::Alignment::UpperLeft, false,
         {{.minW = 50, .prefW = 100}, {.minW = 50, .prefW = 100}},
         {{0, 0, 75, 0}, {75, 0, 75, 0}}},
        {"flexible height fills the row", true, {300, 100}, {0, 0, 10, 10}, 0, engine::Alignment::LowerRight, false,
         {{.prefW = 50, .prefH = 30}, {.prefW = 50, .prefH = 30, .flexH = 1}},
         {{200, 60, 50, 30}, {250, 10, 50, 80}}},
        {"a column in the middle", false, {200, 300}, {0, 0, 50, 0}, 10, engine::Alignment::MiddleCenter, false,
         {{.prefW = 80, .prefH = 50}, {.prefW = 80, .prefH = 50}},
         {{60, 120, 80, 50}, {60, 180, 80, 50}}},
        {"forced expansion (the default) shares the row", true, {600, 100}, {0, 0, 10, 10}, 0, engine::Alignment::UpperLeft, true,
         {{.prefW = 100, .prefH = 30}, {.prefW = 100, .prefH = 30}, {.prefW = 100, .prefH = 30}},
         {{0, 10, 200, 80}, {200, 10, 200, 80}, {400, 10, 200, 80}}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform& groupRect = MakeElement(canvas, c.name, {0.5f, 0.5f}, {0.5f, 0.5f}, c.size);
        engine::SceneObject& groupObject = groupRect.GetObject();
        engine::LayoutGroup* group = nullptr;
        if (c.horizontal) group = &groupObject.AddComponent<engine::HorizontalLayoutGroup>();
        else group = &groupObject.AddComponent<engine::VerticalLayoutGroup>();
        group->SetPadding(c.padding);
        group->SetSpacing(c.spacing);
        group->SetChildAlignment(c.alignment);
        // Expansion is on by default, so it has to be switched off explicitly for the cases that
        // do without it.
        group->SetForceExpandWidth(c.expand);
        group->SetForceExpandHeight(c.expand);
        std::vector<engine::RectTransform*> children;
        for (const Child& sizes : c.children) {
            engine::SceneObject& child = groupObject.CreateChild("Child");
            auto& element = child.AddComponent<engine::LayoutElement>();
            element.SetMinWidth(sizes.minW);
            element.SetPreferredWidth(sizes.prefW);
            element.SetFlexibleWidth(sizes.flexW);
            element.SetMinHeight(sizes.minH);
            element.SetPreferredHeight(sizes.prefH);
            element.SetFlexibleHeight(sizes.flexH);
            children.push_back(child.GetComponent<engine::RectTransform>());
        }
        engine::Canvas::ForceUpdateCanvases();
        const Box g = ScreenBox(groupRect);
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            const Box b = ScreenBox(*children[i]);
            // Indexed without a check, so a case needs at least as many expected places as
            // children.
            const Placed& want = c.expected[i];
            EXPECT_NEAR(b.x - g.x, want.x, k_tolerance);
            // Screen boxes are measured from the bottom, the expected y from the group's top. A 30
            // high child whose bottom is 10 above that of a 100 high group gives 100 - (10 + 30) =
            // 60.
            EXPECT_NEAR((g.y + g.height) - (b.y + b.height), want.y, k_tolerance);
            EXPECT_NEAR(b.width, want.width, k_tolerance);
            EXPECT_NEAR(b.height, want.height, k_tolerance);
        }
        // All the cases share one canvas, so a finished group is switched off before the next is
        // built.
        groupObject.SetActive(false);
    }
}

// The cards of a menu are destroyed and replaced in one frame; a layout forced in that frame must
// already ignore the dying ones instead of leaving their gap.
TEST_F(LayoutTest, ChildrenBeingDestroyedLeaveNoGap) {
    engine::SceneObject& canvas = MakeCanvas();
    engine::RectTransform& row = MakeElement(canvas, "Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100});
    // With forced expansion the two remaining cards would share the 600 and start at 0 and 300,
    // instead of keeping their 100 and closing up.
    row.GetObject().AddComponent<engine::HorizontalLayoutGroup>().SetForceExpandWidth(false);
    std::vector<engine::SceneObject*> cards;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& card = row.GetObject().CreateChild("Card");
        card.AddComponent<engine::LayoutElement>().SetPreferredWidth(100);
        cards.push_back(&card);
    }
    engine::Canvas::ForceUpdateCanvases();
    // No step runs between this and the forced layout, so the frame does not end and the layout
    // meets a card that is marked for destruction but not yet removed.
    cards[0]->Destroy();
    engine::Canvas::ForceUpdateCanvases();
    const Box r = ScreenBox(row);
    // The second card moves from 100 to the row's left edge and the third from 200 to 100.
    EXPECT_NEAR(ScreenBox(*cards[1]->GetComponent<engine::RectTransform>()).x, r.x, k_tolerance);
    EXPECT_NEAR(ScreenBox(*cards[2]->GetComponent<engine::RectTransform>()).x, r.x + 100, k_tolerance);
}

TEST_F(LayoutTest, AListGrowsWithItsRowsAndTextWrapsAtItsWidth) {
    engine::SceneObject& canvas = MakeCanvas();
    // Hangs from the canvas's top edge by its own top edge, so it grows downwards. Its height of 0
    // is a placeholder that the fitter replaces with the column's preferred height.
    engine::RectTransform& list = MakeElement(canvas, "List", {0.5f, 1}, {0.5f, 1}, {300, 0}, {0, -10}, {0.5f, 1});
    auto& column = list.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({0, 0, 10, 10});
    column.SetSpacing(5);
    list.GetObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) list.GetObject().CreateChild("Row").AddComponent<engine::LayoutElement>().SetPreferredHeight(40);
    engine::SceneObject& label = list.GetObject().CreateChild("Label");
    // The label has no LayoutElement: its height in the column comes from the text itself, which
    // depends on the width the column gives it. Widths therefore have to be settled before
    // heights.
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("one two three four five six seven eight nine ten");
    text.SetFontSize(30);
    engine::Canvas::ForceUpdateCanvases();

    // The label has the column's width; it wraps to several lines and the list makes room for them.
    const auto lines = text.Lines();
    ASSERT_GT(lines.size(), 1u);
    const float labelHeight = text.PreferredHeight();
    // Padding above, three rows of 40, three gaps between the four children, the label, and
    // padding below: 155 plus the label's height.
    EXPECT_NEAR(list.Size().y, 10 + 3 * 40 + 3 * 5 + labelHeight + 10, k_tolerance);
    EXPECT_NEAR(label.GetComponent<engine::RectTransform>()->Size().x, 300, k_tolerance);

    // Wider, it takes fewer lines and the list shrinks (a rebuild of just the list will do).
    list.SetSizeDelta({2000, list.SizeDelta().y});
    engine::UILayout::Rebuild(list);
    EXPECT_EQ(text.Lines().size(), 1u);
    EXPECT_LT(text.PreferredHeight(), labelHeight);
    EXPECT_NEAR(list.Size().y, 10 + 3 * 40 + 3 * 5 + text.PreferredHeight() + 10, k_tolerance);

    text.SetText("first\nsecond");
    // Read without another layout pass, so Lines must already reflect the new text; the line break
    // splits it although both words would fit side by side.
    EXPECT_EQ(text.Lines(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace ui_test
