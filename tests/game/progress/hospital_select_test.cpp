// The hospital selection screen: HospitalSelectManager (texts, locks, the unlock
// celebration, the choice) and ScrollRectSnapController (the snapping scroller). The
// screen's rules run against the game's own "HospitalSelect" scene; the scroller's finer
// mechanics (its layout, drags, flings, odd ends) against a small fixture screen laid out
// with the same object paths.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameHarness.h"
#include "game/GameTest.h"
#include "game/MenuFixture.h"
#include "game/SoundFixture.h"
#include "game/audio/ButtonEvents.h"
#include "game/progress/HospitalSelectManager.h"
#include "game/progress/ScrollRectSnapController.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"

using namespace engine;
using game::GlobalVariables;
using game::HospitalSelectManager;
using game::ScrollRectSnapController;

namespace {

constexpr float kCellX = 560, kCellY = 420, kSpacing = 60;
constexpr float kStep = kCellX + kSpacing;
constexpr int kHospitals = 8;
const int kRequirements[] = {0, 0, 5, 10, 25, 50, 75, 95, 140};  // by hospital

const std::string kWorlds = "Canvas/Menu/Scroller/Worlds";
std::string HospitalPath(int n) { return kWorlds + "/Hospital" + std::to_string(n); }

// A small selection screen with the scene's paths: the stars text, the back button, the
// scroller with eight entries (card button, lock, play button, requirement line), the
// arrows, and a stand-in for the add-stars offer. No art, no pop-up motions.
void BuildFixtureScreen() {
    if (!game::SoundManager::Instance()) gametest::BuildSoundManager();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    camera->AddComponent<game::NavigationButtons>();
    auto* manager = GameObject::Create("HospitalSelectManager")->AddComponent<HospitalSelectManager>();

    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
    canvas->AddComponent<Canvas>();
    GameObject* menu = GameObject::CreateUI("Menu", canvas, {1280, 720});
    GameObject* stars = GameObject::CreateUI("StarsHolder", canvas, {200, 80});
    manager->numberOfStarsText = GameObject::CreateUI("StarsText", stars, {200, 80})->AddComponent<Text>();
    gametest::MakeButton("BackButton", canvas, {-560, 300});

    GameObject* scroller = GameObject::CreateUI("Scroller", menu, {kCellX, kCellY});
    auto* scroll = scroller->AddComponent<ScrollRect>();
    GameObject* worlds = GameObject::CreateUI("Worlds", scroller, {kCellX, kCellY});
    scroll->content = worlds;
    worlds->AddComponent<GridLayoutGroup>()->cellSize = {0, 0};  // taken from the controller
    auto* snap = worlds->AddComponent<ScrollRectSnapController>();
    snap->cellSizeX = kCellX;
    snap->cellSizeY = kCellY;
    snap->spacing = kSpacing;
    snap->lerpingSpeed = 0.2f;
    snap->focusedElementScale = 1;
    snap->unfocusedElementsScale = 0.7f;
    manager->hospitalsHolder = worlds;

    for (int n = 1; n <= kHospitals; ++n) {
        GameObject* entry = GameObject::CreateUI("Hospital" + std::to_string(n), worlds, {kCellX, kCellY});
        auto* wobble = entry->AddComponent<Animator>();
        wobble->AddState("Idle", ClipBuilder("Idle", 1).Build());
        wobble->AddState("HospitalLocked",
                         ClipBuilder("HospitalLocked", 0.6f).Rotation("", {{0, 0}, {0.3f, 8}, {0.6f, 0}}).Build());
        Button* card = gametest::MakeButton("Card", entry);
        card->gameObject()->SetSizeDelta({kCellX, kCellY});
        card->onClick.AddListener([manager, n] { manager->PlayWorld(n); });
        GameObject* lock = GameObject::CreateUI(n == 1 ? "Open" : "Lock", entry, {160, 160});
        gametest::MakeButton("PlayButton", entry, {220, -160})->onClick.AddListener([manager, n] {
            manager->PlayWorld(n);
        });
        if (n == 1) continue;
        auto* unlock = GameObject::CreateUI("LockIcon", lock, {160, 160})->AddComponent<Animator>();
        unlock->AddState("Idle", ClipBuilder("Idle", 1).Build());
        unlock->AddState("Unlock", ClipBuilder("Unlock", 1).Scale("", {{0, 1}, {1, 0}}).Build());
        GameObject::Create("Burst", lock)->AddComponent<ParticleSystem>();
        GameObject* line = GameObject::CreateUI("Requirement", entry, {200, 50});
        line->SetAnchoredPosition({0, -250});
        Text* text = line->AddComponent<Text>();
        manager->worldStarsRequirementText[size_t(n)] = text;
        manager->hospitalLockHolder[size_t(n)] = lock;
    }

    auto arrow = [&](const char* name, Vec2 at, bool forward) {
        Button* b = gametest::MakeButton(name, menu, at);
        b->gameObject()->AddComponent<CanvasGroup>();
        auto* sound = b->gameObject()->AddComponent<game::ButtonEvents>();
        b->onClick.AddListener([sound, snap, forward] {
            sound->PlayButtonSound();
            if (forward)
                snap->ForwardButtonPressed(1);
            else
                snap->BackwardButtonPressed(1);
        });
        return b->gameObject();
    };
    snap->forwardButton = arrow("ForwardButton", {400, 0}, true);
    snap->backwardButton = arrow("BackwardButton", {-400, 0}, false);

    GameObject* popUps = GameObject::CreateUI("PopUps", canvas, {1280, 720});
    GameObject* offer = GameObject::CreateUI("AddStarsPanel", popUps, {600, 400});
    offer->SetActive(false);
    manager->addStartPanel = offer;
}

// What the tests of both screens share: the saved state, the screen's objects by path,
// and an audio backend that notes every sound played.
template <class H>
struct ScreenTest : ::testing::Test {
    H h;
    gametest::RecordingAudio* audio = nullptr;

    void SetUp() override {
        auto recording = std::make_unique<gametest::RecordingAudio>();
        audio = recording.get();
        Services::SetAudio(std::move(recording));
    }

    // The saved state as GlobalVariables creates it, with this many stars.
    static void FreshSave(int stars) {
        for (int n = 2; n <= kHospitals; ++n) {
            PlayerPrefs::SetString(GlobalVariables::UnlockKey(n), "0");
            PlayerPrefs::SetInt(GlobalVariables::UnlockAnimationKey(n), 0);
        }
        GlobalVariables::numberOfStars = stars;
        PlayerPrefs::SetInt("StarsNumber", stars);
    }
    static void MarkUnlocked(int n, bool celebrated) {
        PlayerPrefs::SetString(GlobalVariables::UnlockKey(n), std::string(GlobalVariables::MarkerWord(n)));
        PlayerPrefs::SetInt(GlobalVariables::UnlockAnimationKey(n), celebrated ? 7 : 0);
    }

    // Opens the screen and runs its first frame (the scroller's start and first update).
    void Open() {
        h.Boot("HospitalSelect");
        h.Frame();
    }
    // Leaves for the same screen again, as a later visit.
    void Revisit() {
        SceneManager::LoadScene("HospitalSelect");
        h.Frame(2);
    }

    static HospitalSelectManager* Manager() { return HospitalSelectManager::hospitalSelectManager.get(); }
    ScrollRectSnapController* Snap() const {
        return h.FindAny(kWorlds)->template GetComponent<ScrollRectSnapController>();
    }
    ScrollRect* Scroll() const { return h.FindAny("Canvas/Menu/Scroller")->template GetComponent<ScrollRect>(); }
    float ContentX() const { return h.FindAny(kWorlds)->anchoredPosition().x; }
    GameObject* Lock(int n) const { return h.FindAny(HospitalPath(n) + "/Lock"); }
    std::string LockState(int n) const {
        return Lock(n)->FindChild("LockIcon")->template GetComponent<Animator>()->GetCurrentStateName();
    }
    GameObject* Line(int n) const { return h.FindAny(HospitalPath(n) + "/Requirement"); }
    std::string LineText(int n) const { return Line(n)->template GetComponent<Text>()->text; }
    std::string StarsText() const {
        return h.FindAny("Canvas/StarsHolder/StarsText")->template GetComponent<Text>()->text;
    }
    std::string WorldState(int n) const {
        return h.FindAny(HospitalPath(n))->template GetComponent<Animator>()->GetCurrentStateName();
    }
    GameObject* Offer() const { return h.FindAny("Canvas/PopUps/AddStarsPanel"); }
    GameObject* Arrow(const char* name) const { return h.FindAny(std::string("Canvas/Menu/") + name); }
    bool BackEnabled() const { return h.FindAny("Canvas/BackButton")->template GetComponent<Button>()->enabled(); }
    int Played(const std::string& clip) const {
        int count = 0;
        for (const std::string& e : audio->events)
            if (e == "play:" + clip || e == "play-muted:" + clip) ++count;
        return count;
    }
    static int Flag(int n) { return PlayerPrefs::GetInt(GlobalVariables::UnlockAnimationKey(n)); }
    static std::string Key(int n) { return PlayerPrefs::GetString(GlobalVariables::UnlockKey(n)); }
    static float Alpha(GameObject* o) { return o->GetComponent<CanvasGroup>()->alpha; }
    // Waits out the arrow cooldown and the glide.
    void Settle() { h.Advance(1.2); }
    // Centred on element i and at rest.
    void ExpectCentredOn(int element) {
        ScrollRectSnapController* snap = Snap();
        EXPECT_EQ(snap->currentCharacter, element);
        EXPECT_FLOAT_EQ(ContentX(), snap->snapPositions[size_t(element)]);
        EXPECT_FALSE(snap->lerping);
    }
    void ExpectScales(int focused) {
        for (int e = 0; e < kHospitals; ++e)
            EXPECT_FLOAT_EQ(h.FindAny(HospitalPath(e + 1))->localScale().x, e == focused ? 1.f : 0.7f) << e;
    }
};

// The fixture screen.
struct ScrollerTest : ScreenTest<engine::testing::Harness> {
    void SetUp() override {
        ScreenTest::SetUp();
        SceneManager::Register(
            "HospitalSelect", [](Scene&) { BuildFixtureScreen(); }, 3);
    }
};

// The game's scene.
struct HospitalSelectTest : ScreenTest<gametest::GameHarness> {};

// ---------------------------------------------------------------- texts and locks

TEST_F(HospitalSelectTest, StarCountAndGatheredOverNeededLines) {
    FreshSave(12);
    MarkUnlocked(2, true);
    MarkUnlocked(3, true);
    Open();

    EXPECT_EQ(StarsText(), "12");
    EXPECT_EQ(LineText(4), "12/25");
    EXPECT_EQ(LineText(8), "12/140");
    EXPECT_TRUE(Line(4)->activeInHierarchy());
    for (int n : {2, 3}) {
        EXPECT_FALSE(Line(n)->activeSelf()) << n;
        EXPECT_FALSE(Lock(n)->activeSelf()) << n;
    }
    EXPECT_TRUE(Lock(4)->activeInHierarchy());
    // "dddd", then the hospital last chosen, and "aaa" for hospital 2's hidden lock.
    const int first = h.LogIndex("dddd");
    ASSERT_GE(first, 0);
    EXPECT_EQ(h.Log()[size_t(first + 1)], std::to_string(GlobalVariables::selectedHospital));
    EXPECT_EQ(h.LogCount("aaa"), 1);
    ExpectCentredOn(0);
    h.Advance(2);
    EXPECT_EQ(Played("unlockHospital"), 0);
}

TEST_F(HospitalSelectTest, AnUnlockIsCelebratedOnceForTheLifeOfTheSave) {
    // A high five took the stars to hospital 3's requirement; hospital 2 was shown before.
    FreshSave(9);
    MarkUnlocked(2, true);
    GlobalVariables::AddStars(1);
    GlobalVariables::UnlockCheck();
    ASSERT_EQ(Key(3), GlobalVariables::MarkerWord(3));
    Open();

    // Both the screen's start and the scroller's start ask for it: it plays once.
    ExpectCentredOn(2);
    EXPECT_FALSE(Line(3)->activeSelf());
    h.Advance(0.9);
    EXPECT_EQ(Played("unlockHospital"), 0);
    EXPECT_EQ(Flag(3), 0);
    h.Advance(0.2);
    EXPECT_EQ(Played("unlockHospital"), 1);
    EXPECT_EQ(LockState(3), "Unlock");
    EXPECT_EQ(Flag(3), 7);
    auto* burst = Lock(3)->FindChild("Burst")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(burst->isAlive());
    h.Advance(0.5);
    EXPECT_TRUE(burst->isAlive());
    h.Advance(3);
    EXPECT_EQ(Played("unlockHospital"), 1);

    // The next visit shows hospital 3 open, with no celebration, on the hospital chosen last.
    Revisit();
    EXPECT_FALSE(Lock(3)->activeSelf());
    EXPECT_FALSE(Line(3)->activeSelf());
    ExpectCentredOn(GlobalVariables::selectedHospital - 1);
    h.Advance(3);
    EXPECT_EQ(Played("unlockHospital"), 1);
}

TEST_F(HospitalSelectTest, SeveralReachableAtOnceFocusTheLowest) {
    // Stars from rewarded videos: no unlock check has run, every key still reads "0".
    FreshSave(30);
    Open();
    ExpectCentredOn(1);
    h.Advance(2);
    EXPECT_EQ(Played("unlockHospital"), 1);
    EXPECT_EQ(Key(2), GlobalVariables::MarkerWord(2));
    EXPECT_EQ(Flag(2), 7);
    EXPECT_EQ(Key(3), "0");
    EXPECT_EQ(Flag(3), 0);
    EXPECT_FALSE(Line(2)->activeSelf());
    EXPECT_EQ(LineText(3), "30/10");

    // Each later visit takes the next one.
    Revisit();
    ExpectCentredOn(2);
    h.Advance(2);
    EXPECT_EQ(Played("unlockHospital"), 2);
    EXPECT_EQ(Flag(3), 7);
    EXPECT_EQ(Flag(4), 0);

    // With the unlock check run, the screen's start celebrates every marked one at once.
    audio->events.clear();
    FreshSave(30);
    GlobalVariables::UnlockCheck();
    Revisit();
    ExpectCentredOn(1);
    h.Advance(2);
    EXPECT_EQ(Played("unlockHospital"), 3);
    for (int n : {2, 3, 4}) EXPECT_EQ(Flag(n), 7) << n;
    EXPECT_EQ(Flag(5), 0);
}

// ---------------------------------------------------------------- the arrows

TEST_F(HospitalSelectTest, ArrowsAtBothEndsAndTheirCooldown) {
    FreshSave(0);
    Open();
    GameObject* forward = Arrow("ForwardButton");
    GameObject* backward = Arrow("BackwardButton");
    EXPECT_FLOAT_EQ(Alpha(backward), 0.3f);
    EXPECT_FALSE(backward->GetComponent<CanvasGroup>()->interactable);
    EXPECT_FLOAT_EQ(Alpha(forward), 1);

    // Backward on the first keeps it centred.
    Snap()->BackwardButtonPressed(1);
    Settle();
    ExpectCentredOn(0);

    // A second press within 0.4 s is ignored (here once the list has passed half way to
    // hospital 2); the click still swipes.
    ASSERT_TRUE(h.Press("Canvas/Menu/ForwardButton"));
    EXPECT_TRUE(Snap()->buttonPressed);
    h.Advance(0.25);
    ASSERT_TRUE(h.Press("Canvas/Menu/ForwardButton"));
    Settle();
    ExpectCentredOn(1);
    ExpectScales(1);
    EXPECT_EQ(Played("hospitalSwipe"), 2);
    EXPECT_FLOAT_EQ(Alpha(backward), 1);

    // After the cooldown the next press counts.
    ASSERT_TRUE(h.Press("Canvas/Menu/ForwardButton"));
    Settle();
    ExpectCentredOn(2);

    // Forward on the last keeps it centred, and the forward arrow dims.
    Snap()->ForwardButtonPressed(20);
    Settle();
    ExpectCentredOn(7);
    EXPECT_FLOAT_EQ(Alpha(forward), 0.3f);
    Snap()->ForwardButtonPressed(1);
    Settle();
    ExpectCentredOn(7);
    // A dimmed arrow takes no click.
    const int swipes = Played("hospitalSwipe");
    ASSERT_TRUE(h.Press("Canvas/Menu/ForwardButton"));
    Settle();
    EXPECT_EQ(Played("hospitalSwipe"), swipes);
    ExpectCentredOn(7);

    // Odd steps stay inside the list.
    Snap()->BackwardButtonPressed(-5);
    Settle();
    ExpectCentredOn(7);
    Snap()->ForwardButtonPressed(-30);
    Settle();
    ExpectCentredOn(0);
}

// ---------------------------------------------------------------- the choice

TEST_F(HospitalSelectTest, AnOpenHospitalStartsItsLevel) {
    FreshSave(12);
    MarkUnlocked(2, true);
    MarkUnlocked(3, true);
    Open();
    ASSERT_TRUE(h.Press(HospitalPath(1) + "/Card"));
    EXPECT_EQ(GlobalVariables::selectedHospital, 1);
    EXPECT_TRUE(h.LogContains("可以玩"));
    EXPECT_FALSE(BackEnabled());
    EXPECT_TRUE(h.RunUntilScene("LevelScene", 3));
    EXPECT_EQ(GlobalVariables::selectedHospital, 1);

    Open();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h.Press("Canvas/Menu/ForwardButton"));
        Settle();
    }
    ASSERT_TRUE(h.Press(HospitalPath(3) + "/PlayButton"));
    EXPECT_EQ(GlobalVariables::selectedHospital, 3);
    EXPECT_EQ(GlobalVariables::loadingLevelToLoad, 4);
    EXPECT_FALSE(Offer()->activeSelf());
    // The hospitals take no more presses while the screen is left.
    EXPECT_FALSE(h.FindAny(HospitalPath(2) + "/Card")->GetComponent<Button>()->enabled());
    EXPECT_TRUE(h.RunUntilScene("LevelScene", 3));
    EXPECT_EQ(GlobalVariables::selectedHospital, 3);
}

TEST_F(HospitalSelectTest, StarsExactlyAtARequirementOpenTheHospital) {
    for (int n = 2; n <= kHospitals; ++n) {
        for (int stars : {kRequirements[n] - 1, kRequirements[n]}) {
            FreshSave(stars);
            GlobalVariables::selectedHospital = 1;
            GlobalVariables::loadingLevelToLoad = 0;
            Open();
            Manager()->PlayWorld(n);
            const bool open = stars >= kRequirements[n];
            EXPECT_EQ(GlobalVariables::selectedHospital, open ? n : 1) << n << " " << stars;
            EXPECT_EQ(GlobalVariables::loadingLevelToLoad, open ? 4 : 0) << n << " " << stars;
            EXPECT_EQ(Offer()->activeSelf(), !open) << n << " " << stars;
            EXPECT_EQ(WorldState(n), open ? "Idle" : "HospitalLocked") << n << " " << stars;
        }
    }
}

TEST_F(HospitalSelectTest, ALockedChoiceWobblesAndOffersStars) {
    FreshSave(3);
    Open();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.Press("Canvas/Menu/ForwardButton"));
        Settle();
    }
    ExpectCentredOn(3);
    const int selected = GlobalVariables::selectedHospital;
    ASSERT_TRUE(h.Press(HospitalPath(4) + "/Card"));
    EXPECT_EQ(WorldState(4), "HospitalLocked");
    EXPECT_EQ(WorldState(3), "Idle");
    EXPECT_TRUE(Offer()->activeSelf());
    EXPECT_EQ(h.LogCount("不可以玩"), 1);
    EXPECT_FALSE(BackEnabled());
    h.Advance(3);
    EXPECT_EQ(h.SceneName(), "HospitalSelect");
    EXPECT_EQ(GlobalVariables::selectedHospital, selected);

    // Closing the offer frees the back button once it has hidden.
    ASSERT_TRUE(h.Press("Canvas/PopUps/AddStarsPanel/AnimationHolder/Body/CloseButton"));
    h.Advance(1.0);
    EXPECT_FALSE(BackEnabled());
    h.Advance(0.3);
    EXPECT_TRUE(BackEnabled());
    EXPECT_FALSE(Offer()->activeSelf());

    // Only hospital 4 logs the refusal.
    Manager()->PlayWorld(3);
    EXPECT_EQ(WorldState(3), "HospitalLocked");
    EXPECT_EQ(h.LogCount("不可以玩"), 1);
}

TEST_F(HospitalSelectTest, AChoiceOutsideOneToEightOnlyDisablesTheBackButton) {
    for (int index : {0, 9, -1, 100}) {
        FreshSave(200);
        GlobalVariables::loadingLevelToLoad = 0;
        Open();
        h.Advance(2);  // the celebrations are over
        const int selected = GlobalVariables::selectedHospital;
        h.ClearLog();
        Manager()->PlayWorld(index);
        EXPECT_FALSE(BackEnabled()) << index;
        h.Advance(2.5);
        EXPECT_EQ(h.SceneName(), "HospitalSelect") << index;
        EXPECT_EQ(GlobalVariables::selectedHospital, selected) << index;
        EXPECT_EQ(GlobalVariables::loadingLevelToLoad, 0) << index;
        EXPECT_FALSE(Offer()->activeSelf()) << index;
        for (int n = 1; n <= kHospitals; ++n) EXPECT_EQ(WorldState(n), "Idle") << index;
        EXPECT_FALSE(h.LogContains("可以玩")) << index;
    }
    // The unlock celebration ignores such numbers too.
    Manager()->PlayUnlockHospitalanimation(1);
    Manager()->PlayUnlockHospitalanimation(9);
    h.Advance(2);
    EXPECT_FALSE(PlayerPrefs::HasKey(GlobalVariables::UnlockKey(9)));
    EXPECT_FALSE(PlayerPrefs::HasKey(GlobalVariables::UnlockKey(1)));
}

// ---------------------------------------------------------------- edited keys

TEST_F(HospitalSelectTest, AnEditedKeyCountsAsLockedAndIsNeverRewritten) {
    for (const char* edited : {"1", "Obala ", "Livada"}) {  // "Livada" is hospital 2's word
        FreshSave(200);
        MarkUnlocked(2, true);
        PlayerPrefs::SetString(GlobalVariables::UnlockKey(3), edited);
        GlobalVariables::UnlockCheck();
        Open();
        // The scroller passes over it to the next reachable hospital.
        ExpectCentredOn(3);
        h.Advance(2);
        EXPECT_EQ(Key(3), edited);
        EXPECT_EQ(Flag(3), 0);
        EXPECT_TRUE(Lock(3)->activeSelf());
        EXPECT_TRUE(Line(3)->activeSelf());
        EXPECT_EQ(LineText(3), "200/10");

        // Chosen, it is refused despite the stars; asked to celebrate, nothing happens.
        Manager()->PlayWorld(3);
        EXPECT_EQ(WorldState(3), "HospitalLocked");
        EXPECT_TRUE(Offer()->activeSelf());
        EXPECT_NE(GlobalVariables::selectedHospital, 3);
        const int sounds = Played("unlockHospital");
        Manager()->PlayUnlockHospitalanimation(3);
        h.Advance(2);
        EXPECT_EQ(Played("unlockHospital"), sounds);

        Revisit();
        h.Advance(2);
        EXPECT_EQ(Key(3), edited);
        EXPECT_EQ(Flag(3), 0);
        EXPECT_TRUE(Lock(3)->activeSelf());
    }
}

// ---------------------------------------------------------------- the add-stars offer

TEST_F(HospitalSelectTest, TheOfferOfFiveStarsOpensHospitalTwo) {
    FreshSave(0);
    Open();
    Manager()->PlayWorld(2);
    ASSERT_TRUE(Offer()->activeSelf());
    h.Advance(0.6);                                                                        // the offer has bounced in
    ASSERT_TRUE(h.Press("Canvas/PopUps/AddStarsPanel/AnimationHolder/Body/WatchButton"));  // the video ends at once
    EXPECT_EQ(GlobalVariables::numberOfStars, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 5);
    EXPECT_EQ(StarsText(), "5");
    EXPECT_EQ(LineText(2), "5/5");
    EXPECT_FALSE(Offer()->activeSelf());
    h.Advance(1.1);
    EXPECT_FALSE(Line(2)->activeSelf());
    EXPECT_EQ(Key(2), GlobalVariables::MarkerWord(2));
    h.Advance(1.1);
    EXPECT_TRUE(BackEnabled());  // the offer closed through the menus
    EXPECT_EQ(Played("unlockHospital"), 1);
    EXPECT_EQ(LockState(2), "Unlock");
    EXPECT_EQ(Flag(2), 7);
    Manager()->PlayWorld(2);
    EXPECT_EQ(GlobalVariables::selectedHospital, 2);
}

// ---------------------------------------------------------------- the scroller (fixture screen)

TEST_F(ScrollerTest, WithNoPendingUnlockTheHospitalChosenLastIsShown) {
    FreshSave(60);
    for (int n = 2; n <= 5; ++n) MarkUnlocked(n, true);
    for (int chosen : {5, 1, 8, 0, 42}) {
        GlobalVariables::selectedHospital = chosen;
        Open();
        // Out-of-range numbers show the nearest end.
        ExpectCentredOn(std::clamp(chosen, 1, kHospitals) - 1);
    }
}

TEST_F(ScrollerTest, LayoutOfTheList) {
    FreshSave(0);
    Open();
    ScrollRectSnapController* snap = Snap();
    ASSERT_EQ(snap->snapPositions.size(), 8u);
    const float width = kCellX * 8 + kSpacing * 7;
    EXPECT_FLOAT_EQ(snap->snapPositions[0], width / 2 - kCellX / 2);
    EXPECT_FLOAT_EQ(snap->snapPositions[7], snap->snapPositions[0] - 7 * kStep);
    EXPECT_FLOAT_EQ(snap->currentCharCheckTemp, kStep / 2);
    EXPECT_EQ(h.FindAny("Canvas/Menu/Scroller")->sizeDelta(), (Vec2{kCellX, kCellY}));
    EXPECT_EQ(h.FindAny(kWorlds)->sizeDelta(), (Vec2{width, kCellY}));
    EXPECT_TRUE(Scroll()->horizontal);
    EXPECT_FALSE(Scroll()->vertical);
    auto* grid = h.FindAny(kWorlds)->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize, (Vec2{kCellX, kCellY}));
    EXPECT_EQ(grid->spacing, (Vec2{kSpacing, 0}));
    // Hospital 1 sits in the middle of the view at the focused scale, the others smaller.
    const Vec2 centre = h.ScreenPointOf(h.FindAny(HospitalPath(1)));
    const Vec2 viewCentre = h.ScreenPointOf(h.FindAny("Canvas/Menu/Scroller"));
    EXPECT_NEAR(centre.x, viewCentre.x, 0.5f);
    EXPECT_NEAR(h.ScreenPointOf(h.FindAny(HospitalPath(2))).x - centre.x, kStep, 0.5f);
    ExpectScales(0);
}

TEST_F(ScrollerTest, APressDuringTheCooldownDoesNotHoldTheList) {
    FreshSave(0);
    Open();
    Snap()->ForwardButtonPressed(1);
    h.Down(Vec2{640, 690});  // below the list
    EXPECT_FALSE(Snap()->holdingRect);
    EXPECT_TRUE(Snap()->lerping);
    h.Up();
    Settle();
    ExpectCentredOn(1);
}

struct DragCase {
    float dx;     // pointer travel to the right, reference pixels
    int element;  // where the list comes to rest
};

TEST_F(ScrollerTest, ASlowDragSnapsToTheNearestHospital) {
    const DragCase cases[] = {{-200, 2}, {-400, 3}, {-700, 3}, {-950, 4}, {250, 2}, {420, 1}};
    for (const DragCase& c : cases) {
        FreshSave(0);
        GlobalVariables::selectedHospital = 3;
        Open();
        const Vec2 start = h.ScreenPointOf(h.FindAny(HospitalPath(3) + "/Card"));
        h.Down(start);
        h.MoveTo(start + Vec2{c.dx, 0}, 0.5);
        EXPECT_TRUE(Snap()->holdingRect) << c.dx;
        h.Advance(0.6);  // held still, so the release is slow
        h.Up();
        h.Advance(1.5);
        ExpectCentredOn(c.element);
        ExpectScales(c.element);
    }
}

TEST_F(ScrollerTest, AFlingCoastsAndThenSnaps) {
    FreshSave(0);
    Open();
    const Vec2 start = h.ScreenPointOf(h.FindAny(HospitalPath(1) + "/Card"));
    h.Down(start);
    h.MoveTo(start + Vec2{-300, 0}, 0.1);
    h.Up();
    h.Frame();
    EXPECT_GT(std::fabs(Scroll()->velocity.x), 100);
    EXPECT_FALSE(Snap()->lerping);
    h.Advance(4);
    EXPECT_GE(Snap()->currentCharacter, 1);
    ExpectCentredOn(Snap()->currentCharacter);
    EXPECT_EQ(Scroll()->velocity, Vec2{});
}

TEST_F(ScrollerTest, DragsPastEitherEndNeverLeaveTheList) {
    FreshSave(0);
    Open();
    // With the elastic ends the list springs back and snaps to the end hospital.
    for (int end : {0, 7}) {
        if (end == 7) {
            Snap()->ForwardButtonPressed(7);
            Settle();
        }
        const Vec2 start = h.ScreenPointOf(h.FindAny(HospitalPath(end + 1) + "/Card"));
        h.Down(start);
        h.MoveTo(start + Vec2{end == 0 ? 2600.f : -2600.f, 0}, 0.4);
        h.Up();
        for (int frame = 0; frame < 180; ++frame) {
            h.Frame();
            ASSERT_GE(Snap()->currentCharacter, 0);
            ASSERT_LT(Snap()->currentCharacter, kHospitals);
        }
        ExpectCentredOn(end);
    }

    // Without ends the content can rest outside every element's window: nothing snaps
    // until it is brought back within one.
    Scroll()->movementType = ScrollRect::MovementType::Unrestricted;
    Snap()->BackwardButtonPressed(7);
    Settle();
    Vec2 start = h.ScreenPointOf(h.FindAny(HospitalPath(1) + "/Card"));
    h.Down(start);
    h.MoveTo(start + Vec2{800, 0}, 0.4);
    h.Advance(0.6);
    h.Up();
    h.Advance(1);
    EXPECT_FALSE(Snap()->lerping);
    EXPECT_EQ(Snap()->currentCharacter, 0);
    const float outside = ContentX();
    EXPECT_GT(outside, Snap()->snapPositions[0] + Snap()->currentCharCheckTemp);
    h.Advance(0.5);
    EXPECT_FLOAT_EQ(ContentX(), outside);
    EXPECT_FALSE(Snap()->lerping);
    EXPECT_FLOAT_EQ(Alpha(Arrow("BackwardButton")), 0.3f);

    // Grabbed by the part of the first card still on screen and brought back.
    start = h.ScreenPointOf(h.FindAny(HospitalPath(1) + "/Card")) - Vec2{170, 0};
    ASSERT_LT(start.x, 1280);
    h.Down(start);
    h.MoveTo(start - Vec2{700, 0}, 0.4);
    h.Advance(0.6);
    h.Up();
    h.Advance(1.5);
    ExpectCentredOn(0);
}

}  // namespace
