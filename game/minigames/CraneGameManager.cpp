#include "game/minigames/CraneGameManager.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics2D.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/state/MenuManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] {
    CraneGameManager::points = 0;
    CraneGameManager::gameManager.reset();
}};
}  // namespace

using engine::GameObject;

int CraneGameManager::points = 0;
engine::Handle<CraneGameManager> CraneGameManager::gameManager;

namespace {

// In degrees, and far below one step of the swing, so it only picks the side of upright and does
// not visibly move the arm.
constexpr float kUprightLean = 1e-3f;
// Quarters are started and stopped by these names. The empty first entry lets quarter numbers 1 to
// 4 index the table directly.
const char* const kQuarterNames[] = {"", "MoveCraneQ1", "MoveCraneQ2", "MoveCraneQ3", "MoveCraneQ4"};

CraneControlls* Controls() {
    CraneGameManager* m = CraneGameManager::gameManager.get();
    return m && m->craneObject ? m->craneObject->GetComponent<CraneControlls>() : nullptr;
}

// The caught creature is simply the catch point's first child, put there by OnTriggerEnter2D, so
// the catch point must have no child of its own in the scene.
GameObject* Caught() {
    CraneGameManager* m = CraneGameManager::gameManager.get();
    GameObject* claw = m ? m->craneCollider.get() : nullptr;
    return claw && claw->ChildCount() > 0 ? claw->Child(0) : nullptr;
}

// A press that went to a button (back, settings) is that button's, not a tap for the crane.
bool PressOnAControl() {
    // The press may land on a label or picture inside a button, so the parents are searched too.
    for (GameObject* o = engine::Input::pressedObject(); o; o = o->Parent())
        if (o->GetComponent<engine::Button>()) return true;
    return false;
}

// The claw's catch box takes part in contacts only during a grab: at rest it hangs low
// enough to brush the nearest creatures as the arm swings, and a creature caught then would
// be counted by the next tap, even one that missed.
void SetClawCatching(bool on) {
    CraneGameManager* m = CraneGameManager::gameManager.get();
    GameObject* claw = m ? m->craneCollider.get() : nullptr;
    if (auto* box = claw ? claw->GetComponent<engine::Collider2D>() : nullptr) box->SetEnabled(on);
}

}  // namespace

// ------------------------------------------------------------------ the game

void CraneGameManager::Awake() {
    gameManager = this;
    candyPositions = {{-258, -219, 0}, {85, -203, 0}, {304, -314, 0}, {121, -474, 0}, {-134, -448, 0}};
    if (maxPoints != kCreaturePlaces)
        engine::Log::Write("CraneGame: maxPoints is " + std::to_string(maxPoints) + ", expected " +
                           std::to_string(kCreaturePlaces) + " (one per creature place)");
}

void CraneGameManager::StartGame() {
    BeginGame();
    StartCoroutine(StartGameCoroutine());
}

engine::Routine CraneGameManager::StartGameCoroutine() {
    co_await engine::Seconds(0.1);
    if (progressBar) progressBar->fillAmount = 0;
    if (craneObject) craneObject->SetLocalRotation(0);
    GameObject* holder = candyHolder ? candyHolder.get() : gameObject();
    auto& random = engine::Random::Global();
    for (int i = 0; i < kCreaturePlaces && !candys.empty(); ++i) {
        const GameObject* templ = candys[size_t(random.Range(0, int(candys.size())))].get();
        if (!templ) continue;
        GameObject* creature = GameObject::Instantiate(templ, {0, 0, 0}, holder);
        creature->SetLocalScale({1, 1, 1});
        creature->SetLocalPosition(candyPositions[size_t(i)]);
        if (auto* a = creature->GetComponent<engine::Animator>())
            a->Play(names::kEarBacteriaGameIdle, 0, 0.22f * float(i));
    }
    co_await engine::Seconds(1);
    points = 0;
    gameFinished = false;
    ResetProgressBar(float(maxPoints));
    if (CraneControlls* c = Controls()) c->StartCraneRotation();
}

// ------------------------------------------------------------------ the swing

float CraneControlls::ReadAngle() const {
    // fmod keeps the sign, so -1.2 stays -1.2 and becomes 358.8 here.
    float z = std::fmod(gameObject()->localRotation(), 360.f);
    if (z < 0) z += 360.f;
    return z;
}

void CraneControlls::StartCraneRotation() {
    canGrab = true;
    candyGrabed = false;
    resumeTaken_ = true;
    steplessQuarters_ = 0;
    lean_ = 0;
    SetClawCatching(false);
    if (craneColliderHolder) craneColliderStartPosition = craneColliderHolder->localPosition();
    GameObject* animated = gameObject()->ChildCount() > 0 ? gameObject()->Child(0) : nullptr;
    anim = animated ? animated->GetComponent<engine::Animator>() : nullptr;
    StartQuarter(1);
}

void CraneControlls::StartQuarter(int quarter) {
    if (quarter < 1 || quarter > 4) return;
    StartCoroutine(kQuarterNames[quarter], MoveCrane(quarter));
}

// Reaches only the named quarters; a pending ContinueMovingCoroutine is started without a name and
// runs on.
void CraneControlls::StopAllMovementCoroutines() {
    for (int q = 1; q <= 4; ++q) StopCoroutine(kQuarterNames[q]);
}

engine::Routine CraneControlls::MoveCrane(int quarter) {
    const CraneGameManager* m = CraneGameManager::gameManager.get();
    const float s = m ? m->craneRotationSpeed : 0.f;
    const float mx = m ? m->maxCraneAngle : 0.f;
    // Example: quarter 4 ends on exactly 360, which reads back as 0. Nudged to 0.001, it lets
    // quarter 1 carry on upwards; a plain 0 would fail there and quarter 2 would turn the arm
    // back.
    float z = ReadAngle();
    // The steps come back to upright exactly (0 reads as 360 minus nothing): read on the side
    // the arm was swinging to, as a swing that just passed upright would. Before the first
    // quarter there is no side, so the first swing starts towards negative angles.
    if (z == 0 && lean_ != 0) z = lean_ > 0 ? kUprightLean : 360 - kUprightLean;
    // This also ends the lock a tap put on grabbing, once the swing has resumed.
    canGrab = true;
    currentMovement = quarter;
    // Quarters 1 and 3 may overshoot the amplitude by part of a step, so 2 and 4 accept one step
    // more. With 48 and 1.2, an arm at 47.5 goes to 48.7, which quarter 2 still takes, as it is
    // below 49.2.
    auto holds = [&] {
        switch (quarter) {
            case 1:
                return 0 < z && z <= mx;
            case 2:
                return 0 <= z && z < mx + s;
            case 3:
                return 360 - mx <= z && z <= 360;
            default:
                return 360 - mx - s < z && z < 360;
        }
    };
    bool stepped = false;
    const int lean = quarter == 1 || quarter == 4 ? 1 : -1;
    while (holds()) {
        // The angle is kept unwrapped during a quarter, as the bounds need: 359.5 goes to 360.7
        // and ends quarter 4, and the next quarter reads it back as about 0.7.
        z += quarter == 1 || quarter == 4 ? s : -s;
        gameObject()->SetLocalRotation(z);
        stepped = true;
        lean_ = lean;
        co_await engine::Seconds(0.02);
    }
    // A quarter that could not step hands on at once; four such in a row would hand on for
    // ever in one frame (a zero speed or amplitude, or an angle on a bound), so then the
    // swing waits a step before trying again.
    steplessQuarters_ = stepped ? 0 : steplessQuarters_ + 1;
    if (steplessQuarters_ >= 4) co_await engine::Seconds(0.02);
    if (canGrab) StartQuarter(quarter % 4 + 1);
}

void CraneControlls::Update() {
    const CraneGameManager* m = CraneGameManager::gameManager.get();
    if (!engine::Input::GetMouseButtonDown(0) || !canGrab || !m || m->gameFinished) return;
    if (menuManager && menuManager->popupOpened) return;
    if (PressOnAControl()) return;
    if (currentMovement >= 1 && currentMovement <= 4) {
        canGrab = false;
        resumeTaken_ = false;
        StopAllMovementCoroutines();
        SetClawCatching(true);
        if (anim) anim->Play(names::kCraneGrabCandy, 0, 0);
    }
    if (SoundManager* sound = treatment::Sound()) sound->PlayCraneSound();
}

void CraneControlls::ContinueMoving() {
    if (resumeTaken_) return;
    resumeTaken_ = true;
    SetClawCatching(false);  // the claw is back at the top
    StartCoroutine(ContinueMovingCoroutine());
}

engine::Routine CraneControlls::ContinueMovingCoroutine() {
    co_await engine::Seconds(0.2);
    StartQuarter(currentMovement);
    if (craneColliderHolder) craneColliderHolder->SetLocalPosition(craneColliderStartPosition);
}

// ------------------------------------------------------------------ catching

void CraneCandyDetection::OnTriggerEnter2D(engine::Collider2D* other) {
    CraneControlls* controls = Controls();
    if (!other || !controls || controls->candyGrabed || !controls->Grabbing()) return;
    GameObject* creature = other->gameObject();
    if (creature->tag != names::kCandy) return;
    if (auto* a = creature->GetComponent<engine::Animator>()) a->SetEnabled(false);
    controls->candyGrabed = true;
    creature->SetParent(gameObject(), true);
    creature->SetLocalPosition({0, 0, 0});
    if (GameObject* body = creature->Child(0)) body->SetLocalPosition({0, 0, 0});
}

void CraneGameAnimationEvents::PlayKilledAnimation() {
    GameObject* creature = Caught();
    if (!creature) return;
    if (SoundManager* sound = treatment::Sound()) sound->PlayBacteriaKillSound();
    if (auto* a = creature->GetComponent<engine::Animator>()) {
        a->SetEnabled(true);
        a->Play(names::kEarbacteriaGameKilled, 0, 0);
    }
}

void CraneGameAnimationEvents::IfNotCachedThanContinue() {
    if (Caught()) return;
    if (CraneControlls* c = Controls()) c->ContinueMoving();
}

// The swing is resumed whether or not there was a catch. Clearing `candyGrabed` before scoring
// makes a catch count once and frees the claw for the next; the creature is destroyed last, as
// Caught still has to find it.
void CraneGameAnimationEvents::AlowCraneToGrabAndContinueMoving() {
    CraneControlls* c = Controls();
    CraneGameManager* m = CraneGameManager::gameManager.get();
    if (!c || !m) return;
    c->ContinueMoving();
    if (!c->candyGrabed) return;
    c->candyGrabed = false;
    ++CraneGameManager::points;
    m->UpdateProgressBar();
    if (CraneGameManager::points == m->maxPoints) m->GameCompleted();
    if (GameObject* creature = Caught()) GameObject::Destroy(creature);
}

bool CraneGameAnimationEvents::OnMessage(std::string_view message, std::string_view) {
    if (message == names::kAlowCraneToGrabAndContinueMoving) {
        AlowCraneToGrabAndContinueMoving();
    } else if (message == names::kIfNotCachedThanContinue) {
        IfNotCachedThanContinue();
    } else if (message == names::kPlayKilledAnimation) {
        PlayKilledAnimation();
    } else {
        return false;
    }
    return true;
}

}  // namespace game
