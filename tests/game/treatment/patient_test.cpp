// The patient's walks, its moods and the swap of patients after a high five.
#include "engine/ui/Button.h"
#include "game/LevelFixture.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/SwapPatientsControl.h"

namespace treattest {
namespace {

using engine::GameObject;

TEST_F(LevelTest, ThePatientSwapEndsWithTheNextPatientAtTheReceptionNamedPatient) {
    BootLevel(8);
    game::LevelManager* lm = level();
    engine::Handle<GameObject> cured = lm->patient;
    engine::Handle<GameObject> arriving = lm->nextPatient;
    const int arrivingAilment = InjuryOf(NextPatient());
    CureCurrentPatient();
    lm->HighFivePressed();
    ASSERT_TRUE(WaitForReception());
    EXPECT_EQ(cured->localPosition(), (engine::Vec3{-17, -66, 0}));  // back at the reception before leaving

    // Both walk at once, 17 units every 0.01 s, at most one step a frame.
    EXPECT_EQ(StateOf(arriving.get()), "CharacterWalking");
    EXPECT_EQ(StateOf(cured.get()), "CharacterWalking");
    EXPECT_FALSE(Interactable(lm->patientesMenuPatientsHolder->Child(0)));
    EXPECT_FALSE(Interactable(lm->playPatientButton1.get()));
    EXPECT_GE(Plays("catWalking"), 1);
    h.Frame(51);
    EXPECT_EQ(arriving->name, "NextPatient");
    EXPECT_TRUE(cured);
    h.Frame(3);

    ASSERT_TRUE(arriving);
    EXPECT_EQ(arriving->name, "Patient");
    EXPECT_EQ(arriving->localPosition(), (engine::Vec3{-17, -66, 0}));
    EXPECT_EQ(StateOf(arriving.get()), "IdleState");
    EXPECT_EQ(lm->patient.get(), arriving.get());
    EXPECT_TRUE(Interactable(lm->patientesMenuPatientsHolder->Child(0)));
    EXPECT_TRUE(Interactable(lm->playPatientButton1.get()));

    EXPECT_FALSE(cured) << "the cured patient has gone";
    ASSERT_TRUE(lm->nextPatient);
    EXPECT_NE(lm->nextPatient.get(), arriving.get());
    EXPECT_EQ(lm->nextPatient->name, "NextPatient");
    EXPECT_EQ(lm->nextPatient->localPosition(), (engine::Vec3{853, -66, 0}));
    EXPECT_EQ(lm->nextPatient->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(lm->nextPatient->Parent(), lm->patientesMenuPatientsHolder->Child(0));
    // The new next patient never has the ailment of the patient created just before it.
    EXPECT_NE(InjuryOf(NextPatient()), arrivingAilment);
    EXPECT_FALSE(NextPatient()->characterMissionItems.empty());

    // The new patient can be treated.
    FakeMissionGame* crane = StandInFor(lm->craneGame.get());
    SetMissions({lm->craneGame.get()});
    StartTreatment();
    EXPECT_EQ(crane->starts, 1);
}

TEST_F(LevelTest, AWalkingPatientCannotBeOpenedAndAWalkIsNotStartedTwice) {
    BootLevel();
    game::LevelManager* lm = level();
    game::Patient* next = NextPatient();
    next->CharacterComingToOrdination();
    h.Frame(10);
    next->CharacterComingToOrdination();  // ignored: it is walking already
    h.Frame(10);
    const float x = next->gameObject()->localPosition().x;
    EXPECT_FLOAT_EQ(x, 853 - 17 * 20);
    // A patient arriving takes over as the current one only when it has arrived.
    EXPECT_EQ(lm->patient->name, "Patient");
    EXPECT_NE(lm->patient.get(), next->gameObject());
}

TEST_F(LevelTest, MoodsPlayOnTheMouth) {
    BootLevel();
    game::Patient* p = CurrentPatient();
    p->CharacterHappy();
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthOpen");
    p->CharacterUnhappy();
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthClosed");
}

TEST_F(LevelTest, TheHighFiveButtonOfEveryPatientReachesTheLevel) {
    BootLevel();
    game::LevelManager* lm = level();
    for (game::Patient* p : {CurrentPatient(), NextPatient()}) {
        auto* b = HandButton(p)->GetComponent<engine::Button>();
        EXPECT_EQ(b->onClick.ListenerCount(), 1u);
    }
    CureCurrentPatient();
    h.Press(h.ScreenPointOf(HandButton(CurrentPatient())));
    EXPECT_EQ(game::GlobalVariables::patientsDone, 1);
    EXPECT_EQ(StateOf(lm->starAnimationHolder.get()), "StarAquired");
}

}  // namespace
}  // namespace treattest
