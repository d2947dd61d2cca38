// The ailment draw of each hospital and the set-up of a patient for its ailment.
#include <functional>
#include <set>

#include "engine/core/Random.h"
#include "game/LevelFixture.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/Ailments.h"

namespace treattest {
namespace {

using game::AilmentChoice;
using game::ChooseAilment;
using game::GlobalVariables;

// The first seed whose fresh source passes the test.
uint64_t SeedWhere(const std::function<bool(engine::Random&)>& test) {
    // Seeds are tried upward from 1, each on a new source, so the test judges the first draws of
    // that seed. Seeding another source with the result replays the same draws. If no seed fits,
    // the failure is recorded without stopping the caller, which goes on with 0.
    for (uint64_t seed = 1; seed < 100000; ++seed) {
        engine::Random r(seed);
        if (test(r)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

TEST(AilmentDraw, HospitalOneStartsEvenlyAndThenAlternates) {
    int zeros = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random r(seed);
        // The last ailment is passed in and written back by ChooseAilment, so this one variable
        // carries the memory through all seven draws of a seed. Starting from kNoAilment leaves
        // both ailments open to the first draw.
        int last = game::kNoAilment;
        const int first = ChooseAilment(1, last, r).ailment;
        ASSERT_TRUE(first == 0 || first == 1);
        zeros += first == 0;
        EXPECT_EQ(last, first);
        int previous = first;
        for (int i = 0; i < 6; ++i) {
            const int next = ChooseAilment(1, last, r).ailment;
            // With two ailments open and the last one barred, one choice is left: 1 - 0 gives 1
            // and 1 - 1 gives 0.
            EXPECT_EQ(next, 1 - previous);
            previous = next;
        }
    }
    // An even draw over 400 seeds averages 200 zeros with a standard deviation of 10, so the
    // bounds lie four deviations out on either side. The seeds are fixed, so the count is the same
    // on each run.
    EXPECT_GT(zeros, 160);
    EXPECT_LT(zeros, 240);
}

TEST(AilmentDraw, EachHospitalOpensItsAilmentsAndNeverRepeatsOne) {
    struct Case {
        int hospital;
        int open;
    };
    for (Case c : {Case{1, 2}, Case{2, 3}, Case{3, 5}, Case{4, 6}, Case{5, 7}, Case{6, 8}, Case{7, 9}, Case{8, 10}}) {
        engine::Random r(7);
        int last = game::kNoAilment;
        std::set<int> seen;
        // No ailment is -1, so the first draw passes the repeat check. The test keeps its own copy
        // of the previous ailment instead of relying on what ChooseAilment leaves in last.
        int previous = -1;
        for (int i = 0; i < 400; ++i) {
            const AilmentChoice a = ChooseAilment(c.hospital, last, r);
            EXPECT_NE(a.ailment, previous) << "hospital " << c.hospital;
            EXPECT_GE(a.ailment, 0);
            EXPECT_LT(a.ailment, c.open);
            // The range checks confine the draws to 0 up to open - 1, so a set of exactly open
            // numbers means that none of them was left out.
            seen.insert(a.ailment);
            previous = a.ailment;
        }
        // Hospital 3 jumps from three ailments to five: 3 and 4 open together.
        EXPECT_EQ(int(seen.size()), c.open) << "hospital " << c.hospital;
    }
}

TEST(AilmentDraw, AilmentNineIsSetUpAsAnInnerDrawAndKeepsItsNumber) {
    std::set<int> inner;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random r(seed);
        // Starting from 3 bars 3 from the outer draw but not from the inner one: the final count
        // of nine needs a 3 among the inner numbers too.
        int last = 3;
        const AilmentChoice a = ChooseAilment(8, last, r);
        if (a.ailment != 9) {
            EXPECT_EQ(a.setupAs, a.ailment);
            continue;
        }
        // What is remembered is the 9, not the inner number the patient is set up as.
        EXPECT_EQ(last, 9);
        EXPECT_GE(a.setupAs, 0);
        EXPECT_LE(a.setupAs, 8);
        inner.insert(a.setupAs);
        // The next patient is anything but 9.
        for (int i = 0; i < 5; ++i) {
            // Reset on each pass because ChooseAilment overwrites it; otherwise just the first of
            // the five draws would follow a 9.
            int afterNine = 9;
            EXPECT_NE(ChooseAilment(8, afterNine, r).ailment, 9);
        }
    }
    EXPECT_EQ(inner.size(), 9u);  // 0 to 8, and only those
}

TEST(AilmentDraw, OutsideTheHospitalsTheAilmentIsZeroAndNothingIsRemembered) {
    // These lie just outside hospitals 1 to 8, on both sides, plus a negative number. The 4 in
    // last must come through untouched.
    for (int hospital : {0, 9, -1}) {
        engine::Random r(1);
        int last = 4;
        const AilmentChoice a = ChooseAilment(hospital, last, r);
        EXPECT_EQ(a.ailment, 0);
        EXPECT_EQ(a.setupAs, 0);
        EXPECT_EQ(last, 4);
    }
}

// ------------------------------------------------------------- set-up in the level

struct PatientSetup : LevelTest {
    // A fresh patient copy set up by the level with the random source at `seed`.
    game::Patient* SetUpPatient(uint64_t seed) {
        engine::GameObject* copy = level()->CreatePatient({853, -66, 0}, "Probe");
        // Seeding comes after the copy is made and right before the missions are set, so the
        // ailment draws are the first ones taken from the seed, as they were in SeedWhere.
        engine::Random::Global().Seed(seed);
        level()->SetCharactersMissions(copy);
        return copy->GetComponent<game::Patient>();
    }
    // An empty mission slot is listed as "null", so a gap shows up in the comparison instead of
    // crashing the test.
    static std::vector<std::string> Names(const game::Patient* p) {
        std::vector<std::string> out;
        for (const auto& m : p->characterMissionItems) out.push_back(m ? m->name : "null");
        return out;
    }
    static std::vector<std::string> ShownMarkers(const game::Patient* p) {
        std::vector<std::string> out;
        for (auto field : game::AilmentMarkers())
            if ((p->*field)->activeSelf()) out.push_back((p->*field)->name);
        return out;
    }
};

TEST_F(PatientSetup, AilmentNineDrawnAsFiveGetsTheSevenMissionsAndPictureNine) {
    BootLevel(8);
    // Set after BootLevel, because the patients made there leave their own last ailment in it. A
    // leftover 9 would bar the 9 this test needs.
    GlobalVariables::lastPlayedGame = 2;
    // The patient's template draw comes before; the ailment draws start on a fresh source here.
    const uint64_t seed = SeedWhere([](engine::Random& r) { return r.Range(0, 10) == 9 && r.Range(0, 9) == 5; });
    game::Patient* p = SetUpPatient(seed);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"ShawingItem", "AlcoholCoton", "Needle", "SewingWound", "Needle",
                                                  "SewingWound", "PlastersScrollRect"}));
    EXPECT_EQ(p->characterMissionItems[2].get(), p->characterMissionItems[4].get());  // the same needle twice
    // The missions and markers follow the inner number 5, while the injury picture and the
    // remembered ailment stay 9.
    EXPECT_EQ(InjuryOf(p), 9);
    EXPECT_EQ(GlobalVariables::lastPlayedGame, 9);
    EXPECT_EQ(ShownMarkers(p), (std::vector<std::string>{"ShawingHolder", "NeedleHolder", "AlcoholCottonHolder"}));
    EXPECT_TRUE(level()->receptionBackgrounds[7]->activeSelf());
}

TEST_F(PatientSetup, AilmentEightShowsTheThermometerMarkerAndHasOneMission) {
    BootLevel(8);
    GlobalVariables::lastPlayedGame = 2;
    game::Patient* p = SetUpPatient(SeedWhere([](engine::Random& r) { return r.Range(0, 10) == 8; }));
    EXPECT_EQ(Names(p), std::vector<std::string>{"TeethGame"});
    EXPECT_EQ(p->characterMissionItems[0].get(), level()->teethGame.get());
    EXPECT_EQ(ShownMarkers(p), std::vector<std::string>{"ThermometerHolder"});
    EXPECT_EQ(InjuryOf(p), 8);
}

TEST_F(PatientSetup, AilmentZeroKeepsTheNoseAndForheadShown) {
    BootLevel(1);
    GlobalVariables::lastPlayedGame = 1;  // so hospital 1 can only give 0
    game::Patient* p = SetUpPatient(5);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"ThermometerItem", "IceBag", "NoseDropsBottle", "Spoon"}));
    EXPECT_EQ(ShownMarkers(p),
              (std::vector<std::string>{"ThermometerHolder", "NoseDropsHolder", "SirupHolder", "Nose", "Forhead"}));
    EXPECT_EQ(InjuryOf(p), 0);
}

TEST_F(PatientSetup, TheTwoFirstPatientsOfHospitalOneHaveBothAilments) {
    BootLevel(1);
    const int a = InjuryOf(CurrentPatient());
    const int b = InjuryOf(NextPatient());
    EXPECT_TRUE(a == 0 || a == 1);
    // The second patient is drawn with the first one's ailment as the last, so it must get the
    // other one. Its own ailment is then what lastPlayedGame holds.
    EXPECT_EQ(b, 1 - a);
    EXPECT_EQ(GlobalVariables::lastPlayedGame, b);
    EXPECT_TRUE(level()->receptionBackgrounds[0]->activeSelf());
    EXPECT_FALSE(level()->receptionBackgrounds[1]->activeSelf());
}

}  // namespace
}  // namespace treattest
