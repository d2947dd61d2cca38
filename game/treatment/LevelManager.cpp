/*
 * Runs the treatment as a chain of coroutines over one patient at a time. SetCurrentLevelCoroutine
 * brings the patient into the doctor menu and copies its mission list, and
 * StartAppropriateItemGame starts a mission according to its ItemRule row. A full items bar or a
 * report from an item leads to FinishedUsingItemCoroutine, which starts the next mission or marks
 * the patient cured. A cured patient opens HighFivePressedCoroutine, which gives the star, may
 * offer a bonus and hands over to ChangePatients. The flags inTreatment_, missionFinishing_ and
 * cured_ keep these steps in order, and they are set before the waits so that a second press or
 * report finds them already changed.
 */
#include "game/treatment/LevelManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/SoundManager.h"
#include "game/host/Constant.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/Ailments.h"
#include "game/treatment/ItemRules.h"
#include "game/treatment/MissionGame.h"
#include "game/treatment/Patient.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using engine::Seconds;
using namespace treatment;

engine::Handle<LevelManager> LevelManager::levelManager;
int LevelManager::plastersPasted = 0;

namespace {

// The bar's steps, compared with a little slack so that sums of 0.02 land where meant.
constexpr float kFillStep = 0.02f;
constexpr float kSlack = 1e-4f;

void ReportState(int state) {
    if (Constant::instance) Constant::instance->changeState(state);
}

}  // namespace

// ------------------------------------------------------------------ creation

void LevelManager::Awake() {
    // Taken first, so that anything the patients do while they are created finds this level.
    levelManager = this;
    if (itemsProgressbar) itemsProgressbar->SetAnchoredPosition({0, -100});
    if (bonesGameProgressBar) bonesGameProgressBar->SetAnchoredPosition({0, -100});

    // Both patients get their ailments here, so the waiting one is ready before it walks in.
    // CreatePatient may return null, which SetCharactersMissions accepts.
    patient = CreatePatient({kReceptionX, kPatientY, 0}, "Patient");
    SetCharactersMissions(patient.get());
    nextPatient = CreatePatient({kOffScreenX, kPatientY, 0}, "NextPatient");
    SetCharactersMissions(nextPatient.get());

    bonusPopupActive = rewardPlayerWithOneStar = false;
    levelManager = this;
}

GameObject* LevelManager::CreatePatient(engine::Vec3 localPosition, const std::string& name) {
    GameObject* slot = patientesMenuPatientsHolder && patientesMenuPatientsHolder->ChildCount() > 0
                           ? patientesMenuPatientsHolder->Child(0)
                           : nullptr;
    if (deceasedCharacters.empty() || !slot) return nullptr;
    // The pick indexes the vector directly, so this relies on Range leaving out its upper bound:
    // with 4 templates it must give 0 to 3.
    const int pick = engine::Random::Global().Range(0, int(deceasedCharacters.size()));
    const GameObject* templ = deceasedCharacters[size_t(pick)].get();
    if (!templ) return nullptr;
    GameObject* copy = GameObject::Instantiate(templ, slot);
    copy->SetLocalRotation(templ->localRotation());
    copy->SetLocalScale({1, 1, 1});
    // Set after the copy hangs under the slot, because the position is measured from the slot.
    copy->SetLocalPosition(localPosition);
    copy->name = name;
    return copy;
}

void LevelManager::Update() {
    // Without an event system a press counts as selecting nothing. Once the sprite is dropped,
    // CreatePiece returns without making a piece.
    if (!engine::Input::GetMouseButtonDown()) return;
    engine::EventSystem* events = engine::EventSystem::current;
    if (!events || !events->currentSelectedGameObject()) clickedPlasterImage.reset();
}

// ------------------------------------------------------------------ helpers

Patient* LevelManager::CurrentPatient() const { return patient ? patient->GetComponent<Patient>() : nullptr; }

engine::Image* LevelManager::ItemsFill() const { return ChildImageOf(itemsProgressbar.get(), 0); }

void LevelManager::ShowMenu(const Obj& menu) {
    if (menuManager && menu) menuManager->ShowMenu(menu.get());
}

static GameObject* UnlockAnimationObject(const engine::Handle<GameObject>& holder) {
    return holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

void LevelManager::DisableSettingsButton() {
    // A release still pending from an earlier transition would free the button too early.
    CancelInvoke("EnableSettingsButton");
    SetButtonOn(settingsButton.get(), false);
}

void LevelManager::EnableSettingsButton() {
    // The name is the link to DisableSettingsButton, which cancels the pending call by the same
    // string; change both together.
    Invoke("EnableSettingsButton", kSettingsButtonDelay, [this] { SetButtonOn(settingsButton.get(), true); });
}

// The handle is taken by value, so the coroutine owns its copy while it is suspended; a reference
// could outlive the caller's variable.
engine::Routine LevelManager::ReleaseButtonAfter(Obj button, float seconds) {
    co_await Seconds(seconds);
    SetButtonOn(button.get(), true);
}

// ------------------------------------------------------------------ treatment

void LevelManager::SetCurrentLevel() { StartCoroutine(SetCurrentLevelCoroutine()); }

engine::Routine LevelManager::SetCurrentLevelCoroutine() {
    // One treatment at a time, none under a pop-up, and only for a patient standing at the reception.
    if (inTreatment_ || (menuManager && menuManager->popupOpened)) co_return;
    Patient* standing = CurrentPatient();
    if (!standing || standing->IsWalking()) co_return;
    // Set before the first wait, so that a second press during the 0.4 s transition is turned away
    // by the check at the top.
    inTreatment_ = true;
    cured_ = false;
    missionFinishing_ = false;

    PlayState(UnlockAnimationObject(newHospitalUnlockedAnimationHolder), names::kNewHospitalIdleAnimation);
    PlayState(transitionAnimationHolder.get(), names::kTransitionAnimation);
    DisableSettingsButton();
    SetButtonOn(playPatientButton1.get(), false);
    SetButtonOn(playPatientButton2.get(), false);
    co_await Seconds(0.4);

    // Looked up again, because the patient may have gone during the wait and the earlier raw
    // pointer would then dangle.
    Patient* p = CurrentPatient();
    if (!p) {
        inTreatment_ = false;
        co_return;
    }
    // A copy of the patient's list: the level walks through it by currentMissionItemIndex, and the
    // patient's own list stays as it was.
    missionItems = p->characterMissionItems;
    SetActive(p->highfiveHand.get(), false);
    highFiveHand = p->highfiveHand;
    removedThorns = p->removedThorns;
    thermometerProgressBar = p->thermometerProgressBar;
    ShowMenu(doctorMenu);
    engine::Log::Write("patient: ailment " + std::to_string(p->ailment));

    // Later missions hidden first, so that a mission listed twice never hides the first one.
    for (size_t i = 1; i < missionItems.size(); ++i) SetActive(missionItems[i].get(), false);
    if (!missionItems.empty()) SetActive(missionItems[0].get(), true);
    currentMissionItemIndex = 0;
    SetActive(highFiveHand.get(), false);

    if (doctorMenuPatientHolder) {
        patient->SetParent(doctorMenuPatientHolder.get());
        patient->SetAnchoredPosition({0, 0});
    }
    if (p->injuryImage) SetActive(p->injuryImage->Parent(), false);

    if (!missionItems.empty()) StartCoroutine(StartAppropriateItemGame(missionItems[0]));

    const int hospital = GlobalVariables::selectedHospital;
    // Hospitals count from 1 and the vector from 0, so hospital 3 shows entry 2. Testing for at
    // least 1 first keeps a negative number from turning into a huge size_t. A number out of range
    // shows no background.
    if (hospital >= 1 && size_t(hospital) <= hospitalBackgrounds.size())
        SetActive(hospitalBackgrounds[size_t(hospital - 1)].get(), true);
    ShowMenu(doctorMenu);
    EnableSettingsButton();
    SetButtonOn(playPatientButton1.get(), true);
    SetButtonOn(playPatientButton2.get(), true);
}

engine::Routine LevelManager::StartAppropriateItemGame(Obj item) {
    SetFill(ItemsFill(), 0);
    // The goal is cleared together with the bar. Were it left at 1 from the mission before, a
    // first amount of 0.2 would be added to that goal and capped, giving a target of 1, and one
    // action would fill the whole bar.
    barGoal_ = 0;
    co_await Seconds(0.1);
    if (!item) co_return;

    // Fetched after the wait, and nothing below waits again, so the raw pointers and the lambdas
    // that refer to them stay valid to the end of the routine.
    Patient* p = CurrentPatient();
    GameObject* holder = p ? p->notAnimatedObjectsHolder.get() : nullptr;
    // Does nothing when the object or the patient's holder is missing; the object then keeps its
    // parent.
    auto moveOut = [&](GameObject* obj) {
        if (obj && holder) obj->SetParent(holder, true);
    };
    auto startGame = [](GameObject* obj) {
        if (MissionGame* g = MissionGameOn(obj)) g->StartGame();
    };
    const ItemRule& rule = ItemRuleOf(item->name);

    switch (rule.start) {
        case MissionStart::None:
            break;
        case MissionStart::Thermometer: {
            // The level's handle points at the fill itself, so the visible frame is its parent,
            // and it is the frame that is shown and moved.
            GameObject* frame = thermometerProgressBar ? thermometerProgressBar->Parent() : nullptr;
            SetActive(frame, true);
            moveOut(frame);
            break;
        }
        case MissionStart::ItemGame: {
            GameObject* leftovers = !p                                              ? nullptr
                                    : rule.leftovers == Leftovers::RemovedThorns    ? p->removedThorns.get()
                                    : rule.leftovers == Leftovers::RemovedCreatures ? p->removedCreatures.get()
                                                                                    : nullptr;
            if (leftovers) {
                SetActive(leftovers, true);
                moveOut(leftovers);
            }
            startGame(item.get());
            moveOut(item.get());
            break;
        }
        case MissionStart::XRay:
            SetActive(item.get(), true);
            startGame(item.get());
            PlayState(item.get(), names::kRendgenIdle);
            break;
        case MissionStart::Plasters:
            // The counter is static and outlives both the mission and the level object, so it has
            // to start from zero here.
            plastersPasted = 0;
            SetActive(itemsProgressbar.get(), false);
            SetActive(plastersPlateHolder.get(), true);
            // The two plates exclude each other: this case hides the food plate and the food case
            // hides the plasters' plate.
            SetActive(foodPlateHolder.get(), false);
            break;
        case MissionStart::Food:
            SetActive(foodPlateHolder.get(), true);
            SetActive(plastersPlateHolder.get(), false);
            // The bites fill the items bar: it is shown (empty), so that the child sees it grow.
            SetActive(itemsProgressbar.get(), true);
            break;
        case MissionStart::MiniGame: {
            ShowMenu(item);
            // The item is the menu panel, while the component that runs the game may sit on a
            // child named by the rule; an empty gameHost means the panel carries it.
            GameObject* host = rule.gameHost.empty() ? item.get() : item->FindChild(std::string(rule.gameHost));
            if (MissionGame* g = MissionGameOn(host)) {
                g->StartGame();
                if (rule.clearsFirstTimeStarted) g->ClearFirstTimeStarted();
            }
            break;
        }
    }
}

// Undoes what the ItemGame case of StartAppropriateItemGame showed. The thorns come from the
// handle copied when the treatment began, the creatures from the patient itself.
void LevelManager::TurnOffAdditionalItems(GameObject* item) {
    if (!item) return;
    switch (ItemRuleOf(item->name).leftovers) {
        case Leftovers::None:
            break;
        case Leftovers::RemovedThorns:
            SetActive(removedThorns.get(), false);
            break;
        case Leftovers::RemovedCreatures:
            if (Patient* p = CurrentPatient()) SetActive(p->removedCreatures.get(), false);
            break;
    }
}

void LevelManager::FinishedUsingItem() { StartCoroutine(FinishedUsingItemCoroutine()); }

engine::Routine LevelManager::FinishedUsingItemCoroutine() {
    // A mission ends once: a second report of it (a second finger, a bar filled twice) is ignored.
    if (!inTreatment_ || cured_ || missionFinishing_) co_return;
    // Guards the indexing below; an empty mission list stops here too.
    if (currentMissionItemIndex < 0 || size_t(currentMissionItemIndex) >= missionItems.size()) co_return;
    missionFinishing_ = true;

    // A handle of its own, kept across the waits below: the index moves on later, and the object
    // may be gone by then. A mission already gone is looked up under an empty name.
    Obj mission = missionItems[size_t(currentMissionItemIndex)];
    const ItemRule& rule = ItemRuleOf(mission ? std::string_view(mission->name) : std::string_view());
    DisableSettingsButton();

    if (rule.lowersThermometer) {
        // Runs alongside this routine. Sinking by 0.2 takes 10 steps of 0.02 s, about 0.2 s, so
        // the 1.5 s wait leaves the lowered bar in view for a while before the transition.
        StartCoroutine(LowerThermometerProgressBar(0.2f));
        co_await Seconds(1.5);
    }
    // Mini-games skip the transition and the change of the patient's mouth, so their panel is
    // hidden without this half second. For the others the item disappears half a second into the
    // transition.
    if (rule.start != MissionStart::MiniGame) {
        PlayState(transitionAnimationHolder.get(), names::kTransitionAnimation);
        co_await Seconds(0.25);
        co_await Seconds(0.25);
        if (!rule.mouthAtEnd.empty())
            if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), rule.mouthAtEnd);
    }

    TurnOffAdditionalItems(mission.get());
    if (!rule.staysAfterMission) SetActive(mission.get(), false);  // the cotton stays in the ear

    // With three missions, index 1 gives 2 < 3 and moves on, while index 2 gives 3 < 3 and falls
    // to the cured branch.
    if (size_t(currentMissionItemIndex) + 1 < missionItems.size()) {
        ++currentMissionItemIndex;
        // Cleared before the next mission starts, or its own end would be ignored as a repeat.
        // After the last mission the flag stays set until the next treatment resets it.
        missionFinishing_ = false;
        Obj next = missionItems[size_t(currentMissionItemIndex)];
        SetActive(next.get(), true);
        StartCoroutine(StartAppropriateItemGame(next));
    } else {
        engine::Log::Write("All items used!");
        SetActive(itemsProgressbar.get(), false);
        if (Patient* p = CurrentPatient()) {
            SetActive(p->highfiveHand.get(), true);
            p->CharacterHappy();
        }
        engine::Log::Write("完成任务");
        ReportState(3);
        // From here on further mission reports are ignored, and HighFivePressedCoroutine accepts a
        // press.
        cured_ = true;
    }
    EnableSettingsButton();
}

void LevelManager::FillProgressBarForAmount(float amount) { StartCoroutine(FillProgressBar(amount)); }

engine::Routine LevelManager::FillProgressBar(float amount) {
    engine::Handle<engine::Image> fill = ItemsFill();
    if (!fill) co_return;
    float start = fill->fillAmount;
    // A rise still under way: this amount comes on top of where that one is heading, so
    // that two things done at once (two ticks in one spray) both count.
    if (barGoal_ > start) start = barGoal_;
    // Caps the target at 1: from 0.9 with an amount of 0.25, start becomes 0.75 and the target 1.
    // Start serves just to work out the target, so the bar itself does not drop back.
    if (start + amount > 1) start = 1 - amount;
    const float target = start + amount;
    barGoal_ = target;

    // A bar above 0.96 still takes one step, thanks to `first`, and then stops. From 0.96 it goes
    // to 0.98 and leaves the loop, which the check for 0.97 below counts as full. The handle is
    // tested again after each wait, because the image may be gone.
    for (bool first = true; fill && (first || fill->fillAmount <= 0.96f + kSlack); first = false) {
        const float f = fill->fillAmount;
        // The slack avoids an extra step: with a target of 0.2, a sum of 0.19999 counts as arrived
        // instead of going on to 0.22.
        if (!(f < target - kSlack && f < 1 - kSlack)) break;
        fill->fillAmount = std::min(1.f, f + kFillStep);
        co_await Seconds(kFillStep);
    }
    if (fill && fill->fillAmount >= 0.97f - kSlack) {
        SetActive(itemsProgressbar.get(), false);
        // Other rises may still be running during this second; if they also find the bar full,
        // their report meets the guards of FinishedUsingItemCoroutine.
        co_await Seconds(1);
        FinishedUsingItem();
    }
}

engine::Routine LevelManager::LowerThermometerProgressBar(float amount) {
    engine::Handle<engine::Image> bar = ImageOf(thermometerProgressBar.get());
    if (!bar) co_return;
    const float start = bar->fillAmount;
    // Stops at the lowered value or at 0, whichever comes first: from 0.8 by 0.2 it ends at 0.6,
    // from 0.1 it ends at 0. The slack keeps rounding from adding one more step.
    while (bar && bar->fillAmount > start - amount + kSlack && bar->fillAmount > 0) {
        bar->fillAmount = std::max(0.f, bar->fillAmount - kFillStep);
        co_await Seconds(kFillStep);
    }
}

// ------------------------------------------------------------------ ailments

void LevelManager::SetCharactersMissions(GameObject* character) {
    Patient* p = character ? character->GetComponent<Patient>() : nullptr;
    if (!p) return;
    const AilmentChoice choice =
        ChooseAilment(GlobalVariables::selectedHospital, GlobalVariables::lastPlayedGame, engine::Random::Global());
    // The choice carries two values: the missions and markers follow setupAs, while the injury
    // picture and the log follow ailment. Keep them apart when changing either.
    p->ailment = choice.ailment;

    // A mission object the scene lacks is left out, so that the patient can still be cured.
    for (std::string_view name : MissionNames(choice.setupAs))
        if (GameObject* obj = MissionObject(name, *p, *this)) p->characterMissionItems.emplace_back(obj);

    // Markers outside the kept list are hidden; the kept ones are left as the template has them,
    // not switched on.
    const auto& kept = KeptMarkers(choice.setupAs);
    for (PatientObjectField marker : AilmentMarkers())
        if (std::find(kept.begin(), kept.end(), marker) == kept.end()) SetActive((p->*marker).get(), false);

    const int hospital = GlobalVariables::selectedHospital;
    if (hospital >= 1 && size_t(hospital) <= receptionBackgrounds.size())
        SetActive(receptionBackgrounds[size_t(hospital - 1)].get(), true);
    // The cast also rejects a negative ailment, which becomes a huge size_t. Without a matching
    // sprite the picture stays unchanged.
    if (size_t(choice.ailment) < injuryImages.size())
        if (engine::Image* picture = ImageOf(p->injuryImage.get()))
            picture->sprite = injuryImages[size_t(choice.ailment)];
}

// ------------------------------------------------------------------ high five and swap

void LevelManager::HighFivePressed() { StartCoroutine(HighFivePressedCoroutine()); }

// Shows one star more than is stored, because the high five's star is added at the end of
// HighFivePressedCoroutine. With 10 stored the text says 11; a bonus star then stores 11 and shows
// 12, and the final AddStars brings the stored number to 12.
void LevelManager::ShowStar() {
    if (auto* text = starsNumberEndHolder ? starsNumberEndHolder->GetComponent<engine::Text>() : nullptr)
        text->text = std::to_string(engine::SaturatingAdd(GlobalVariables::numberOfStars, 1));
    PlayState(starAnimationHolder.get(), names::kStarAquired);
    PlayParticles(starParticlesHolder.get());
}

engine::Routine LevelManager::HighFivePressedCoroutine() {
    // Tested before cured_ is cleared, so a press under a pop-up does not use up the patient's
    // star.
    if (menuManager && menuManager->popupOpened) co_return;
    // One star per cured patient, however many fingers press the hand.
    if (!cured_) co_return;
    // Cleared before the first wait; a second finger then stops at the check above.
    cured_ = false;

    SetButtonOn(playPatientButton1.get(), false);
    SetButtonOn(playPatientButton2.get(), false);
    Patient* p = CurrentPatient();
    Obj handButton = HighFiveButtonObject(p ? p->highfiveHand.get() : nullptr);
    SetButtonOn(handButton.get(), false);
    StartCoroutine(ReleaseButtonAfter(handButton, 1));

    ShowStar();
    if (SoundManager* s = Sound()) s->PlayHighFiveSound();
    DisableSettingsButton();
    GlobalVariables::patientsDone += 1;
    if (PatientPhoto* photo = patientPhoto.get()) photo->Offer();
    co_await Seconds(2);
    while (patientPhoto && patientPhoto->DialogOpen()) co_await Seconds(0.02);
    // The handle is read again, since the photo object may have gone while its dialog was being
    // waited for.
    if (PatientPhoto* photo = patientPhoto.get()) photo->Withdraw();

    // The count was raised above, so the offer comes with patients 3, 6, 9 and so on.
    if (GlobalVariables::patientsDone % 3 == 0) {
        // Must be set before OfferBonusStar, which clears it when nothing can be offered; the loop
        // below is then skipped and the patient does not wait.
        bonusPopupActive = true;
        OfferBonusStar();
        while (bonusPopupActive) {
            co_await Seconds(0.02);
            // The pop-up closed some other way (the back key): the offer is over.
            if (bonusPopupActive && !BonusPopupOpen()) bonusPopupActive = false;
        }
        // Set by a finished video and read once the loop has ended. It is cleared after use, so
        // the star is not given again at the next offer.
        if (rewardPlayerWithOneStar) {
            GlobalVariables::AddStars(1);
            ShowStar();
            rewardPlayerWithOneStar = false;
            co_await Seconds(2);
        }
    }

    PlayState(transitionAnimationHolder.get(), names::kTransitionAnimation);
    co_await Seconds(0.45);

    // The total that AddStars below will reach. With 19 stored and a hospital requiring 20, its
    // unlock animation plays now. This has to run before UnlockCheck, since a hospital already
    // unlocked is passed over.
    const int nextCount = engine::SaturatingAdd(GlobalVariables::numberOfStars, 1);
    for (int n = kFirstLockedHospital; n <= kHospitalCount; ++n)
        if (GlobalVariables::HospitalRequirement(n) == nextCount && !GlobalVariables::IsHospitalUnlocked(n))
            PlayState(UnlockAnimationObject(newHospitalUnlockedAnimationHolder), names::kNewHospitalUnlockedAnimation);

    EnableSettingsButton();
    StopParticles(starParticlesHolder.get());
    if (thermometerProgressBar && thermometerProgressBar->activeInHierarchy())
        SetActive(thermometerProgressBar->Parent(), false);
    for (const Obj& mission : missionItems)
        if (mission && !ItemRuleOf(mission->name).staysAfterMission) SetActive(mission.get(), false);
    currentMissionItemIndex = 0;
    // The pointer from before the waits may be stale, so the patient is looked up anew.
    p = CurrentPatient();
    if (p) SetActive(p->highfiveHand.get(), false);

    ShowMenu(patientMenu);
    if (patient && patientesMenuPatientsHolder && patientesMenuPatientsHolder->ChildCount() > 0) {
        patient->SetParent(patientesMenuPatientsHolder->Child(0));
        patient->SetLocalPosition({kReceptionX, kPatientY, 0});
    }

    // The star is stored before UnlockCheck, so that the check sees the new total.
    GlobalVariables::AddStars(1);
    GlobalVariables::UnlockCheck();
    StartCoroutine(ChangePatients());
}

bool LevelManager::BonusPopupOpen() const {
    if (!bonusStarPopup || !bonusStarPopup->activeInHierarchy()) return false;
    // Closing starts by clearing the panel's "IsOpen"; the panel hides 1.2 s later.
    const Menu* menu = bonusStarPopup->GetComponent<Menu>();
    // A panel without a Menu or an animator counts as open for as long as it is active. Treating a
    // closing panel as closed lets the waiting high five go on without sitting through the closing
    // animation.
    return !(menu && menu->_animtor && !menu->IsOpen());
}

void LevelManager::OfferBonusStar() {
    const bool videos = Constant::instance && Constant::instance->getReward();
    if (!videos || !bonusStarPopup || !menuManager || menuManager->popupOpened || menuManager->popupFullyOpened) {
        bonusPopupActive = false;  // nothing to offer: the patient does not wait
        return;
    }
    menuManager->ShowPopUpMenu(bonusStarPopup.get());
    // If the menu manager did not open the pop-up, the offer is dropped here, so the high five
    // does not wait for an answer that cannot come.
    if (!BonusPopupOpen()) bonusPopupActive = false;
}

void LevelManager::AcceptBonusStarOffer() {
    if (!bonusPopupActive || !Constant::instance) return;
    // The video may end after the level is gone, so the callback holds a handle it can test
    // instead of a bare `this`. The offer stays open while the video runs, which keeps the high
    // five waiting for the result.
    engine::Handle<LevelManager> self(this);
    Constant::instance->openVideo([self] {
        // A video that ends after the offer is over gives nothing.
        if (!self || !self->bonusPopupActive) return;
        self->rewardPlayerWithOneStar = true;
        self->bonusPopupActive = false;
        if (self->bonusStarPopup && self->bonusStarPopup->activeSelf() && self->menuManager)
            self->menuManager->ClosePopUpMenu(self->bonusStarPopup.get());
    });
}

void LevelManager::DontWantToWatchVideoForStar() {
    // The reward flag stays untouched, so the waiting high five leaves its loop and goes on
    // without a bonus star.
    bonusPopupActive = false;
    if (bonusStarPopup && bonusStarPopup->activeSelf() && menuManager)
        menuManager->ClosePopUpMenu(bonusStarPopup.get());
}

engine::Routine LevelManager::ChangePatients() {
    if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), names::kMouthOpen);
    co_await Seconds(0.5);
    // Looked up again after the half second. This routine sets both walks going but does not
    // itself exchange `patient` and `nextPatient`.
    if (Patient* leaving = CurrentPatient()) leaving->CharacterFinishedLeave();
    if (Patient* arriving = nextPatient ? nextPatient->GetComponent<Patient>() : nullptr)
        arriving->CharacterComingToOrdination();
    if (SoundManager* s = Sound()) s->PlayCatWalkingSound();
    // The leaving patient walks now and the play buttons wait for the arriving one.
    inTreatment_ = false;
}

// ------------------------------------------------------------------ plasters and food

void LevelManager::CreatePiece(const Obj& templ, const Obj& tray) {
    // Plasters and food share this one pressed sprite. It is cleared after the copy has taken it,
    // so one press makes one piece.
    if (!clickedPlasterImage || !templ) return;
    const engine::Vec3 at = ScreenToWorld(engine::Input::mousePosition());
    GameObject* piece = GameObject::Instantiate(templ.get(), doctorMenu.get());
    piece->SetPosition(at);
    piece->SetLocalScale({1, 1, 1});
    if (engine::Image* image = ImageOf(piece)) image->sprite = clickedPlasterImage;
    clickedPlasterImage.reset();
    // The tray stops scrolling while the piece follows the finger; it is still off when this
    // method returns.
    if (auto* scroll = tray ? tray->GetComponent<engine::ScrollRect>() : nullptr) scroll->SetEnabled(false);
}

void LevelManager::CreatePlaster() { CreatePiece(plaster, plastersScrollRect); }

void LevelManager::CreateFood() { CreatePiece(food, foodScrollRect); }

}  // namespace game
