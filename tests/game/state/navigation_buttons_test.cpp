// NavigationButtons, LoadingScript and PlayMiniGame: the way between the scenes.
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "game/MenuFixture.h"
#include "game/host/Constant.h"
#include "game/state/GlobalVariables.h"
#include "game/state/LoadingScript.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"
#include "game/state/PlayMiniGame.h"

using namespace engine;
using game::GlobalVariables;
using game::NavigationButtons;
using gametest::CurtainState;
using gametest::MakeButton;

namespace {

// A main screen: curtain, a canvas with its menus and one navigation button, and a
// main camera that carries navigation too.
GameObject* MakeScreen(const std::string& buttonName, void (NavigationButtons::*go)()) {
    gametest::MakeCurtain();
    GameObject::Create("Host")->AddComponent<game::Constant>();
    GameObject::Create("Main Camera")->AddComponent<NavigationButtons>();
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<game::MenuManager>();
    // With an empty name the screen gets just its BackButton, and go is not used.
    if (!buttonName.empty()) {
        Button* b = MakeButton(buttonName, canvas, {400, -250});
        auto* nav = b->gameObject()->AddComponent<NavigationButtons>();
        // The captured nav sits on the button's own object, so the listener and the component it
        // calls belong to the same object.
        b->onClick.AddListener([nav, go] { (nav->*go)(); });
    }
    MakeButton("BackButton", canvas, {-500, 300});
    return canvas;
}

// Registers the scenes under fixed build indices that the tests compare with loadingLevelToLoad
// and with the active scene's buildIndex: 2 is MainScene, 3 HospitalSelect, 4 LevelScene. Changing
// an index here breaks those expectations as well as the navigation, which picks its target by
// number.
struct NavigationTest : gametest::GameTest {
    void SetUp() override {
        SceneManager::Register(
            "Splash", [](Scene&) { GameObject::Create("Splash"); }, 1);
        SceneManager::Register(
            "MainScene", [](Scene&) { MakeScreen("HospitalsButton", &NavigationButtons::GoToCharacterSelectScene); },
            2);
        SceneManager::Register(
            "HospitalSelect",
            [](Scene&) {
                GameObject* canvas = MakeScreen("HomeButton", &NavigationButtons::GoToMainScene);
                GameObject* worlds = GameObject::CreateUI("Worlds", canvas, {1000, 400});
                for (int i = 0; i < 2; ++i) {
                    GameObject* entry = GameObject::CreateUI("Hospital" + std::to_string(i + 1), worlds, {300, 300});
                    // Three buttons per hospital let a test tell the first and third, which get
                    // locked on leaving, from the middle one, which stays on.
                    for (int c = 0; c < 3; ++c) MakeButton("Part" + std::to_string(c), entry, {0, float(c) * 90});
                }
                // Leaving through GoToMainScene reaches the hospital buttons by way of this
                // component. LevelScene below is built without it, which gives the case with
                // nothing to lock.
                canvas->AddComponent<gametest::FakeHospitalSelect>()->holder = worlds;
            },
            3);
        SceneManager::Register(
            "LevelScene", [](Scene&) { MakeScreen("HomeButton", &NavigationButtons::GoToMainScene); }, 4);
        SceneManager::Register(
            "LoadingScene", [](Scene&) { GameObject::Create("Loader")->AddComponent<game::LoadingScript>(); }, 5);
        SceneManager::Register(
            "MiniGameSelect", [](Scene&) { GameObject::Create("Arcade")->AddComponent<game::PlayMiniGame>(); }, 6);
        SceneManager::Register(
            "WhackAMole", [](Scene&) { GameObject::Create("Moles"); }, 8);
    }
    static std::string Active() { return SceneManager::GetActiveScene().name; }
    // Runs until the scene is active; the game time it took.
    double TimeUntil(const std::string& scene) {
        const double start = Time::time;
        // A scene that does not come up in time is reported by name, but the test goes on and the
        // elapsed time is still returned.
        EXPECT_TRUE(h.RunUntil([&] { return Active() == scene; }, 5)) << scene;
        return Time::time - start;
    }
    static bool ButtonEnabled(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        // A path that finds no object gives false, the same answer as a button that is switched
        // off.
        return o && o->GetComponent<Button>()->enabled();
    }
};

TEST_F(NavigationTest, HospitalSelectionThroughTheLoadingSceneWithItsTiming) {
    h.Boot("MainScene");
    h.Frame();
    ASSERT_TRUE(h.Press("Canvas/HospitalsButton"));
    const double pressed = Time::time - 1.0 / 60;  // the click came with the release frame

    EXPECT_EQ(CurtainState(), "LoadingAppear");
    EXPECT_FALSE(ButtonEnabled("Canvas/HospitalsButton"));
    EXPECT_TRUE(ButtonEnabled("Canvas/BackButton"));
    // Both variables hold the build index of HospitalSelect from the press on, before LoadingScene
    // is entered; the loading scene then leads to that index.
    EXPECT_EQ(GlobalVariables::loadingLevelToLoad, 3);
    EXPECT_EQ(GlobalVariables::lastLoadedLevel, 3);

    h.Press("Canvas/HospitalsButton");  // switched off: no second navigation
    // The returned time is ignored because the second press has already used up frames. The wait
    // is measured from `pressed` instead.
    TimeUntil("LoadingScene");
    const double loadingAt = Time::time;
    // The trip has two waits of about a second, one under the curtain and one in LoadingScene. The
    // 1e-6 absorbs the rounding of summed frame times, and the upper bound of 1.1 leaves room for
    // a few frames.
    EXPECT_GE(loadingAt - pressed, 1.0 - 1e-6);
    EXPECT_LT(loadingAt - pressed, 1.1);

    // This call runs the game until the scene changes, so the next line, which reads Time::time,
    // has to come after it.
    EXPECT_GE(TimeUntil("HospitalSelect"), 1.0 - 1e-6);
    EXPECT_LT(Time::time - loadingAt, 1.1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
    // One entry in the log shows that the second press started no trip of its own.
    EXPECT_EQ(h.LogCount("scene: LoadingScene"), 1);
}

TEST_F(NavigationTest, LeavingTheHospitalSelectionLocksTheHospitalButtons) {
    h.Boot("HospitalSelect");
    h.Frame();
    // Booting straight into the scene skips GoToCharacterSelectScene, which would have set this to
    // 3. It is set by hand so that the check after the press can show that going home leaves it
    // alone.
    GlobalVariables::lastLoadedLevel = 3;
    h.Press("Canvas/HomeButton");
    EXPECT_FALSE(ButtonEnabled("Canvas/HomeButton"));
    for (int i = 1; i <= 2; ++i) {
        const std::string entry = "Canvas/Worlds/Hospital" + std::to_string(i);
        EXPECT_FALSE(ButtonEnabled(entry + "/Part0"));
        EXPECT_TRUE(ButtonEnabled(entry + "/Part1"));
        EXPECT_FALSE(ButtonEnabled(entry + "/Part2"));
    }
    EXPECT_EQ(GlobalVariables::loadingLevelToLoad, 2);
    EXPECT_EQ(GlobalVariables::lastLoadedLevel, 3);  // only the way to the selection sets it
    TimeUntil("MainScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
}

// There is no hospital selection component in LevelScene, so there are no hospital buttons to
// lock; the curtain and the trip must come all the same.
TEST_F(NavigationTest, MainMenuWithoutAHospitalSelectionStillNavigates) {
    h.Boot("LevelScene");
    h.Frame();
    h.Press("Canvas/HomeButton");
    EXPECT_EQ(CurtainState(), "LoadingAppear");
    TimeUntil("MainScene");
}

TEST_F(NavigationTest, LevelSceneSwitchesOffTheBackButton) {
    h.Boot("HospitalSelect");
    h.Frame();
    // No button in this scene is wired to GoToLevelScene, so it is called on the camera's own
    // component. Here BackButton goes off and HomeButton stays on, the reverse of the trip to the
    // main menu.
    h.Find("Main Camera")->GetComponent<NavigationButtons>()->GoToLevelScene();
    EXPECT_FALSE(ButtonEnabled("Canvas/BackButton"));
    EXPECT_TRUE(ButtonEnabled("Canvas/HomeButton"));
    EXPECT_FALSE(ButtonEnabled("Canvas/Worlds/Hospital1/Part0"));
    EXPECT_EQ(GlobalVariables::loadingLevelToLoad, 4);
    TimeUntil("LevelScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 4);
}

// The three arrivals have to run in this order within one test, because the curtain's choice
// depends on lastLoadedLevel, which outlives the scenes: the trip to HospitalSelect sets it to 3,
// and the return to MainScene then opens the curtain where the first arrival did not.
TEST_F(NavigationTest, TheCurtainOpensOnEveryArrivalButTheFirst) {
    h.Boot("Splash");
    SceneManager::LoadScene("MainScene");  // as the splash screen does
    h.Frame(2);
    EXPECT_EQ(CurtainState(), "Idle");
    EXPECT_TRUE(h.LogContains("changeState1"));

    h.Press("Canvas/HospitalsButton");
    TimeUntil("HospitalSelect");
    h.Frame();
    EXPECT_EQ(CurtainState(), "LoadingDepart");
    EXPECT_TRUE(h.LogContains("changeState4"));

    h.Press("Canvas/HomeButton");
    TimeUntil("MainScene");
    h.Frame();
    EXPECT_EQ(CurtainState(), "LoadingDepart");  // lastLoadedLevel is 3 now
}

TEST_F(NavigationTest, PlainLoads) {
    h.Boot("LevelScene");
    // The restarted scene has the same name as before, so Active() alone could not show a reload.
    // The handle turns empty when the old canvas is destroyed, and that proves it.
    Handle<GameObject> canvas(h.Find("Canvas"));
    h.Find("Main Camera")->GetComponent<NavigationButtons>()->RestartLevel();
    h.Frame();
    EXPECT_FALSE(canvas);
    EXPECT_EQ(Active(), "LevelScene");

    h.Find("Main Camera")->GetComponent<NavigationButtons>()->GoBackToMiniGameSelect();
    // One frame is enough here: these loads go straight to their scene, without the curtain's
    // second or LoadingScene in between.
    h.Frame();
    EXPECT_EQ(Active(), "MiniGameSelect");

    auto* arcade = h.Find("Arcade")->GetComponent<game::PlayMiniGame>();
    // A name that was not registered leaves the current scene active and writes a log line, so the
    // arcade can still start a real game afterwards.
    arcade->ActivateMiniGame("NoSuchGame");
    h.Frame();
    EXPECT_EQ(Active(), "MiniGameSelect");
    EXPECT_TRUE(h.LogContains("Can't load scene: "));
    h.Find("Arcade")->GetComponent<game::PlayMiniGame>()->ActivateMiniGame("WhackAMole");
    h.Frame();
    EXPECT_EQ(Active(), "WhackAMole");
}

TEST_F(NavigationTest, DoctorPanelBecomesTheCurrentMenu) {
    h.Boot("LevelScene");
    GameObject* panel = gametest::MakePanel("DoctorPanel", h.Find("Canvas"));
    h.Frame();
    h.Find("Main Camera")->GetComponent<NavigationButtons>()->OpenDoctorPanel(panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(gametest::IsOpenOf(panel));
    // Compares the addresses of the components: the manager must hold the panel's own Menu, not
    // merely some open menu.
    EXPECT_EQ(h.Find("Canvas")->GetComponent<game::MenuManager>()->currentMenu.get(),
              panel->GetComponent<game::Menu>());
    // The log text is matched letter for letter, its spelling and its three spaces included.
    EXPECT_TRUE(h.LogContains("ShowMwnu   DoctorPanel"));
}

}  // namespace
