// Life cycle, frame order, handles, templates and finding objects.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Call log shared by the Recorders, in call order. It outlives a test, so SetUp empties it, and
// tests empty it again to look at one phase alone.
std::vector<std::string> gCalls;

// Logs its callbacks to gCalls as tagName plus the method, for example "r.Update". The name is
// read at call time, so a name set after AddComponent shows only in callbacks that run later.
class Recorder : public Behaviour<Recorder> {
public:
    std::string tagName = "r";
    void Awake() override { gCalls.push_back(tagName + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tagName + ".OnEnable"); }
    void Start() override { gCalls.push_back(tagName + ".Start"); }
    void FixedUpdate() override { gCalls.push_back(tagName + ".FixedUpdate"); }
    void Update() override {
        gCalls.push_back(tagName + ".Update");
        // Cleared before the routine starts, so one request gives one routine; left set, each
        // Update would start another.
        if (startRoutine) {
            startRoutine = false;
            StartCoroutine(Step());
        }
    }
    void LateUpdate() override { gCalls.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tagName + ".OnDestroy"); }
    bool startRoutine = false;
    Routine Step() {
        co_await NextFrame();
        gCalls.push_back(tagName + ".Routine");
    }
};

// Holds the handles a template copy has to sort out: to a child object and a component on it,
// which must be repointed, and to an object outside, which must not.
class Linked : public Behaviour<Linked> {
public:
    Handle<GameObject> child;
    Handle<Recorder> recorder;
    Handle<GameObject> outside;
};

struct LifecycleTest : ::testing::Test {
    Harness h;
    void SetUp() override { gCalls.clear(); }
};

TEST_F(LifecycleTest, BuilderObjectsAwakeAfterTheBuilderAndStartBeforeFirstUpdate) {
    SceneManager::Register("A", [](Scene&) {
        auto* o = GameObject::Create("obj");
        auto* r = o->AddComponent<Recorder>();
        r->tagName = "x";  // set after AddComponent: Awake must see it
    });
    h.Boot("A");
    // Start is absent: Boot wakes and enables the object, and Start waits for the first frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
    gCalls.clear();
    h.Frame();
    // At least Start, Update and LateUpdate. A FixedUpdate may fall in between, so only the two
    // ends are checked by position.
    ASSERT_GE(gCalls.size(), 3u);
    EXPECT_EQ(gCalls[0], "x.Start");
    EXPECT_EQ(gCalls.back(), "x.LateUpdate");
}

TEST_F(LifecycleTest, FrameOrderFixedStepsUpdateRoutinesLateUpdate) {
    SceneManager::Register("A", [](Scene&) { GameObject::Create("obj")->AddComponent<Recorder>(); });
    h.Boot("A");
    // Uses up Start, so the list compared later holds only the per-frame calls.
    h.Frame();
    GameObject::Find("obj")->GetComponent<Recorder>()->startRoutine = true;
    gCalls.clear();
    h.Frame();  // starts the routine in Update; it waits a frame
    gCalls.clear();
    h.Frame();
    // 1/60 s frames: a fixed step of 0.02 s is due on most frames, never two.
    std::vector<std::string> expected;
    // Whether a fixed step is due is taken from the log itself, but only as the first entry; a
    // second one, or one after Update, fails the comparison.
    if (gCalls.front() == "r.FixedUpdate") expected.push_back("r.FixedUpdate");
    for (auto s : {"r.Update", "r.Routine", "r.LateUpdate"}) expected.push_back(s);
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    SceneManager::Register("A", [](Scene&) { GameObject::Create("obj")->AddComponent<Recorder>(); });
    h.Boot("A");
    h.Advance(1.0);
    // A 0.02 s step over 1.0 s of game time gives 1.0 / 0.02 = 50 calls.
    int fixed = int(std::count(gCalls.begin(), gCalls.end(), "r.FixedUpdate"));
    EXPECT_EQ(fixed, 50);
}

TEST_F(LifecycleTest, DeactivateCallsOnDisableAndDestroyIsDeferred) {
    SceneManager::Register("A", [](Scene&) {
        auto* parent = GameObject::Create("parent");
        GameObject::Create("child", parent)->AddComponent<Recorder>()->tagName = "c";
    });
    h.Boot("A");
    h.Frame();
    GameObject* parent = GameObject::Find("parent");
    // A handle, not a pointer, because it is tested again below once the child is destroyed.
    Handle<GameObject> child(parent->Child(0));
    gCalls.clear();
    parent->SetActive(false);
    // Only the parent was switched off, yet the child gets the call, since its activity depends on
    // its ancestors.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), nullptr) << "inactive objects are not found";
    parent->SetActive(true);
    EXPECT_EQ(gCalls.back(), "c.OnEnable");

    // Destroying the parent takes the child along, though the handle stays valid until the frame
    // has run.
    GameObject::Destroy(parent);
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    h.Frame();
    EXPECT_FALSE(child);
    EXPECT_EQ(gCalls.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivation) {
    SceneManager::Register("A", [](Scene&) {
        auto* o = GameObject::Create("obj");
        o->AddComponent<Recorder>();
        o->SetActive(false);
    });
    h.Boot("A");
    EXPECT_TRUE(gCalls.empty());
    // FindAny, since Find skips inactive objects. Activation itself runs Awake and OnEnable; no
    // frame is needed.
    h.FindAny("obj")->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, TemplatesCopyChildrenComponentsAndRepointInnerHandles) {
    SceneManager::Register("A", [](Scene&) {
        auto* outside = GameObject::Create("outside");
        auto* t = GameObject::CreateTemplate("Patient");
        auto* c = GameObject::Create("Mouth", t);
        auto* link = t->AddComponent<Linked>();
        link->child = c;
        link->recorder = c->AddComponent<Recorder>();
        link->outside = outside;
        c->AddComponent<BoxCollider2D>()->size = {2, 3};
    });
    h.Boot("A");
    EXPECT_TRUE(gCalls.empty()) << "templates are never awakened";
    EXPECT_EQ(GameObject::Find("Patient"), nullptr) << "templates are not found";
    GameObject* tmpl = h.runtime().ActiveScene()->templates[0].get();

    GameObject* copy = GameObject::Instantiate(tmpl);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    auto* link = copy->GetComponent<Linked>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->child.get(), copy->FindChild("Mouth"));
    // A plain member copy would leave the handle on the template's own Mouth.
    EXPECT_NE(link->child.get(), tmpl->FindChild("Mouth"));
    EXPECT_EQ(link->recorder.get(), copy->FindChild("Mouth")->GetComponent<Recorder>());
    EXPECT_EQ(link->outside.get(), GameObject::Find("outside")) << "handles out of the subtree stay";
    EXPECT_EQ(copy->FindChild("Mouth")->GetComponent<BoxCollider2D>()->size, (Vec2{2, 3}));
    // The copy keeps the template's name with nothing added, so the path starts at "Patient".
    EXPECT_EQ(GameObject::Find("Patient/Mouth"), copy->FindChild("Mouth"));
}

TEST_F(LifecycleTest, FindByPathTagAndType) {
    SceneManager::Register("A", [](Scene&) {
        auto* canvas = GameObject::Create("Canvas");
        auto* popups = GameObject::Create("PopUps", canvas);
        auto* msg = GameObject::Create("PopUpMessage", popups);
        // The only object with this tag and with a Recorder, so lookups by tag and by type have
        // one possible answer.
        msg->tag = "Popup";
        msg->AddComponent<Recorder>();
        auto* hidden = GameObject::Create("Hidden", popups);
        hidden->SetActive(false);
    });
    h.Boot("A");
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->FindChild("PopUps/PopUpMessage"), GameObject::Find("Canvas/PopUps/PopUpMessage"));
    EXPECT_EQ(GameObject::FindWithTag("Popup")->name, "PopUpMessage");
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>()->gameObject()->name, "PopUpMessage");
    EXPECT_NE(canvas->FindChild("PopUps/Hidden"), nullptr) << "relative paths see inactive children";
    EXPECT_EQ(GameObject::Find("Canvas/PopUps/Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Nope"), nullptr);

    // A miss leaves a debug line naming the path; a hit leaves none.
    EXPECT_TRUE(Log::Contains("Find: no active object at \"Canvas/Nope\""));
    EXPECT_TRUE(Log::Contains("Find: no active object at \"Canvas/PopUps/Hidden\""));
    // Drops the lines of the misses above, which would otherwise fail the check after the hit.
    Log::ClearCaptured();
    GameObject::Find("Canvas/PopUps/PopUpMessage");
    EXPECT_FALSE(Log::Contains("Find: no active object"));
}

TEST_F(LifecycleTest, RectChildrenFollowAnchorsInsideTheParent) {
    SceneManager::Register("A", [](Scene&) {
        auto* root = GameObject::CreateUI("root", nullptr, {1280, 720});
        auto* bar = GameObject::CreateUI("bar", root, {200, 50});
        bar->SetAnchors({0.5f, 1}, {0.5f, 1});
        bar->SetAnchoredPosition({0, -100});
        auto* fill = GameObject::CreateUI("fill", bar);
        fill->StretchToParent(10, 10, 10, 10);
    });
    h.Boot("A");
    GameObject* bar = GameObject::Find("bar");
    // The anchor is the middle of the top edge: 720 / 2 = 360 above the root's centre, and 360 -
    // 100 = 260.
    EXPECT_EQ(bar->localPosition(), (Vec3{0, 260, 0}));
    // A margin of 10 on each side leaves 200 - 20 = 180 by 50 - 20 = 30.
    EXPECT_EQ(GameObject::Find("fill")->RectSize(), (Vec2{180, 30}));
    bar->SetPosition({10, 0, 0});
    // Moving by position recomputes the anchored offset: (10, 0) less the anchor point (0, 360).
    EXPECT_EQ(bar->anchoredPosition(), (Vec2{10, -360}));
}

}  // namespace
