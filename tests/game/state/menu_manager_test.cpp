// MenuManager and Menu: menus, pop-ups, the back key, scene loads, the star videos.
#include "engine/core/Time.h"
#include "game/MenuFixture.h"
#include "game/SoundFixture.h"
#include "game/host/Constant.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"

using namespace engine;
using game::GlobalVariables;
using game::Menu;
using game::MenuManager;
using gametest::IsOpenOf;
using gametest::MakePanel;

namespace {

// Follows a slash-separated path below root, creates each missing node and puts a Text on the last
// one, which it returns. root must not be null.
GameObject* MakeText(const std::string& path, GameObject* root) {
    GameObject* cur = root;
    std::string rest = path;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        // For "Body/TextHeader" the first round takes "Body" and leaves "TextHeader". The second
        // finds no slash, so substr takes all of it and the empty rest ends the loop.
        std::string seg = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        GameObject* next = cur->FindChild(seg);
        // A node that already exists is reused, so the header and the message text end up under
        // the same "AnimationHolder/Body" instead of under two nodes of that name.
        cur = next ? next : GameObject::CreateUI(seg, cur, {400, 80});
    }
    cur->AddComponent<Text>();
    return cur;
}

// One builder for every scene: a canvas with its menus, pop-ups and disabled objects.
GameObject* BuildMenus() {
    gametest::BuildSoundManager();
    gametest::MakeCurtain();
    GameObject::Create("Host")->AddComponent<game::Constant>();
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
    canvas->AddComponent<Canvas>();
    auto* menus = canvas->AddComponent<MenuManager>();
    GameObject* popups = GameObject::CreateUI("PopUps", canvas, {1280, 720});
    GameObject* message = MakePanel("PopUpMessage", popups);
    menus->messagePopup = message;
    menus->messageHeader = MakeText("AnimationHolder/Body/HeaderHolder/TextHeader", message)->GetComponent<Text>();
    menus->messageContent =
        MakeText("AnimationHolder/Body/ContentHolder/TextBG/TextMessage", message)->GetComponent<Text>();
    MakePanel("PopUpA", popups);
    MakePanel("PopUpB", popups);
    MakePanel("Menu1", canvas, true);
    MakePanel("Menu2", canvas);
    // Five entries with a null at index 1, so the manager has to cope with an empty slot.
    // PausePopUp sits at index 2 and StartPopUp at index 4, and nothing else in this builder hands
    // those two to the manager, so keep the order.
    menus->disabledObjects = {GameObject::Create("Gone0"), nullptr, MakePanel("PausePopUp", popups, true),
                              GameObject::Create("Gone3"), MakePanel("StartPopUp", popups, true)};
    // Starts disabled, so a test can see whether closing a pop-up enables it.
    gametest::MakeButton("BackButton", canvas, {-500, 300})->SetEnabled(false);
    return canvas;
}

// Every scene but "Plain" uses the same menus. What differs is the scene name and the fake beside
// them: the hospital fake sits on the canvas itself, the level fake on a root of its own.
struct MenuManagerTest : gametest::SoundTest {
    void SetUp() override {
        SoundTest::SetUp();
        SceneManager::Register(
            "MainScene", [](Scene&) { BuildMenus(); }, 2);
        SceneManager::Register(
            "HospitalSelect", [](Scene&) { BuildMenus()->AddComponent<gametest::FakeHospitalSelect>(); }, 3);
        SceneManager::Register(
            "LevelScene",
            [](Scene&) {
                BuildMenus();
                GameObject::Create("Level")->AddComponent<gametest::FakeLevel>();
            },
            4);
        SceneManager::Register(
            "Other", [](Scene&) { BuildMenus(); }, 7);
        SceneManager::Register(
            "Plain", [](Scene&) { GameObject::Create("Nothing"); }, 9);
    }
    // Opens a scene and lets one frame pass so that Start has hidden the disabled objects, then
    // drops the log and sound events made so far, so counts in a test start from zero. The
    // returned manager belongs to this scene: don't use it after the next load.
    MenuManager* Open(const std::string& scene) {
        h.Boot(scene);
        h.Frame();  // Start
        h.ClearLog();
        audio->events.clear();
        return h.Find("Canvas")->GetComponent<MenuManager>();
    }
    GameObject* Obj(const std::string& path) const { return h.FindAny(path); }
    // Counts exact matches of the whole event, so a source whose name only begins the same way is
    // not counted.
    int Plays(const std::string& source) const {
        return int(std::count(audio->events.begin(), audio->events.end(), "play:" + source));
    }
};

TEST_F(MenuManagerTest, StartHidesTheDisabledObjectsAndReportsTheScreen) {
    const std::pair<const char*, const char*> screens[] = {{"MainScene", "changeState1"},
                                                           {"LevelScene", "changeState2"},
                                                           {"HospitalSelect", "changeState4"},
                                                           {"Other", nullptr}};
    for (auto [scene, report] : screens) {
        // Lines from the scene before would add to the counts below.
        h.ClearLog();
        h.Boot(scene);
        h.Frame();
        // Counts any state report, so a scene that sends its own plus a second one fails as well.
        // "Other" must send none.
        EXPECT_EQ(h.LogCount("changeState"), report ? 1 : 0) << scene;
        if (report) {
            EXPECT_TRUE(h.LogContains(report)) << scene;
        }
        EXPECT_TRUE(h.LogContains("Gasi Gone0"));
        EXPECT_TRUE(h.LogContains("Gasi PausePopUp"));
        EXPECT_TRUE(h.LogContains("Gasi StartPopUp"));
        EXPECT_EQ(h.LogCount("Gasi "), 4);  // the empty entry is skipped
        EXPECT_FALSE(Obj("Gone0")->activeSelf());
        EXPECT_FALSE(Obj("Canvas/PopUps/StartPopUp")->activeSelf());
        EXPECT_EQ(gametest::CurtainState(), "Idle");  // lastLoadedLevel is still 2
    }
    GlobalVariables::lastLoadedLevel = 3;
    h.Boot("MainScene");
    h.Frame();
    // The same scene left the curtain at "Idle" with lastLoadedLevel 2. With 3 it plays the
    // departure instead.
    EXPECT_EQ(gametest::CurtainState(), "LoadingDepart");
}

TEST_F(MenuManagerTest, ASecondPopUpIsRefusedButTheHostStillHearsOfIt) {
    MenuManager* m = Open("Other");
    m->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpA"));
    // The two flags mark two stages: popupOpened is set at once and blocks a second pop-up, while
    // popupFullyOpened waits for the opening to finish.
    EXPECT_TRUE(m->popupOpened);
    EXPECT_FALSE(m->popupFullyOpened);
    EXPECT_TRUE(Obj("Canvas/PopUps/PopUpA")->activeSelf());
    EXPECT_TRUE(IsOpenOf(Obj("Canvas/PopUps/PopUpA")));
    EXPECT_EQ(Plays("popupArrive"), 1);

    m->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpB"));
    // The refusal leaves the screen as it was: B stays hidden, A stays current and no second sound
    // plays. Only the report to the host is sent again.
    EXPECT_FALSE(Obj("Canvas/PopUps/PopUpB")->activeSelf());
    EXPECT_EQ(m->currentPopUpMenu.get(), Obj("Canvas/PopUps/PopUpA")->GetComponent<Menu>());
    EXPECT_EQ(Plays("popupArrive"), 1);
    EXPECT_EQ(h.LogCount("changeState5"), 2);

    // Brackets the opening time: not finished after 1.15 s, finished by 1.25 s.
    h.Advance(1.15);
    EXPECT_FALSE(m->popupFullyOpened);
    h.Advance(0.1);
    EXPECT_TRUE(m->popupFullyOpened);
}

TEST_F(MenuManagerTest, AMessageIsShownOverAnOpenPopUp) {
    MenuManager* m = Open("Other");
    m->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpA"));
    // A message takes a path without the refusal of the test above: it opens, plays its own sound
    // and becomes the current pop-up, while A stays visible under it.
    m->ShowPopUpMessage("Well done", "You found it");
    GameObject* message = Obj("Canvas/PopUps/PopUpMessage");
    EXPECT_TRUE(message->activeSelf());
    EXPECT_TRUE(IsOpenOf(message));
    EXPECT_EQ(m->currentPopUpMenu.get(), message->GetComponent<Menu>());
    EXPECT_EQ(m->messageHeader->text, "Well done");
    EXPECT_EQ(m->messageContent->text, "You found it");
    EXPECT_TRUE(Obj("Canvas/PopUps/PopUpA")->activeSelf());
    EXPECT_EQ(Plays("popupArrive"), 2);
}

TEST_F(MenuManagerTest, BackKeyIsIgnoredWhileAPopUpOpensAndThenClosesIt) {
    MenuManager* m = Open("Other");
    GameObject* a = Obj("Canvas/PopUps/PopUpA");
    m->ShowPopUpMenu(a);
    // The two presses fall at 0.5 s and 1.0 s, both before the pop-up is fully open. The 0.3 s
    // further down bring the total to 1.3 s, past that point.
    h.Advance(0.5);
    h.BackKey();
    h.Advance(0.5);
    h.BackKey();
    EXPECT_FALSE(h.LogContains("ClosePopUpMenu"));

    h.Advance(0.3);
    ASSERT_TRUE(m->popupFullyOpened);
    h.BackKey();
    EXPECT_EQ(h.LogCount("ClosePopUpMenu"), 1);
    EXPECT_EQ(Plays("popupDepart"), 1);
    // The panel reads as closed at once, though it stays active until the closing has run its
    // time.
    EXPECT_FALSE(IsOpenOf(a));
    h.Advance(1.0);  // closing: both flags stay set, the panel is still shown
    EXPECT_TRUE(m->popupOpened);
    EXPECT_TRUE(m->popupFullyOpened);
    EXPECT_TRUE(a->activeSelf());
    // 1.3 s after the press the closing is over. Only now are both flags cleared and the panel
    // hidden, which lets the next pop-up open.
    h.Advance(0.3);
    EXPECT_FALSE(m->popupOpened);
    EXPECT_FALSE(m->popupFullyOpened);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(h.LogContains("PopUpA"));
}

TEST_F(MenuManagerTest, BackKeyInTheLevelOpensItsPopUpAndBlocksTheSettingsButton) {
    MenuManager* m = Open("LevelScene");
    h.BackKey();
    GameObject* pause = Obj("Canvas/PopUps/PausePopUp");
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_TRUE(m->popupOpened);
    // Comparing the whole list fixes both the calls and their order, and rules out any further
    // call to the level.
    EXPECT_EQ((h.Find("Level")->GetComponent<gametest::FakeLevel>()->calls),
              (std::vector<std::string>{"DisableSettingsButton", "EnableSettingsButton"}));
    h.BackKey();  // opening: neither a second pop-up nor a close
    EXPECT_EQ(h.LogCount("changeState5"), 1);
    EXPECT_FALSE(h.LogContains("ClosePopUpMenu"));
}

TEST_F(MenuManagerTest, BackKeyInTheMainMenuClosesTheStartPopUp) {
    MenuManager* m = Open("MainScene");
    GameObject* start = Obj("Canvas/PopUps/StartPopUp");
    // Start hid this pop-up with the other disabled objects, so the test shows it again and sets
    // its flag by hand. ShowPopUpMenu is not used, so the back key has to go by
    // startInterstitialOpened here.
    start->SetActive(true);
    m->startInterstitialOpened = true;
    h.BackKey();
    EXPECT_FALSE(m->startInterstitialOpened);
    EXPECT_EQ(h.LogCount("ClosePopUpMenu"), 1);
    h.Advance(1.3);
    EXPECT_FALSE(start->activeSelf());
    // The flag was cleared by the first press, so this one finds neither a start pop-up nor an
    // ordinary one.
    h.BackKey();  // nothing left to close
    EXPECT_EQ(h.LogCount("ClosePopUpMenu"), 1);
}

TEST_F(MenuManagerTest, ClosingAPopUpInTheHospitalSelectionFreesTheBackButton) {
    MenuManager* m = Open("HospitalSelect");
    m->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpA"));
    // Called directly, closing does not wait for popupFullyOpened. That guard applies to the back
    // key.
    m->ClosePopUpMenu(Obj("Canvas/PopUps/PopUpA"));
    // The button is still blocked while the pop-up closes and is enabled only when that has ended.
    EXPECT_FALSE(Obj("Canvas/BackButton")->GetComponent<Button>()->enabled());
    h.Advance(1.3);
    EXPECT_TRUE(Obj("Canvas/BackButton")->GetComponent<Button>()->enabled());

    // The same steps in a scene without the hospital selection must leave the button alone. This
    // load replaces the scene that m belonged to.
    MenuManager* other = Open("Other");
    other->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpA"));
    other->ClosePopUpMenu(Obj("Canvas/PopUps/PopUpA"));
    h.Advance(1.3);
    EXPECT_FALSE(Obj("Canvas/BackButton")->GetComponent<Button>()->enabled());
}

TEST_F(MenuManagerTest, MenusReplaceOneAnother) {
    MenuManager* m = Open("Other");
    GameObject* one = Obj("Canvas/Menu1");
    GameObject* two = Obj("Canvas/Menu2");
    m->ShowMenu(one);
    // Menus switch within the call: no time is advanced before the checks, unlike with pop-ups,
    // which take more than a second to open or close.
    m->ShowMenu(two);
    EXPECT_TRUE(h.LogContains("ShowMwnu   Menu2"));
    EXPECT_FALSE(one->activeSelf());
    EXPECT_FALSE(IsOpenOf(one));
    EXPECT_TRUE(two->activeSelf());
    EXPECT_TRUE(IsOpenOf(two));
    EXPECT_EQ(m->currentMenu.get(), two->GetComponent<Menu>());
    m->CloseMenu(two);
    EXPECT_TRUE(h.LogContains("CloseMenu"));
    EXPECT_FALSE(two->activeSelf());

    // Menu1 is already hidden at this point, so the log line is what shows that the call ran.
    // EnableObject then has a visible effect.
    m->DisableObject(one);
    EXPECT_TRUE(h.LogContains("Disable Object"));
    m->EnableObject(one);
    EXPECT_TRUE(one->activeSelf());
}

TEST_F(MenuManagerTest, MessageTextsFoundByPath) {
    MenuManager* m = Open("Other");
    m->ShowPopUpMessageTitleText("Title only");
    EXPECT_EQ(m->messageHeader->text, "Title only");
    // Setting the title changes the text only and opens nothing, while ShowPopUpDialog below fills
    // both texts and shows the panel.
    EXPECT_FALSE(m->popupOpened);
    m->ShowPopUpDialog("Save?", "Keep the picture");
    EXPECT_EQ(m->messageHeader->text, "Save?");
    EXPECT_EQ(m->messageContent->text, "Keep the picture");
    EXPECT_TRUE(Obj("Canvas/PopUps/PopUpMessage")->activeSelf());
}

TEST_F(MenuManagerTest, SceneLoadsByName) {
    MenuManager* m = Open("Other");
    // Both ways of loading refuse an empty name with the same message, hence the count of 2.
    m->LoadScene("");
    m->LoadSceneAsync("");
    EXPECT_EQ(h.LogCount("Can't load scene: Level name to set"), 2);
    m->LoadScene("Nowhere");
    EXPECT_TRUE(h.LogContains("Can't load scene: ") && h.LogContains("Nowhere"));
    // A load takes effect by the next frame, so one has to pass before "still on Other" means
    // anything. The valid name below gets the same single frame.
    h.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Other");
    m->LoadScene("Plain");
    h.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Plain");
}

TEST_F(MenuManagerTest, AStarForAVideoAndTheChannelButtons) {
    MenuManager* m = Open("Other");
    // Only the count in memory is set, yet the first video must bring memory and save to the same
    // 4, and the second reward the save to 5.
    GlobalVariables::numberOfStars = 3;
    m->addStar();  // test mode: the video pays at once
    EXPECT_EQ(GlobalVariables::numberOfStars, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 4);
    m->getReward();
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 5);
    m->clickYS();
    EXPECT_FALSE(h.LogContains("clickYS"));  // test mode says nothing
    m->exit();
    EXPECT_TRUE(h.runtime().QuitRequested());
}

struct OfferCase {
    int starsBefore;
    std::vector<std::string> unlockCalls;  // after the second
};

TEST_F(MenuManagerTest, FiveStarOfferShowsTheHospitalsItUnlocks) {
    const OfferCase cases[] = {
        {0, {"HideRequirementText 2", "PlayUnlockHospitalanimation 2"}},
        {3, {}},
        {70, {"HideRequirementText 6", "HideLock 6"}},
    };
    for (const auto& c : cases) {
        // Reopened for each case, so the panel, the offer and the fake screen's list of calls are
        // new.
        Open("HospitalSelect");
        GameObject* panel = Obj("Canvas/Menu1");
        GameObject* offer = GameObject::Create("Offer");
        auto* menu = panel->GetComponent<Menu>();
        menu->addStartPanel = offer;
        auto* screen = h.Find("Canvas")->GetComponent<gametest::FakeHospitalSelect>();
        GlobalVariables::numberOfStars = c.starsBefore;

        menu->addStart();
        const int after = c.starsBefore + 5;
        EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), after);
        EXPECT_FALSE(offer->activeSelf());
        // These two calls come at once and in this order. They are cleared so that the list below
        // holds only what comes later.
        EXPECT_EQ(screen->calls, (std::vector<std::string>{"ShowStars " + std::to_string(after), "LoadStartText"}));
        screen->calls.clear();
        // Brackets the one-second delay before the unlocks are shown: nothing at 0.9 s, the calls
        // for this case by 1.1 s.
        h.Advance(0.9);
        EXPECT_TRUE(screen->calls.empty());
        h.Advance(0.2);
        EXPECT_EQ(screen->calls, c.unlockCalls) << c.starsBefore;
    }
}

}  // namespace
