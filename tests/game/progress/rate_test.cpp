// The rate prompt on the game's own main menu: when it is offered, the stars, the store
// page through the host, and the answer that keeps it from coming back.
#include "game/progress/Rate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameHarness.h"
#include "game/state/MenuManager.h"

using engine::PlayerPrefs;

namespace {

const std::string kPopUp = "Canvas/PopUps/PopUpRate";
const std::string kStars = kPopUp + "/AnimationHolder/Body/ContentHolder/StarsHolder";
const std::string kStorePage = "openStorePage market://details?id=org.vetclinic.game";

std::string StarButton(int n) { return kStars + "/StarBG" + std::to_string(n); }

bool StarLit(gametest::GameHarness& h, int n) {
    const std::string id = std::to_string(n);
    return h.Find(StarButton(n) + "/Star" + id) != nullptr;
}

// The main menu with `stars` saved, until the prompt is fully open (or 4 s have passed).
bool BootUntilOffered(gametest::GameHarness& h, int stars) {
    PlayerPrefs::SetInt("StarsNumber", stars);
    h.Boot("MainScene");
    const bool offered = h.RunUntil([&] { return h.Find(kPopUp) != nullptr; }, 4.0);
    h.Advance(1.5);
    return offered;
}

}  // namespace

TEST(Rate, OfferedFromTheThirdStarUntilAnswered) {
    {
        gametest::GameHarness h;
        EXPECT_FALSE(BootUntilOffered(h, 2));
        EXPECT_FALSE(h.LogContains("rate: offered"));
    }
    gametest::GameHarness h;
    ASSERT_TRUE(BootUntilOffered(h, 3));
    EXPECT_EQ(h.LogCount("rate: offered"), 1);
    EXPECT_TRUE(h.LogContains("changeState5"));
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(StarLit(h, n));

    ASSERT_TRUE(h.Press(kPopUp + "/AnimationHolder/Body/NoThanksButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("alreadyRated"), 1);
    EXPECT_TRUE(h.LogContains("ClosePopUpMenu"));
    EXPECT_FALSE(h.LogContains("openStorePage"));
    h.Advance(2.0);
    EXPECT_EQ(h.Find(kPopUp), nullptr);

    // Back on the menu later: answered, so never again.
    engine::SceneManager::LoadScene("MainScene");
    h.Advance(4.0);
    EXPECT_EQ(h.LogCount("rate: offered"), 1);
}

TEST(Rate, ThreeStarsLightThreeAndCloseWithoutTheStore) {
    gametest::GameHarness h;
    ASSERT_TRUE(BootUntilOffered(h, 3));
    h.ClearLog();
    ASSERT_TRUE(h.Press(StarButton(3)));
    EXPECT_TRUE(StarLit(h, 1) && StarLit(h, 2) && StarLit(h, 3));
    EXPECT_FALSE(StarLit(h, 4) || StarLit(h, 5));
    EXPECT_EQ(PlayerPrefs::GetInt("alreadyRated"), 1);
    h.Advance(0.4);
    EXPECT_FALSE(h.LogContains("ClosePopUpMenu"));
    h.Advance(0.2);
    EXPECT_TRUE(h.LogContains("ClosePopUpMenu"));
    EXPECT_FALSE(h.LogContains("openStorePage"));
}

TEST(Rate, FiveStarsOpenTheStorePageAtOnceAndIgnoreLaterTaps) {
    gametest::GameHarness h;
    ASSERT_TRUE(BootUntilOffered(h, 7));
    h.ClearLog();
    ASSERT_TRUE(h.Press(StarButton(5)));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(StarLit(h, n));
    EXPECT_EQ(h.LogCount(kStorePage), 0);  // the store is for grown-ups: the parent gate asks first
    ASSERT_TRUE(h.AnswerParentGate());
    EXPECT_EQ(h.LogCount(kStorePage), 1);
    EXPECT_FALSE(h.LogContains("ClosePopUpMenu"));
    // A second star during the half second changes nothing.
    ASSERT_TRUE(h.Press(StarButton(4)));
    h.Advance(0.6);
    EXPECT_EQ(h.LogCount(kStorePage), 1);
    EXPECT_EQ(h.LogCount("rate: "), 1);  // the first tap only ("rate: offered" was cleared)
    EXPECT_TRUE(h.LogContains("ClosePopUpMenu"));
}

TEST(Rate, TheDesktopHostLogsTheAddressItWouldOpen) {
    content::HostAnswers host;
    host.test = false;
    gametest::GameHarness h(1, host);
    ASSERT_TRUE(BootUntilOffered(h, 3));
    ASSERT_TRUE(h.Press(StarButton(4)));
    EXPECT_FALSE(h.LogContains("host: would open"));
    ASSERT_TRUE(h.AnswerParentGate());
    EXPECT_TRUE(h.LogContains("host: would open market://details?id=org.vetclinic.game"));
}

TEST(Rate, NeverOfferedOverTheDaysRewardPanel) {
    gametest::GameHarness h;
    PlayerPrefs::SetString("VremeQuit", "2027-05-09 12:00:00");
    engine::LocalClock::Global().Set(*engine::DateTime::Parse("2027-05-10 12:00:00"));
    EXPECT_FALSE(BootUntilOffered(h, 5));
    EXPECT_TRUE(h.LogContains("daily reward: day 1"));
}

TEST(Rate, ClosedWithoutAnAnswerItWaitsForTheNextRun) {
    gametest::GameHarness h;
    ASSERT_TRUE(BootUntilOffered(h, 3));
    h.BackKey();
    h.Advance(2.0);
    EXPECT_EQ(h.Find(kPopUp), nullptr);
    EXPECT_FALSE(game::Rate::Answered());
    engine::SceneManager::LoadScene("MainScene");
    h.Advance(4.0);
    EXPECT_EQ(h.LogCount("rate: offered"), 1);
}
