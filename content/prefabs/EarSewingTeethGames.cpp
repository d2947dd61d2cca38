#include "content/prefabs/EarSewingTeethGames.h"

#include <string>

#include "content/prefabs/LevelPieces.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/SkinTools.h"
#include "content/prefabs/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/guidance/PressFeedback.h"
#include "game/minigames/EarBacteria.h"
#include "game/minigames/HoleControls.h"
#include "game/minigames/MiniGameNames.h"
#include "game/minigames/NeedleControls.h"
#include "game/minigames/NeedleScript.h"
#include "game/minigames/PressRelay.h"
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"
#include "game/minigames/TeethManager.h"
#include "game/minigames/TeethTool.h"
#include "game/state/Menu.h"
#include "game/state/StateNames.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/TreatmentLook.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace content {

using engine::ClipBuilder;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

namespace {

engine::SpriteRef SpriteOf(std::string_view name) { return engine::SpriteLibrary::Global().Find(name); }

// The menu panel over the dimmed doctor room; "Board" is what bounces in.
GameObject* GamePanel(std::string_view name, GameObject* parent, int hospital) {
    GameObject* panel = GameObject::CreateUI(name, parent);
    panel->StretchToParent();
    Backdrop(panel, "doctor" + std::to_string(hospital), "Room");
    Shade("Dim", panel, engine::Color::Hex(0x4A3A4E, 0.35f));
    GameObject* board = GameObject::CreateUI("Board", panel);
    board->StretchToParent();
    OpenCloseAnimator(panel, "Board");
    panel->AddComponent<game::Menu>();
    return panel;
}

// The plain white sprite the dark sheets and the touch areas are tinted from.
std::string SolidWhite() {
    // Added on first use and shared from then on. The name is returned, not the sprite, because
    // Picture takes a name.
    auto& sprites = engine::SpriteLibrary::Global();
    if (!sprites.Contains("solid_white")) sprites.AddSolid("solid_white");
    return "solid_white";
}

// A clear image over the whole parent that takes presses.
GameObject* TouchArea(GameObject* obj) {
    // Zero alpha keeps the area invisible while its image stays enabled. The object is handed back
    // so that creating it and making it touchable fit in one expression.
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = SpriteOf(SolidWhite());
    image->color = {1, 1, 1, 0};
    return obj;
}

engine::ParticleSystem* ToolParticles(GameObject* tool, std::string_view name, Vec2 at, const std::string& sprite,
                                      engine::Color color) {
    GameObject* holder = GameObject::CreateUI(name, tool, {10, 10});
    holder->SetAnchoredPosition(at);
    auto* p = holder->AddComponent<engine::ParticleSystem>();
    p->sprite = SpriteOf(sprite);
    p->startColor = color;
    p->looping = true;
    p->burstCount = 0;
    p->duration = 1;
    p->emissionRate = 30;
    p->startSize = 0.35f;
    p->startSpeed = 1.8f;
    p->startLifetime = 0.5f;
    p->gravity = -2;
    p->spreadDegrees = 160;
    return p;
}

// ------------------------------------------------------------------ the ear

constexpr Vec2 kAreaAt{0, 40};
constexpr float kAreaScale = 0.62f;    // the start places span more than the screen's height
constexpr float kBacteriumSize = 160;  // about 100 px on the screen, big enough for a finger

// A squashed bacterium fades away and takes no more taps, so a live one under it can be
// tapped; a new game makes it tappable again.
void BacteriumAnimator(GameObject* bacterium, const std::string& alive) {
    auto tappable = [](bool on) {
        return [on](GameObject& b) {
            if (auto* image = b.GetComponent<engine::Image>()) image->raycastTarget = on;
        };
    };
    auto* animator = bacterium->AddComponent<engine::Animator>();
    animator->AddState(game::names::kEarBacteriaGameIdle,
                       ClipBuilder(game::names::kEarBacteriaGameIdle, 1.2f)
                           .Loop()
                           .Sprite("", {{0, SpriteOf(alive)}})
                           .Alpha("", {{0, 1}})
                           .LocalScale("", {{0, {1, 1}, true}, {0.6f, {1.08f, 0.93f}, true}, {1.2f, {1, 1}}})
                           .Rotation("", {{0, -6, true}, {0.6f, 6, true}, {1.2f, -6}})
                           .Event(0, tappable(true))
                           .Build());
    animator->AddState(game::names::kEarbacteriaGameKilled,
                       ClipBuilder(game::names::kEarbacteriaGameKilled, 0.9f)
                           .Sprite("", {{0, SpriteOf("seek_bacteria_squashed")}})
                           .Rotation("", {{0, 0}})
                           .LocalScale("", {{0, {1.35f, 0.6f}, true}, {0.15f, {1.1f, 0.9f}, true}, {0.3f, {1, 1}}})
                           .Alpha("", {{0, 1}, {0.4f, 1, true}, {0.9f, 0}})
                           .Event(0, tappable(false))
                           .Build());
    animator->defaultState = game::names::kEarBacteriaGameIdle;
}

GameObject* Marker(std::string_view name, GameObject* area, Vec2 at) {
    GameObject* marker = GameObject::CreateUI(name, area, {10, 10});
    marker->SetAnchoredPosition(at);
    return marker;
}

}  // namespace

GameObject* SeekAndDestroyPanel(GameObject* parent, int hospital) {
    GameObject* panel = GamePanel(game::names::kSeekAndDestroyBacterias, parent, hospital);
    auto* game = panel->AddComponent<game::SeekAndDestroyBacteriaGameManager>();
    GameObject* board = panel->FindChild("Board");
    Picture("Ear", board, "seek_ear_inside", {820, 600}, {0, -10});

    GameObject* area = GameObject::CreateUI("Area", board, {1000, 1000});
    area->SetAnchoredPosition(kAreaAt);
    area->SetLocalScale({kAreaScale, kAreaScale, 1});
    // The bacteria turn back at these (area units); every start place lies well inside.
    game->topBoundary = Marker("TopBoundary", area, {0, 330});
    game->bottomBoundary = Marker("BottomBoundary", area, {0, -560});
    game->leftBoundary = Marker("LeftBoundary", area, {-560, 0});
    game->rightBoundary = Marker("RightBoundary", area, {560, 0});
    for (int k = 0; k < game::SeekAndDestroyBacteriaGameManager::kBacteria; ++k) {
        const std::string alive = k % 2 ? "seek_bacteria_b" : "seek_bacteria_a";
        GameObject* b = Picture("EarBacteria" + std::to_string(k + 1), area, alive, {kBacteriumSize, kBacteriumSize});
        b->GetComponent<engine::Image>()->raycastTarget = true;  // a tap squashes it
        b->AddComponent<game::EarBacteria>();
        BacteriumAnimator(b, alive);
        game->earBacterias.emplace_back(b);
    }

    // The lamp's view: darkness everywhere but a round hole. The darkness takes no presses,
    // so a bacterium is tapped wherever it is.
    GameObject* hole = GameObject::CreateUI("Hole", panel, {420, 420});
    auto* holeControls = hole->AddComponent<game::HoleControls>();
    holeControls->holeMovingSpeed = 6;
    Picture("View", hole, "seek_hole", {420, 420});
    // Four dark sheets round the view, each reaching 2 px under it so no seam shows.
    const engine::Color dark = engine::Color::Hex(0x2A2755);
    const float far = 2400, inner = 208;
    for (Vec2 at : {Vec2{0, inner + far / 2}, Vec2{0, -inner - far / 2}}) {
        GameObject* d = Picture("Dark", hole, SolidWhite(), {far * 2, far}, at);
        d->GetComponent<engine::Image>()->color = dark;
    }
    for (Vec2 at : {Vec2{inner + far / 2, 0}, Vec2{-inner - far / 2, 0}}) {
        GameObject* d = Picture("Dark", hole, SolidWhite(), {far, 420}, at);
        d->GetComponent<engine::Image>()->color = dark;
    }
    game->holeGameobject = hole;

    // The finger that moves the hole lands on the panel behind the bacteria.
    GameObject* touch = TouchArea(GameObject::CreateUI("TouchArea", panel));
    touch->StretchToParent();
    touch->SetSiblingIndex(board->SiblingIndex());
    auto* relay = touch->AddComponent<game::PressRelay>();
    Handle<game::HoleControls> h = holeControls;
    relay->down = [h] {
        if (h) h->MouseDown();
    };
    relay->up = [h] {
        if (h) h->MouseUp();
    };

    // At the bottom: the level's items bar may still be up at the top until the game ends.
    GameObject* bar = ProgressBar("ProgressBar", panel, "seek_bacteria_a");
    bar->SetAnchors({0.5f, 0}, {0.5f, 0});
    bar->SetAnchoredPosition({0, 56});
    bar->SetActive(true);
    game->progressBar = bar->FindChild("Fill")->GetComponent<engine::Image>();
    game->progressBarFillSpeed = 0.02f;
    panel->SetActive(false);
    return panel;
}

// ------------------------------------------------------------------ the wound

namespace {

constexpr float kThreadSpacing = 120;
constexpr Vec2 kWoundAt{0, -10};
// On the 80x240 guide picture (from its centre, y up): the middle of its green dot and of
// its arrow.
constexpr Vec2 kGuideStart{0, 90};
constexpr Vec2 kGuideEnd{0, -80};

void ThreadAnimator(GameObject* thread) {
    auto stitchOn = [](bool on) { return [on](GameObject& t) { game::treatment::SetChildImageOn(&t, on, 1); }; };
    auto* animator = thread->AddComponent<engine::Animator>();
    animator->AddState("Empty", ClipBuilder("Empty", 0.1f)
                                    .Event(0, stitchOn(false))
                                    .Active("Guide", {{0, true}})
                                    .Scale("Stitch", {{0, 1}})
                                    .Build());
    animator->AddState(game::names::kStiched, ClipBuilder(game::names::kStiched, 0.35f)
                                                  .Event(0, stitchOn(true))
                                                  .Active("Guide", {{0, false}})
                                                  .Scale("Stitch", {{0, 0.4f, true}, {0.2f, 1.15f, true}, {0.35f, 1}})
                                                  .Build());
    animator->defaultState = "Empty";
}

// The gash narrows with each stitch and is a soft line after the third.
void WoundAnimator(GameObject* wound) {
    auto state = [&](std::string_view name, float open, const std::string& sprite) {
        return ClipBuilder(name, 0.3f)
            .Sprite("Gash", {{0, SpriteOf(sprite)}})
            .LocalScale("Gash", {{0, {1.04f, open * 1.2f}, true}, {0.3f, {1, open}}})
            .Build();
    };
    auto* animator = wound->AddComponent<engine::Animator>();
    animator->AddState("Empty", state("Empty", 1, "sewing_wound_open"));
    animator->AddState(game::names::kFirstStich, state(game::names::kFirstStich, 0.72f, "sewing_wound_open"));
    animator->AddState(game::names::kSecondStich, state(game::names::kSecondStich, 0.45f, "sewing_wound_open"));
    animator->AddState(game::names::kThirdStich, state(game::names::kThirdStich, 1, "sewing_wound_closed"));
    animator->defaultState = "Empty";
}

}  // namespace

GameObject* SewingPanel(GameObject* parent, int hospital) {
    GameObject* panel = GamePanel(game::names::kSewingWound, parent, hospital);
    GameObject* board = panel->FindChild("Board");
    Picture("Skin", board, "sewing_skin", {760, 460}, kWoundAt);

    GameObject* controller = TouchArea(GameObject::CreateUI(game::names::kNeedleControler, panel));
    controller->StretchToParent();
    auto* needleControls = controller->AddComponent<game::NeedleControls>();
    needleControls->needleMovementSpeed = 14;

    GameObject* wound = GameObject::CreateUI("Wound", controller, {420, 100});
    wound->SetAnchoredPosition(kWoundAt);
    Picture("Gash", wound, "sewing_wound_open", {420, 96});
    WoundAnimator(wound);
    needleControls->woundAnimationHolder = wound;

    // Each thread is drawn from top to bottom: its first marker above the wound, its second
    // below, with a gap the needle's collider bridges on its way down.
    for (int k = 0; k < 3; ++k) {
        GameObject* thread = GameObject::CreateUI("Thread" + std::to_string(k + 1), controller, {80, 240});
        thread->SetAnchoredPosition(kWoundAt + Vec2{(float(k) - 1) * kThreadSpacing, 0});
        Box(Marker(game::names::kCollider1, thread, {0, 60}), {70, 110});
        GameObject* stitch = Picture("Stitch", thread, "sewing_stitch", {70, 200});
        stitch->GetComponent<engine::Image>()->SetEnabled(false);
        Box(Marker(game::names::kCollider2, thread, {0, -85}), {70, 50});
        // The guide's dot and arrow, where a stroke along it begins and ends; they lie in
        // the first marker and the second, so tracing the guide is what sews.
        GameObject* guide = Picture("Guide", thread, "sewing_guide", {80, 240}, {0, 4});
        Marker("GuideStart", guide, kGuideStart);
        Marker("GuideEnd", guide, kGuideEnd);
        ThreadAnimator(thread);
        needleControls->threads.emplace_back(thread);
    }

    // The needle's point is its place; it waits at the right of the skin.
    GameObject* needle = Picture("Needle", controller, "item_needle", {200, 120});
    needle->SetPivot({186.f / 200.f, 1 - 30.f / 120.f});
    needle->SetAnchoredPosition({330, -170});
    needle->AddComponent<game::NeedleScript>();
    Box(needle, {90, 90});
    needleControls->needle = needle;
    panel->SetActive(false);
    return panel;
}

// ------------------------------------------------------------------ the teeth

namespace {

struct ToothPlace {
    std::string name;
    // From 0 to 2. It ends the clean tooth's sprite name and indexes the manager's cavity, hole
    // and paste pictures, so all of these must keep the same order.
    int shape;
    Vec2 at;
    bool upper;
};

// Six teeth above ("UpperTooth1".."6", left to right) and six below ("LowerTooth1".."6"),
// big back teeth at the sides, front teeth in the middle.
std::vector<ToothPlace> ToothPlaces() {
    std::vector<ToothPlace> places;
    // Mirrored about the middle: with 104 between centres, the teeth run from x = -260 to 260,
    // shape 2 at both ends and shape 0 at the two front places.
    const int shapes[] = {2, 1, 0, 0, 1, 2};
    for (int k = 0; k < 6; ++k) {
        const float x = (float(k) - 2.5f) * 104;
        const std::string n = std::to_string(k + 1);
        // Upper and lower teeth alternate in the list (UpperTooth1, LowerTooth1, UpperTooth2 and
        // so on), and the manager's cavities are filled in that same order.
        places.push_back({"UpperTooth" + n, shapes[k], {x, 78}, true});
        places.push_back({"LowerTooth" + n, shapes[k], {x, -78}, false});
    }
    return places;
}

// Both widths stay under the 104 between centres, so neighbours do not overlap; two of the widest
// would still leave 4.
Vec2 ToothSize(int shape) { return shape == 2 ? Vec2{100, 100} : Vec2{88, 114}; }

// A tool resting at the right of the mouth: its working point (the left end) is its
// place, with the collider there; held, that point follows above the finger.
GameObject* TeethToolAt(std::string_view name, GameObject* panel, const std::string& sprite, float speed) {
    const Vec2 size{240, 120};
    const Vec2 tip{10, 70};  // from the picture's top left
    GameObject* tool = GameObject::CreateUI(name, panel, size);
    tool->SetPivot({tip.x / size.x, 1 - tip.y / size.y});
    tool->SetAnchoredPosition({380, -250});
    auto* image = tool->AddComponent<engine::Image>();
    image->sprite = SpriteOf(sprite);
    image->raycastTarget = true;
    auto* drag = tool->AddComponent<game::ItemDragScritp>();
    tool->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kLift;
    drag->draggingSpeed = kToolDraggingSpeed;
    drag->returnToStartPosition = true;
    drag->offsetVector = {0, -kAboveFinger, 0};
    Box(tool, {44, 44});
    tool->AddComponent<game::TeethTool>()->fixingSpeed = speed;
    tool->AddComponent<game::HeldItemLook>();
    return tool;
}

}  // namespace

GameObject* TeethPanel(GameObject* parent, int hospital) {
    GameObject* panel = GamePanel(game::names::kTeethGame, parent, hospital);
    auto* game = panel->AddComponent<game::TeethManager>();
    GameObject* board = panel->FindChild("Board");
    GameObject* mouth = Picture("Mouth", board, "teeth_mouth", {860, 544}, {-40, 0});

    for (const ToothPlace& place : ToothPlaces()) {
        const Vec2 size = ToothSize(place.shape);
        GameObject* tooth = Picture(place.name, mouth, "tooth_clean_" + std::to_string(place.shape), size, place.at);
        if (!place.upper) tooth->SetLocalRotation(180);  // the roots point down into the gum
        GameObject* overlay = Picture(game::names::kCavity, tooth,
                                      std::string(game::TeethManager::kCavityPictures[size_t(place.shape)]), size);
        Box(overlay, size * 0.8f);
        game->allCavities.emplace_back(overlay);
    }
    for (int shape = 0; shape < 3; ++shape) {
        game->cavitySprite.push_back(SpriteOf(std::string(game::TeethManager::kCavityPictures[size_t(shape)])));
        game->holeSprite.push_back(SpriteOf(std::string(game::TeethManager::kHolePictures[size_t(shape)])));
        game->pasteSprite.push_back(SpriteOf(std::string(game::TeethManager::kPastePictures[size_t(shape)])));
    }
    game->fixingToothTime = 1;

    GameObject* drill = TeethToolAt(game::names::kDrill, panel, "teeth_drill", 0.025f);
    ToolParticles(drill, "Dust", {-110, 0}, "particle_sparkle", palette::kWhite);
    GameObject* fix = TeethToolAt(game::names::kFixMaterial, panel, "teeth_fix_material", 0.025f);
    GameObject* paste = GameObject::CreateUI("Paste", fix, {60, 44});
    paste->SetAnchoredPosition({-112, 0});
    auto* pasteAnimator = paste->AddComponent<engine::Animator>();
    pasteAnimator->AddState(kIdleState, IdleClip());
    pasteAnimator->AddState(
        game::names::kTeethPasteIdle,
        ClipBuilder(game::names::kTeethPasteIdle, 0.8f)
            .Loop()
            .LocalScale("Blob", {{0, {0.9f, 0.9f}, true}, {0.4f, {1.1f, 1.05f}, true}, {0.8f, {0.9f, 0.9f}}})
            .Build());
    GameObject* blob = Picture("Blob", paste, "teeth_paste", {60, 44});
    blob->GetComponent<engine::Image>()->SetEnabled(false);
    GameObject* polisher = TeethToolAt(game::names::kPolisher, panel, "teeth_polisher", 0.025f);
    ToolParticles(polisher, "Shine", {-100, 0}, "sparkle", palette::kSunflower);
    game->drill = drill;
    game->fixMaterial = fix;
    game->polisher = polisher;
    fix->SetActive(false);
    polisher->SetActive(false);
    panel->SetActive(false);
    return panel;
}

}  // namespace content
