// Animators: states and their time, speed and time modes, events, bool transitions,
// every kind of curve, re-activation and copies.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Tests allow about one frame of error in time, because a stretch of time is run in whole frames.
// For a moving value the allowance is multiplied by its speed.
constexpr float kFrame = Harness::kFrame;

// Records the messages sent to its object by name.
class MessageLog : public Behaviour<MessageLog> {
public:
    std::vector<std::string> received;
    bool OnMessage(std::string_view message, std::string_view argument) override {
        // Returning false tells the sender that this component did not take the message, which
        // lets a test reach the case where nobody does.
        if (message == "Unhandled") return false;
        // Stored as "name", or "name:argument" when there is an argument, so one string comparison
        // covers both.
        received.push_back(std::string(message) + (argument.empty() ? "" : ":" + std::string(argument)));
        return true;
    }
};

// Moves the rig's own x (the empty path) from 0 to toX over the clip. With a length of 1 and toX
// of 10, x is ten times the normalised time until the clip ends.
ClipRef Slide(const char* name, float length, float toX, bool loop = false) {
    return ClipBuilder(name, length)
        .Loop(loop)
        .Curve("", AnimProperty::LocalPositionX, {{0, 0}, {length, toX}})
        .Build();
}

// Boot must run before a test uses the three pointers, which stay null until then. They point into
// the scene and are not owned here.
struct AnimatorTest : ::testing::Test {
    Harness h;
    GameObject* rig = nullptr;
    Animator* anim = nullptr;
    MessageLog* log = nullptr;

    // Builds a scene with one object "Rig" carrying an Animator, set up by `setup`.
    template <class F>
    void Boot(F setup) {
        // The builder runs later, inside h.Boot, so it holds its own copy of setup. The log is
        // added before setup runs, so it is on the rig by the time the animator has its states.
        SceneManager::Register("A", [setup](Scene&) {
            GameObject* r = GameObject::Create("Rig");
            r->AddComponent<MessageLog>();
            setup(r, r->AddComponent<Animator>());
        });
        h.Boot("A");
        // The builder cannot hand its objects back, so they are looked up by name once the scene
        // is up.
        rig = GameObject::Find("Rig");
        anim = rig->GetComponent<Animator>();
        log = rig->GetComponent<MessageLog>();
    }
    float X() const { return rig->localPosition().x; }
};

TEST_F(AnimatorTest, DefaultStatePlaysFromItsStartAndNormalisedTimeGrowsPastOne) {
    Boot([](GameObject*, Animator* a) {
        a->AddState("Idle", Slide("Idle", 1, 100));
        a->AddState("Walk", Slide("Walk", 1, 10));
        a->defaultState = "Walk";
    });
    // Walk was added second, so being in it shows that defaultState wins over the order of adding.
    EXPECT_TRUE(anim->IsInState("Walk"));
    EXPECT_EQ(anim->GetCurrentStateName(), "Walk");
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), 0);

    h.Advance(0.5);
    EXPECT_NEAR(anim->GetNormalizedTime(), 0.5f, kFrame + 1e-4f);
    // The slide covers 10 units a second, so one frame of error in time is 10 * kFrame in x.
    EXPECT_NEAR(X(), 5, 10 * kFrame + 1e-3f);

    h.Advance(1.0);
    EXPECT_NEAR(anim->GetNormalizedTime(), 1.5f, kFrame + 1e-4f) << "a finished one-shot clip reads past 1";
    EXPECT_FLOAT_EQ(X(), 10) << "and holds its last pose";

    // Play restarts, also the state already playing; the pose follows at Update(0).
    anim->Play("Walk");
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), 0);
    // Play only sets the state and its time; the pose is written by an update. Update(0) writes it
    // without letting time pass.
    anim->Update(0);
    EXPECT_FLOAT_EQ(X(), 0);
    // The third argument is a normalised start time: a quarter of the way to 10 is 2.5.
    anim->Play("Walk", 0, 0.25f);
    anim->Update(0);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    // Layer -1 is accepted like layer 0, while layer 3 is refused in the next test.
    anim->Play("Idle", -1);
    EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, UnknownStateLogsOneLineAndChangesNothing) {
    Boot([](GameObject*, Animator* a) { a->AddState("Walk", Slide("Walk", 1, 10)); });
    EXPECT_TRUE(anim->IsInState("Walk")) << "no default named: the first state";
    h.Advance(0.25);
    float before = anim->GetNormalizedTime();
    // Earlier lines are dropped so that the size check proves the failed Play wrote exactly one
    // line.
    h.ClearLog();
    anim->Play("Run");
    EXPECT_EQ(h.LogCount("no state named 'Run'"), 1);
    EXPECT_EQ(h.Log().size(), 1u);
    EXPECT_TRUE(anim->IsInState("Walk"));
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), before);
    // Walk exists, so only the layer can be the reason for this message.
    anim->Play("Walk", 3);
    EXPECT_EQ(h.LogCount("layer 3"), 1);
}

// One mix of animator speed, time mode and global time scale.
struct TimeCase {
    float speed;
    AnimatorUpdateMode mode;
    float timeScale;
    float expected;  // normalised time after 0.5 s of real time
};

TEST_F(AnimatorTest, SpeedAndUpdateModeScaleTheStateTime) {
    // The clip lasts 1 s, so seconds and normalised time agree. Expected is 0.5 * speed, times
    // timeScale in Normal mode only: 0.5 * 2 * 0.5 = 0.5 for the last row, but 0.5 * 0.5 = 0.25
    // for the unscaled row before it, whose timeScale of 0.5 is ignored.
    const TimeCase cases[] = {
        {1, AnimatorUpdateMode::Normal, 1, 0.5f},
        {2, AnimatorUpdateMode::Normal, 1, 1.0f},
        {1, AnimatorUpdateMode::Normal, 0, 0.0f},
        {1, AnimatorUpdateMode::UnscaledTime, 0, 0.5f},
        {0.5f, AnimatorUpdateMode::UnscaledTime, 0.5f, 0.25f},
        {2, AnimatorUpdateMode::Normal, 0.5f, 0.5f},
    };
    Boot([](GameObject*, Animator* a) { a->AddState("Walk", Slide("Walk", 1, 10, true)); });
    for (const TimeCase& c : cases) {
        anim->speed = c.speed;
        anim->updateMode = c.mode;
        Time::timeScale = c.timeScale;
        // Restarting puts the time back to 0, so a case does not inherit what the one before it
        // played.
        anim->Play("Walk");
        h.Advance(0.5);
        EXPECT_NEAR(anim->GetNormalizedTime(), c.expected, 2 * kFrame * c.speed + 1e-4f)
            << "speed " << c.speed << " mode " << int(c.mode) << " timeScale " << c.timeScale;
    }
    // The time scale is static and outlives this test's objects, so it is put back for code that
    // runs afterwards.
    Time::timeScale = 1;
}

TEST_F(AnimatorTest, EventsFireOnceInOrderAlsoAcrossBigFrames) {
    std::vector<std::string>* seen = nullptr;
    Boot([&](GameObject*, Animator* a) {
        // The events are added out of time order, 0.5 before 0, so firing in order proves that the
        // clip sorts them. One is a callback, the others are messages with and without an
        // argument.
        a->AddState("Open", ClipBuilder("Open", 1)
                                .Event(0.5f, "Half")
                                .Event(0, "Start")
                                .Event(0.25f, [](GameObject& g) { g.SendMessage("Quarter", g.name); })
                                .Event(1, "End", "done")
                                .Build());
    });
    // Points at the live log, so the later checks see new messages without fetching it again.
    seen = &log->received;
    EXPECT_TRUE(seen->empty()) << "events fire in animator updates, not on enable";
    h.Frame();
    EXPECT_EQ(*seen, (std::vector<std::string>{"Start"})) << "an event at 0 fires when the clip starts";
    h.loop().Run(0.3f);  // past 0.25
    h.loop().Run(0.3f);  // past 0.5
    EXPECT_EQ(*seen, (std::vector<std::string>{"Start", "Quarter:Rig", "Half"}));
    // Time runs well past the clip's end, so a second "End" would show up here if a finished clip
    // fired again.
    h.Advance(1.5);
    EXPECT_EQ(*seen, (std::vector<std::string>{"Start", "Quarter:Rig", "Half", "End:done"}));

    // One frame that jumps over every event fires them all, in time order.
    seen->clear();
    // Starting at 0.1 and stepping by 0.3 s brings the time to about 0.4, 0.7 and 1.0, one event
    // to a step.
    anim->Play("Open", 0, 0.1f);
    h.loop().Run(0.3f);
    h.loop().Run(0.3f);
    h.loop().Run(0.3f);
    EXPECT_EQ(*seen, (std::vector<std::string>{"Quarter:Rig", "Half", "End:done"})) << "started past the event at 0";
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsOncePerLoop) {
    Boot([](GameObject*, Animator* a) {
        a->AddState("Blink", ClipBuilder("Blink", 0.5f).Loop().Event(0, "L0").Event(0.25f, "L25").Build());
        a->AddState("Fast", ClipBuilder("Fast", 0.1f).Loop().Event(0.05f, "F").Build());
    });
    // L0 falls at 0, 0.5, 1.0 and 1.5, four times. L25 falls at 0.25, 0.75 and 1.25; the next, at
    // 1.75, lies past 1.6. Normalised time is 1.6 / 0.5 = 3.2.
    h.Advance(1.6);  // loops start at 0, 0.5, 1.0, 1.5
    auto count = [&](const std::string& s) { return std::count(log->received.begin(), log->received.end(), s); };
    EXPECT_EQ(count("L0"), 4);
    EXPECT_EQ(count("L25"), 3);
    EXPECT_NEAR(anim->GetNormalizedTime(), 3.2f, 0.05f) << "the whole part counts the loops";

    log->received.clear();
    anim->Play("Fast");
    // With a loop of 0.1 s the event is due at 0.05, 0.15 and 0.25, so a frame that looked at just
    // one loop would lose two of them.
    h.loop().Run(0.3f);  // three loops in one frame
    EXPECT_EQ(count("F"), 3);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsThatUpdate) {
    Boot([](GameObject*, Animator* a) {
        a->AddState("A", ClipBuilder("A", 1)
                             .Event(0.1f, [](GameObject& g) { g.GetComponent<Animator>()->Play("B"); })
                             .Event(0.2f, "LateInA")
                             .Build());
        a->AddState("B", ClipBuilder("B", 1).Event(0, "StartB").Build());
    });
    // This single step passes both 0.1 and 0.2. The first event switches to B, and the rest of A's
    // events must not fire for a state that has been left.
    h.loop().Run(0.3f);
    EXPECT_TRUE(anim->IsInState("B"));
    EXPECT_TRUE(log->received.empty()) << "A's later event is dropped; B starts at the next update";
    h.Frame();
    EXPECT_EQ(log->received, (std::vector<std::string>{"StartB"}));
}

TEST_F(AnimatorTest, MessagesNobodyHandlesAreLogged) {
    // MessageLog turns this name down and is the only component here that takes messages by name,
    // so the event finds no taker.
    Boot([](GameObject*, Animator* a) { a->AddState("A", ClipBuilder("A", 1).Event(0, "Unhandled").Build()); });
    h.Frame();
    EXPECT_EQ(h.LogCount("no component handles event 'Unhandled' of clip 'A'"), 1);
}

TEST_F(AnimatorTest, BoolParameterDrivesOpenAndClose) {
    Boot([](GameObject*, Animator* a) {
        a->AddState("Closed", Slide("Closed", 1, 0));
        a->AddState("Open", Slide("Open", 0.5f, 10));
        a->AddState("Close", Slide("Close", 0.5f, -10));
        // IsOpen is not declared with AddParameter; naming it in a transition is enough. An empty
        // source means any state, so Open can be reached from Closed and from Close alike.
        a->AddTransition("", "Open", "IsOpen", true);
        a->AddTransition("Open", "Close", "IsOpen", false);
        a->AddTransition("Close", "Closed", "IsOpen", false, /*waitForExit=*/true);
        a->defaultState = "Closed";
    });
    EXPECT_FALSE(anim->GetBool("IsOpen"));
    h.Frame(3);
    // IsOpen is false, which suits two of the transitions, but neither starts from Closed.
    EXPECT_TRUE(anim->IsInState("Closed")) << "Open->Close needs Open; Close->Closed needs Close";

    anim->SetBool("IsOpen", true);
    EXPECT_TRUE(anim->IsInState("Closed")) << "taken at the next animator update";
    h.Frame();
    EXPECT_TRUE(anim->IsInState("Open"));
    h.Advance(1);
    EXPECT_TRUE(anim->IsInState("Open")) << "an any-state transition does not restart the state it leads to";
    // Open lasts 0.5 s, so one second brings it to about 2. If the any-state transition were taken
    // again while the bool stays true, the time would be held near 0.
    EXPECT_GT(anim->GetNormalizedTime(), 1.5f);

    anim->SetBool("IsOpen", false);
    h.Frame();
    EXPECT_TRUE(anim->IsInState("Close"));
    // Half of the 0.5 s Close clip has played here. The next 0.3 s brings it to 0.55 s, past its
    // end, and only then may the waiting transition be taken.
    h.Advance(0.25);
    EXPECT_TRUE(anim->IsInState("Close")) << "waits for its exit";
    h.Advance(0.3);
    EXPECT_TRUE(anim->IsInState("Closed"));

    h.ClearLog();
    // The misspelt name appears in no transition, so it is reported and the state machine stays as
    // it was.
    anim->SetBool("IsOpn", true);
    EXPECT_EQ(h.LogCount("no parameter 'IsOpn'"), 1);
    h.Frame();
    EXPECT_TRUE(anim->IsInState("Closed"));
}

// A rig with every kind of target: a world sprite, a hidden hat, and a canvas with a
// panel (image, canvas group), its label (text) and an icon (image only).
struct CurveRig : AnimatorTest {
    SpriteRef red, blue;
    void SetUp() override {
        red = SpriteLibrary::Global().AddSolid("Red");
        blue = SpriteLibrary::Global().AddSolid("Blue");
        // Local copies let the builder capture the sprites by value instead of holding on to the
        // fixture.
        SpriteRef r = red, b = blue;
        Boot([r, b](GameObject* root, Animator* a) {
            GameObject::Create("Body", root)->AddComponent<SpriteRenderer>();
            GameObject* hat = GameObject::Create("Hat", root);
            hat->AddComponent<SpriteRenderer>();
            // The hat starts inactive, so the Active curve has to reach and switch on an object
            // that is off.
            hat->SetActive(false);
            GameObject* ui = GameObject::CreateUI("UI", root, {1280, 720});
            ui->AddComponent<Canvas>();
            GameObject* panel = GameObject::CreateUI("Panel", ui, {400, 300});
            panel->AddComponent<Image>();
            // The panel has both an image and a canvas group and the icon only an image, which
            // gives the Alpha curve two different targets to choose from.
            panel->AddComponent<CanvasGroup>();
            GameObject::CreateUI("Label", panel, {200, 50})->AddComponent<Text>();
            GameObject::CreateUI("Icon", ui, {64, 64})->AddComponent<Image>()->sprite = r;

            // Number curves blend between keys, while sprite and active curves step from key to
            // key. The icon's sprite has its first key at 0.5, which leaves time before it to
            // test.
            a->AddState("All", ClipBuilder("All", 1)
                                   .LocalPosition("Body", {{0, {0, 0}}, {1, {2, 4}}})
                                   .LocalScale("Body", {{0, {1, 1}}, {1, {3, 5}}})
                                   .Rotation("Body", {{0, 0}, {1, 90}})
                                   .Color("Body", {{0, Color::White()}, {1, Color(0, 0, 0, 0)}})
                                   .Sprite("Body", {{0, r}, {0.75f, b}})
                                   .Active("Hat", {{0, false}, {0.4f, true}, {0.8f, false}})
                                   .AnchoredPosition("UI/Panel", {{0, {0, 0}}, {1, {100, -50}}})
                                   .Scale("UI/Panel", {{0, 0.1f}, {0.5f, 1.1f}, {1, 1}})
                                   .Alpha("UI/Panel", {{0, 0}, {1, 1}})
                                   .Color("UI/Panel/Label", {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}})
                                   .Alpha("UI/Icon", {{0, 1}, {1, 0}})
                                   .Sprite("UI/Icon", {{0.5f, b}})
                                   .Build());
            // A separate state, so that the eased scale does not compete with the linear one on
            // the same panel.
            a->AddState("Ease", ClipBuilder("Ease", 1).Scale("UI/Panel", {{0, 0}, {1, 1}}, /*easeInOut=*/true).Build());
        });
    }
    GameObject* At(const char* path) const { return rig->FindChild(path); }
    // Jumps to a point of a state and writes its pose in the same call, so the results are exact
    // and need no frame allowance.
    void Pose(const char* state, float normalizedTime) {
        anim->Play(state, 0, normalizedTime);
        anim->Update(0);
    }
};

TEST_F(CurveRig, EveryPropertyIsWrittenAtTheStateTime) {
    // Half-way, a linear curve gives the mean of its two keys: x from 0 to 2 gives 1, scale from 1
    // to 3 gives 2, and rotation from 0 to 90 gives 45.
    Pose("All", 0.5f);
    GameObject* body = At("Body");
    auto* sr = body->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(body->localPosition().x, 1);
    EXPECT_FLOAT_EQ(body->localPosition().y, 2);
    EXPECT_FLOAT_EQ(body->localScale().x, 2);
    EXPECT_FLOAT_EQ(body->localScale().y, 3);
    EXPECT_FLOAT_EQ(body->localRotation(), 45);
    EXPECT_EQ(sr->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // The switch to blue comes at 0.75, so the body is still red; the hat is on because 0.5 lies
    // between its keys at 0.4 and 0.8.
    EXPECT_EQ(sr->sprite, red);
    EXPECT_TRUE(At("Hat")->activeSelf());

    GameObject* panel = At("UI/Panel");
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{50, -25}));
    // 0.5 is the middle key itself, so the scale is that key's 1.1.
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(panel->localScale().y, 1.1f);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, 1) << "alpha goes to the canvas group when there is one";
    EXPECT_EQ(At("UI/Panel/Label")->GetComponent<Text>()->color, Color(0.5f, 0, 0.5f, 1));
    auto* icon = At("UI/Icon")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(icon->color.a, 0.5f);
    EXPECT_EQ(icon->sprite, blue);

    Pose("All", 0.9f);
    EXPECT_FALSE(At("Hat")->activeSelf());
    EXPECT_EQ(sr->sprite, blue);
    // The last stretch runs from 1.1 at 0.5 to 1 at 1. At 0.9 it is 80% done: 1.1 - 0.8 * 0.1 =
    // 1.02.
    EXPECT_NEAR(panel->localScale().x, 1.02f, 1e-5f);

    // The icon is already blue from the poses above, so it is set back to red; blue afterwards
    // proves that the curve wrote it.
    icon->sprite = red;
    Pose("All", 0.25f);
    // Half of the first stretch, from 0.1 to 1.1, is 0.6.
    EXPECT_NEAR(panel->localScale().x, 0.6f, 1e-5f);
    EXPECT_EQ(icon->sprite, blue) << "before its first key a curve holds the first key's value";
}

TEST_F(CurveRig, EaseInOutKeysFollowSmoothstep) {
    Pose("Ease", 0.25f);
    // Smoothstep is 3t² - 2t³. At 0.25 that is 0.1875 - 0.03125 = 0.15625, where a linear curve
    // would give 0.25. At 0.5 both give 0.5, so this is the check that tells them apart.
    EXPECT_NEAR(At("UI/Panel")->localScale().x, 0.15625f, 1e-5f);
    Pose("Ease", 0.5f);
    EXPECT_NEAR(At("UI/Panel")->localScale().x, 0.5f, 1e-5f);
}

TEST_F(CurveRig, PlayingOverFramesMovesTheRig) {
    anim->Play("All");
    h.Advance(0.5);
    // The body turns 90 degrees in a second, so a frame of error is 90 * kFrame degrees.
    EXPECT_NEAR(At("Body")->localRotation(), 45, 90 * kFrame + 1e-3f);
    EXPECT_TRUE(At("Hat")->activeSelf());
    // The total is now about 0.9, past the key at 0.8 that hides the hat again.
    h.Advance(0.4);
    EXPECT_FALSE(At("Hat")->activeSelf());
}

TEST_F(AnimatorTest, MissingTargetsAreReportedOncePerState) {
    Boot([](GameObject*, Animator* a) {
        // One curve names a child that does not exist. The other names the rig itself, which has
        // neither a canvas group nor a graphic to take an alpha.
        a->AddState("A", ClipBuilder("A", 1).Scale("Nobody", {{0, 1}}).Alpha("", {{0, 1}}).Build());
    });
    h.Frame();
    // Playing the state a second time must not repeat the two reports.
    anim->Play("A");
    h.Frame();
    EXPECT_EQ(h.LogCount("finds nothing to animate for Scale at 'Nobody'"), 1);
    EXPECT_EQ(h.LogCount("finds nothing to animate for Alpha at ''"), 1) << "no graphic on the rig itself";
}

TEST_F(AnimatorTest, DeactivationFreezesTimeAndReactivationRestartsTheDefaultState) {
    Boot([](GameObject*, Animator* a) {
        a->AddState("Idle", Slide("Idle", 1, 10));
        a->AddState("Open", Slide("Open", 1, 20));
        a->AddParameter("IsOpen");
        // Set while the scene is still being built. The first activation keeps it, while the later
        // reactivation clears it.
        a->SetBool("IsOpen", true);  // before the first activation: kept
    });
    EXPECT_TRUE(anim->GetBool("IsOpen"));
    anim->Play("Open");
    h.Advance(0.5);
    float x = X();
    float t = anim->GetNormalizedTime();
    // Deactivating the whole object stops the time but leaves the last pose in place.
    rig->SetActive(false);
    h.Advance(1);
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), t);
    EXPECT_FLOAT_EQ(X(), x);

    rig->SetActive(true);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FALSE(anim->GetBool("IsOpen")) << "parameters go back to their defaults";
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), 0);

    // Kept state resumes where it was.
    anim->keepStateOnDisable = true;
    anim->Play("Open");
    h.Advance(0.25);
    t = anim->GetNormalizedTime();
    // This time only the component is switched off, and keepStateOnDisable makes it go on in Open
    // at the stored time instead of restarting Idle.
    anim->SetEnabled(false);
    h.Advance(0.5);
    anim->SetEnabled(true);
    EXPECT_TRUE(anim->IsInState("Open"));
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), t);
}

TEST_F(AnimatorTest, RebindThenUpdateZeroShowsTheDefaultPoseAtOnce) {
    Boot([](GameObject*, Animator* a) {
        // A curve with one key holds that value at all times. Its target does not exist yet when
        // Idle is first entered.
        a->AddState("Idle", ClipBuilder("Idle", 1).Curve("Late", AnimProperty::Rotation, {{0, 30}}).Build());
        a->AddState("Spin", Slide("Spin", 1, 50));
    });
    anim->Play("Spin");
    h.Advance(0.5);
    GameObject* late = GameObject::Create("Late", rig);  // appears after the first binding
    // Rebind returns to the default state and looks up the targets afresh, which is what lets the
    // curve find Late. Update(0) then writes the pose without waiting for a frame.
    anim->Rebind();
    anim->Update(0);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FLOAT_EQ(late->localRotation(), 30);
}

TEST_F(AnimatorTest, CopiesAnimateTheirOwnChildren) {
    Boot([](GameObject* root, Animator* a) {
        GameObject::Create("Part", root);
        a->AddState("Move",
                    ClipBuilder("Move", 1).Curve("Part", AnimProperty::LocalPositionX, {{0, 0}, {1, 10}}).Build());
    });
    // The copy is made after this on purpose: had it taken over the original's bound targets, it
    // would move the original's Part.
    h.Advance(0.5);  // the original has bound its curves
    GameObject* copy = GameObject::Instantiate(rig);
    float originalX = rig->FindChild("Part")->localPosition().x;
    h.Advance(0.25);
    auto* copyAnim = copy->GetComponent<Animator>();
    EXPECT_TRUE(copyAnim->IsInState("Move"));
    // The copy has played 0.25 s from its own start, so its Part is at 2.5, while the original's
    // Part has moved 2.5 on from where it was.
    EXPECT_NEAR(copy->FindChild("Part")->localPosition().x, 2.5f, 10 * kFrame + 1e-3f) << "the copy starts afresh";
    EXPECT_NEAR(rig->FindChild("Part")->localPosition().x, originalX + 2.5f, 10 * kFrame + 1e-3f);
    EXPECT_EQ(AnimationSystem::Of(h.runtime()).Count(), 2u);

    GameObject::Destroy(copy);
    // The count is read after a frame, once the destroyed copy has left the animation system.
    h.Frame();
    EXPECT_EQ(AnimationSystem::Of(h.runtime()).Count(), 1u);
}

}  // namespace
