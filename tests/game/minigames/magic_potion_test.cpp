// The magic potion on the real level: the recipe without repeats, pours judged right and
// wrong, presses refused during a pour, and the brew taking the stream's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/MagicPotionManager.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using game::MagicPotionManager;
using game::PotionScript;

// Opens the real level with the potion game as the first mission and the bone puzzle as the
// second, so currentMissionItemIndex reaching 1 shows that the potion game has ended. The static
// helpers look the manager up on each call.
class MagicPotionTest : public gametest::RealLevelTest {
protected:
    void SetUp() override {
        OpenLevel();
        GiveMissions({Level()->magicPotionGame.get(), Level()->bonesPuzzleGame.get()});
        OpenPatient();
        ASSERT_NE(Manager(), nullptr);
        // The tests read the recipe straight away, so it has to be standing when the set-up ends.
        ASSERT_TRUE(Manager()->firstTimeStarted);
    }
    static MagicPotionManager* Manager() { return MagicPotionManager::magicPotionManager.get(); }
    static PotionScript* Mission(size_t i) { return Manager()->missionItems[i]->GetComponent<PotionScript>(); }
    // Returns a copy of the kinds in card order, which keeps the old recipe even after the manager
    // has drawn a new one.
    static std::vector<int> Recipe() {
        std::vector<int> kinds;
        for (size_t i = 0; i < Manager()->missionItems.size(); ++i) kinds.push_back(Mission(i)->potionIndex);
        return kinds;
    }
    // The lowest kind missing from the recipe, or -1 if it holds them all: for {0, 2, 1} it is 3.
    static int KindNotOn(const std::vector<int>& recipe) {
        for (int k = 0; k < MagicPotionManager::kKinds; ++k)
            if (std::find(recipe.begin(), recipe.end(), k) == recipe.end()) return k;
        return -1;
    }
};

TEST_F(MagicPotionTest, ARecipeNeverShowsAKindTwice) {
    for (int round = 0; round < 30; ++round) {
        Manager()->firstTimeStarted = false;
        Manager()->RestartMissionPotions();
        const std::vector<int> recipe = Recipe();
        // A set drops repeats, so a recipe of {3, 5, 3} would give size 2 against 3 and fail.
        ASSERT_EQ(std::set<int>(recipe.begin(), recipe.end()).size(), recipe.size());
        // Unused and used kinds together must still make up all eight; a kind lost while moving
        // between the lists would leave seven.
        std::set<int> all(Manager()->indices.begin(), Manager()->indices.end());
        all.insert(Manager()->usedIndices.begin(), Manager()->usedIndices.end());
        EXPECT_EQ(all.size(), 8u);
        EXPECT_EQ(Manager()->usedIndices, recipe);
    }
}

// The recipe card lies clear of the star counter and of the back button beside it.
TEST_F(MagicPotionTest, TheRecipeCardLeavesTheStarCounterAndTheBackButtonFree) {
    // The screen rectangle from two opposite corners. Either corner may come out as the upper or
    // left one, hence the minimum and the absolute size: (10, 50) and (30, 20) give x 10, y 20,
    // width 20, height 30.
    auto box = [](const GameObject* o) {
        const engine::Rect r = o->LocalRect();
        const engine::ViewMapping view = engine::ViewMapping::Current();
        const engine::Vec2 a = view.ToScreen(o->WorldMatrix().Apply({r.x, r.y}));
        const engine::Vec2 b = view.ToScreen(o->WorldMatrix().Apply({r.x + r.w, r.y + r.h}));
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    };
    // The comparisons are strict, so boxes that merely share an edge do not overlap: one spanning
    // 0 to 10 and one starting at 10 are clear of each other.
    auto overlap = [](const engine::Rect& p, const engine::Rect& q) {
        return p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
    };
    GameObject* board = Manager()->gameObject()->FindChild("Card/RecipeBoard");
    ASSERT_NE(board, nullptr);
    int others = 0;
    for (engine::Image* image : GameObject::FindObjectsOfType<engine::Image>()) {
        GameObject* o = image->gameObject();
        if (o->name != "StarsHolder" && o->name != "BackButton") continue;
        ++others;
        EXPECT_FALSE(overlap(box(board), box(o))) << o->name;
    }
    // Without this count the test would pass with nothing compared if the objects were renamed.
    EXPECT_GE(others, 2);
}

TEST_F(MagicPotionTest, EveryKindInAnyOrderFinishesAtTheLastRightPour) {
    std::vector<int> recipe = Recipe();
    // Poured from last to first, to show that the card's order does not matter.
    std::reverse(recipe.begin(), recipe.end());
    // Cleared so that the count of "Game finished!" at the end covers this game alone.
    h.ClearLog();
    for (size_t i = 0; i < recipe.size(); ++i) {
        gametest::Pour(h, gametest::PotionOfKind(recipe[i]));
        // Completion has to start with the last right pour and not before: for a recipe of three,
        // false after the first two and true after the third.
        EXPECT_EQ(Manager()->CompletionStarted(), i + 1 == recipe.size());
        h.Advance(0.4);
    }
    for (size_t i = 0; i < recipe.size(); ++i) EXPECT_TRUE(Mission(i)->potionUsed);
    // A bottle brought to the cauldron during the completion sequence is not poured.
    GameObject* late = gametest::PotionOfKind(KindNotOn(recipe));
    gametest::DragTo(h, late, h.ScreenPointOf(Manager()->gameObject()->FindChild("Card/Cauldron")));
    EXPECT_FALSE(late->GetComponent<PotionScript>()->pouring);
    EXPECT_FALSE(Manager()->pouringSequenceStarted);
    ASSERT_TRUE(h.RunUntil([] { return Level()->currentMissionItemIndex == 1; }, 3));
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
}

// A kind already poured counts as wrong: the cauldron puffs, the recipe card flips and a
// new recipe stands about 2.24 s after the pour was judged; pours are refused meanwhile.
TEST_F(MagicPotionTest, AKindPouredTwiceReplacesTheRecipe) {
    const int first = Recipe()[0];
    gametest::Pour(h, gametest::PotionOfKind(first));
    EXPECT_TRUE(Mission(0)->potionUsed);
    h.Advance(0.5);
    GameObject* again = gametest::PotionOfKind(first);
    // The finger stays on the bottle until the pour is judged, instead of letting go midway as
    // Pour does.
    gametest::DragTo(h, again, h.ScreenPointOf(Manager()->gameObject()->FindChild("Card/Cauldron")), false);
    // This waits only for the end of the pour, so the drag must already have begun it; otherwise
    // the wait returns at once and `judged` is taken too early.
    ASSERT_TRUE(h.RunUntil([&] { return !again->GetComponent<PotionScript>()->pouring; }, 4));
    h.Up();
    const double judged = engine::Time::time;
    EXPECT_TRUE(Manager()->pouringSequenceStarted);
    // Another bottle cannot be taken while the recipe changes.
    GameObject* other = gametest::PotionOfKind(KindNotOn(Recipe()));
    h.Down(h.ScreenPointOf(other));
    // Checked while the finger is still down. Both the potion's own flag and the drag script's
    // must refuse the bottle.
    EXPECT_FALSE(other->GetComponent<PotionScript>()->holdingThisPotion);
    EXPECT_FALSE(other->GetComponent<game::ItemDragScritp>()->isHoldingItem);
    h.Up();
    auto* puff = Manager()->puffParticleHolder->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(h.RunUntil([&] { return puff->isPlaying(); }, 1));
    EXPECT_NEAR(engine::Time::time - judged, 0.7, 0.05);
    ASSERT_TRUE(h.RunUntil([] { return !Manager()->pouringSequenceStarted; }, 3));
    // Measured from the judging, not from the puff: the accepted span is 2.18 to 2.30 s.
    EXPECT_NEAR(engine::Time::time - judged, 2.24, 0.06);
    // The new recipe starts with no entry used; a leftover mark would make BrewRecipe skip a kind
    // that was not poured.
    for (size_t i = 0; i < Manager()->missionItems.size(); ++i) EXPECT_FALSE(Mission(i)->potionUsed);
    EXPECT_FALSE(Manager()->CompletionStarted());
}

TEST_F(MagicPotionTest, APotionLetGoAwayFromTheCauldronGlidesBackUnjudged) {
    GameObject* potion = gametest::PotionOfKind(Recipe()[0]);
    // Read before the drag, while the bottle still stands on the shelf.
    const engine::Vec3 home = potion->position();
    gametest::DragTo(h, potion, {640, 420});
    h.Advance(1.0);
    EXPECT_LT(engine::Vec2::Distance(potion->position().xy(), home.xy()), 0.02f);
    EXPECT_FALSE(Mission(0)->potionUsed);
    EXPECT_FALSE(Manager()->pouringSequenceStarted);
}

TEST_F(MagicPotionTest, ThePouredColourMixesIntoTheBrew) {
    const int kind = Recipe()[0];
    GameObject* potion = gametest::PotionOfKind(kind);
    const engine::Color stream = potion->Child(0)->GetComponent<engine::ParticleSystem>()->startColor;
    // Taken before the pour, as the measure the mixed colour is compared with.
    const engine::Color before = Manager()->liquidImage->color;
    gametest::Pour(h, potion);
    h.Advance(1.5);
    const engine::Color after = Manager()->liquidImage->color;
    // The sum of the three channel differences from the stream; alpha is left out.
    auto gap = [&](engine::Color c) {
        return std::abs(c.r - stream.r) + std::abs(c.g - stream.g) + std::abs(c.b - stream.b);
    };
    // At least four fifths of the difference must be gone: a gap of 1.5 has to fall below 0.3. The
    // brew must differ from the stream at first, since a gap of 0 could not shrink.
    EXPECT_LT(gap(after), gap(before) * 0.2f);
}

// The panel shown for a later patient: the bottles are back on the shelf and a fresh recipe
// stands 0.1 s after the start, with no puff.
TEST_F(MagicPotionTest, TheNextPatientsGameStartsWithAFreshRecipeAndNoPuff) {
    GameObject* potion = gametest::PotionOfKind(Recipe()[1]);
    // The bottle's stored start, which is where it has to stand again after the restart.
    const engine::Vec3 home = potion->GetComponent<PotionScript>()->startPosition;
    gametest::DragTo(h, potion, {640, 420}, false);  // held when the panel goes
    Manager()->gameObject()->SetActive(false);
    // The finger lifts while the panel is inactive, so the bottle was still held when its game
    // went away.
    h.Up();
    Manager()->gameObject()->SetActive(true);
    Manager()->StartGame();
    Manager()->ClearFirstTimeStarted();
    // Just past the 0.1 s the recipe needs.
    h.Advance(0.12);
    EXPECT_TRUE(Manager()->firstTimeStarted);
    EXPECT_FALSE(Manager()->pouringSequenceStarted);
    EXPECT_FALSE(Manager()->puffParticleHolder->GetComponent<engine::ParticleSystem>()->isPlaying());
    // An exact comparison: the bottle has to be home already, not still on its way.
    EXPECT_EQ(potion->position().xy(), home.xy());
}

}  // namespace
