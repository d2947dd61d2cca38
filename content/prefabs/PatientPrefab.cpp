#include "content/prefabs/PatientPrefab.h"

#include <string>
#include <vector>

#include "artgen/PatientLayout.h"
#include "content/prefabs/Items.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/SkinTools.h"
#include "content/prefabs/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/ui/Button.h"
#include "game/treatment/EyesFollow.h"
#include "game/treatment/Patient.h"
#include "game/treatment/SwapPatientsControl.h"
#include "game/treatment/TreatmentLook.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::GameObject;
using engine::Vec2;
using Obj = engine::Handle<GameObject>;

namespace {

// ------------------------------------------------------------------ the species

struct SpeciesArt {
    std::string prefix;  // "cat"
    std::string name;    // "Cat"
    float scale = 1;     // the whole figure, so that every species is about half the screen tall
    const patientart::Layout* layout = nullptr;
};

SpeciesArt ArtOf(Species species) {
    switch (species) {
        case Species::Cat:
            return {.prefix = "cat", .name = "Cat", .layout = &patientart::kCat};
        case Species::Dog:
            return {.prefix = "dog", .name = "Dog", .layout = &patientart::kDog};
        case Species::Bunny:
            // The tallest (its ears): a little smaller, so the ears stay clear of the top bar.
            return {.prefix = "bunny", .name = "Bunny", .scale = 0.86f, .layout = &patientart::kBunny};
        case Species::Bear:
            return {.prefix = "bear", .name = "Bear", .layout = &patientart::kBear};
    }
    return {};
}

// Layout (y down, body-centred) to the anchored position of a child of Body (y up).
Vec2 L(Vec2 p) { return {p.x, -p.y}; }
Vec2 L(float x, float y) { return {x, -y}; }

// A layout box's centre (still y down) and size.
Vec2 At(const patientart::Box& box) { return {box.x, box.y}; }
Vec2 SizeOf(const patientart::Box& box) { return {box.w, box.h}; }

GameObject* PieceAt(std::string_view name, GameObject* body, const std::string& sprite,
                    const patientart::Piece& piece) {
    const patientart::Box& box = piece.box;
    GameObject* obj = Picture(name, body, sprite, SizeOf(box));
    if (piece.pivoted) {
        // Turned about its joint: the pivot inside the picture, y up from its bottom edge.
        const float left = box.x - box.w * 0.5f, top = box.y - box.h * 0.5f;
        obj->SetPivot({(piece.pivotX - left) / box.w, 1 - (piece.pivotY - top) / box.h});
        obj->SetAnchoredPosition(L(piece.pivotX, piece.pivotY));
    } else {
        obj->SetAnchoredPosition(L(box.x, box.y));
    }
    return obj;
}

// An invisible target area with a trigger collider (on or off).
GameObject* Place(std::string_view name, GameObject* body, Vec2 at, Vec2 size, bool colliderOn = true) {
    GameObject* place = GameObject::CreateUI(name, body, size);
    place->SetAnchoredPosition(L(at));
    auto* box = place->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->SetEnabled(colliderOn);
    return place;
}

engine::BoxCollider2D* Collide(GameObject* obj, Vec2 size, bool on = true) {
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->SetEnabled(on);
    return box;
}

// An empty holder at the body's centre. (A new rect object keeps the place where it was
// made, the parent's pivot, which for the body is between the feet: hence the explicit
// anchored position here and below.)
GameObject* Holder(std::string_view name, GameObject* body) {
    GameObject* holder = GameObject::CreateUI(name, body, {0, 0});
    holder->SetAnchoredPosition({0, 0});
    return holder;
}

GameObject* MarkerPicture(std::string_view name, GameObject* holder, const std::string& sprite, Vec2 size,
                          Vec2 layoutAt) {
    return Picture(name, holder, sprite, size, L(layoutAt));
}

// ------------------------------------------------------------------ motions

// "IdleState" breathes (and wags the tail); "CharacterWalking" waddles with a little hop.
void FigureAnimator(GameObject* patient, const SpeciesArt& art) {
    const float s = art.scale;
    const Vec2 feet{0, kFeetY};
    ClipBuilder idle(game::names::kPatientIdleState, 2.4f);
    idle.Loop()
        .AnchoredPosition("Body", {{0, feet}})
        .Rotation("Body", {{0, 0}})
        .LocalScale("Body", {{0, {s, s}, true}, {1.2f, {s * 1.012f, s * 1.03f}, true}, {2.4f, {s, s}}});
    const bool tail = art.layout->pieces.tail.drawn;
    if (tail) idle.Rotation("Body/Tail", {{0, 0, true}, {0.6f, 7, true}, {1.2f, 0, true}, {1.8f, -5, true}, {2.4f, 0}});

    ClipBuilder walk(game::names::kCharacterWalking, 0.6f);
    walk.Loop()
        .LocalScale("Body", {{0, {s, s}}})
        .AnchoredPosition("Body", {{0, feet, true},
                                   {0.15f, feet + Vec2{0, 14}, true},
                                   {0.3f, feet, true},
                                   {0.45f, feet + Vec2{0, 14}, true},
                                   {0.6f, feet}})
        .Rotation("Body", {{0, -4, true}, {0.3f, 4, true}, {0.6f, -4}});
    if (tail) walk.Rotation("Body/Tail", {{0, -12, true}, {0.3f, 12, true}, {0.6f, -12}});

    auto* animator = patient->AddComponent<engine::Animator>();
    animator->AddState(game::names::kPatientIdleState, idle.Build());
    animator->AddState(game::names::kCharacterWalking, walk.Build());
    animator->defaultState = game::names::kPatientIdleState;
}

// The mouth swaps its pictures: closed (a smile), open, chewing, swallowing.
void MouthAnimator(GameObject* mouth, const std::string& prefix) {
    auto& sprites = engine::SpriteLibrary::Global();
    const auto closed = sprites.Find(prefix + "_mouth_closed");
    const auto open = sprites.Find(prefix + "_mouth_open");
    const auto chew = sprites.Find(prefix + "_mouth_chew");
    const auto swallow = sprites.Find(prefix + "_mouth_swallow");
    auto* animator = mouth->AddComponent<engine::Animator>();
    animator->AddState(game::names::kMouthClosed,
                       ClipBuilder(game::names::kMouthClosed, 0.1f).Sprite("", {{0, closed}}).Build());
    animator->AddState(game::names::kMouthOpen,
                       ClipBuilder(game::names::kMouthOpen, 0.1f).Sprite("", {{0, open}}).Build());
    animator->AddState(
        game::names::kMouthChew,
        ClipBuilder(game::names::kMouthChew, 0.5f).Loop().Sprite("", {{0, chew}, {0.25f, closed}}).Build());
    animator->AddState(game::names::kMouthSwallow,
                       ClipBuilder(game::names::kMouthSwallow, 1.5f)
                           .Sprite("", {{0, chew}, {0.3f, closed}, {0.6f, chew}, {0.9f, swallow}, {1.35f, closed}})
                           .Build());
    animator->defaultState = game::names::kMouthClosed;
}

// The raised paw waves, inviting the high five.
void WaveAnimator(GameObject* hand) {
    auto* animator = hand->AddComponent<engine::Animator>();
    animator->AddState("Wave", ClipBuilder("Wave", 1.2f)
                                   .Loop()
                                   .Rotation("", {{0, 0, true}, {0.3f, 9, true}, {0.9f, -5, true}, {1.2f, 0}})
                                   .Build());
}

// The wrapped bandage: hidden until "BandageImageShow", then it stays (also when the
// patient moves between the menus).
void BandageAnimator(GameObject* wrap) {
    auto* animator = wrap->AddComponent<engine::Animator>();
    animator->keepStateOnDisable = true;
    animator->AddState("BandageHidden", ClipBuilder("BandageHidden", 0.1f).Scale("", {{0, 0}}).Build());
    animator->AddState(game::names::kBandageImageShow, ClipBuilder(game::names::kBandageImageShow, 0.5f)
                                                           .Scale("", {{0, 0, true}, {0.3f, 1.2f, true}, {0.5f, 1}})
                                                           .Build());
    animator->defaultState = "BandageHidden";
}

// ------------------------------------------------------------------ parts

// An eye at its place: the white (touched over the place's area) and the pupil in it.
GameObject* Eye(std::string_view name, GameObject* body, const std::string& prefix, const patientart::Pieces& pieces,
                const patientart::Box& place, GameObject*& glow) {
    GameObject* eye = Picture(name, body, prefix + "_eye_white", SizeOf(pieces.eyeWhite.box), L(At(place)));
    Collide(eye, SizeOf(place));
    GameObject* pupil = Picture("Pupil", eye, prefix + "_pupil", SizeOf(pieces.pupil.box));
    auto* follow = pupil->AddComponent<game::EyesFollow>();
    follow->reference = eye;
    follow->factor = 20;
    follow->limit = patientart::kPupilRangeX;  // the pupil stays inside the eye
    glow = TargetGlow("Glow", eye, {104, 104});
    return eye;
}

// A wound for the creme and the cotton stick: a pink scratch, its glow on child 0.
GameObject* Wound(std::string_view name, GameObject* holder, const std::string& sprite, Vec2 size, Vec2 at) {
    GameObject* wound = MarkerPicture(name, holder, sprite, size, at);
    Collide(wound, size);
    TargetGlow("Glow", wound, size * 1.7f);
    return wound;
}

}  // namespace

GameObject* PatientTemplate(Species species) {
    const SpeciesArt art = ArtOf(species);
    const std::string& s = art.prefix;
    const patientart::Pieces& pieces = art.layout->pieces;
    const patientart::Places& places = art.layout->places;

    GameObject* patient = GameObject::CreateTemplate(art.name);
    patient->MakeRect().sizeDelta = kPatientSize;
    FigureAnimator(patient, art);
    auto* p = patient->AddComponent<game::Patient>();
    patient->AddComponent<game::SwapPatientsControl>();

    // The figure: its pivot between the feet, its rectangle's centre the body's centre (so
    // its height is twice the distance from the body's centre down to the feet).
    GameObject* body = GameObject::CreateUI("Body", patient, {pieces.body.box.w, 2 * art.layout->bottom});
    body->SetPivot({0.5f, 0});
    body->SetAnchoredPosition({0, kFeetY});
    body->SetLocalScale({art.scale, art.scale, 1});

    // --- pieces, back to front ---
    GameObject* happyGlow =
        Picture("HappyGlow", body, "happy_face_glow", {320, 320}, L(patientart::kHappyGlowX, patientart::kHappyGlowY));
    happyGlow->SetActive(false);
    if (pieces.tail.drawn) PieceAt("Tail", body, s + "_tail", pieces.tail);
    auto ears = [&] {
        PieceAt("EarLeft", body, s + "_ear_left", pieces.earLeft);
        PieceAt("EarRight", body, s + "_ear_right", pieces.earRight);
    };
    // Most ears stand behind the head; the dog's hang in front of it.
    const bool earsInFront = pieces.earLeft.order > pieces.head.order;
    if (!earsInFront) ears();
    PieceAt("Torso", body, s + "_body", pieces.body);
    PieceAt("ArmLeft", body, s + "_arm_left", pieces.armLeft);
    GameObject* armRight = PieceAt("ArmRight", body, s + "_arm_right", pieces.armRight);

    // The high five: child 0 the raised paw, its child 0 the button on the palm.
    GameObject* highFive = Holder("HighFiveHand", body);
    GameObject* hand = PieceAt("Hand", highFive, s + "_hand_up", pieces.handUp);
    WaveAnimator(hand);
    // The palm, from the paw picture's centre (children hang from its centre).
    GameObject* palm = GameObject::CreateUI("HandButton", hand, {132, 132});
    palm->SetAnchoredPosition(L(At(places.highFivePalm) - At(pieces.handUp.box)));
    auto* palmImage = palm->AddComponent<engine::Image>();
    palmImage->sprite = engine::SpriteLibrary::Global().Find("circle_soft");
    palmImage->color = {1, 1, 1, 0};  // the paw itself is what the child sees
    palm->AddComponent<engine::Button>();

    PieceAt("Head", body, s + "_head", pieces.head);
    if (earsInFront) ears();
    ItemTargets t;
    Eye(game::names::kLeftEye, body, s, pieces, places.leftEye, t.leftEyeGlow);
    Eye(game::names::kRightEye, body, s, pieces, places.rightEye, t.rightEyeGlow);
    PieceAt("NoseTip", body, s + "_nose", pieces.nose);
    GameObject* mouth = PieceAt(game::names::kMouth, body, s + "_mouth_closed", pieces.mouthClosed);
    Collide(mouth, {84, 60})->offset = {0, -2};
    MouthAnimator(mouth, s);
    t.mouthGlow = TargetGlow("Glow", mouth, {150, 110}, {0, -2});
    t.mouth = mouth;
    GameObject* sadBrows = PieceAt("SadBrows", body, s + "_sad_brows", pieces.sadBrows);
    GameObject* happyBrows = PieceAt("HappyBrows", body, s + "_happy_brows", pieces.happyBrows);
    happyBrows->SetActive(false);

    // --- body places (the small ones take touches a finger's width around them) ---
    GameObject* nose = Place(game::names::kNose, body, At(places.nose), SizeOf(places.nose) + Vec2{14, 12});
    // Child 0: the runny nose the drops dry up.
    Picture("Drip", nose, "marker_runny_nose", SizeOf(places.noseDrip), L(At(places.noseDrip) - At(places.nose)));
    t.noseGlow = TargetGlow("Glow", nose, {110, 90});
    t.nose = nose;

    const Vec2 earAt = At(places.ear), earSize = SizeOf(places.ear);
    GameObject* ear = Place(game::names::kEar, body, earAt, earSize + Vec2{14, 10});
    TargetGlow("Glow", ear, {earSize.x * 2.2f, earSize.y * 1.6f});  // child 0: lit for the cotton and the lamp
    t.ear = ear;

    // The forehead: the fever, and the ice bag's place (its glow on child 0).
    GameObject* forhead = MarkerPicture("Forhead", body, "marker_fever", {150, 84}, At(places.forehead));
    TargetGlow("Glow", forhead, {200, 130});
    Collide(forhead, {150, 84}, false);
    t.forhead = forhead;

    GameObject* stomack = TargetGlow(game::names::kStomackPlace, body, {170, 170}, L(At(places.stomackPlace)));
    Collide(stomack, SizeOf(places.stomackPlace));

    const Vec2 bandageAt = At(places.bandagePlace);
    GameObject* bandagePlace = TargetGlow("BandagePlace", body, {130, 130}, L(bandageAt));
    Collide(bandagePlace, SizeOf(places.bandagePlace) + Vec2{24, 24}, false);
    t.bandagePlace = bandagePlace;
    GameObject* bandageImage = Picture("BandageImage", body, "item_bandage_wrap", {96, 96}, L(bandageAt));
    BandageAnimator(bandageImage);

    const Vec2 vakcineAt = At(places.vakcinePlace);
    GameObject* vakcinePlace = TargetGlow("VakcinePlace", body, {120, 120}, L(vakcineAt));
    Collide(vakcinePlace, SizeOf(places.vakcinePlace), false);
    t.vakcinePlace = vakcinePlace;

    t.spoonPlace = Place("SpoonPlace", body, At(places.mouth), SizeOf(places.mouth), false);

    // --- ailment markers (all shown here) ---
    // Two wounds under dirty fur: the razor shaves the fur off (each "Wound" shows its
    // wound as it goes), then the alcohol cotton, the needle and the plasters treat them.
    GameObject* shawing = Holder("ShawingHolder", body);
    for (Vec2 at : {Vec2{-70, -4}, Vec2{62, 64}}) {
        GameObject* wound = Wound(game::names::kShawingWound, shawing, "marker_wound", {70, 56}, at);
        ShavingPatch(wound, {112, 86});
        // Child 1: the wound once sewn, shown by the sewing game over the open one.
        GameObject* sewn = Picture("Sewn", wound, "marker_wound_sewn", {70, 56});
        sewn->GetComponent<engine::Image>()->SetEnabled(false);
        sewn->SetSiblingIndex(1);
        t.shavingWounds.push_back(wound);
    }
    GameObject* thorns = Holder("PinceteThornsHolder", body);
    std::vector<GameObject*> thornList;
    for (Vec2 at : {Vec2{-88, -40}, Vec2{-50, 24}, Vec2{72, -46}, Vec2{44, 72}})
        thornList.push_back(Thorn(thorns, L(at), 46));
    GameObject* eyeDrops = Holder("EyeDropsHolder", body);
    MarkerPicture("RedEye", eyeDrops, "marker_red_eye", {92, 96}, At(places.rightEye));
    GameObject* cotton = Holder("CottonHolder", body);
    MarkerPicture("Germ", cotton, "marker_germ", {50, 50}, earAt + Vec2{26, 34});
    GameObject* thermometerMarker = Holder("ThermometerHolder", body);
    MarkerPicture("TearLeft", thermometerMarker, "tear", {30, 44}, {-patientart::kTearX, patientart::kTearY});
    MarkerPicture("TearRight", thermometerMarker, "tear", {30, 44}, {patientart::kTearX, patientart::kTearY});
    GameObject* noseDrops = Holder("NoseDropsHolder", body);
    MarkerPicture("RedNose", noseDrops, "target_glow", {74, 54}, At(places.nose))
        ->GetComponent<engine::Image>()
        ->color = palette::kCoral;
    GameObject* sirup = Holder("SirupHolder", body);
    MarkerPicture("Cough", sirup, "marker_germ", {50, 50}, {96, -100});
    GameObject* ticks = Holder("TickRemoveHolder", body);
    // Five ticks, on bare fur beside the thorns and scratches of the same ailment, far enough
    // apart that the spray works on one at a time.
    for (Vec2 at : {Vec2{0, -42}, Vec2{-104, 40}, Vec2{120, 6}, Vec2{0, 100}, Vec2{110, 92}}) Tick(ticks, L(at), 56);
    GameObject* creme = Holder("CremeHolder", body);
    for (Vec2 at : {Vec2{-72, -22}, Vec2{74, -26}, Vec2{-48, 72}, Vec2{52, 74}})
        t.wounds.push_back(Wound(game::names::kSmallWound, creme, "marker_scratch", {64, 58}, at));
    GameObject* earLamp = Holder("EarLampHolder", body);
    MarkerPicture("EarAche", earLamp, "marker_ear_ache", {76, 76}, earAt);
    GameObject* mouthSpray = Holder("MouthSprayHolder", body);
    MarkerPicture("BadTooth", mouthSpray, "marker_bad_tooth", {40, 48}, {46, -92});
    GameObject* creatures = Holder("RemoveCreaturesHolder", body);
    std::vector<GameObject*> creatureList;
    for (Vec2 at : {Vec2{-80, -10}, Vec2{84, 20}, Vec2{-30, 74}, Vec2{40, -56}})
        creatureList.push_back(Creature(creatures, L(at), {76, 56}));
    GameObject* vakcine = Holder("VakcineHolder", body);
    MarkerPicture("Germ", vakcine, "marker_germ", {48, 48}, vakcineAt + Vec2{-14, -10});
    GameObject* needle = Holder("NeedleHolder", body);
    MarkerPicture("Scratch", needle, "marker_scratch", {58, 52}, {6, 36});
    GameObject* alcohol = Holder("AlcoholCottonHolder", body);
    for (Vec2 at : {Vec2{-48, -20}, Vec2{84, 48}}) MarkerPicture("Germ", alcohol, "marker_germ", {36, 36}, at);
    GameObject* ultrasound = Holder("UltrasoundHolder", body);
    MarkerPicture("TummyAche", ultrasound, "marker_tummy_ache", {120, 100}, At(places.stomackPlace));
    GameObject* cottonStick = Holder("CottonStickHolder", body);
    MarkerPicture("Bruise", cottonStick, "marker_bruise", {80, 80}, {0, 30});
    GameObject* bandage = Holder("BandageHolder", body);
    MarkerPicture("BrokenBone", bandage, "marker_broken_bone", {76, 66}, bandageAt);

    // The raised paw of a cured patient: the other paw's place, a happy face, and the signs
    // of being ill gone (what the treatment left on the body, wounds and thorns, stays).
    auto* swap = highFive->AddComponent<game::SwapWhileShown>();
    swap->hide = {Obj(armRight)};
    swap->show = {Obj(happyGlow)};
    swap->hideForGood = {Obj(sadBrows),    Obj(thermometerMarker), Obj(noseDrops),  Obj(sirup),   Obj(eyeDrops),
                         Obj(cotton),      Obj(earLamp),           Obj(mouthSpray), Obj(vakcine), Obj(ultrasound),
                         Obj(cottonStick), Obj(alcohol),           Obj(needle)};
    swap->showForGood = {Obj(happyBrows)};
    highFive->SetActive(false);

    // --- beside the figure, not moving with it ---
    GameObject* bubble = Picture("SpeechBubble", patient, "speech_bubble", {260, 220}, {262, 196});
    GameObject* injury = Picture("InjuryImage", bubble, "injury_0", {150, 150}, {0, 13});
    // The dishes the tweezers and the clamp put what they pull out into, beside the patient.
    GameObject* removedThorns = DropZone(game::names::kRemovedThorns, patient, {300, -182}, 4, 58);
    GameObject* removedCreatures = DropZone(game::names::kRemovedCreatures, patient, {300, -182}, 4, 80);
    GameObject* thermoBar = Picture("ThermometerBar", patient, "item_thermometer_bar", {60, 240}, {300, 40});
    GameObject* thermoFill = Picture("ThermometerFill", thermoBar, "item_thermometer_fill", {60, 240});
    auto* fill = thermoFill->GetComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Vertical;
    fill->fillOrigin = engine::Fill::OriginVertical::Bottom;
    fill->fillAmount = 0;
    thermoBar->SetActive(false);

    GameObject* notAnimated = GameObject::CreateUI("NotAnimated", patient, kPatientSize);
    TreatmentItems(notAnimated, t, *p);
    WireTool(p->pincetteItem.get(), thornList, removedThorns);
    WireTool(p->clampItem.get(), creatureList, removedCreatures);

    // --- the patient's references ---
    p->removedThorns = removedThorns;
    p->removedCreatures = removedCreatures;
    p->thermometerProgressBar = thermoFill;
    p->shawingHolder = shawing;
    p->pinceteThornsHolder = thorns;
    p->eyeDropsHolder = eyeDrops;
    p->cottonHolder = cotton;
    p->thermometerHolder = thermometerMarker;
    p->noseDropsHolder = noseDrops;
    p->sirupHolder = sirup;
    p->tickRemoveHolder = ticks;
    p->cremeHolder = creme;
    p->earLampHolder = earLamp;
    p->mouthSprayHolder = mouthSpray;
    p->removeCreaturesHolder = creatures;
    p->vakcineHolder = vakcine;
    p->needleHolder = needle;
    p->alcoholCottonHolder = alcohol;
    p->ultrasoundHolder = ultrasound;
    p->cottonStickHolder = cottonStick;
    p->bandageHolder = bandage;
    p->mouth = mouth;
    p->ear = ear;
    p->nose = nose;
    p->forhead = forhead;
    p->stomackPlace = stomack;
    p->bandagePlace = bandagePlace;
    p->bandageImageHolder = bandageImage;
    p->injuryImage = injury;
    p->notAnimatedObjectsHolder = notAnimated;
    p->highfiveHand = highFive;
    return patient;
}

}  // namespace content
