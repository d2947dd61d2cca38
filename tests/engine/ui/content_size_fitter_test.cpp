// The content sizer: a rect sized to the span of its children, or to its grid's cells,
// so that a scroll view over it ends exactly at its last child.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// The offset is measured from the parent's centre, where the children's default anchors lie, so
// the ranges noted in the first test are relative to that point and do not depend on where the
// parent's pivot is.
GameObject* Child(GameObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    GameObject* o = GameObject::CreateUI(name, parent, size);
    o->SetAnchoredPosition(at);
    return o;
}

TEST(ContentSizeFitter, SpansTheActiveChildrenOnTheAxesAsked) {
    Harness h;
    SceneManager::Register("F", [](Scene&) {
        GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
        canvas->AddComponent<Canvas>();
        GameObject* box = GameObject::CreateUI("Box", canvas, {10, 10});
        box->SetPivot({0, 1});                   // grows rightwards and downwards from its top-left corner
        Child(box, "A", {100, 40}, {-30, 0});    // x -80..20, y -20..20
        Child(box, "B", {50, 50}, {200, -100});  // x 175..225, y -125..-75
        Child(box, "Scaled", {20, 20}, {0, 60})->SetLocalScale({3, 3, 1});  // x -30..30, y 30..90
        Child(box, "Hidden", {1000, 1000}, {0, 0})->SetActive(false);
        GameObject::Create("NotARect", box);
    });
    h.Boot("F");
    GameObject* box = h.Find("Canvas/Box");
    // Canvas y runs up, so the top edge of the rect is y + h. The corner is recorded before the
    // fitter exists, because adding the fitter may already change the size.
    const Vec3 topLeft = box->TransformPoint({box->LocalRect().x, box->LocalRect().y + box->LocalRect().h, 0});
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    fitter->padding = {1, 2, 3, 4};
    fitter->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
    // Without this reset the height could keep the value from a first fit on both axes, and the
    // check for an untouched height of 10 would fail.
    box->SetSizeDelta({10, 10});  // as it was before the fitter first fitted it
    h.Frame();
    // Across, the span runs from A's left at -80 to B's right at 225, which is 305. Upwards it
    // runs from B's bottom at -125 to the scaled child's top at 90, which is 215. Padding adds 1 +
    // 2 and 3 + 4. Both axes are reported even though only the width is applied, and neither the
    // inactive child nor the one without a rect counts.
    EXPECT_EQ(fitter->PreferredSize(), (Vec2{305 + 3, 215 + 7}));
    EXPECT_EQ(box->RectSize(), (Vec2{308, 10})) << "only the width is fitted";
    const Vec3 after = box->TransformPoint({box->LocalRect().x, box->LocalRect().y + box->LocalRect().h, 0});
    EXPECT_EQ(after, topLeft) << "the pivot's corner stays where it was";

    fitter->verticalFit = ContentSizeFitter::FitMode::FitChildren;
    box->FindChild("B")->SetActive(false);
    h.Frame();
    // With B gone the span is x -80..30 and y -20..90, so 110 each way before padding.
    EXPECT_EQ(box->RectSize(), (Vec2{110 + 3, 110 + 7})) << "refitted when a child goes";
}

TEST(ContentSizeFitter, AScrollViewOverAGridEndsAtItsLastCell) {
    Harness h;
    SceneManager::Register("S", [](Scene&) {
        GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::CreateUI("View", canvas, {300, 100});
        GameObject* content = GameObject::CreateUI("Content", view, {300, 100});
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        // With anchor and pivot both at the left middle, extra width goes to the right and the
        // content's left edge stays on the view's.
        content->SetPivot({0, 0.5f});
        auto* grid = content->AddComponent<GridLayoutGroup>();
        grid->cellSize = {80, 80};
        grid->spacing = {10, 0};
        grid->padding = {20, 30, 10, 10};
        // A single fixed row makes every new cell a new column, so only the width changes as cells
        // are added.
        grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        content->AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 3; ++i) GameObject::CreateUI("Cell" + std::to_string(i), content);
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
    });
    h.Boot("S");
    GameObject* content = h.Find("Canvas/View/Content");
    h.Frame();
    // Three cells, two gaps and the side padding come to 310. The height is one 80 cell plus 10
    // above and 10 below.
    EXPECT_EQ(content->RectSize(), (Vec2{20 + 3 * 80 + 2 * 10 + 30, 100}));

    // Cells added later (as a tray gains pieces) widen the content on the next frame.
    for (int i = 3; i < 6; ++i) GameObject::CreateUI("Cell" + std::to_string(i), content);
    h.Frame();
    // Six cells and five gaps give 580, which is 280 more than the view shows.
    EXPECT_EQ(content->RectSize(), (Vec2{20 + 6 * 80 + 5 * 10 + 30, 100}));

    auto* scroll = h.Find("Canvas/View")->GetComponent<ScrollRect>();
    scroll->SetHorizontalNormalizedPosition(1);
    h.Frame();
    GameObject* last = content->FindChild("Cell5");
    // A cell is 80 wide with its pivot at the centre, so local x 40 is its right edge, converted
    // here into the view's own space.
    const float lastRight = h.Find("Canvas/View")->InverseTransformPoint(last->TransformPoint({40, 0, 0})).x;
    // The view is 300 wide about its centre, so its right edge is at 150. The gap left after the
    // last cell must equal the grid's right padding of 30.
    EXPECT_NEAR(150 - lastRight, 30, 1e-3) << "scrolled to the end, the last cell and the right padding show";
}

}  // namespace
