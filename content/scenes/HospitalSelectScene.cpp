// "HospitalSelect": the eight hospitals side by side in a snapping scroller, one centred
// and large, its neighbours peeking in at the edges; arrows to step through them; the star
// count; under each locked hospital the stars gathered against the stars it needs, and a
// padlock over it that shakes open the first time it is shown unlocked. A locked hospital
// wobbles when chosen and the offer of five stars for a video pops up.
#include <cmath>
#include <string>

#include "content/prefabs/Hints.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Screen.h"
#include "content/prefabs/StarCounter.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/AudioNames.h"
#include "game/guidance/HintHand.h"
#include "game/host/ButtonScaleEff.h"
#include "game/host/HostNames.h"
#include "game/host/RewardPanel.h"
#include "game/progress/HospitalSelectManager.h"
#include "game/progress/ProgressNames.h"
#include "game/progress/ScrollRectSnapController.h"
#include "game/state/GlobalVariables.h"
#include "game/state/Menu.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"
#include "game/state/StateNames.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using game::HospitalSelectManager;
using game::ScrollRectSnapController;

namespace {

constexpr int kHospitals = 8;
constexpr Vec2 kCard{560, 420};  // the size of the card art, and of one cell of the list
constexpr float kSpacing = 60;   // so the neighbours peek in at the screen's edges
constexpr float kListY = -10;
constexpr int kArrowStep = 1;
// How much the grey veil darkens a locked card.
constexpr float kVeilAlpha = 0.35f;

// ---------------------------------------------------------------- motions

// The refusal: the whole entry wobbles, gently, and comes to rest.
ClipRef HospitalLockedClip() {
    static const ClipRef clip =
        ClipBuilder(game::names::kHospitalLocked, 0.6f)
            .Rotation("", {{0, 0}, {0.08f, -6}, {0.18f, 6}, {0.28f, -4}, {0.38f, 3}, {0.48f, -1}, {0.6f, 0}}, true)
            .Build();
    return clip;
}

// The padlock shakes, springs open, pops and fades; the grey veil over the card lifts.
// Built with each scene, since it holds sprites of the current sprite library.
ClipRef UnlockClip() {
    return ClipBuilder(game::names::kUnlock, 1.4f)
        .Rotation("Padlock", {{0, 0}, {0.08f, -14}, {0.16f, 14}, {0.24f, -12}, {0.32f, 12}, {0.4f, -6}, {0.5f, 0}})
        .Sprite("Padlock", {{0, engine::SpriteLibrary::Global().Find("icon_lock")},
                            {0.5f, engine::SpriteLibrary::Global().Find("icon_lock_open")}})
        .Scale("Padlock", {{0, 1}, {0.5f, 1, true}, {0.7f, 1.35f, true}, {0.9f, 1.2f}, {1.4f, 1.7f}})
        .Alpha("Padlock", {{0, 1}, {0.9f, 1}, {1.4f, 0}})
        .Alpha("Veil", {{0, kVeilAlpha}, {0.55f, kVeilAlpha}, {1.1f, 0}})
        .Build();
}

// ---------------------------------------------------------------- pieces

// Child 1 of a locked hospital's entry, over its card: child 0 "LockIcon" (the animator
// with "Unlock", holding the veil and the padlock), child 1 "Burst" (the sparkles).
GameObject* HospitalLock(GameObject* entry) {
    GameObject* holder = GameObject::CreateUI(game::names::kLock, entry, kCard);
    GameObject* icon = GameObject::CreateUI("LockIcon", holder, kCard);
    GameObject* veil = Shade("Veil", icon, engine::Color::Hex(0x4A3A4E, kVeilAlpha));
    veil->StretchToParent(14, 14, 14, 14);  // inside the card's frame
    Picture("Padlock", icon, "icon_lock", {150, 169}, {0, 10});
    auto* animator = icon->AddComponent<engine::Animator>();
    animator->AddState(kIdleState, IdleClip());
    animator->AddState(game::names::kUnlock, UnlockClip());
    animator->defaultState = kIdleState;

    auto* burst = GameObject::CreateUI("Burst", holder, {10, 10})->AddComponent<engine::ParticleSystem>();
    burst->sprite = engine::SpriteLibrary::Global().Find("sparkle");
    burst->startColor = palette::kSunflower;
    burst->burstCount = 28;
    burst->startSize = 0.5f;
    burst->startSpeed = 4.5f;
    burst->startLifetime = 0.9f;
    burst->gravity = -3.f;
    burst->duration = 0.1f;
    return holder;
}

// Child 3 of a locked hospital's entry, under its card: a star and "12/25" on a dark pill.
// The text sits on the pill itself, so hiding the text hides the whole line.
engine::Text* RequirementLine(GameObject* entry) {
    GameObject* line = Picture("Requirement", entry, "toast_panel", {250, 70}, {0, -kCard.y / 2 - 44});
    auto* text = line->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->color = palette::kWhite;
    Picture("Star", line, "star", {76, 76}, {-125, 2});
    return text;
}

// "Hospital<n>": child 0 the card (a button), child 1 the lock over it (an empty place for
// the first hospital), child 2 a small play button, child 3 the requirement line. The
// entry's animator plays "HospitalLocked" when the hospital is chosen while locked.
GameObject* HospitalEntry(GameObject* worlds, HospitalSelectManager* manager, int n) {
    const std::string number = std::to_string(n);
    GameObject* entry = GameObject::CreateUI("Hospital" + number, worlds, kCard);
    auto* wobble = entry->AddComponent<engine::Animator>();
    wobble->AddState(kIdleState, IdleClip());
    wobble->AddState(game::names::kHospitalLocked, HospitalLockedClip());
    wobble->defaultState = kIdleState;

    Handle<HospitalSelectManager> screen = manager;
    auto choose = [screen, n] {
        if (screen) screen->PlayWorld(n);
    };
    GameObject* card = Picture("Card", entry, "hospital" + number + "_card", kCard);
    MakeButton(card, choose);
    // The first hospital is always open: an empty place keeps the play button at child 2.
    GameObject* lock = n == 1 ? GameObject::CreateUI("Open", entry, {0, 0}) : HospitalLock(entry);
    RoundButton("PlayButton", entry, ButtonFace::Coral, "icon_play", {kCard.x / 2 - 40, -kCard.y / 2 + 40}, 112,
                choose);
    if (n == 1) return entry;

    engine::Text* line = RequirementLine(entry);
    manager->worldStarsRequirementText[size_t(n)] = line;
    manager->hospitalLockHolder[size_t(n)] = lock;
    return entry;
}

// "Scroller" (the scroll view, one card wide) holding "Worlds", the list of entries.
ScrollRectSnapController* HospitalList(GameObject* menu, HospitalSelectManager* manager) {
    GameObject* scroller = GameObject::CreateUI("Scroller", menu, kCard);
    scroller->SetAnchoredPosition({0, kListY});
    auto* scroll = scroller->AddComponent<engine::ScrollRect>();

    GameObject* worlds = GameObject::CreateUI(game::names::kWorlds, scroller, kCard);
    scroll->content = worlds;
    worlds->AddComponent<engine::GridLayoutGroup>()->cellSize = {0, 0};  // the list sets it
    auto* list = worlds->AddComponent<ScrollRectSnapController>();
    list->cellSizeX = kCard.x;
    list->cellSizeY = kCard.y;
    list->spacing = kSpacing;
    list->horizontalList = true;
    list->lerpingSpeed = 0.18f;
    list->focusedElementScale = 1.f;
    list->unfocusedElementsScale = 0.7f;

    for (int n = 1; n <= kHospitals; ++n) HospitalEntry(worlds, manager, n);
    manager->hospitalsHolder = worlds;
    return list;
}

// An arrow: a round button whose name gives it the swipe sound, dimmed at the list's end.
GameObject* Arrow(std::string_view name, GameObject* menu, const std::string& icon, float x,
                  std::function<void()> onClick) {
    GameObject* arrow = RoundButton(name, menu, ButtonFace::Sky, icon, {x, kListY}, 120, std::move(onClick));
    arrow->AddComponent<engine::CanvasGroup>();
    return arrow;
}

constexpr float kOfferCloseDelay = 2.0f;

// "AddStarsPanel": five stars for a rewarded video. It is shown by being switched on, so its
// animator starts open and bounces in at every showing; closing goes through the menus.
GameObject* AddStarsPanel(GameObject* popUps, game::MenuManager* menus, game::Menu* screenMenu) {
    PopUpParts p = PopUpPanel("AddStarsPanel", popUps, "panel_small", {560, 380});
    auto* animator = p.root->GetComponent<engine::Animator>();
    animator->AddParameter(game::names::kIsOpen, true);
    animator->SetBool(game::names::kIsOpen, true);

    GameObject* header = Picture("HeaderHolder", p.body, "ribbon_header", {400, 96}, {0, 180});
    Picture("Icon", header, "icon_video_star", {76, 76}, {0, 8});
    GameObject* reward = GameObject::CreateUI("Reward", p.body, {300, 130});
    reward->SetAnchoredPosition({0, 30});
    Picture("Star", reward, "star", {120, 120}, {-70, 0});
    Label("Count", reward, "+" + std::to_string(game::Menu::kOfferStars), 72, {160, 110}, {70, 0});

    // The offer's routine runs on the screen's menu, which stays on while the offer hides;
    // the menus then free the back button as for any pop-up that closes.
    Handle<game::Menu> offer = screenMenu;
    Handle<game::MenuManager> manager = menus;
    Handle<GameObject> panel = p.root;
    GameObject* watch = Picture("WatchButton", p.body, "button_pill_yellow", {300, 112}, {0, -110});
    Picture("Icon", watch, "icon_video_star", {84, 84});
    MakeButton(watch, [offer, manager, panel] {
        if (offer) offer->addStart();
        if (manager && panel) manager->ClosePopUpMenu(panel.get());
    });
    // The watch button breathes gently; the close button grows in a moment after the offer,
    // as on every reward panel, counted in real time.
    auto* pulse = watch->AddComponent<game::ButtonScaleEff>();
    pulse->scaleEndValue = 1.1f;
    pulse->scaleCD = 0.04f;
    GameObject* close = PopUpCloseButton("CloseButton", p, menus, {240, 150});
    auto* delayedClose = p.root->AddComponent<game::RewardPanel>();
    delayedClose->closeBtn = close;
    delayedClose->delayTime = kOfferCloseDelay;
    delayedClose->isChangeState = false;
    if (screenMenu) screenMenu->addStartPanel = p.root;
    return p.root;
}

}  // namespace

// The hint hand: the play button of the hospital in the middle when it is open, the star
// counter (what it wants) when it is locked.
void HospitalHints(GameObject* canvas, game::MenuManager* menus, ScrollRectSnapController* list,
                   GameObject* starCounter) {
    game::HintHand* hint = HintHandOverlay(canvas, menus);
    Handle<ScrollRectSnapController> steps = list;
    Handle<GameObject> stars = starCounter;
    hint->AddRule("hospital", [steps, stars]() -> std::optional<game::HintTarget> {
        if (!steps || steps->lerping) return std::nullopt;
        // The entry nearest the middle of the scroller is the one in front of the child.
        GameObject* worlds = steps->gameObject();
        GameObject* scroller = worlds->Parent();
        if (!scroller) return std::nullopt;
        const float middle = game::HintHand::BoxOf(*scroller).centre.x;
        GameObject* entry = nullptr;
        float best = 0;
        for (int i = 0; i < worlds->ChildCount(); ++i) {
            GameObject* e = worlds->Child(i);
            const float d = std::fabs(game::HintHand::BoxOf(*e).centre.x - middle);
            if (e->activeInHierarchy() && (!entry || d < best)) entry = e, best = d;
        }
        if (!entry) return std::nullopt;
        GameObject* lock = entry->ChildCount() > 1 ? entry->Child(1) : nullptr;
        if (lock && lock->name != "Open" && lock->activeInHierarchy()) return game::HintTarget{stars, {}};
        return game::HintTarget{entry->FindChild("PlayButton"), {}};
    });
}

void BuildHospitalSelect() {
    Screen s = StartScreen("loading_bg");
    // The screen's controller comes first: the list reads it when it starts.
    auto* manager = GameObject::Create("HospitalSelectManager")->AddComponent<HospitalSelectManager>();

    GameObject* menu = GameObject::CreateUI("Menu", s.canvas);
    menu->StretchToParent();
    auto* screenMenu = menu->AddComponent<game::Menu>();
    GameObject* header = Picture("Header", menu, "ribbon_header", {440, 104}, {0, 286});
    Picture("Icon", header, "icon_map", {80, 80}, {0, 8});
    ScrollRectSnapController* list = HospitalList(menu, manager);
    Handle<ScrollRectSnapController> steps = list;
    list->forwardButton = Arrow(game::names::kForwardButton, menu, "icon_arrow_right", 400, [steps] {
        if (steps) steps->ForwardButtonPressed(kArrowStep);
    });
    list->backwardButton = Arrow(game::names::kBackwardButton, menu, "icon_arrow_left", -400, [steps] {
        if (steps) steps->BackwardButtonPressed(kArrowStep);
    });

    GameObject* stars = StarCounter(s.canvas, {470, 282});
    manager->numberOfStarsText = stars->FindChild("StarsText")->GetComponent<engine::Text>();

    GameObject* back = BackButton(s.canvas);
    Handle<game::NavigationButtons> navigation = back->AddComponent<game::NavigationButtons>();
    OnClick(back, [navigation] {
        if (navigation) navigation->GoToMainScene();
    });

    GameObject* popUps = PopUpsHolder(s.canvas);
    GameObject* settings = SettingsPopUp(popUps, s.menus, false);
    GameObject* message = MessagePopUp(popUps, s.menus);
    manager->addStartPanel = AddStarsPanel(popUps, s.menus, screenMenu);
    Handle<game::MenuManager> menus = s.menus;
    Handle<GameObject> settingsPopUp = settings;
    RoundButton("SettingsButton", s.canvas, ButtonFace::Mint, "icon_settings", {-410, 268}, 112,
                [menus, settingsPopUp] {
                    if (menus && settingsPopUp) menus->ShowPopUpMenu(settingsPopUp.get());
                });
    popUps->SetAsLastSibling();
    LoadingCurtain(s.canvas);
    HospitalHints(s.canvas, s.menus, list, stars);

    s.menus->currentMenu = screenMenu;
    s.menus->disabledObjects = {settings, message, manager->addStartPanel.get()};
}

}  // namespace content
