// "LevelScene", the treatment level of the chosen hospital. Patients wait at the reception
// ("PatientsMenu"); pressing the patient (or a play button) takes it to the doctor menu
// ("DoctorMenu"), where its missions come up one at a time: its own medical items beside
// it, the mini-game panels, the X-ray plate and the plaster and food trays. The high five
// of a cured patient flies a star into the counter, and the next patient walks in.
//
// Draw order, back to front: the reception backgrounds, the two menus, the mini-game
// panels, the bars, the buttons and the star counter, the effects, the paw wipe, the
// pop-ups (message, bonus star, settings) and the loading curtain.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/EarSewingTeethGames.h"
#include "content/prefabs/Hints.h"
#include "content/prefabs/Items.h"
#include "content/prefabs/LevelPieces.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/PatientPhoto.h"
#include "content/prefabs/PatientPrefab.h"
#include "content/prefabs/PlastersFood.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Rendgen.h"
#include "content/prefabs/Screen.h"
#include "content/prefabs/Ui.h"
#include "content/prefabs/minigames/BonePuzzle.h"
#include "content/prefabs/minigames/Crane.h"
#include "content/prefabs/minigames/MagicPotion.h"
#include "content/prefabs/minigames/MouthBacteria.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/SoundManager.h"
#include "game/guidance/HintHand.h"
#include "game/guidance/ToolTarget.h"
#include "game/minigames/BonePartScript.h"
#include "game/minigames/CraneGameManager.h"
#include "game/minigames/EarBacteria.h"
#include "game/minigames/MiniGameNames.h"
#include "game/minigames/TeethManager.h"
#include "game/minigames/TeethTool.h"
#include "game/state/GlobalVariables.h"
#include "game/state/Menu.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"
#include "game/state/StateNames.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/MissionGame.h"
#include "game/treatment/Patient.h"
#include "game/treatment/PincetteItem.h"
#include "game/treatment/ShawingWound.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;

namespace {

constexpr int kHospitals = 8;
constexpr int kInjuries = 10;

// The reception and the doctor menu: full-screen menus that change under the paw wipe,
// so they need no motion of their own; "IsOpen" is there for the menus to set.
GameObject* StillMenu(std::string_view name, GameObject* canvas) {
    GameObject* menu = GameObject::CreateUI(name, canvas);
    menu->StretchToParent();
    auto* animator = menu->AddComponent<engine::Animator>();
    animator->AddState("Idle", engine::ClipBuilder("Idle", 0.1f).Build());
    animator->AddParameter(game::names::kIsOpen, false);
    menu->AddComponent<game::Menu>();
    return menu;
}

// A healed wound, as the creme and the cotton stick leave it: a little plaster.
engine::SpriteRef HealedWoundSprite() {
    auto& sprites = engine::SpriteLibrary::Global();
    if (!sprites.Contains(game::names::kFixedThornAndWound))
        sprites.AddSvgFile(std::string(game::names::kFixedThornAndWound), "art/items/item_plaster_3.svg", {200, 104});
    return sprites.Find(game::names::kFixedThornAndWound);
}

// "PatientsMenu": the reception. The patients stand in "PatientsHolder/PatientSlot", whose
// button (the whole patient) starts the treatment, as the two play buttons do.
GameObject* Reception(GameObject* canvas, game::LevelManager* level) {
    GameObject* menu = StillMenu("PatientsMenu", canvas);
    GameObject* holder = GameObject::CreateUI("PatientsHolder", menu);
    holder->StretchToParent();

    Handle<game::LevelManager> lm = level;
    auto play = [lm] {
        if (lm) lm->SetCurrentLevel();
    };
    GameObject* slot = GameObject::CreateUI("PatientSlot", holder, {600, 560});
    auto* area = slot->AddComponent<engine::Image>();
    auto& sprites = engine::SpriteLibrary::Global();
    area->sprite = sprites.Contains("solid_white") ? sprites.Find("solid_white") : sprites.AddSolid("solid_white");
    area->color = {1, 1, 1, 0};  // the patients are what the child sees and presses
    MakeButton(
        slot,
        [play] {
            if (game::SoundManager* sound = game::SoundManager::Instance()) sound->PlayCatSound();
            play();
        },
        false);
    slot->GetComponent<engine::Button>()->pressedScale = 0.96f;

    GameObject* play1 = RoundButton("PlayButton1", menu, ButtonFace::Coral, "icon_play", {470, -236}, 160, play);
    BobAnimator(play1->FindChild("Icon"), 1.f, 1.14f, 1.1f);
    GameObject* play2 = RoundButton("PlayButton2", menu, ButtonFace::Mint, "paw", {-492, -248}, 130, play);
    level->patientMenu = menu;
    level->patientesMenuPatientsHolder = holder;
    level->playPatientButton1 = play1;
    level->playPatientButton2 = play2;
    return menu;
}

// "DoctorMenu": the hospital's doctor room with the patient in the middle, and the
// level's own missions: the X-ray plate and the plaster and food trays.
GameObject* DoctorRoom(GameObject* canvas, game::LevelManager* level, int hospital) {
    GameObject* menu = StillMenu("DoctorMenu", canvas);
    for (int n = 1; n <= kHospitals; ++n) {
        GameObject* room = Backdrop(menu, "doctor" + std::to_string(n), "Hospital" + std::to_string(n));
        room->SetActive(false);
        room->SetMadeAheadWhileInactive(n == hospital);  // the level shows its own hospital's
        level->hospitalBackgrounds.emplace_back(room);
    }
    // A soft plate where the items of the missions rest, one at a time.
    GameObject* spot = Picture("ItemSpot", menu, "circle_soft", {250, 200}, kDoctorPatientOrigin + kItemRest);
    spot->GetComponent<engine::Image>()->color = {1, 1, 1, 0.7f};

    GameObject* holder = GameObject::CreateUI("DoctorPatientHolder", menu, kPatientSize);
    holder->SetAnchoredPosition(kDoctorPatientOrigin);
    level->doctorMenuPatientHolder = holder;

    // The X-ray plate waits at the right; the bones it shows lie over the patient's left
    // front leg, the break in the middle of the leg (the bandage's place).
    const Vec2 legMiddle = kDoctorPatientOrigin + Vec2{-66, kFeetY + 106 + 14};
    level->rendgenItem = XRayPlate(menu, kDoctorPatientOrigin + Vec2{430, 20}, legMiddle - kFractureAt);
    const Tray plasters = PlastersTray(menu, {0, -262});
    level->plastersPlateHolder = plasters.plate;
    level->plastersScrollRect = plasters.scroll;
    const Tray food = FoodTray(menu, {0, -262});
    level->foodPlateHolder = food.plate;
    level->foodScrollRect = food.scroll;

    return menu;
}

// The seven mini-games, each a panel shown as the level's menu while it runs.
void MiniGamePanels(GameObject* canvas, game::LevelManager* level, int hospital) {
    level->craneGame = CranePanel(canvas, hospital, level->menuManager.get());
    level->mouthBacteriaGame = MouthBacteriaPanel(canvas, hospital);
    level->bonesPuzzleGame = BonePuzzlePanel(canvas, hospital);
    level->magicPotionGame = MagicPotionPanel(canvas, hospital, level);  // with the pouring place
    level->seekAndDestroyBacteriasGame = SeekAndDestroyPanel(canvas, hospital);
    level->sewingWoundGame = SewingPanel(canvas, hospital);
    level->teethGame = TeethPanel(canvas, hospital);
}

// The first gesture of each mini-game while its panel is up: squash a germ, drop the claw,
// a bone onto the X-ray, the recipe's potion into the cauldron, the hole over a bacterium,
// the needle along the first thread, the tool of the moment onto a cavity.
void MiniGameHints(game::HintHand* hint, game::LevelManager* level) {
    using Rule = std::optional<game::HintTarget>;
    auto tap = [](GameObject* target) -> Rule {
        if (!target) return std::nullopt;
        return game::HintTarget{target, {}};
    };
    auto drag = [](GameObject* from, GameObject* to) -> Rule {
        if (!from || !to) return std::nullopt;
        return game::HintTarget{from, to};
    };
    const Handle<GameObject> mouth = level->mouthBacteriaGame, crane = level->craneGame, bones = level->bonesPuzzleGame,
                             potion = level->magicPotionGame, seek = level->seekAndDestroyBacteriasGame,
                             sewing = level->sewingWoundGame, teeth = level->teethGame;
    // The biggest germ: one that has fully popped up, not one still growing in.
    hint->AddRule("mouth", [mouth, tap]() -> Rule {
        GameObject* germs = FindActiveNamed(mouth.get(), {"Bacterias"});
        GameObject* best = nullptr;
        float bestSize = 0;
        for (int i = 0; germs && i < germs->ChildCount(); ++i) {
            GameObject* germ = germs->Child(i)->FindChild("Animated/Germ");
            if (!germ || !germ->activeInHierarchy()) continue;
            const float size = game::HintHand::BoxOf(*germ).size.x;
            if (size > bestSize) best = germ, bestSize = size;
        }
        return tap(best);
    });
    // A tap on the claw just as its drop would land on a creature: the hand shows it while
    // the swinging arm is about to point at one, so a tap on the hand's press catches.
    hint->AddRule("crane", [crane, tap]() -> Rule {
        const game::CraneGameManager* game = game::CraneGameManager::gameManager.get();
        if (!game || !crane || !crane->activeInHierarchy() || game->gameFinished || !game->craneObject)
            return std::nullopt;
        const auto* controls = game->craneObject->GetComponent<game::CraneControlls>();
        GameObject* claw = FindActiveNamed(crane.get(), {"Claw"});
        if (!controls || !controls->canGrab || !claw) return std::nullopt;
        const int quarter = controls->currentMovement;
        const float way = quarter == 1 || quarter == 4 ? 1.f : -1.f;
        float now = controls->ReadAngle();
        if (now > 180) now -= 360;
        // How far the arm turns between the hand's showing and its press.
        const float lead = game->craneRotationSpeed / 0.02f * game::HintHand::kTapPressSeconds;
        const engine::Vec2 pivot = game->craneObject->position().xy();
        GameObject* holder = game->candyHolder ? game->candyHolder.get() : crane.get();
        for (const auto& child : holder->Children()) {
            if (child->tag != "Candy" || child->IsDestroyQueued() || !child->activeInHierarchy()) continue;
            const engine::Vec2 d = child->position().xy() - pivot;
            const float at = std::atan2(d.x, -d.y) * 180.f / 3.14159265f;
            // Well inside the claw's reach of the creature, as an angle seen from the pivot.
            const float half = std::atan2(0.6f, d.Length()) * 180.f / 3.14159265f;
            // The hand shows from a press's lead before the arm points at the creature until
            // it has passed it, so that a tap on the hand's press lands on it.
            const float ahead = (at - now) * way;
            if (ahead > -half && ahead < half + lead) return tap(claw);
        }
        return std::nullopt;
    });
    // A loose bone to its own outline on the X-ray.
    hint->AddRule("bones", [bones, drag]() -> Rule {
        GameObject* pieces = FindActiveNamed(bones.get(), {"Pieces"});
        if (!pieces) return std::nullopt;
        const auto scripts = pieces->GetComponentsInChildren<game::BonePartScript>();
        for (const game::BonePartScript* bone : scripts) {
            if (!bone->part || bone->boneMatched || bone->holdingThisPart) continue;
            for (const game::BonePartScript* slot : scripts)
                if (!slot->part && slot->boneIndex == bone->boneIndex)
                    return drag(bone->gameObject(), slot->gameObject());
        }
        return std::nullopt;
    });
    hint->AddRule("potion", [potion, drag]() -> Rule {
        GameObject* panel = potion.get();
        GameObject* cauldron = FindActiveNamed(panel, {game::names::kCauldron});
        GameObject* shelf = FindActiveNamed(panel, {"Shelf"});
        if (!shelf) return std::nullopt;
        // The bottle that looks like the first potion of the recipe not yet ticked.
        engine::SpriteRef wanted;
        if (GameObject* recipe = FindActiveNamed(panel, {"Recipe"}))
            for (int i = 0; i < recipe->ChildCount() && !wanted; ++i) {
                GameObject* p = recipe->Child(i);
                GameObject* tick = p->FindChild(game::names::kTick);
                auto* image = p->GetComponent<engine::Image>();
                if (p->activeInHierarchy() && image && !(tick && tick->activeInHierarchy())) wanted = image->sprite;
            }
        std::vector<GameObject*> bottles;
        std::vector<GameObject*> stack{shelf};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy()) continue;
            if (o->name == game::names::kPotion) bottles.push_back(o);
            for (int i = 0; i < o->ChildCount(); ++i) stack.push_back(o->Child(i));
        }
        for (GameObject* b : bottles)
            if (auto* image = b->GetComponent<engine::Image>(); image && wanted && image->sprite == wanted)
                return drag(b, cauldron);
        return drag(bottles.empty() ? nullptr : bottles.front(), cauldron);
    });
    // A live bacterium: tapped where the hole already shows it, else the hole slid over it.
    hint->AddRule("seek", [seek, drag]() -> Rule {
        GameObject* panel = seek.get();
        GameObject* hole = FindActiveNamed(panel, {"Hole"});
        if (!hole) return std::nullopt;
        const game::ScreenBox view = game::HintHand::BoxOf(*hole);
        GameObject* nearest = nullptr;
        float nearestDistance = 0;
        for (game::EarBacteria* bug : panel->GetComponentsInChildren<game::EarBacteria>()) {
            GameObject* b = bug->gameObject();
            if (bug->alreadyDestroyed || !b->activeInHierarchy() || b->IsDestroyQueued()) continue;
            const float d = (game::HintHand::BoxOf(*b).centre - view.centre).Length();
            if (!nearest || d < nearestDistance) nearest = b, nearestDistance = d;
        }
        if (!nearest) return std::nullopt;
        if (nearestDistance < view.size.x * 0.3f) return game::HintTarget{nearest, {}};
        return drag(hole, nearest);
    });
    // The first open thread, along its guide: from the dot to the arrow.
    hint->AddRule("sewing", [sewing, drag]() -> Rule {
        GameObject* start = FindActiveNamed(sewing.get(), {"GuideStart"});
        if (!start) return std::nullopt;
        return drag(start, start->Parent()->FindChild("GuideEnd"));
    });
    // The tool in hand onto the next picked tooth that still needs it, held there as long
    // as the work on that tooth takes.
    hint->AddRule("teeth", [teeth]() -> Rule {
        const game::TeethManager* game = game::TeethManager::teethManager.get();
        if (!game || !teeth || !teeth->activeInHierarchy()) return std::nullopt;
        GameObject* tool =
            FindActiveNamed(teeth.get(), {game::names::kDrill, game::names::kFixMaterial, game::names::kPolisher});
        if (!tool) return std::nullopt;
        const std::string_view stage = tool->name == game::names::kDrill         ? game::names::kCavity
                                       : tool->name == game::names::kFixMaterial ? "TeethHole"
                                                                                 : "FixedTooth";
        const auto* work = tool->GetComponent<game::TeethTool>();
        for (size_t t = 0; t < game->selectedTeeth.size() && t < game->missionCounters.size(); ++t) {
            GameObject* tooth = game->selectedTeeth[t].get();
            if (!tooth || !tooth->activeInHierarchy() || tooth->name != stage) continue;
            const float left = std::max(0.f, game->fixingToothTime - game->missionCounters[t]);
            const float steps = work && work->fixingSpeed > 0 ? std::ceil(left / work->fixingSpeed) : 50.f;
            game::HintTarget held{tool, tooth};
            held.holdSeconds = steps * 0.02f + 0.6f;  // the work's physics steps, and a little over
            return held;
        }
        return std::nullopt;
    });
}

// The hint hand of the level: the high five of a cured patient, the patient at the
// reception, the lit item of the doctor room dragged to its place (or to the patient).
// Quiet while the paw wipe passes and while the star flies to the counter.
void LevelHints(GameObject* canvas, game::MenuManager* menus, game::LevelManager* level) {
    game::HintHand* hint = HintHandOverlay(canvas, menus);
    Handle<game::LevelManager> lm = level;
    hint->AddQuiet([lm] {
        return lm && lm->transitionAnimationHolder && OnScreen(lm->transitionAnimationHolder->FindChild("Wipe"));
    });
    hint->AddQuiet([lm] {
        if (!lm || !lm->starAnimationHolder) return false;
        auto* animator = lm->starAnimationHolder->GetComponent<engine::Animator>();
        return animator && animator->IsInState(game::names::kStarAquired) && animator->GetNormalizedTime() < 1.f;
    });
    // A mini-game's completion: its success sparkles, then the wipe back to the room.
    hint->AddQuiet([lm] {
        if (!lm) return false;
        for (const Handle<GameObject>* panel :
             {&lm->craneGame, &lm->mouthBacteriaGame, &lm->bonesPuzzleGame, &lm->magicPotionGame,
              &lm->seekAndDestroyBacteriasGame, &lm->sewingWoundGame, &lm->teethGame})
            if (*panel && (*panel)->activeInHierarchy())
                for (const game::MissionGame* g : (*panel)->GetComponentsInChildren<game::MissionGame>())
                    if (g->Completing()) return true;
        return false;
    });
    MiniGameHints(hint, level);
    hint->AddRule("highfive", [lm]() -> std::optional<game::HintTarget> {
        if (!lm || !lm->highFiveHand) return std::nullopt;
        // The raised paw itself, the button the child gives the high five on; the hand's
        // holder spans the whole patient.
        if (GameObject* paw = FindActiveNamed(lm->highFiveHand.get(), {"HandButton"})) return game::HintTarget{paw, {}};
        return game::HintTarget{lm->highFiveHand, {}};
    });
    hint->AddRule("reception", [lm]() -> std::optional<game::HintTarget> {
        if (!lm || lm->InTreatment() || !lm->patientMenu || !lm->patientMenu->activeInHierarchy() || !lm->patient)
            return std::nullopt;
        const auto* walker = lm->patient->GetComponent<game::Patient>();
        if (walker && walker->IsWalking()) return std::nullopt;
        return game::HintTarget{lm->patient, {}};
    });
    hint->AddRule("doctor", [lm]() -> std::optional<game::HintTarget> {
        if (!lm || !lm->doctorMenu || !lm->doctorMenu->activeInHierarchy()) return std::nullopt;
        const int i = lm->currentMissionItemIndex;
        if (i < 0 || size_t(i) >= lm->missionItems.size() || !lm->missionItems[size_t(i)]) return std::nullopt;
        GameObject* item = lm->missionItems[size_t(i)].get();
        if (!item->IsChildOf(lm->doctorMenu.get()) && item != lm->doctorMenu.get()) return std::nullopt;
        Handle<GameObject> patient = lm->doctorMenuPatientHolder;
        if (auto* drag = item->GetComponent<game::DragItemToAppropriatePlace>()) {
            if (drag->Dropped()) return std::nullopt;
            for (const auto& place : drag->placesToDragItem)
                if (place && place->activeInHierarchy()) return game::HintTarget{item, place};
        }
        // Where the tool or the tray's piece does its work; the patient's middle when its
        // rule names no place.
        Handle<GameObject> end = patient;
        if (GameObject* spot = game::WhereToolWorks(item, patient.get())) end = spot;
        // A tray: its first piece.
        if (auto* scroll = item->GetComponent<engine::ScrollRect>(); scroll && scroll->content) {
            GameObject* content = scroll->content.get();
            for (int c = 0; c < content->ChildCount(); ++c)
                if (content->Child(c)->activeInHierarchy()) return game::HintTarget{content->Child(c), end};
            return std::nullopt;
        }
        game::HintTarget shown{item, end};
        // The tweezers and the clamp take what they touch on the way and carry it to their dish.
        if (item->GetComponent<game::PincetteItem>() && end != patient) {
            const char* dish = item->name == "ClampItem" ? "RemovedCreatures" : "RemovedThorns";
            if (GameObject* zone = FindActiveNamed(patient.get(), {dish})) {
                shown.via = end;
                shown.dragTo = zone;
            }
        }
        // A tool that works while held over its place rests there as long as its work takes.
        if (const auto* hold = item->GetComponent<game::HoldingItemOverItem>())
            shown.holdSeconds = hold->neededTime + 0.5f;
        // The razor and the spray work a patch or a tick for as long as they touch it.
        if (const auto* patch = end->GetComponent<game::ShawingWound>(); patch && patch->shawingSpeed > 0)
            shown.holdSeconds = (1 - patch->percentageShawed) / patch->shawingSpeed + 0.5f;
        return shown;
    });
}

}  // namespace

void BuildLevelScene() {
    const int hospital = std::clamp(game::GlobalVariables::selectedHospital, 1, kHospitals);
    Screen s = StartScreen({});  // each menu brings its own background
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* level = GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
    level->menuManager = s.menus;

    // The receptions, one per hospital, behind everything; the level shows the chosen one,
    // so "Canvas/Background" is always the reception of this hospital.
    for (int n = 1; n <= kHospitals; ++n) {
        GameObject* reception = Backdrop(s.canvas, "reception" + std::to_string(n));
        reception->SetActive(false);
        reception->SetMadeAheadWhileInactive(n == hospital);
        level->receptionBackgrounds.emplace_back(reception);
    }
    GameObject* reception = Reception(s.canvas, level);
    DoctorRoom(s.canvas, level, hospital)->SetActive(false);
    level->doctorMenu = s.canvas->FindChild("DoctorMenu");
    MiniGamePanels(s.canvas, level, hospital);

    level->itemsProgressbar = ProgressBar("ItemsProgressBar", s.canvas, "heart");
    level->bonesGameProgressBar = ProgressBar("BonesProgressBar", s.canvas, "heart");

    GameObject* back = BackButton(s.canvas);
    Handle<game::NavigationButtons> navigation = back->AddComponent<game::NavigationButtons>();
    OnClick(back, [navigation] {
        if (navigation) navigation->GoToCharacterSelectScene();
    });

    const StarAward star = StarAnimation(s.canvas);
    level->starAnimationHolder = star.holder;
    level->starsNumberEndHolder = star.countText;
    level->starParticlesHolder = StarParticles(s.canvas);
    level->sparcleParticle = SparkleParticles(s.canvas);
    level->successParticle = SuccessParticles(s.canvas);
    level->newHospitalUnlockedAnimationHolder = NewHospitalBanner(s.canvas);
    level->transitionAnimationHolder = TransitionWipe(s.canvas);

    GameObject* popUps = PopUpsHolder(s.canvas);
    GameObject* message = MessagePopUp(popUps, s.menus);
    GameObject* bonus = BonusStarPopUp(popUps, level);
    GameObject* settings = SettingsPopUp(popUps, s.menus, true);
    level->bonusStarPopup = bonus;

    Handle<game::MenuManager> manager = s.menus;
    Handle<GameObject> settingsPopUp = settings;
    GameObject* settingsButton = RoundButton("SettingsButton", s.canvas, ButtonFace::Sky, "icon_settings", {560, 272},
                                             112, [manager, settingsPopUp] {
                                                 if (manager && settingsPopUp)
                                                     manager->ShowPopUpMenu(settingsPopUp.get());
                                             });
    settingsButton->SetSiblingIndex(popUps->SiblingIndex());  // below the pop-ups
    // The photo dialog and its flash cover the level and its buttons, not the pop-ups.
    game::PatientPhoto* photo = PatientPhotoCorner(s.canvas);
    photo->gameObject()->SetSiblingIndex(popUps->SiblingIndex());
    level->patientPhoto = photo;
    level->settingsButton = settingsButton;
    LoadingCurtain(s.canvas);

    // Everything the patients and the items need from the level.
    for (Species species : {Species::Cat, Species::Dog, Species::Bunny, Species::Bear})
        level->deceasedCharacters.emplace_back(PatientTemplate(species));
    for (int i = 0; i < kInjuries; ++i)
        level->injuryImages.push_back(engine::SpriteLibrary::Global().Find("injury_" + std::to_string(i)));
    level->fixedThornAndWoundSprite = HealedWoundSprite();
    level->plaster = FollowingPlaster();
    level->food = FollowingFood();
    level->allMissionItems = {level->craneGame,       level->mouthBacteriaGame,           level->bonesPuzzleGame,
                              level->magicPotionGame, level->seekAndDestroyBacteriasGame, level->sewingWoundGame,
                              level->teethGame,       level->plastersScrollRect,          level->foodScrollRect,
                              level->rendgenItem};

    LevelHints(s.canvas, s.menus, level);

    s.menus->currentMenu = reception->GetComponent<game::Menu>();
    // The back key opens entry 2; entry 1 is the bonus offer, hidden until it is made.
    s.menus->disabledObjects = {message, bonus, settings};
}

}  // namespace content
