#include "content/prefabs/PatientPrefab.h"

#include <string>
#include <vector>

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

namespace content {

using engine::ClipBuilder;
using engine::GameObject;
using engine::Vec2;
using Obj = engine::Handle<GameObject>;

namespace {

// ------------------------------------------------------------------ the species

// A piece as layout.md gives it: centre, size and (for turning pieces) pivot, in
// body-centred reference pixels with y down.
struct Piece {
    float x = 0, y = 0, w = 0, h = 0;
    float px = 0, py = 0;
    bool pivoted = false;
};

struct SpeciesArt {
    std::string prefix;  // "cat"
    std::string name;    // "Cat"
    float scale = 1;     // the whole figure, so that every species is about half the screen tall
    bool tail = true;
    bool earsInFront = false;  // the dog's ears hang in front of its head
    Piece tailPiece, earLeft, earRight;
    Piece earPlace;  // the "Ear" target: centre and size
};

SpeciesArt ArtOf(Species species) {
    switch (species) {
        case Species::Cat:
            return {.prefix = "cat",
                    .name = "Cat",
                    .tailPiece = {122, 6, 136, 176, 84, 72, true},
                    .earLeft = {-69, -252, 118, 136, -70, -220, true},
                    .earRight = {69, -252, 118, 136, 70, -220, true},
                    .earPlace = {-72, -258, 56, 70}};
        case Species::Dog:
            return {.prefix = "dog",
                    .name = "Dog",
                    .earsInFront = true,
                    .tailPiece = {106, 12, 84, 112, 86, 48, true},
                    .earLeft = {-102, -186, 108, 176, -66, -240, true},
                    .earRight = {102, -186, 108, 176, 66, -240, true},
                    .earPlace = {-112, -178, 60, 120}};
        case Species::Bunny:
            // The tallest (its ears): a little smaller, so the ears stay clear of the top bar.
            return {.prefix = "bunny",
                    .name = "Bunny",
                    .scale = 0.86f,
                    .tailPiece = {108, 62, 70, 70, 98, 64, true},
                    .earLeft = {-40, -310, 80, 170, -40, -246, true},
                    .earRight = {40, -310, 80, 170, 40, -246, true},
                    .earPlace = {-39, -304, 50, 120}};
        case Species::Bear:
            return {.prefix = "bear",
                    .name = "Bear",
                    .tail = false,
                    .earLeft = {-82, -237, 80, 80, -82, -222, true},
                    .earRight = {82, -237, 80, 80, 82, -222, true},
                    .earPlace = {-83, -239, 60, 60}};
    }
    return {};
}

// The places every species shares (layout.md, "Body places").
constexpr Piece kMouthPiece{0, -110, 160, 80};
constexpr Vec2 kMouthPlace{0, -108};
constexpr Vec2 kNosePlace{0, -141};
constexpr Vec2 kNoseDrip{8, -104};
constexpr Vec2 kLeftEye{-46, -180};
constexpr Vec2 kRightEye{46, -180};
constexpr Vec2 kStomack{0, 22};
constexpr Vec2 kForehead{0, -238};
constexpr Vec2 kBandagePlace{-66, -14};
constexpr Vec2 kVakcinePlace{-80, -64};  // the upper left front leg
constexpr Vec2 kHighFivePalm{180, -194};

// Layout (y down, body-centred) to the anchored position of a child of Body (y up).
Vec2 L(Vec2 p) { return {p.x, -p.y}; }
Vec2 L(float x, float y) { return {x, -y}; }

GameObject* PieceAt(const std::string& name, GameObject* body, const std::string& sprite, const Piece& piece) {
    GameObject* obj = Picture(name, body, sprite, {piece.w, piece.h});
    if (piece.pivoted) {
        // Turned about its joint: the pivot inside the picture, y up from its bottom edge.
        const float left = piece.x - piece.w * 0.5f, top = piece.y - piece.h * 0.5f;
        obj->SetPivot({(piece.px - left) / piece.w, 1 - (piece.py - top) / piece.h});
        obj->SetAnchoredPosition(L(piece.px, piece.py));
    } else {
        obj->SetAnchoredPosition(L(piece.x, piece.y));
    }
    return obj;
}

// An invisible target area with a trigger collider (on or off).
GameObject* Place(const std::string& name, GameObject* body, Vec2 at, Vec2 size, bool colliderOn = true) {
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
GameObject* Holder(const std::string& name, GameObject* body) {
    GameObject* holder = GameObject::CreateUI(name, body, {0, 0});
    holder->SetAnchoredPosition({0, 0});
    return holder;
}

GameObject* MarkerPicture(const std::string& name, GameObject* holder, const std::string& sprite, Vec2 size,
                          Vec2 layoutAt) {
    return Picture(name, holder, sprite, size, L(layoutAt));
}

// ------------------------------------------------------------------ motions

// "IdleState" breathes (and wags the tail); "CharacterWalking" waddles with a little hop.
void FigureAnimator(GameObject* patient, const SpeciesArt& art) {
    const float s = art.scale;
    const Vec2 feet{0, kFeetY};
    ClipBuilder idle("IdleState", 2.4f);
    idle.Loop()
        .AnchoredPosition("Body", {{0, feet}})
        .Rotation("Body", {{0, 0}})
        .LocalScale("Body", {{0, {s, s}, true}, {1.2f, {s * 1.012f, s * 1.03f}, true}, {2.4f, {s, s}}});
    if (art.tail)
        idle.Rotation("Body/Tail", {{0, 0, true}, {0.6f, 7, true}, {1.2f, 0, true}, {1.8f, -5, true}, {2.4f, 0}});

    ClipBuilder walk("CharacterWalking", 0.6f);
    walk.Loop()
        .LocalScale("Body", {{0, {s, s}}})
        .AnchoredPosition("Body", {{0, feet, true},
                                   {0.15f, feet + Vec2{0, 14}, true},
                                   {0.3f, feet, true},
                                   {0.45f, feet + Vec2{0, 14}, true},
                                   {0.6f, feet}})
        .Rotation("Body", {{0, -4, true}, {0.3f, 4, true}, {0.6f, -4}});
    if (art.tail) walk.Rotation("Body/Tail", {{0, -12, true}, {0.3f, 12, true}, {0.6f, -12}});

    auto* animator = patient->AddComponent<engine::Animator>();
    animator->AddState("IdleState", idle.Build());
    animator->AddState("CharacterWalking", walk.Build());
    animator->defaultState = "IdleState";
}

// The mouth swaps its pictures: closed (a smile), open, chewing, swallowing.
void MouthAnimator(GameObject* mouth, const std::string& prefix) {
    auto& sprites = engine::SpriteLibrary::Global();
    const auto closed = sprites.Find(prefix + "_mouth_closed");
    const auto open = sprites.Find(prefix + "_mouth_open");
    const auto chew = sprites.Find(prefix + "_mouth_chew");
    const auto swallow = sprites.Find(prefix + "_mouth_swallow");
    auto* animator = mouth->AddComponent<engine::Animator>();
    animator->AddState("MouthClosed", ClipBuilder("MouthClosed", 0.1f).Sprite("", {{0, closed}}).Build());
    animator->AddState("MouthOpen", ClipBuilder("MouthOpen", 0.1f).Sprite("", {{0, open}}).Build());
    animator->AddState("MouthChew",
                       ClipBuilder("MouthChew", 0.5f).Loop().Sprite("", {{0, chew}, {0.25f, closed}}).Build());
    animator->AddState("MouthSwallow",
                       ClipBuilder("MouthSwallow", 1.5f)
                           .Sprite("", {{0, chew}, {0.3f, closed}, {0.6f, chew}, {0.9f, swallow}, {1.35f, closed}})
                           .Build());
    animator->defaultState = "MouthClosed";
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
    animator->AddState(
        "BandageImageShow",
        ClipBuilder("BandageImageShow", 0.5f).Scale("", {{0, 0, true}, {0.3f, 1.2f, true}, {0.5f, 1}}).Build());
    animator->defaultState = "BandageHidden";
}

// ------------------------------------------------------------------ parts

GameObject* Eye(const std::string& name, GameObject* body, const std::string& prefix, Vec2 at, GameObject*& glow) {
    GameObject* eye = Picture(name, body, prefix + "_eye_white", {68, 78}, L(at));
    Collide(eye, {64, 74});
    GameObject* pupil = Picture("Pupil", eye, prefix + "_pupil", {40, 46});
    auto* follow = pupil->AddComponent<game::EyesFollow>();
    follow->reference = eye;
    follow->factor = 20;
    follow->limit = 8;  // inside the eye: the pupil may move about 8 px
    glow = TargetGlow("Glow", eye, {104, 104});
    return eye;
}

// A wound for the creme and the cotton stick: a pink scratch, its glow on child 0.
GameObject* Wound(const std::string& name, GameObject* holder, const std::string& sprite, Vec2 size, Vec2 at) {
    GameObject* wound = MarkerPicture(name, holder, sprite, size, at);
    Collide(wound, size);
    TargetGlow("Glow", wound, size * 1.7f);
    return wound;
}

}  // namespace

GameObject* PatientTemplate(Species species) {
    const SpeciesArt art = ArtOf(species);
    const std::string& s = art.prefix;

    GameObject* patient = GameObject::CreateTemplate(art.name);
    patient->MakeRect().sizeDelta = kPatientSize;
    FigureAnimator(patient, art);
    auto* p = patient->AddComponent<game::Patient>();
    patient->AddComponent<game::SwapPatientsControl>();

    // The figure: its pivot between the feet, its rectangle's centre the body's centre.
    GameObject* body = GameObject::CreateUI("Body", patient, {264, 212});
    body->SetPivot({0.5f, 0});
    body->SetAnchoredPosition({0, kFeetY});
    body->SetLocalScale({art.scale, art.scale, 1});

    // --- pieces, back to front ---
    GameObject* happyGlow = Picture("HappyGlow", body, "happy_face_glow", {320, 320}, L(0, -168));
    happyGlow->SetActive(false);
    if (art.tail) PieceAt("Tail", body, s + "_tail", art.tailPiece);
    auto ears = [&] {
        PieceAt("EarLeft", body, s + "_ear_left", art.earLeft);
        PieceAt("EarRight", body, s + "_ear_right", art.earRight);
    };
    if (!art.earsInFront) ears();
    PieceAt("Torso", body, s + "_body", {0, 0, 264, 220});
    PieceAt("ArmLeft", body, s + "_arm_left", {-64, -27, 80, 168, -56, -80, true});
    GameObject* armRight = PieceAt("ArmRight", body, s + "_arm_right", {64, -27, 80, 168, 56, -80, true});

    // The high five: child 0 the raised paw, its child 0 the button on the palm.
    GameObject* highFive = Holder("HighFiveHand", body);
    GameObject* hand = PieceAt("Hand", highFive, s + "_hand_up", {124, -144, 196, 188, 60, -80, true});
    WaveAnimator(hand);
    // The palm, from the paw picture's centre (children hang from its centre).
    GameObject* palm = GameObject::CreateUI("HandButton", hand, {132, 132});
    palm->SetAnchoredPosition({kHighFivePalm.x - 124, -(kHighFivePalm.y + 144)});
    auto* palmImage = palm->AddComponent<engine::Image>();
    palmImage->sprite = engine::SpriteLibrary::Global().Find("circle_soft");
    palmImage->color = {1, 1, 1, 0};  // the paw itself is what the child sees
    palm->AddComponent<engine::Button>();

    PieceAt("Head", body, s + "_head", {0, -168, 264, 236});
    if (art.earsInFront) ears();
    ItemTargets t;
    Eye("LeftEye", body, s, kLeftEye, t.leftEyeGlow);
    Eye("RightEye", body, s, kRightEye, t.rightEyeGlow);
    PieceAt("NoseTip", body, s + "_nose", {0, -141, 52, 36});
    GameObject* mouth = PieceAt("Mouth", body, s + "_mouth_closed", kMouthPiece);
    Collide(mouth, {84, 60})->offset = {0, -2};
    MouthAnimator(mouth, s);
    t.mouthGlow = TargetGlow("Glow", mouth, {150, 110}, {0, -2});
    t.mouth = mouth;
    GameObject* sadBrows = PieceAt("SadBrows", body, s + "_sad_brows", {0, -226, 150, 36});
    GameObject* happyBrows = PieceAt("HappyBrows", body, s + "_happy_brows", {0, -226, 150, 36});
    happyBrows->SetActive(false);

    // --- body places ---
    GameObject* nose = Place("Nose", body, kNosePlace, {64, 48});
    // Child 0: the runny nose the drops dry up.
    Picture("Drip", nose, "marker_runny_nose", {44, 64}, {kNoseDrip.x - kNosePlace.x, -(kNoseDrip.y - kNosePlace.y)});
    t.noseGlow = TargetGlow("Glow", nose, {110, 90});
    t.nose = nose;

    GameObject* ear = Place("Ear", body, {art.earPlace.x, art.earPlace.y}, {art.earPlace.w + 14, art.earPlace.h + 10});
    TargetGlow("Glow", ear,
               {art.earPlace.w * 2.2f, art.earPlace.h * 1.6f});  // child 0: lit for the cotton and the lamp
    t.ear = ear;

    // The forehead: the fever, and the ice bag's place (its glow on child 0).
    GameObject* forhead = MarkerPicture("Forhead", body, "marker_fever", {150, 84}, kForehead);
    TargetGlow("Glow", forhead, {200, 130});
    Collide(forhead, {150, 84}, false);
    t.forhead = forhead;

    GameObject* stomack = TargetGlow("StomackPlace", body, {170, 170}, L(kStomack));
    Collide(stomack, {110, 120});

    GameObject* bandagePlace = TargetGlow("BandagePlace", body, {130, 130}, L(kBandagePlace));
    Collide(bandagePlace, {84, 88}, false);
    t.bandagePlace = bandagePlace;
    GameObject* bandageImage = Picture("BandageImage", body, "item_bandage_wrap", {96, 96}, L(kBandagePlace));
    BandageAnimator(bandageImage);

    GameObject* vakcinePlace = TargetGlow("VakcinePlace", body, {120, 120}, L(kVakcinePlace));
    Collide(vakcinePlace, {80, 80}, false);
    t.vakcinePlace = vakcinePlace;

    t.spoonPlace = Place("SpoonPlace", body, kMouthPlace, {70, 50}, false);

    // --- ailment markers (all shown here) ---
    // Two wounds under dirty fur: the razor shaves the fur off (each "Wound" shows its
    // wound as it goes), then the alcohol cotton, the needle and the plasters treat them.
    GameObject* shawing = Holder("ShawingHolder", body);
    for (Vec2 at : {Vec2{-70, -4}, Vec2{62, 64}}) {
        GameObject* wound = Wound("ShawingWound", shawing, "marker_wound", {70, 56}, at);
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
    MarkerPicture("RedEye", eyeDrops, "marker_red_eye", {92, 96}, kRightEye);
    GameObject* cotton = Holder("CottonHolder", body);
    MarkerPicture("Germ", cotton, "marker_germ", {50, 50}, {art.earPlace.x + 26, art.earPlace.y + 34});
    GameObject* thermometerMarker = Holder("ThermometerHolder", body);
    MarkerPicture("TearLeft", thermometerMarker, "tear", {30, 44}, {-46, -140});
    MarkerPicture("TearRight", thermometerMarker, "tear", {30, 44}, {46, -140});
    GameObject* noseDrops = Holder("NoseDropsHolder", body);
    MarkerPicture("RedNose", noseDrops, "target_glow", {74, 54}, kNosePlace)->GetComponent<engine::Image>()->color =
        palette::kCoral;
    GameObject* sirup = Holder("SirupHolder", body);
    MarkerPicture("Cough", sirup, "marker_germ", {50, 50}, {96, -100});
    GameObject* ticks = Holder("TickRemoveHolder", body);
    // Five ticks, on bare fur beside the thorns and scratches of the same ailment, far enough
    // apart that the spray works on one at a time.
    for (Vec2 at : {Vec2{0, -42}, Vec2{-104, 40}, Vec2{120, 6}, Vec2{0, 100}, Vec2{110, 92}}) Tick(ticks, L(at), 56);
    GameObject* creme = Holder("CremeHolder", body);
    for (Vec2 at : {Vec2{-72, -22}, Vec2{74, -26}, Vec2{-48, 72}, Vec2{52, 74}})
        t.wounds.push_back(Wound("SmallWound", creme, "marker_scratch", {64, 58}, at));
    GameObject* earLamp = Holder("EarLampHolder", body);
    MarkerPicture("EarAche", earLamp, "marker_ear_ache", {76, 76}, {art.earPlace.x, art.earPlace.y});
    GameObject* mouthSpray = Holder("MouthSprayHolder", body);
    MarkerPicture("BadTooth", mouthSpray, "marker_bad_tooth", {40, 48}, {46, -92});
    GameObject* creatures = Holder("RemoveCreaturesHolder", body);
    std::vector<GameObject*> creatureList;
    for (Vec2 at : {Vec2{-80, -10}, Vec2{84, 20}, Vec2{-30, 74}, Vec2{40, -56}})
        creatureList.push_back(Creature(creatures, L(at), {76, 56}));
    GameObject* vakcine = Holder("VakcineHolder", body);
    MarkerPicture("Germ", vakcine, "marker_germ", {48, 48}, kVakcinePlace + Vec2{-14, -10});
    GameObject* needle = Holder("NeedleHolder", body);
    MarkerPicture("Scratch", needle, "marker_scratch", {58, 52}, {6, 36});
    GameObject* alcohol = Holder("AlcoholCottonHolder", body);
    for (Vec2 at : {Vec2{-48, -20}, Vec2{84, 48}}) MarkerPicture("Germ", alcohol, "marker_germ", {36, 36}, at);
    GameObject* ultrasound = Holder("UltrasoundHolder", body);
    MarkerPicture("TummyAche", ultrasound, "marker_tummy_ache", {120, 100}, kStomack);
    GameObject* cottonStick = Holder("CottonStickHolder", body);
    MarkerPicture("Bruise", cottonStick, "marker_bruise", {80, 80}, {0, 30});
    GameObject* bandage = Holder("BandageHolder", body);
    MarkerPicture("BrokenBone", bandage, "marker_broken_bone", {76, 66}, kBandagePlace);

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
    GameObject* removedThorns = DropZone("RemovedThorns", patient, {300, -182}, 4, 58);
    GameObject* removedCreatures = DropZone("RemovedCreatures", patient, {300, -182}, 4, 80);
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
