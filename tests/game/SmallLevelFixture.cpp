/*
 * Builds a start-up scene and a treatment level entirely in code, and gives tests the calls to
 * boot, open and inspect them. Small helpers make UI objects, which the patient builder and the
 * level builder combine; the level builder then hands the results to the level manager as handles.
 * SetUp registers the scenes without building them, so a test fills in options first, then calls
 * BootLevel, may swap missions, and calls StartTreatment. The query methods at the end read the
 * recorded audio events and the live objects.
 */
#include "SmallLevelFixture.h"

#include <initializer_list>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/host/Constant.h"
#include "game/state/GlobalVariables.h"
#include "game/state/Menu.h"
#include "game/state/MenuManager.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/SwapPatientsControl.h"
#include "game/treatment/TreatmentStatics.h"

namespace treattest {

using engine::GameObject;
using engine::Vec2;

namespace {

// Position comes before size here, while CreateUI takes the size itself. Callers that pass just a
// name and a parent get an 80 by 80 object at the parent's anchor point.
GameObject* UI(const std::string& name, GameObject* parent, Vec2 at = {}, Vec2 size = {80, 80}) {
    GameObject* o = GameObject::CreateUI(name, parent, size);
    o->SetAnchoredPosition(at);
    return o;
}

// Each state gets a half-second clip that carries its name and animates nothing, so state changes
// can be followed by name through StateOf without any object moving.
engine::Animator* AddAnimator(GameObject* o, std::initializer_list<const char*> states) {
    auto* a = o->AddComponent<engine::Animator>();
    for (const char* s : states) a->AddState(s, engine::ClipBuilder(s, 0.5f).Build());
    return a;
}

// The sprite is looked up by name at the moment of the call, which is why BuildLevelScene
// registers its solid sprites before it makes any object. Passing false turns off the image alone;
// the object and its other components stay on.
engine::Image* AddImage(GameObject* o, bool on = true, const char* sprite = "Plain") {
    auto* i = o->AddComponent<engine::Image>();
    i->sprite = engine::SpriteLibrary::Global().Find(sprite);
    i->SetEnabled(on);
    return i;
}

// Starts empty, so a progress bar made with this reads 0 until game code fills it.
engine::Image* AddFill(GameObject* o) {
    auto* i = AddImage(o);
    i->type = engine::Image::Type::Filled;
    i->fillAmount = 0;
    return i;
}

// The collider takes the object's size as it is at this call, so give the object its final size
// first. Passing false leaves the object active with its box switched off.
engine::BoxCollider2D* AddBox(GameObject* o, bool on = true) {
    auto* b = o->AddComponent<engine::BoxCollider2D>();
    b->size = o->sizeDelta();
    b->SetEnabled(on);
    return b;
}

// Returns the button so that a caller can chain a listener onto onClick; the image comes along
// with it.
engine::Button* AddButton(GameObject* o) {
    AddImage(o);
    return o->AddComponent<engine::Button>();
}

// A panel covers the whole 1280 by 720 canvas and carries the animator, its IsOpen parameter and
// the Menu component together. Activity is set last, once all three are in place.
GameObject* MenuPanel(const std::string& name, GameObject* parent, bool active) {
    GameObject* o = UI(name, parent, {}, {1280, 720});
    engine::Animator* a = AddAnimator(o, {"Idle"});
    a->AddParameter("IsOpen");
    o->AddComponent<game::Menu>();
    o->SetActive(active);
    return o;
}

// Looks up the level manager when the button is pressed, because the buttons are wired before the
// manager is created. With no manager the press does nothing.
void PlayCurrentLevel() {
    if (game::LevelManager* lm = game::LevelManager::levelManager.get()) lm->SetCurrentLevel();
}

// --------------------------------------------------------------- the patient

using Obj = engine::Handle<GameObject>;

// Makes a draggable tool, switched off, at the rest point that all items share. The drag script
// holds that point divided by 72, unlike the anchored position: x -400 becomes about -5.56 and y
// -250 about -3.47. Change kItemRest rather than either copy, or the item would glide back to a
// different spot from where it began.
GameObject* Item(const std::string& name, GameObject* patient, std::initializer_list<const char*> states) {
    GameObject* o = UI(name, patient, kItemRest, {100, 100});
    AddBox(o);
    AddAnimator(o, states);
    auto* drag = o->AddComponent<game::ItemDragScritp>();
    drag->draggingSpeed = 60;  // follows the finger exactly, glides home in a few frames
    drag->returnToStartPosition = true;
    drag->startPosition = {kItemRest.x / 72.f, kItemRest.y / 72.f, 0};
    o->SetActive(false);
    return o;
}

// Expects an item already made by Item and adds the places where it may be dropped.
game::DragItemToAppropriatePlace* DropItem(GameObject* item, std::vector<GameObject*> places) {
    auto* d = item->AddComponent<game::DragItemToAppropriatePlace>();
    for (GameObject* p : places) d->placesToDragItem.emplace_back(p);
    d->justDropItem = true;
    return d;
}

// With no wounds given, the component's list simply stays empty. The order of the list follows the
// caller's vector.
game::HoldingItemOverItem* HoldItem(GameObject* item, float neededTime, const std::vector<GameObject*>& wounds = {}) {
    auto* hold = item->AddComponent<game::HoldingItemOverItem>();
    hold->neededTime = neededTime;
    for (GameObject* w : wounds) hold->wounds.emplace_back(w);
    return hold;
}

// Builds one complete patient in a fixed order: body places, wounds, hidden extras, the Patient
// fields, markers, items, and finally the test's own hook. The Patient component is added early
// but its fields are empty until the parts they point to exist.
GameObject* BuildPatientTemplate(const std::string& name, const LevelOptions& options) {
    GameObject* t = GameObject::CreateTemplate(name);
    t->MakeRect().sizeDelta = {600, 700};
    AddAnimator(t, {"IdleState", "CharacterWalking"});
    auto* p = t->AddComponent<game::Patient>();
    t->AddComponent<game::SwapPatientsControl>();

    // Body places.
    GameObject* mouth = UI("Mouth", t, kMouthAt, {120, 60});
    AddBox(mouth);
    AddAnimator(mouth, {"MouthClosed", "MouthOpen", "MouthSwallow"});
    GameObject* nose = UI("Nose", t, {0, 0}, {50, 50});
    AddBox(nose);
    AddImage(UI("NoseMark", nose));
    GameObject* ear = UI("Ear", t, {-200, 150}, {70, 70});
    AddBox(ear);
    AddImage(UI("EarLight", ear), false);
    GameObject* forhead = UI("Forhead", t, {0, 130});
    GameObject* stomack = UI("StomackPlace", t, {0, -200}, {140, 80});
    AddImage(stomack, false);
    AddBox(stomack);
    // Both the picture and the box start disabled here, whereas the stomach place above keeps its
    // box on. This is the only drop place BandageItem is given.
    GameObject* bandagePlace = UI("BandagePlace", t, {200, -250});
    AddImage(bandagePlace, false);
    AddBox(bandagePlace, false);
    GameObject* bandageImage = UI("BandageImage", t, {200, -250});
    AddAnimator(bandageImage, {"BandageHidden", "BandageImageShow"});
    // These four boxes are not stored in any Patient field, so they can be reached just by name or
    // by touch. Renaming one would break a lookup without a compile error.
    AddBox(UI("LeftEye", t, kLeftEyeAt, {40, 40}));
    AddBox(UI("RightEye", t, kRightEyeAt, {40, 40}));
    AddBox(UI("ShawingWound", t, kShawingWoundAt, {60, 60}));
    AddBox(UI("Freckle", t, kEmptySkinAt, {60, 60}));

    std::vector<GameObject*> wounds;
    for (int k = 0; k < 5; ++k) {
        // Odd and even k alternate the name while x steps by 200: k = 0 is a ThornWound at -400, k
        // = 1 a SmallWound at -200, and k = 4 a ThornWound at 400. Names repeat, so position or
        // order tells the wounds apart.
        GameObject* w = UI(k % 2 ? "SmallWound" : "ThornWound", t, {-400.f + 200.f * float(k), kWoundRowY}, {60, 60});
        AddImage(w, true, "WoundSprite");
        AddImage(UI("Overlay", w), false);
        AddBox(w);
        wounds.push_back(w);
    }
    // Leaves out the fifth wound, the one at x = 400, so the creme has a wound on the patient that
    // is not on its list.
    const std::vector<GameObject*> creamWounds(wounds.begin(), wounds.begin() + 4);

    GameObject* bubble = UI("Bubble", t, {250, 300}, {150, 100});
    GameObject* injury = UI("InjuryImage", bubble);
    AddImage(injury);
    GameObject* thermoFrame = UI("ThermometerFrame", t, {350, 0}, {40, 200});
    GameObject* thermoFill = UI("ThermometerFill", thermoFrame, {}, {40, 200});
    AddFill(thermoFill);
    // Switching off the frame hides the fill inside it. The Patient field points at the fill, so
    // the frame has to be activated for the bar to be seen.
    thermoFrame->SetActive(false);
    GameObject* hand = UI("HighFiveHand", t, {-250, 0}, {150, 150});
    GameObject* palm = UI("Palm", hand, {}, {150, 150});
    AddButton(UI("HandButton", palm, {}, {150, 150}));
    hand->SetActive(false);
    GameObject* removedThorns = UI("RemovedThorns", t, {0, -320});
    removedThorns->SetActive(false);
    GameObject* removedCreatures = UI("RemovedCreatures", t, {0, -320});
    removedCreatures->SetActive(false);
    GameObject* notAnimated = UI("NotAnimated", t, {}, {600, 700});

    p->mouth = mouth;
    p->nose = nose;
    p->ear = ear;
    p->forhead = forhead;
    p->stomackPlace = stomack;
    p->bandagePlace = bandagePlace;
    p->bandageImageHolder = bandageImage;
    p->injuryImage = injury;
    p->thermometerProgressBar = thermoFill;
    p->highfiveHand = hand;
    p->removedThorns = removedThorns;
    p->removedCreatures = removedCreatures;
    p->notAnimatedObjectsHolder = notAnimated;

    // Markers: all shown in the template.
    using P = game::Patient;
    // Pairs each child's name with the Patient field that will hold it, through pointers to
    // members. A new marker needs one row here, and the loop below both creates the object and
    // sets the field.
    const std::pair<const char*, Obj P::*> markers[] = {
        {"ShawingHolder", &P::shawingHolder},
        {"PinceteThornsHolder", &P::pinceteThornsHolder},
        {"EyeDropsHolder", &P::eyeDropsHolder},
        {"CottonHolder", &P::cottonHolder},
        {"ThermometerHolder", &P::thermometerHolder},
        {"NoseDropsHolder", &P::noseDropsHolder},
        {"SirupHolder", &P::sirupHolder},
        {"TickRemoveHolder", &P::tickRemoveHolder},
        {"CremeHolder", &P::cremeHolder},
        {"EarLampHolder", &P::earLampHolder},
        {"MouthSprayHolder", &P::mouthSprayHolder},
        {"RemoveCreaturesHolder", &P::removeCreaturesHolder},
        {"VakcineHolder", &P::vakcineHolder},
        {"NeedleHolder", &P::needleHolder},
        {"AlcoholCottonHolder", &P::alcoholCottonHolder},
        {"UltrasoundHolder", &P::ultrasoundHolder},
        {"CottonStickHolder", &P::cottonStickHolder},
        {"BandageHolder", &P::bandageHolder},
    };
    GameObject* markerRoot = UI("Markers", t);
    for (const auto& [n, field] : markers) p->*field = UI(n, markerRoot);

    // Items, all inactive until their mission.
    GameObject* bandage = Item("BandageItem", t, {"Idle"});
    DropItem(bandage, {bandagePlace});
    p->bandageItem = bandage;

    GameObject* creme = Item("Creme", t, {"CremeIdle", "CremeActive"});
    HoldItem(creme, 2, creamWounds);
    p->cremeItem = creme;
    GameObject* alcohol = Item("AlcoholCoton", t, {"Idle"});
    // The cotton works on the wounds at x = -400 and -200, which are also on the creme's list.
    HoldItem(alcohol, 1, {wounds[0], wounds[1]});
    p->alcoholCotonItem = alcohol;

    const std::pair<const char*, Obj P::*> tools[] = {{"PincetteItem", &P::pincetteItem},
                                                      {"TickRemovalBottle", &P::tickRemovalBottle},
                                                      {"ClampItem", &P::clampItem},
                                                      {"ShawingItem", &P::shawingItem}};
    for (const auto& [n, field] : tools) {
        GameObject* tool = Item(n, t, {"Idle"});
        // The fake mission sits on the tool itself, so the tool object can be used directly as a
        // mission item.
        tool->AddComponent<FakeMissionGame>();
        p->*field = tool;
    }
    // Runs last so that the hook can find or replace any part. It runs once per template, Cat and
    // then Dog, so a hook that saves a pointer in an outer variable ends up with the Dog's part.
    if (options.decoratePatient) options.decoratePatient(t, *p);
    return t;
}

// --------------------------------------------------------------- the scenes

void BuildStartScene() {
    // BootLevel goes through this scene first, so the sound manager and the global components are
    // created before the level loads.
    gametest::BuildSoundManager();
    GameObject* globals = GameObject::Create("Globals");
    globals->AddComponent<game::GlobalVariables>();
    globals->AddComponent<game::Constant>();
}

// The order matters: sprites come first because images look them up by name, then the menus and
// panels, then the templates, and the level manager last because its fields point at all of them.
void BuildLevelScene(const LevelOptions& options) {
    // Registers Injury0 to Injury9. The loop that fills injuryImages near the end asks for the
    // same ten names, so change both together.
    for (int i = 0; i < 10; ++i) engine::SpriteLibrary::Global().AddSolid("Injury" + std::to_string(i));
    engine::SpriteLibrary::Global().AddSolid("FixedThornAndWound");
    engine::SpriteLibrary::Global().AddSolid("WoundSprite");
    engine::SpriteLibrary::Global().AddSolid("Plain");

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
    canvas->AddComponent<engine::Canvas>();
    auto* menus = canvas->AddComponent<game::MenuManager>();

    GameObject* patientsMenu = MenuPanel("PatientsMenu", canvas, true);
    GameObject* patientsHolder = UI("PatientsHolder", patientsMenu, {}, {1280, 720});
    GameObject* slot = UI("Slot", patientsHolder, {}, {400, 500});
    AddButton(slot)->onClick.AddListener(PlayCurrentLevel);
    GameObject* play1 = UI("PlayButton1", patientsMenu, {500, -300}, {120, 120});
    AddButton(play1)->onClick.AddListener(PlayCurrentLevel);
    GameObject* play2 = UI("PlayButton2", patientsMenu, {-500, -300}, {120, 120});
    AddButton(play2)->onClick.AddListener(PlayCurrentLevel);
    std::vector<Obj> receptionBackgrounds;
    // Names count from 1 but the vector from 0, so Reception1 is at index 0 and Reception8 at
    // index 7. All start hidden; the hospital backgrounds below follow the same scheme.
    for (int i = 1; i <= 8; ++i) {
        GameObject* bg = UI("Reception" + std::to_string(i), patientsMenu);
        bg->SetActive(false);
        receptionBackgrounds.emplace_back(bg);
    }

    GameObject* doctorMenu = MenuPanel("DoctorMenu", canvas, false);
    GameObject* doctorHolder = UI("DoctorPatientHolder", doctorMenu, {}, {600, 700});
    std::vector<Obj> hospitalBackgrounds;
    for (int i = 1; i <= 8; ++i) {
        GameObject* bg = UI("Hospital" + std::to_string(i), doctorMenu);
        bg->SetActive(false);
        hospitalBackgrounds.emplace_back(bg);
    }
    GameObject* plasterPlate = UI("PlastersPlate", doctorMenu);
    plasterPlate->SetActive(false);
    GameObject* foodPlate = UI("FoodPlate", doctorMenu);
    foodPlate->SetActive(false);

    GameObject* bar = UI("ItemsProgressBar", canvas, {0, 300}, {400, 40});
    // The fill has to remain the bar's first child, since ItemsFill reads child 0.
    AddFill(UI("Fill", bar, {}, {400, 40}));
    GameObject* bonesBar = UI("BonesProgressBar", canvas, {0, 300}, {400, 40});
    GameObject* settings = UI("SettingsButton", canvas, {580, 300}, {100, 100});
    AddButton(settings);

    // The variable hides the namespace of the same name for plain use, yet game::LevelManager
    // further down still compiles, because a name before :: is looked up among namespaces and
    // types, not variables.
    auto game = [&](const char* name) {
        GameObject* g = MenuPanel(name, canvas, false);
        g->AddComponent<FakeMissionGame>();
        return g;
    };
    GameObject* crane = game("CraneGame");
    GameObject* mouthGame = game("MouthMiniGame");
    GameObject* bones = game("BonesPuzzleGame");
    GameObject* potion = game("MagicPotionGame");
    GameObject* seek = game("SeekAndDestroyBacterias");
    GameObject* teeth = game("TeethGame");
    GameObject* sewing = MenuPanel("SewingWound", canvas, false);
    // Unlike the other games, the mission component is on a child, while the level manager is
    // given the panel around it.
    UI("NeedleControler", sewing)->AddComponent<FakeMissionGame>();
    // Both trays lie at the same spot and are active themselves; they are hidden at first only
    // because the doctor menu is.
    GameObject* plasters = UI("PlastersScrollRect", doctorMenu, {0, -300}, {800, 120});
    plasters->AddComponent<engine::ScrollRect>();
    GameObject* foods = UI("FoodScrollRect", doctorMenu, {0, -300}, {800, 120});
    foods->AddComponent<engine::ScrollRect>();
    GameObject* rendgen = UI("Rendgen", doctorMenu, {300, 0}, {200, 200});
    AddAnimator(rendgen, {"Idle", "RendgenIdle"});
    rendgen->AddComponent<FakeMissionGame>();
    rendgen->SetActive(false);

    GameObject* transition = UI("Transition", canvas);
    AddAnimator(transition, {"Idle", "TransitionAnimation"});
    GameObject* star = UI("Star", canvas);
    AddAnimator(star, {"Idle", "StarAquired"});
    GameObject* starParticles = UI("StarParticles", canvas);
    starParticles->AddComponent<engine::ParticleSystem>();
    GameObject* starsText = UI("StarsText", canvas);
    starsText->AddComponent<engine::Text>();
    GameObject* newHospital = UI("NewHospital", canvas);
    // The animator is on the Banner child, but the level manager's handle is to the parent, so a
    // state check has to go to the child.
    AddAnimator(UI("Banner", newHospital), {"NewHospitalIdleAnimation", "NewHospitalUnlockedAnimation"});
    GameObject* sparkle = UI("Sparkle", canvas);
    sparkle->AddComponent<engine::ParticleSystem>();
    GameObject* success = UI("Success", canvas);
    success->AddComponent<engine::ParticleSystem>();

    GameObject* popups = UI("PopUps", canvas, {}, {1280, 720});
    GameObject* bonus = MenuPanel("BonusStarPopUp", popups, false);
    GameObject* pause = MenuPanel("PausePopUp", popups, true);

    menus->currentMenu = patientsMenu->GetComponent<game::Menu>();
    // Two empty handles keep the pause panel at index 2. Code that walks this list meets the empty
    // entries first.
    menus->disabledObjects = {Obj(), Obj(), Obj(pause)};

    GameObject* plasterPiece = GameObject::CreateTemplate("Plaster");
    plasterPiece->MakeRect().sizeDelta = {100, 100};
    // The doubled scale makes a 100 by 100 plaster cover 200 by 200 units of its parent, while the
    // food piece keeps its plain size.
    plasterPiece->SetLocalScale({2, 2, 1});
    AddImage(plasterPiece);
    GameObject* foodPiece = GameObject::CreateTemplate("Food");
    foodPiece->MakeRect().sizeDelta = {100, 100};
    AddImage(foodPiece);

    GameObject* templ = BuildPatientTemplate("Cat", options);
    GameObject* templ2 = BuildPatientTemplate("Dog", options);

    GameObject* root = GameObject::Create("LevelManager");
    // The fields are filled after the component has been added, so nothing it does while being
    // added can rely on them.
    auto* lm = root->AddComponent<game::LevelManager>();
    lm->deceasedCharacters = {Obj(templ), Obj(templ2)};
    lm->patientesMenuPatientsHolder = patientsHolder;
    lm->doctorMenuPatientHolder = doctorHolder;
    lm->craneGame = crane;
    lm->mouthBacteriaGame = mouthGame;
    lm->bonesPuzzleGame = bones;
    lm->magicPotionGame = potion;
    lm->seekAndDestroyBacteriasGame = seek;
    lm->sewingWoundGame = sewing;
    lm->teethGame = teeth;
    lm->plastersScrollRect = plasters;
    lm->foodScrollRect = foods;
    lm->rendgenItem = rendgen;
    lm->plastersPlateHolder = plasterPlate;
    lm->foodPlateHolder = foodPlate;
    lm->itemsProgressbar = bar;
    lm->bonesGameProgressBar = bonesBar;
    lm->menuManager = menus;
    lm->doctorMenu = doctorMenu;
    lm->patientMenu = patientsMenu;
    lm->settingsButton = settings;
    lm->playPatientButton1 = play1;
    lm->playPatientButton2 = play2;
    lm->bonusStarPopup = bonus;
    for (int i = 0; i < 10; ++i)
        lm->injuryImages.push_back(engine::SpriteLibrary::Global().Find("Injury" + std::to_string(i)));
    lm->hospitalBackgrounds = hospitalBackgrounds;
    lm->receptionBackgrounds = receptionBackgrounds;
    lm->transitionAnimationHolder = transition;
    lm->starAnimationHolder = star;
    lm->starParticlesHolder = starParticles;
    lm->starsNumberEndHolder = starsText;
    lm->newHospitalUnlockedAnimationHolder = newHospital;
    lm->fixedThornAndWoundSprite = engine::SpriteLibrary::Global().Find("FixedThornAndWound");
    lm->sparcleParticle = sparkle;
    lm->plaster = plasterPiece;
    lm->food = foodPiece;
    lm->successParticle = success;
    // Comes after every assignment, so a test can override any field set above.
    if (options.decorateLevel) options.decorateLevel(*lm);
}

}  // namespace

// --------------------------------------------------------------- the fixture

void SmallLevelTest::SetUp() {
    auto rec = std::make_unique<gametest::RecordingAudio>();
    // Takes the raw pointer before the move, which leaves rec empty. The audio service then owns
    // the recorder, and a new one for each test keeps the counts from carrying over.
    audio = rec.get();
    engine::Services::SetAudio(std::move(rec));
    using engine::SceneManager;
    SceneManager::Register(
        "Start", [](engine::Scene&) { BuildStartScene(); }, 0);
    SceneManager::Register(
        "MainScene", [](engine::Scene&) {}, 2);
    // Captures the fixture, so options are read when the level loads and not here. Changes made
    // after BootLevel have no effect on the scene already built.
    SceneManager::Register(
        "LevelScene", [this](engine::Scene&) { BuildLevelScene(options); }, 4);
}

void SmallLevelTest::BootLevel(int hospital) {
    h.Boot("Start");
    h.Frame();
    // Set between the two loads, so the value is in place before the level is built and started.
    game::GlobalVariables::selectedHospital = hospital;
    engine::SceneManager::LoadScene("LevelScene");
    h.Frame();  // the load, at the end of the frame
    h.Frame();  // Starts
}

// Gives null when there is no level, no patient in it, or no Patient component on that object.
game::Patient* SmallLevelTest::CurrentPatient() const {
    game::LevelManager* lm = level();
    return lm && lm->patient ? lm->patient->GetComponent<game::Patient>() : nullptr;
}

// Needs a loaded level, and belongs before StartTreatment, which starts the first mission of the
// list. A failed assertion leaves only this method; the calling test runs on.
void SmallLevelTest::SetMissions(const std::vector<GameObject*>& missions) {
    game::Patient* p = CurrentPatient();
    ASSERT_NE(p, nullptr);
    p->characterMissionItems.clear();
    for (GameObject* m : missions) p->characterMissionItems.emplace_back(m);
}

void SmallLevelTest::StartTreatment() {
    level()->SetCurrentLevel();
    // Runs 0.55 s in all, the last 0.05 s being a margin past the two waits.
    h.Advance(0.4 + 0.1 + 0.05);  // the transition, then the mission's own 0.1 s
}

// Compares whole event strings, so a clip whose name merely begins the same is not counted. A
// muted play counts as a play.
int SmallLevelTest::Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& e : audio->events)
        if (e == "play:" + clip || e == "play-muted:" + clip) ++n;
    return n;
}

int SmallLevelTest::Stops(const std::string& clip) const {
    int n = 0;
    for (const auto& e : audio->events)
        if (e == "stop:" + clip) ++n;
    return n;
}

// False also covers a null object and one without a button, so check that the object exists when
// the difference matters.
bool SmallLevelTest::Interactable(const GameObject* buttonObject) {
    auto* b = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}

// An empty string means there was no object or no animator to ask.
std::string SmallLevelTest::StateOf(const GameObject* animated) {
    auto* a = animated ? animated->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetCurrentStateName() : std::string();
}

// Returns -1 when the bar, its child or the image is absent, which cannot be mistaken for an empty
// bar at 0. The level itself must be loaded.
float SmallLevelTest::ItemsFill() const {
    GameObject* bar = level()->itemsProgressbar.get();
    auto* img = bar && bar->ChildCount() ? bar->Child(0)->GetComponent<engine::Image>() : nullptr;
    return img ? img->fillAmount : -1.f;
}

}  // namespace treattest
