// The memory cards against the real "MemoryGame" scene: the deals of all ten levels, the
// two-card attempts, the score and time of a passed level, and the end of the game.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ArcadeFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Services.h"
#include "game/arcade/CardScript.h"
#include "game/arcade/MemoryGameManager.h"

using game::CardScript;
using game::MemoryGameManager;

namespace {

// The fixture loads the scene and plays it much as a player would, picking cards by their dealt
// index and pressing them by object path. Cards are compared and levels dealt over game time, so a
// result is read only after the harness has advanced far enough. The level, clicked cards and
// passed levels are static members of the manager, which the tests set or read directly.
struct MemoryGameTest : gametest::ArcadeTest {
    void SetUp() override { Boot("MemoryGame"); }

    MemoryGameManager* M() const { return MemoryGameManager::memoryGameManager.get(); }
    CardScript* Card(int i) const { return M()->cards[size_t(i)].get(); }
    // Levels count from 1 and the table from 0, hence the minus one. Each picture lies on two
    // cards, so a level with 3 pictures deals 6 cards.
    int Dealt() const { return 2 * MemoryGameManager::kLevelTable[size_t(M()->LevelInPlay() - 1)].pictures; }
    void PressCard(int i) { h.Press("Cards/Card" + std::to_string(i)); }

    // Two dealt cards with the same picture that are not found yet, or with different
    // pictures.
    std::pair<int, int> APair() const {
        // Stops at the first open pair in card order, looking only at cards in the current deal.
        // With every pair found it returns {-1, -1}, which ClearLevel uses as a stop signal.
        for (int i = 0; i < Dealt(); ++i)
            for (int j = i + 1; j < Dealt(); ++j)
                if (Card(i)->index == Card(j)->index && !Card(i)->done) return {i, j};
        return {-1, -1};
    }
    std::pair<int, int> AMismatch() const {
        // Compares with card 0 alone and ignores done, so it is meant for a fresh deal where card
        // 0 is still open.
        for (int j = 1; j < Dealt(); ++j)
            if (Card(0)->index != Card(j)->index) return {0, j};
        return {-1, -1};
    }
    // Needs an open pair: the -1 result of APair is not checked here.
    void FindPair() {
        auto [i, j] = APair();
        PressCard(i);
        PressCard(j);
        // Long enough for the two cards to be compared, so the next press is not refused as a
        // third card.
        h.Advance(0.6);
    }
    void ClearLevel() {
        // The level number alone cannot end the loop on level 10, because level 10 follows itself;
        // running out of open pairs ends it there.
        const int level = M()->LevelInPlay();
        while (M()->LevelInPlay() == level && APair().first >= 0) FindPair();
        h.Advance(0.4);  // the next deal
    }
};

TEST_F(MemoryGameTest, EveryLevelDealsEachOfItsPicturesTwiceOnAGridCentredOnTheOrigin) {
    h.Advance(0.35);  // the scene's own first deal
    for (int level = 1; level <= MemoryGameManager::kLevels; ++level) {
        MemoryGameManager::currentLevel = level;
        M()->SetAppropriateLevel();
        h.Advance(0.35);
        ASSERT_EQ(M()->LevelInPlay(), level);
        const auto& layout = MemoryGameManager::kLevelTable[size_t(level - 1)];

        std::map<std::string, int> copies;
        float sumX = 0, sumY = 0;
        std::set<float> xs, ys;
        for (int i = 0; i < layout.cards; ++i) {
            ASSERT_TRUE(Card(i)->image) << "level " << level << " card " << i;
            copies[Card(i)->image->name] += 1;
            const engine::Vec3 p = Card(i)->gameObject()->localPosition();
            sumX += p.x;
            sumY += p.y;
            // Rounded to hundredths so that float noise within a column does not count as an extra
            // column in the set.
            xs.insert(std::round(p.x * 100) / 100);
            ys.insert(std::round(p.y * 100) / 100);
            EXPECT_FALSE(Card(i)->done || Card(i)->turned);
        }
        EXPECT_EQ(int(copies.size()), layout.pictures) << "level " << level;
        for (auto& [name, n] : copies) EXPECT_EQ(n, 2) << name << " on level " << level;
        // The positions are local to the cards' parent, and a mean of zero on both axes is what
        // centres the grid.
        EXPECT_NEAR(sumX / float(layout.cards), 0, 1e-4) << "level " << level;
        EXPECT_NEAR(sumY / float(layout.cards), 0, 1e-4) << "level " << level;
        EXPECT_EQ(int(xs.size()), layout.columns) << "level " << level;
        EXPECT_EQ(int(ys.size()), layout.rows) << "level " << level;
        // Rounding can shift each outer column by up to 0.005, so the span gets a tolerance of
        // 0.02.
        EXPECT_NEAR(*xs.rbegin() - *xs.begin(), float(layout.columns - 1) * M()->distanceBetweenCards, 0.02f);
    }
}

// Every level's cards, drawn, lie inside the board's dotted edge (x 128..1152, y 78..662 on
// the screen of the board's picture) and clear of the clock and score badges above it.
TEST_F(MemoryGameTest, EveryLevelFitsOnTheBoardClearOfTheBadges) {
    h.Advance(0.35);
    const engine::ViewMapping view = engine::ViewMapping::Current();
    // Maps two opposite corners and sorts them with min and fabs, since an axis may flip between
    // world and screen. This gives the full box as long as the object is not turned at an angle.
    auto screenBox = [&](const engine::Affine& world, const engine::Rect& r) {
        const engine::Vec2 a = view.ToScreen(world.Apply({r.x, r.y}));
        const engine::Vec2 b = view.ToScreen(world.Apply({r.x + r.w, r.y + r.h}));
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    };
    std::vector<engine::Rect> badges;
    for (const char* badge : {"Canvas/Hud/ClockBadge", "Canvas/Hud/ScoreBadge"}) {
        engine::GameObject* o = h.Find(badge);
        ASSERT_NE(o, nullptr) << badge;
        badges.push_back(screenBox(o->WorldMatrix(), o->LocalRect()));
    }
    for (int level = 1; level <= MemoryGameManager::kLevels; ++level) {
        MemoryGameManager::currentLevel = level;
        M()->SetAppropriateLevel();
        h.Advance(0.35);
        for (int i = 0; i < Dealt(); ++i) {
            engine::GameObject* card = Card(i)->gameObject();
            const auto* drawn = card->GetComponent<engine::SpriteRenderer>();
            const engine::Rect box = screenBox(card->WorldMatrix(), drawn->LocalBounds());
            SCOPED_TRACE("level " + std::to_string(level) + " card " + std::to_string(i));
            EXPECT_GE(box.x, 128);
            EXPECT_LE(box.x + box.w, 1152);
            EXPECT_GE(box.y, 78);
            EXPECT_LE(box.y + box.h, 662);
            // Two boxes overlap only if their spans cross on both axes; boxes that merely touch
            // pass.
            for (const engine::Rect& b : badges)
                EXPECT_FALSE(box.x < b.x + b.w && b.x < box.x + box.w && box.y < b.y + b.h && b.y < box.y + box.h);
        }
    }
}

TEST_F(MemoryGameTest, PressesBeforeTheStartAndWhilePausedTurnNothing) {
    h.Advance(0.35);
    PressCard(0);
    EXPECT_FALSE(Card(0)->turned);
    StartPlaying();
    // The pause pop-up lies over the cards; a press that reaches a card anyway is refused.
    M()->PauseGame();
    Card(0)->OnPointerDown({});
    EXPECT_FALSE(Card(0)->turned);
    // With a delay of 1 s, the press at 0.5 s is still refused, while the one at 1.1 s turns the
    // card.
    M()->UnpauseGame(1);
    h.Advance(0.5);
    Card(0)->OnPointerDown({});  // still in the resume delay
    EXPECT_FALSE(Card(0)->turned);
    h.Advance(0.6);
    Card(0)->OnPointerDown({});
    EXPECT_TRUE(Card(0)->turned);
}

TEST_F(MemoryGameTest, AThirdCardTheSameCardAgainAndAFoundPairTurnNothing) {
    StartPlaying();
    auto [a, b] = AMismatch();
    // Finds the lowest card outside the mismatch: for {0, 1} that is card 2, for {0, 2} card 1.
    int third = 0;
    while (third == a || third == b) ++third;
    PressCard(a);
    PressCard(a);  // the same card again
    EXPECT_EQ(MemoryGameManager::clickedCards.size(), 1u);
    PressCard(b);
    PressCard(third);  // while the two are compared
    EXPECT_FALSE(Card(third)->turned);
    EXPECT_EQ(MemoryGameManager::clickedCards.size(), 2u);
    h.Advance(0.6);
    EXPECT_FALSE(Card(a)->turned || Card(b)->turned);
    EXPECT_TRUE(MemoryGameManager::clickedCards.empty());
    EXPECT_EQ(ScoreText(), "0");

    // Taken before FindPair, which picks the same pair itself; afterwards APair would skip these
    // cards as done.
    auto [i, j] = APair();
    FindPair();
    EXPECT_TRUE(Card(i)->done && Card(j)->done);
    EXPECT_EQ(ScoreText(), "1");
    PressCard(i);
    EXPECT_TRUE(MemoryGameManager::clickedCards.empty());
}

TEST_F(MemoryGameTest, APassedLevelScoresItsPairsAndTheLevelAndGivesTime) {
    StartPlaying();
    const float before = Clock()->seconds;
    ClearLevel();
    EXPECT_EQ(M()->LevelInPlay(), 2);
    EXPECT_EQ(MemoryGameManager::levelsPassed, 1);
    // Level 1 has three pairs, each scored, with the level bonus on top.
    EXPECT_EQ(ScoreText(), std::to_string(3 * M()->pointsForPair + M()->pointsForCompletedLevel));
    // The clock keeps running while the level is cleared: three waits of 0.6 s and one of 0.4 s
    // already cost 2.2 s, so the gain is checked loosely.
    EXPECT_NEAR(Clock()->seconds, before + M()->timeForLevelCompleted, 5);
    EXPECT_GT(Clock()->seconds, before + M()->timeForLevelCompleted - 5);
}

TEST_F(MemoryGameTest, TheLastLevelsAlsoEndOnTheirLastPair) {
    struct Case {
        int level, next;
    };
    h.Advance(0.35);
    // After level 10 the same level is dealt again, yet it still counts as passed.
    for (const Case c : {Case{8, 9}, Case{9, 10}, Case{10, 10}}) {
        MemoryGameManager::currentLevel = c.level;
        M()->SetAppropriateLevel();
        h.Advance(0.35);
        StartPlaying();
        // Refilled for each case so the clock does not end the game while the many pairs are being
        // found.
        Clock()->seconds = 50;
        // The count carries over from case to case, so only its growth is checked.
        const int passed = MemoryGameManager::levelsPassed;
        ClearLevel();
        EXPECT_EQ(M()->LevelInPlay(), c.next) << "after level " << c.level;
        EXPECT_EQ(MemoryGameManager::levelsPassed, passed + 1);
    }
}

TEST_F(MemoryGameTest, APairCheckedAfterTheClockRanOutScoresNothing) {
    // The two pairs found first use about 1.2 s of these 3 s, leaving time to wait for the final
    // moment.
    Clock()->seconds = 3;
    StartPlaying();
    // Two pairs found, then the last pair's cards turned just before the clock runs out.
    FindPair();
    FindPair();
    auto [i, j] = APair();
    // Waits for the last tenth of a second, shorter than the comparison takes, so the game ends
    // with both cards turned but not yet scored.
    h.RunUntil([&] { return Clock()->seconds <= 0 && Clock()->miliseconds < 10; }, 3);
    PressCard(i);
    PressCard(j);
    ASSERT_TRUE(RunUntilGameOver(1));
    // Gives the pending comparison time to come due after the end; it must add no point, deal no
    // level and cause no second game over.
    h.Advance(1);
    EXPECT_EQ(h.LogCount("game over: "), 1);
    EXPECT_TRUE(h.LogContains("game over: 2"));
    EXPECT_EQ(ScoreText(), "2");
    EXPECT_EQ(M()->LevelInPlay(), 1);
    // The stored best score must also leave out the late pair.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MemoryGameManager::kBestScoreKey), 2);
}

}  // namespace
