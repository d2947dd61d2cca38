// Trigger contacts on scene objects and pointer presses to the topmost target.
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

class ContactLog : public Behaviour<ContactLog> {
public:
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D* o) override { events.push_back("enter " + o->gameObject()->name); }
    void OnTriggerStay2D(Collider2D* o) override {
        // A contact that lasts reports a stay over and over. Keeping just the first of a run makes
        // the expected lists independent of how many physics steps the frames contain.
        if (events.empty() || events.back() != "stay " + o->gameObject()->name)
            events.push_back("stay " + o->gameObject()->name);
    }
    void OnTriggerExit2D(Collider2D* o) override { events.push_back("exit " + o->gameObject()->name); }
};

class Pressable : public Behaviour<Pressable> {
public:
    std::vector<std::string> events;
    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnPointerDrag(const PointerEvent&) override {
        // One pointer move can bring several drags, so a run of them is logged once.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
    }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
};

// Two 1x1 boxes, A at the origin and B at x = 5, so they start with a gap of 4 between their
// edges. Both carry a log, which lets a test check the contact from either side.
struct TriggerTest : ::testing::Test {
    Harness h;
    GameObject *a = nullptr, *b = nullptr;
    ContactLog *la = nullptr, *lb = nullptr;
    void SetUp() override {
        SceneManager::Register("T", [](Scene&) {
            auto* x = GameObject::Create("A");
            x->AddComponent<BoxCollider2D>()->size = {1, 1};
            x->AddComponent<ContactLog>();
            auto* y = GameObject::Create("B");
            y->SetLocalPosition({5, 0, 0});
            y->AddComponent<BoxCollider2D>()->size = {1, 1};
            y->AddComponent<ContactLog>();
        });
        h.Boot("T");
        a = GameObject::Find("A");
        b = GameObject::Find("B");
        la = a->GetComponent<ContactLog>();
        lb = b->GetComponent<ContactLog>();
    }
};

TEST_F(TriggerTest, EnterStayExitOnBothSides) {
    h.Frame(3);
    EXPECT_TRUE(la->events.empty());
    // B now spans x from 0 to 1 and A from -0.5 to 0.5, so they overlap by half a unit.
    b->SetLocalPosition({0.5f, 0, 0});
    h.Frame(4);
    EXPECT_EQ(la->events, (std::vector<std::string>{"enter B", "stay B"}));
    EXPECT_EQ(lb->events, (std::vector<std::string>{"enter A", "stay A"}));
    b->SetLocalPosition({5, 0, 0});
    h.Frame(2);
    EXPECT_EQ(la->events.back(), "exit B");
    EXPECT_EQ(lb->events.back(), "exit A");
}

TEST_F(TriggerTest, SwitchingAColliderOrItsObjectOffEndsTheContact) {
    b->SetLocalPosition({0.5f, 0, 0});
    h.Frame(3);
    b->GetComponent<BoxCollider2D>()->SetEnabled(false);
    h.Frame(3);
    EXPECT_EQ(la->events.back(), "exit B");
    b->GetComponent<BoxCollider2D>()->SetEnabled(true);
    h.Frame(3);
    // Switching the collider back on starts a new contact, whose enter has already been followed
    // by a stay.
    EXPECT_EQ(la->events.back(), "stay B");
    // Cleared so that the list below holds just what deactivating the object causes: an exit, with
    // no further stay before it.
    la->events.clear();
    b->SetActive(false);
    h.Frame(3);
    EXPECT_EQ(la->events, (std::vector<std::string>{"exit B"}));
}

TEST_F(TriggerTest, RotationTurnsTheBoxWithItsObject) {
    // A thin bar 3 long, 0.2 high; B sits above its right end.
    a->GetComponent<BoxCollider2D>()->size = {3, 0.2f};
    b->GetComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
    b->SetLocalPosition({1.0f, 1.0f, 0});
    h.Frame(3);
    EXPECT_TRUE(la->events.empty());
    // Lying flat, the bar reaches up to y = 0.1 while B starts at y = 0.9. Turned by 45 degrees it
    // runs along y = x through B's centre at (1, 1), which is 1.41 from the origin and so within
    // the bar's half length of 1.5.
    a->SetLocalRotation(45);
    h.Frame(3);
    ASSERT_FALSE(la->events.empty());
    EXPECT_EQ(la->events.front(), "enter B");
}

TEST(Pointer, PressGoesToTheTopmostTargetAndClicksOnReleaseOverIt) {
    Harness h;
    SceneManager::Register("P", [](Scene&) {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        // A world object with a collider under a user-interface button.
        auto* world = GameObject::Create("WorldItem");
        world->AddComponent<SpriteRenderer>()->sprite = nullptr;
        world->AddComponent<BoxCollider2D>()->size = {4, 4};
        world->AddComponent<Pressable>();
        auto* canvasObj = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
        canvasObj->AddComponent<Canvas>()->sortingOrder = 5;
        auto* button = GameObject::CreateUI("Button", canvasObj, {100, 100});
        button->AddComponent<Image>();
        button->AddComponent<Pressable>();
        auto* icon = GameObject::CreateUI("Icon", button, {50, 50});
        icon->AddComponent<Image>();  // no receiver of its own: the press bubbles up
    });
    h.Boot("P");
    h.Frame();
    auto* world = GameObject::Find("WorldItem")->GetComponent<Pressable>();
    auto* button = GameObject::Find("Canvas/Button")->GetComponent<Pressable>();

    h.Press(Vec2{640, 360});  // centre: the button (and its icon) lie over the world item
    // The 100x100 button covers x from 590 to 690 and the 50x50 icon lies on its centre, so the
    // press hits the icon first. Having no receiver, the icon leaves it to its parent, which gets
    // one down, up and click.
    EXPECT_EQ(button->events, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(world->events.empty());

    // x = 740 is 50 pixels past the button's edge. At 72 pixels to a unit it is about 1.4 units
    // from the centre, inside the item's half width of 2.
    h.Down(Vec2{640 + 100, 360});  // beside the button, still over the 4x4 world item
    // This point is about 3.6 units right of the centre, well off the item. Drag and up still go
    // to the object that took the press.
    h.MoveTo(Vec2{900, 600}, 0.1);
    h.Up();
    EXPECT_EQ(world->events, (std::vector<std::string>{"down", "drag", "up"})) << "released elsewhere: no click";

    // Switched off, the collider still takes presses.
    GameObject::Find("WorldItem")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    world->events.clear();
    h.Press(Vec2{640 + 100, 360});
    EXPECT_EQ(world->events, (std::vector<std::string>{"down", "up", "click"}));

    // The pointer state as game code reads it.
    engine::Input::Of(h.runtime()).FeedPointerDown({10, 20});
    h.Frame();
    // Down is reported for the one frame that takes in the press, while GetMouseButton stays true
    // until the release.
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    h.Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    h.Up();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // 72 pixels make one unit, so 72 to the right gives x = 1. Screen y grows downwards and world
    // y upwards, so 144 pixels less gives y = +2. A depth of 10 from the camera at z = -10 gives z
    // = 0.
    Vec3 w = Camera::main()->ScreenToWorldPoint({640 + 72, 360 - 144, 10});
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
}

}  // namespace
