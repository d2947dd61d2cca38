// User-interface widgets: buttons and the selection, the scroll view (drags, inertia,
// ends, hand-over from buttons in its content) and the grid layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// The root canvas lies centred on the screen at one canvas unit per reference pixel,
// y up: canvas point (x, y) is screen point (640 + x, 360 - y).
Vec2 Screen(float x, float y) { return {640 + x, 360 - y}; }

// The listener keeps the raw clicks pointer, so the counter must outlive the button; the fixtures
// pass their own members. Callers that set other anchors afterwards, such as the scroll view's
// item, have the position given here read from the new anchors.
GameObject* MakeButton(const char* name, GameObject* parent, Vec2 at, Vec2 size, int* clicks) {
    GameObject* o = GameObject::CreateUI(name, parent, size);
    o->SetAnchoredPosition(at);
    o->AddComponent<Image>();
    o->AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
    return o;
}

// ---------------------------------------------------------------- buttons

struct ButtonTest : ::testing::Test {
    Harness h;
    int clicks = 0, backClicks = 0, innerClicks = 0;
    GameObject *button = nullptr, *inner = nullptr;
    CanvasGroup* group = nullptr;

    // Boot needs the scene registered first, and the lookups need it booted, because the builder
    // makes the objects. Creation order is stacking order here: Back lies lowest, then Button,
    // then Group. Group spans the screen but has no picture of its own, so presses at the centre
    // still reach Button beneath it.
    void SetUp() override {
        SceneManager::Register("B", [this](Scene&) {
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
            canvas->AddComponent<Canvas>();
            // A full-screen button below everything: it sees presses nothing above takes.
            MakeButton("Back", canvas, {0, 0}, {1280, 720}, &backClicks);
            MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicks);
            GameObject* g = GameObject::CreateUI("Group", canvas, {1280, 720});
            g->AddComponent<CanvasGroup>();
            MakeButton("Inner", g, {400, 0}, {200, 100}, &innerClicks);
        });
        h.Boot("B");
        button = h.Find("Canvas/Button");
        inner = h.Find("Canvas/Group/Inner");
        group = h.Find("Canvas/Group")->GetComponent<CanvasGroup>();
        h.Frame();
    }
    Button* B() const { return button->GetComponent<Button>(); }
};

// Button covers canvas x -100 to 100 and y -50 to 50, so (90, 40) is 10 units inside both edges.
// The Back counter proves that a press is taken by the topmost button and not passed on as well.
TEST_F(ButtonTest, ClickFiresOncePerClickAndSelectsTheButton) {
    ASSERT_NE(EventSystem::current, nullptr);
    h.Press(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    h.Press(Screen(90, 40));  // near its corner
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(backClicks, 0) << "the button is on top";
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), button);

    // Inner covers canvas x 300 to 500, clear of Button. Clicking it moves the selection over
    // without the old one being cleared first.
    h.Press(Screen(400, 0));
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), inner);
    EventSystem::current->SetSelectedGameObject(nullptr);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), nullptr);
}

// Each way of blocking a click is undone before the next is tried, so one cause is tested at a
// time. The counters are not reset, so every zero also vouches for the presses before it.
TEST_F(ButtonTest, NoClickWhenNotInteractableDisabledInALockedGroupOrReleasedOutside) {
    B()->interactable = false;
    h.Press(Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backClicks, 0) << "a button that is not interactable still blocks presses";
    B()->interactable = true;

    // Disabling the component differs from clearing interactable, yet the press does not fall
    // through here either: backClicks is still 0 when it is checked again further down.
    B()->SetEnabled(false);
    h.Press(Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    B()->SetEnabled(true);

    // The flag is set on the parent group while Inner's own interactable stays true, so the button
    // has to take its ancestor's state into account.
    group->interactable = false;
    h.Press(Screen(400, 0));
    EXPECT_EQ(innerClicks, 0);
    group->interactable = true;
    h.Press(Screen(400, 0));
    EXPECT_EQ(innerClicks, 1);

    // The point (300, 200) lies outside Button and above Inner, whose top edge is at y 50, so Back
    // is what the finger is over at release. A click needs press and release on the same button,
    // hence neither counter moves.
    h.Down(Screen(0, 0));
    h.MoveTo(Screen(300, 200), 0.1);
    h.Up();
    EXPECT_EQ(clicks, 0) << "released outside";
    EXPECT_EQ(backClicks, 0) << "and not on what lies there either";

    h.Press(Screen(0, 0));
    EXPECT_EQ(clicks, 1) << "everything restored: it clicks again";
}

TEST_F(ButtonTest, AButtonShrunkToNothingCoversNoPoint) {
    // A scale of 0 on either axis, on the button itself or on a panel holding it (a pop-up
    // at the end of its closing): a press where it stood goes to what lies below.
    struct Case {
        // The object that is scaled, which is either the button itself or the group that holds it;
        // hits points to the counter of the button expected to react.
        GameObject* shrunk;
        Vec2 at;
        int* hits;
    };
    // Three places times three scales give nine rounds. Screen(0, 0) is the very point Button
    // collapses onto, so a zero-sized rectangle must not count even its own centre as covered;
    // (90, 40) tests a point away from it. The last case shrinks the parent of Inner.
    for (const Case& c : {Case{button, Screen(0, 0), &clicks}, Case{button, Screen(90, 40), &clicks},
                          Case{inner->Parent(), Screen(400, 0), &innerClicks}}) {
        for (Vec3 scale : {Vec3{0, 0, 1}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
            SCOPED_TRACE(c.shrunk->name + " scaled " + std::to_string(scale.x) + " x " + std::to_string(scale.y));
            // Cleared for each round so that the checks below count this round's presses alone:
            // one that falls through to Back, then one that lands on the restored button.
            clicks = innerClicks = backClicks = 0;
            c.shrunk->SetLocalScale(scale);
            h.Frame();
            h.Press(c.at);
            EXPECT_EQ(*c.hits, 0);
            EXPECT_EQ(backClicks, 1);
            c.shrunk->SetLocalScale({1, 1, 1});
            h.Frame();
            h.Press(c.at);
            EXPECT_EQ(*c.hits, 1) << "full size again, it clicks";
        }
    }
}

// Covers both kinds of feedback: the scale, which changes with the press itself, and the tint,
// which is checked after a frame has run.
TEST_F(ButtonTest, PressShrinksTheButtonUntilReleaseAndDisabledLooksDarker) {
    h.Down(Screen(0, 0));
    EXPECT_FLOAT_EQ(button->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(button->localScale().y, 0.9f);
    EXPECT_TRUE(B()->IsPressed());
    h.Up();
    EXPECT_FLOAT_EQ(button->localScale().x, 1);

    auto* img = button->GetComponent<Image>();
    // Three different channel values show that the tint darkens red and green while alpha stays at
    // 1. The exact comparison at the end requires the original colour to come back, not a
    // brightened copy of the dark one.
    img->color = Color(1, 0.5f, 0.25f, 1);
    B()->interactable = false;
    h.Frame();
    EXPECT_LT(img->color.r, 0.9f);
    EXPECT_LT(img->color.g, 0.5f);
    EXPECT_FLOAT_EQ(img->color.a, 1);
    h.Down(Screen(0, 0));
    EXPECT_FLOAT_EQ(button->localScale().x, 1) << "no feedback when not interactable";
    h.Up();
    B()->interactable = true;
    h.Frame();
    EXPECT_EQ(img->color, Color(1, 0.5f, 0.25f, 1));
}

// Reads an object's scale in Update: after the pointer events, before the animators.
class ScaleProbe : public Behaviour<ScaleProbe> {
public:
    // Must be set before the first Update, which reads through it without a null check.
    Handle<GameObject> target;
    float seen = 0;
    void Update() override { seen = target->localScale().x; }
};

// The probe sees the scale between pointer handling and animation, where a shrink by the press
// would show for one frame even if the animator overwrote it later. Checking the scale after the
// frame alone would miss that flicker.
TEST_F(ButtonTest, APressDoesNotFightAnAnimatorPlayingTheButtonsScale) {
    auto* anim = button->AddComponent<Animator>();
    // Both keys hold 1.2, so the scale is constant for the whole loop and a different reading can
    // come only from the press. Pulse is added first and plays without a call to Play.
    anim->AddState("Pulse", ClipBuilder("Pulse", 1).Loop().Scale("", {{0, 1.2f}, {1, 1.2f}}).Build());
    anim->AddState("Still", ClipBuilder("Still", 1).Build());
    auto* probe = GameObject::Create("Probe")->AddComponent<ScaleProbe>();
    probe->target = button;
    h.Frame();
    h.Down(Screen(0, 0));
    EXPECT_FLOAT_EQ(probe->seen, 1.2f);
    h.Up();
    EXPECT_FLOAT_EQ(button->localScale().x, 1.2f);
    EXPECT_EQ(clicks, 1);

    // A state that leaves the scale alone: the press shrinks the button again.
    anim->Play("Still");
    h.Frame();
    h.Down(Screen(0, 0));
    // The shrink is relative to the scale the object had, not to 1: 1.2 times 0.9 is 1.08. Release
    // then returns it to 1.2, the value Pulse left behind.
    EXPECT_FLOAT_EQ(probe->seen, 1.2f * 0.9f);
    h.Up();
    EXPECT_FLOAT_EQ(button->localScale().x, 1.2f);
}

// Listeners may change the list while it is being raised. An addition waits for the next Invoke,
// whereas a removal also silences listeners whose turn has not come yet in the current one.
TEST(UIEvent, ListenersAddedOrRemovedWhileRaisingTakeEffectNextTime) {
    Event<> e;
    std::vector<std::string> calls;
    e.AddListener([&] {
        calls.push_back("a");
        e.AddListener([&] { calls.push_back("late"); });
    });
    e.AddListener([&] { calls.push_back("b"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    // The first listener adds another "late" on this round too, but that second one has to wait
    // again, so the name appears once.
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "late"}));

    Event<int> f;
    int sum = 0;
    f.AddListener([&](int v) {
        sum += v;
        f.RemoveAllListeners();
    });
    // The factor 100 makes a wrong call obvious: if this listener still ran in the first round,
    // the sum would be 202 instead of 2.
    f.AddListener([&](int v) { sum += 100 * v; });
    f.Invoke(2);
    EXPECT_EQ(sum, 2) << "removed before its turn";
    f.Invoke(5);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(f.ListenerCount(), 0u);
}

// ---------------------------------------------------------------- scroll view

// A 400x300 view at the screen centre whose 1200x900 content starts with its top-left
// corner at the view's top-left corner; a button sits in the content's top-left cell.
struct ScrollTest : ::testing::Test {
    Harness h;
    GameObject *view = nullptr, *content = nullptr, *item = nullptr;
    ScrollRect* scroll = nullptr;
    int itemClicks = 0;

    // With anchors and pivot at the upper left, the content's anchored position is (0, 0) at the
    // start. Scrolling to the far ends takes x to 400 - 1200 = -800 and y to 900 - 300 = 600, the
    // limits the tests rely on. The item's centre starts at canvas point (-150, 100).
    void SetUp() override {
        SceneManager::Register("S", [this](Scene&) {
            GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
            canvas->AddComponent<Canvas>();
            GameObject* v = GameObject::CreateUI("View", canvas, {400, 300});
            v->AddComponent<Image>();
            GameObject* c = GameObject::CreateUI("Content", v, {1200, 900});
            c->SetAnchors({0, 1}, {0, 1});
            c->SetPivot({0, 1});
            c->AddComponent<Image>();
            GameObject* it = MakeButton("Item", c, {0, 0}, {100, 100}, &itemClicks);
            it->SetAnchors({0, 1}, {0, 1});
            it->SetPivot({0, 1});
            auto* s = v->AddComponent<ScrollRect>();
            s->content = c;
        });
        h.Boot("S");
        view = h.Find("Canvas/View");
        content = h.Find("Canvas/View/Content");
        item = h.Find("Canvas/View/Content/Item");
        scroll = view->GetComponent<ScrollRect>();
        h.Frame();
    }
    Vec2 At() const { return content->anchoredPosition(); }
    // Leaves the finger down so that a test can look at the content in mid-drag; the caller must
    // call h.Up() to release it.
    void Drag(Vec2 from, Vec2 to, double seconds) {
        h.Down(from);
        h.MoveTo(to, seconds);
    }
};

// The normalised vertical position counts from the bottom, so the top of the content reads 1 while
// the left end reads 0. The drag of (-100, 60) stays within the scroll range, so the content
// follows it one to one.
TEST_F(ScrollTest, ADragMovesTheContentByTheDragDistanceOnItsAxes) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag(Screen(50, 0), Screen(-50, 60), 0.2);
    EXPECT_NEAR(At().x, -100, 1e-3);
    EXPECT_NEAR(At().y, 60, 1e-3);
    EXPECT_TRUE(scroll->IsDragging());
    h.Up();

    // Stops the coasting that the release started; otherwise it would carry the content away from
    // the position set next.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 0});
    scroll->vertical = false;
    h.Frame();
    Drag(Screen(50, 0), Screen(-50, 60), 0.2);
    EXPECT_NEAR(At().x, -100, 1e-3);
    EXPECT_FLOAT_EQ(At().y, 0) << "a horizontal view ignores vertical motion";
    h.Up();
    // Waits out the inertia as well: the ignored vertical motion must not return as a vertical
    // velocity after release.
    h.Advance(1);
    EXPECT_FLOAT_EQ(At().y, 0);
}

// The drag ends near x -200, which leaves about 600 units before the far end, so the early slowing
// seen here comes from inertia and not from the end of the content.
TEST_F(ScrollTest, InertiaCarriesTheContentOnAndSlowsDown) {
    Drag(Screen(100, 0), Screen(-100, 0), 0.2);  // 1000 units per second to the left
    h.Up();
    float released = At().x;
    float speed0 = std::fabs(scroll->velocity.x);
    EXPECT_GT(speed0, 500);
    h.Advance(0.2);
    float speed1 = std::fabs(scroll->velocity.x);
    EXPECT_LT(At().x, released - 50) << "keeps moving after release";
    EXPECT_LT(speed1, speed0);
    EXPECT_GT(speed1, 0);
    h.Advance(0.2);
    EXPECT_LT(std::fabs(scroll->velocity.x), speed1);

    // A press stops it.
    h.Down(Screen(0, 0));
    // Read after the press has gone down, so the frames that follow must leave the content exactly
    // here while the finger rests.
    float held = At().x;
    h.Frame(5);
    EXPECT_FLOAT_EQ(At().x, held);
    EXPECT_EQ(scroll->velocity, (Vec2{0, 0}));
    h.Up();

    // Velocity can be set; with inertia off the content does not coast.
    scroll->velocity = {-300, 0};
    h.Frame(10);
    EXPECT_LT(At().x, held - 30);
    scroll->inertia = false;
    scroll->velocity = {-300, 0};
    float now = At().x;
    h.Frame(10);
    EXPECT_FLOAT_EQ(At().x, now);
}

// Starts with the default movement type, which is elastic, and switches to clamped halfway.
// Elastic content may pass its end while held and must return; clamped content stops dead at the
// limit.
TEST_F(ScrollTest, ElasticEndsResistAndSpringBackClampedEndsHold) {
    // Pulled 200 to the right past the left end.
    Drag(Screen(0, 0), Screen(200, 0), 0.2);
    EXPECT_GT(At().x, 20);
    EXPECT_LT(At().x, 150) << "resisted";
    h.Up();
    h.Advance(1);
    EXPECT_NEAR(At().x, 0, 0.5) << "sprung back to the end";
    EXPECT_EQ(scroll->velocity.x, 0);

    // Flung hard towards the far end, it comes to rest there.
    h.Advance(0.1);
    // A drag of 300 units in 0.1 seconds is about 3000 units per second. The drag itself covers
    // less than half of the 800 units, so inertia must do the rest and the end must catch it.
    Drag(Screen(150, 0), Screen(-150, 0), 0.1);
    h.Up();
    h.Advance(3);
    EXPECT_NEAR(At().x, -800, 0.5);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-3);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    content->SetAnchoredPosition({0, 0});
    h.Frame();
    // Pulls right, where x is already at its limit of 0, and up, where y has 600 units of room, so
    // one drag checks both the stop and the free axis.
    Drag(Screen(0, 0), Screen(200, 100), 0.2);
    EXPECT_NEAR(At().x, 0, 1e-3);
    EXPECT_NEAR(At().y, 100, 1e-3) << "clamped on one axis only";
    h.Up();
    Drag(Screen(150, 0), Screen(-150, 0), 0.1);
    h.Up();
    h.Advance(3);
    EXPECT_NEAR(At().x, -800, 1e-3);
    EXPECT_EQ(scroll->velocity.x, 0);
}

// Disabling suspends the movement but keeps the velocity: neither the idle frames nor the ignored
// drag may alter the value set here.
TEST_F(ScrollTest, ADisabledScrollViewNeitherDragsNorMoves) {
    scroll->SetEnabled(false);
    scroll->velocity = {-500, 0};
    h.Frame(5);
    EXPECT_EQ(At(), (Vec2{0, 0}));
    Drag(Screen(100, 0), Screen(-100, 50), 0.2);
    h.Up();
    h.Frame(5);
    EXPECT_EQ(At(), (Vec2{0, 0}));
    scroll->SetEnabled(true);
    h.Frame(5);
    EXPECT_LT(At().x, -10) << "enabled again, it coasts on the velocity it was given";
}

// The press first belongs to the button and passes to the scroll view once the finger has
// travelled far enough. From then on the button must neither stay shrunk nor click, even if the
// finger comes back to it.
TEST_F(ScrollTest, APressOnAButtonThatTurnsIntoADragScrollsWithoutClicking) {
    Vec2 onItem = h.ScreenPointOf(item);
    h.Down(onItem);
    EXPECT_FLOAT_EQ(item->localScale().x, 0.9f);
    h.MoveTo(onItem + Vec2{-150, 0}, 0.2);
    EXPECT_FLOAT_EQ(item->localScale().x, 1) << "the button let go of the press";
    EXPECT_NEAR(At().x, -150, 1e-3) << "the content followed from where the press began";
    h.MoveTo(onItem, 0.2);  // back over the button before release
    h.Up();
    EXPECT_EQ(itemClicks, 0);

    // A small wobble stays a press of the button.
    scroll->StopMovement();
    h.Advance(1);
    Vec2 start = At();
    // Looked up again because the content has been moved since, so the press hits the item
    // wherever scrolling has left it.
    onItem = h.ScreenPointOf(item);
    h.Down(onItem);
    // The finger strays by (-5, 3), less than 6 pixels, which is too little to count as a drag:
    // the click still fires and the content stays put.
    h.Move(onItem + Vec2{-5, 3});
    h.Up();
    EXPECT_EQ(itemClicks, 1);
    EXPECT_NEAR(At().x, start.x, 0.01);
    EXPECT_NEAR(At().y, start.y, 0.01);
}

// The setters move the content at once, but the change event waits for a frame. Two setters in a
// row therefore raise it once, with the final value (1, 0).
TEST_F(ScrollTest, NormalisedPositionsAndValueChanges) {
    std::vector<Vec2> changes;
    scroll->onValueChanged.AddListener([&](Vec2 p) { changes.push_back(p); });
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(At().x, -800);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(At().y, 600);
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{1, 0}));
    h.Frame(3);
    ASSERT_EQ(changes.size(), 1u) << "one change, raised once";
    EXPECT_EQ(changes[0], (Vec2{1, 0}));
    // Halfway along both ranges: half of -800 is -400 and half of 600 is 300.
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(At(), (Vec2{-400, 300}));
}

// ---------------------------------------------------------------- grid

struct GridCase {
    const char* what;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Axis startAxis;
    GridLayoutGroup::Corner corner;
    std::vector<std::pair<int, int>> cells;  // column, row of each child
    Vec2 fitted;                             // size with fitContent
};

// The fitted sizes are cells plus the gaps between them plus padding: two columns take 2 * 100 +
// 10 = 210, three rows take 3 * 50 + 2 * 20 = 190. In the flexible case 500 - 8 = 492 units are
// free, enough for four columns (430) but not five (540). Starting from the upper right mirrors
// the column order and leaves the block in the same place.
TEST(GridLayout, PlacesChildrenInCellsWithSpacingAndPadding) {
    using G = GridLayoutGroup;
    // Cells 100x50, spacing 10x20, padding left 5, top 7, right 3, bottom 2; five children.
    const GridCase cases[] = {
        {"two columns",
         G::Constraint::FixedColumnCount,
         G::Axis::Horizontal,
         G::Corner::UpperLeft,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},
         {5 + 210 + 3, 7 + 190 + 2}},
        {"two rows, column by column",
         G::Constraint::FixedRowCount,
         G::Axis::Vertical,
         G::Corner::UpperLeft,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}},
         {5 + 320 + 3, 7 + 120 + 2}},
        {"two columns from the upper right",
         G::Constraint::FixedColumnCount,
         G::Axis::Horizontal,
         G::Corner::UpperRight,
         {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}},
         {5 + 210 + 3, 7 + 190 + 2}},
        {"flexible: 500 wide takes four columns",
         G::Constraint::Flexible,
         G::Axis::Horizontal,
         G::Corner::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}},
         {5 + 430 + 3, 7 + 120 + 2}},
    };
    for (const GridCase& c : cases) {
        Harness h;
        SceneManager::Register("G", [](Scene&) {
            GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
            canvas->AddComponent<Canvas>();
            GameObject* grid = GameObject::CreateUI("Grid", canvas, {500, 500});
            // The cells start at 10x10, so a final size of 100x50 shows that the grid set it. Six
            // are made because one is switched off below.
            for (int i = 0; i < 6; ++i) GameObject::CreateUI("Cell" + std::to_string(i), grid, {10, 10});
            grid->FindChild("Cell2")->SetActive(false);  // left out of the layout
            // Made without a rectangle of its own, so the grid has to pass over it without giving
            // it a cell.
            GameObject::Create("NotARect", grid);
        });
        h.Boot("G");
        GameObject* gridObj = h.Find("Canvas/Grid");
        auto* grid = gridObj->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        // The order is left, right, top, bottom.
        grid->padding = {5, 3, 7, 2};
        grid->constraint = c.constraint;
        // Set in every case, but the flexible one disregards it and picks four columns from the
        // width.
        grid->constraintCount = 2;
        grid->startAxis = c.startAxis;
        grid->startCorner = c.corner;
        h.Frame();

        // Cell2 is missing because it is inactive; Cell3 moves up into its place, with no gap left
        // behind.
        const char* laid[] = {"Cell0", "Cell1", "Cell3", "Cell4", "Cell5"};
        for (size_t i = 0; i < c.cells.size(); ++i) {
            GameObject* cell = gridObj->FindChild(laid[i]);
            auto [col, row] = c.cells[i];
            // The block of cells starts at the padded top-left corner of the 500x500 grid,
            // whose centre is its origin; each cell's pivot is its centre.
            float left = 5 + 110.f * float(col), top = 7 + 70.f * float(row);
            EXPECT_EQ(cell->sizeDelta(), (Vec2{100, 50})) << c.what;
            EXPECT_NEAR(cell->localPosition().x, -250 + left + 50, 1e-3) << c.what << " " << laid[i];
            EXPECT_NEAR(cell->localPosition().y, 250 - top - 25, 1e-3) << c.what << " " << laid[i];
        }

        grid->fitContent = true;
        // Arranges right away, so the new size can be checked without running a frame.
        grid->Arrange();
        EXPECT_EQ(gridObj->RectSize(), c.fitted) << c.what;
        // The required space leaves out the padding, which is 5 + 3 = 8 across and 7 + 2 = 9 down.
        EXPECT_EQ(grid->RequiredSpace(), (c.fitted - Vec2{8, 9})) << c.what;
    }
}

// No frame is run after Boot, so the grid must already have placed its children by the time the
// scene is up. Padding and spacing keep their defaults.
TEST(GridLayout, ChildAlignmentPlacesTheBlockInsideThePaddedRectangle) {
    Harness h;
    SceneManager::Register("G", [](Scene&) {
        GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
        canvas->AddComponent<Canvas>();
        GameObject* grid = GameObject::CreateUI("Grid", canvas, {500, 400});
        for (int i = 0; i < 3; ++i) GameObject::CreateUI("Cell" + std::to_string(i), grid);
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 100};
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 3;
        g->childAlignment = TextAnchor::MiddleCenter;
    });
    h.Boot("G");
    GameObject* grid = h.Find("Canvas/Grid");
    // A 300x100 block centred in 500x400: its first cell's centre is at (-100, 0).
    EXPECT_NEAR(grid->FindChild("Cell0")->localPosition().x, -100, 1e-3);
    EXPECT_NEAR(grid->FindChild("Cell0")->localPosition().y, 0, 1e-3);
    // The third cell lies two steps of 100 to the right of the first, at -100 + 200 = 100, which
    // mirrors it about the centre.
    EXPECT_NEAR(grid->FindChild("Cell2")->localPosition().x, 100, 1e-3);
}

}  // namespace
