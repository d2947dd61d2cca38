// GlobalVariables: first-run keys, a second creation, the hospital unlock check.
#include <climits>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "game/state/GlobalVariables.h"

using namespace engine;
using game::GlobalVariables;

namespace {

// Stands in for any other root of the scene. Its flag starts false and only Awake sets it, so a
// root that was skipped while the scene was being awakened can be told from one that woke.
struct AwakeProbe : Behaviour<AwakeProbe> {
    bool awoken = false;
    void Awake() override { awoken = true; }
};

// Registers two small scenes: "Start" with build index 1 holds the component under test,
// "MainScene" with index 2 is somewhere to go afterwards.
struct GlobalVariablesTest : gametest::GameTest {
    void SetUp() override {
        SceneManager::Register(
            "Start",
            [](Scene&) {
                // The creation order matters: "Other" has to come after "Globals", because it is
                // the root that would be missed if moving "Globals" out of the scene upset the
                // walk over the roots.
                GameObject::Create("Globals")->AddComponent<GlobalVariables>();
                GameObject::Create("Other")->AddComponent<AwakeProbe>();
            },
            1);
        SceneManager::Register(
            "MainScene", [](Scene&) { GameObject::Create("Menu"); }, 2);
    }
};

TEST_F(GlobalVariablesTest, FirstRunCreatesTheKeysAndSurvivesLoads) {
    // Turned on first, so the check at the end proves that the component turned it off.
    Input::multiTouchEnabled = true;
    h.Boot("Start");
    // The fallbacks here and below (-1, "absent") differ from the first-run values, so a key that
    // was never written fails the check instead of passing as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber", -1), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("StarsNumber"));
    for (int n = 2; n <= 8; ++n) {
        EXPECT_EQ(PlayerPrefs::GetString(GlobalVariables::UnlockKey(n), "absent"), "0") << n;
        EXPECT_TRUE(PlayerPrefs::HasKey("World" + std::to_string(n) + "UnlockAnimationPlayed")) << n;
        EXPECT_EQ(PlayerPrefs::GetInt("World" + std::to_string(n) + "UnlockAnimationPlayed", -1), 0) << n;
    }
    // Keys exist for hospitals 2 to 8 only. Hospital 1 is open without one, and 9 is past the end.
    EXPECT_FALSE(PlayerPrefs::HasKey("OtkljucanaBolnica1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("OtkljucanaBolnica9"));
    EXPECT_EQ(GlobalVariables::numberOfStars, 0);
    // A first run has no saved count to read back, so the line that reports one is missing. The
    // second creation below does write it.
    EXPECT_FALSE(h.LogContains("numberOfStars:"));
    EXPECT_FALSE(Input::multiTouchEnabled);

    SceneManager::LoadScene("MainScene");
    h.Frame();
    EXPECT_NE(h.Find("Globals"), nullptr);
    // "Other" being gone shows that the load really replaced the scene, so "Globals" was kept and
    // not merely left over.
    EXPECT_EQ(h.Find("Other"), nullptr);
}

// The component moves its root to the survivors while the scene is being awakened;
// the roots after it must still wake up.
TEST_F(GlobalVariablesTest, RootsAfterTheSurvivorStillWakeUp) {
    h.Boot("Start");
    ASSERT_NE(h.Find("Other"), nullptr);
    EXPECT_TRUE(h.Find("Other")->GetComponent<AwakeProbe>()->awoken);
}

TEST_F(GlobalVariablesTest, SecondCreationResetsTheCountersAndReloadsStarsButKeepsKeys) {
    h.Boot("Start");
    // Each counter gets a value other than its default, and the saved stars (12) differ from the 0
    // in memory, so both the reset and the reload can be seen.
    GlobalVariables::selectedHospital = 6;
    GlobalVariables::patientsDone = 4;
    GlobalVariables::lastPlayedGame = 3;
    GlobalVariables::lastLoadedLevel = 3;
    GlobalVariables::hospital2requirement = 99;
    PlayerPrefs::SetInt("StarsNumber", 12);
    PlayerPrefs::SetString("OtkljucanaBolnica2", std::string(GlobalVariables::MarkerWord(2)));
    PlayerPrefs::SetInt("World2UnlockAnimationPlayed", 7);

    // No frame runs between this line and the checks, so the reset and the reload must happen
    // while the component is being added.
    GameObject::Create("SecondGlobals")->AddComponent<GlobalVariables>();

    EXPECT_EQ(GlobalVariables::selectedHospital, 1);
    EXPECT_EQ(GlobalVariables::patientsDone, 0);
    EXPECT_EQ(GlobalVariables::lastPlayedGame, 1000);
    EXPECT_EQ(GlobalVariables::lastLoadedLevel, 2);
    EXPECT_EQ(GlobalVariables::hospital2requirement, 5);
    EXPECT_EQ(GlobalVariables::numberOfStars, 12);
    EXPECT_TRUE(h.LogContains("numberOfStars:12"));
    // Keys that already exist keep their contents: the marker word is not put back to "0", nor the
    // 7 to 0.
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica2"), GlobalVariables::MarkerWord(2));
    EXPECT_EQ(PlayerPrefs::GetInt("World2UnlockAnimationPlayed"), 7);
}

// Saved counts come from a file that can be edited: the count never wraps, and a negative one
// plays as none while the file keeps it until the next star.
TEST_F(GlobalVariablesTest, EditedStarCountsNeverWrap) {
    h.Boot("Start");
    PlayerPrefs::SetInt("StarsNumber", INT_MAX);
    GameObject::Create("SecondGlobals")->AddComponent<GlobalVariables>();
    // INT_MAX + 1 would overflow a signed int, so the count has to stop at the top. The second
    // award starts from the top and must stay there too.
    GlobalVariables::AddStars(1);
    GlobalVariables::AddStars(5);
    EXPECT_EQ(GlobalVariables::numberOfStars, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), INT_MAX);
    GlobalVariables::UnlockCheck();
    EXPECT_TRUE(GlobalVariables::IsHospitalUnlocked(8));

    PlayerPrefs::SetInt("StarsNumber", -40);
    GameObject::Create("ThirdGlobals")->AddComponent<GlobalVariables>();
    EXPECT_EQ(GlobalVariables::numberOfStars, 0);
    EXPECT_TRUE(h.LogContains("numberOfStars: the saved StarsNumber -40 is below 0; counted as 0"));
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), -40);
    // The award starts from 0 and not from the saved -40, so the file ends at 1 and not at -39.
    GlobalVariables::AddStars(1);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 1);
}

// A hospital counts as open only when its key holds its own word. A word equal to "0" would open a
// locked hospital, and two equal words would let one hospital's key open another.
TEST_F(GlobalVariablesTest, MarkerWordsAreDistinct) {
    for (int a = 2; a <= 8; ++a) {
        EXPECT_FALSE(GlobalVariables::MarkerWord(a).empty());
        EXPECT_NE(GlobalVariables::MarkerWord(a), "0");
        for (int b = a + 1; b <= 8; ++b) EXPECT_NE(GlobalVariables::MarkerWord(a), GlobalVariables::MarkerWord(b));
    }
}

// One award and the full set of open hospitals after it, including those a smaller count would
// already open: 9 + 1 = 10 lists both 2 and 3.
struct UnlockCase {
    int starsBefore;
    int award;
    std::vector<int> unlocked;  // hospitals whose key holds its marker word afterwards
};

TEST_F(GlobalVariablesTest, UnlockCheckAfterAStarAward) {
    const UnlockCase cases[] = {
        {4, 1, {2}},                      // 4 -> 5: hospital 2 only
        {3, 1, {}},                       // 4 stars: nothing
        {9, 1, {2, 3}},                   // several in one check
        {139, 1, {2, 3, 4, 5, 6, 7, 8}},  // every requirement met
    };
    h.Boot("Start");
    for (const auto& c : cases) {
        // Marker words left by the case before would still count as open, so each case starts with
        // every key locked.
        for (int n = 2; n <= 8; ++n) PlayerPrefs::SetString(GlobalVariables::UnlockKey(n), "0");
        GlobalVariables::numberOfStars = c.starsBefore;  // as loaded from the saved count
        PlayerPrefs::SetInt("StarsNumber", c.starsBefore);
        GlobalVariables::AddStars(c.award);
        EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), c.starsBefore + c.award);
        GlobalVariables::UnlockCheck();
        for (int n = 2; n <= 8; ++n) {
            bool expected = std::find(c.unlocked.begin(), c.unlocked.end(), n) != c.unlocked.end();
            // Checked twice, through the query and in the raw key, so a locked hospital must still
            // hold exactly "0".
            EXPECT_EQ(GlobalVariables::IsHospitalUnlocked(n), expected) << c.starsBefore << " hospital " << n;
            EXPECT_EQ(PlayerPrefs::GetString(GlobalVariables::UnlockKey(n)),
                      expected ? std::string(GlobalVariables::MarkerWord(n)) : "0");
        }
    }
}

// A star award adds to the saved count itself: stars saved meanwhile by anything else stay,
// and the saved count never ends below the one the child sees.
TEST_F(GlobalVariablesTest, AStarAwardAddsToTheSavedCountItself) {
    h.Boot("Start");
    GlobalVariables::numberOfStars = 4;
    PlayerPrefs::SetInt("StarsNumber", 9);  // saved meanwhile by another writer
    GlobalVariables::AddStars(1);
    // 9 saved + 1 = 10. Working from the 4 in memory would give 5 and lose the stars saved
    // meanwhile.
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 10);
    PlayerPrefs::SetInt("StarsNumber", -3);  // an edited file, counted as 0 when loaded
    GlobalVariables::numberOfStars = 0;
    GlobalVariables::AddStars(1);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 1);
}

TEST_F(GlobalVariablesTest, AwardWithoutCheckLeavesKeysUntilTheNextCheck) {
    h.Boot("Start");
    // 74 + 5 = 79 is enough for hospital 6 but not for 7. Key 6 still reads "0" after the award,
    // because only UnlockCheck writes the marker words.
    GlobalVariables::numberOfStars = 74;
    GlobalVariables::AddStars(5);  // the +5 video runs no check
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica6"), "0");
    GlobalVariables::UnlockCheck();
    EXPECT_TRUE(GlobalVariables::IsHospitalUnlocked(6));
    EXPECT_FALSE(GlobalVariables::IsHospitalUnlocked(7));
}

TEST_F(GlobalVariablesTest, EditedUnlockKeysCountAsLockedAndAreNeverRewritten) {
    h.Boot("Start");
    PlayerPrefs::SetString("OtkljucanaBolnica2", "1");
    PlayerPrefs::SetString("OtkljucanaBolnica3", std::string(GlobalVariables::MarkerWord(4)));  // another's word
    // 200 is above the 140 that opens every hospital in the award cases, so only the contents of
    // the keys can keep 2 and 3 closed.
    GlobalVariables::numberOfStars = 200;
    GlobalVariables::UnlockCheck();
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica2"), "1");
    EXPECT_FALSE(GlobalVariables::IsHospitalUnlocked(2));
    EXPECT_FALSE(GlobalVariables::IsHospitalUnlocked(3));
    // Key 4 still held the untouched "0", which the check may replace with the marker word.
    EXPECT_TRUE(GlobalVariables::IsHospitalUnlocked(4));
    EXPECT_TRUE(GlobalVariables::IsHospitalUnlocked(1));
    EXPECT_FALSE(GlobalVariables::IsHospitalUnlocked(9));
}

TEST_F(GlobalVariablesTest, StartSplashSceneOpensTheMainMenuAfterSixSeconds) {
    h.Boot("Start");
    auto* g = h.Find("Globals")->GetComponent<GlobalVariables>();
    // The test starts the coroutine itself. The two steps below then bracket the six seconds:
    // still on "Start" at 5.9 s, on build index 2 by 6.1 s.
    g->StartCoroutine(g->StartSplashScene());
    h.Advance(5.9);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
    h.Advance(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
}

TEST_F(GlobalVariablesTest, DisableLogSilencesTheRestOfTheProcess) {
    h.Boot("Start");
    GlobalVariables::DisableLog("anything");
    Log::Write("after");
    EXPECT_FALSE(h.LogContains("after"));
}

}  // namespace
