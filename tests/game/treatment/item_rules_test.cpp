// The item rules against the real level: every item that is dragged, dropped or held
// has a row that starts its mission, a held item's target names are parts of the
// patient, and a name without a row gets the empty rule.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemRules.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"

namespace {

using engine::GameObject;
using game::ItemRuleOf;
using game::MissionStart;

class ItemRulesTest : public gametest::RealLevelTest {};

TEST_F(ItemRulesTest, EveryDroppedOrHeldItemOfTheLevelHasItsRow) {
    OpenLevel();
    game::Patient* patient = Current();
    ASSERT_NE(patient, nullptr);

    auto holds = GameObject::FindObjectsOfType<game::HoldingItemOverItem>(true);
    auto drops = GameObject::FindObjectsOfType<game::DragItemToAppropriatePlace>(true);
    ASSERT_FALSE(holds.empty());
    ASSERT_FALSE(drops.empty());
    for (auto* hold : holds) {
        const std::string& name = hold->gameObject()->name;
        const game::ItemRule& rule = ItemRuleOf(name);
        EXPECT_EQ(rule.start, MissionStart::ItemGame) << name;
        EXPECT_TRUE(rule.hold.targetCount > 0 || rule.hold.woundCount > 0) << name << " holds over nothing";
        for (int k = 0; k < rule.hold.targetCount; ++k) {
            const std::string part(rule.hold.targets[size_t(k)].name);
            EXPECT_NE(patient->gameObject()->FindChild("Body/" + part), nullptr)
                << name << " is held over '" << part << "', which the patient does not have";
        }
    }
    for (auto* drop : drops) {
        const std::string& name = drop->gameObject()->name;
        EXPECT_EQ(ItemRuleOf(name).start, MissionStart::ItemGame) << name;
    }
    // The level's own mission objects (the mini-games, trays and plate) have rows too.
    for (const char* mission :
         {"CraneGame", "MouthMiniGame", "BonesPuzzleGame", "MagicPotionGame", "SeekAndDestroyBacterias", "SewingWound",
          "TeethGame", "PlastersScrollRect", "FoodScrollRect", "Rendgen"})
        EXPECT_NE(ItemRuleOf(mission).start, MissionStart::None) << mission;
}

TEST(ItemRules, ANameWithoutARowGetsTheEmptyRule) {
    for (const char* name : {"", "Patient", "thermometeritem", "ThermometerItem "}) {
        const game::ItemRule& rule = ItemRuleOf(name);
        EXPECT_EQ(rule.start, MissionStart::None) << name;
        EXPECT_EQ(rule.light, game::ItemLight::None) << name;
        EXPECT_FALSE(rule.hold.HasWork()) << name;
    }
    EXPECT_EQ(ItemRuleOf("ThermometerItem").start, MissionStart::Thermometer);
}

}  // namespace
