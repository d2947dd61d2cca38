/*
 * Builds the animated pieces that surround the patient in a treatment level as trees of UI
 * objects. Pieces that move carry an animator that rests in an idle state and holds one or more
 * named clips, which other code has to start. The clips find their targets by child path, so
 * object names and nesting here must match the paths in the clips. The particle builders share one
 * helper and differ in their numbers, and the pop-up's buttons hand the choice to the level
 * manager.
 */
#include "content/prefabs/LevelPieces.h"

#include "content/prefabs/Motion.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

namespace {

// The curtain is 1400 wide and its edge circles stick out 95 more, so it reaches 795 from its
// centre. At 1720 its nearer edge is still 925 from the middle of the screen.
constexpr float kWipeOut = 1720;  // the curtain's distance off screen, either side

// Sets what the bursts have in common: the sprite, the colour and a short 0.1 s emission. It
// returns the component rather than the object, so that the callers can fill in count, size,
// speed, lifetime and gravity.
engine::ParticleSystem* Particles(std::string_view name, GameObject* parent, const std::string& sprite,
                                  engine::Color color) {
    auto* p = GameObject::CreateUI(name, parent, {10, 10})->AddComponent<engine::ParticleSystem>();
    p->sprite = engine::SpriteLibrary::Global().Find(sprite);
    p->startColor = color;
    p->duration = 0.1f;
    return p;
}

}  // namespace

// Returns the name so that the call can stand directly where a sprite name is expected. The name
// alone decides whether a picture is added: a second call with the same name but another emoji
// keeps the first picture.
std::string EmojiSprite(const std::string& name, const std::string& utf8) {
    auto& sprites = engine::SpriteLibrary::Global();
    if (!sprites.Contains(name)) sprites.AddEmoji(name, utf8);
    return name;
}

// ------------------------------------------------------------------ bars

GameObject* ProgressBar(std::string_view name, GameObject* parent, const std::string& icon) {
    GameObject* bar = Picture(name, parent, "progress_frame", {500, 58});
    // Both anchors sit at the middle of the parent's top edge, so the -100 below is measured down
    // from there and the bar keeps that distance at different screen heights.
    bar->SetAnchors({0.5f, 1}, {0.5f, 1});
    bar->SetAnchoredPosition({0, -100});
    // Must be created before the icon: the fill has to be child 0, and the icon, as the later
    // sibling, is drawn over the bar's left end.
    GameObject* fillObject = Picture("Fill", bar, "progress_fill", {487, 45});
    auto* fill = fillObject->GetComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = engine::Fill::OriginHorizontal::Left;
    fill->fillAmount = 0;
    fill->color = palette::kMintDark;
    Picture("Icon", bar, icon, {84, 84}, {-262, 2});
    bar->SetActive(false);
    return bar;
}

// ------------------------------------------------------------------ the paw wipe

GameObject* TransitionWipe(GameObject* parent) {
    // The object and its wipe state share one name. The animator goes on this still holder, while
    // the child "Wipe" is what moves.
    GameObject* holder = GameObject::CreateUI(game::names::kTransitionAnimation, parent);
    holder->StretchToParent();
    GameObject* wipe = GameObject::CreateUI("Wipe", holder, {1400, 720});
    wipe->SetAnchoredPosition({kWipeOut, 0});
    GameObject* fill = Shade("Fill", wipe, palette::kMint);
    fill->GetComponent<engine::Image>()->raycastTarget = true;  // nothing is pressed through it
    // Soft scalloped edges, so the curtain looks like a cloud of fur rather than a wall.
    for (int i = 0; i < 7; ++i) {
        // Seven circles from -360 to 360 cover the curtain's full height of 720. They are 190
        // across but only 120 apart, so they overlap and leave no gaps along the edge.
        const float y = -360.f + 120.f * float(i);
        for (float x : {-700.f, 700.f})
            Picture("Edge", wipe, "circle_soft", {190, 190}, {x, y})->GetComponent<engine::Image>()->color =
                palette::kMint;
    }
    const Vec2 paws[] = {{-480, 200},  {-170, 60},  {130, 230},  {420, 90},
                         {-360, -160}, {-40, -230}, {260, -120}, {540, -260}};
    float turn = -20;
    for (Vec2 at : paws) {
        GameObject* paw = Picture("Paw", wipe, "paw", {120, 120}, at);
        paw->SetLocalRotation(turn);
        paw->GetComponent<engine::Image>()->color = {1, 1, 1, 0.55f};
        // The tilt alternates between two values: -20 becomes 20 + 7 = 27, and 27 becomes -27 + 7
        // = -20.
        turn = -turn + 7;
    }

    auto* animator = holder->AddComponent<engine::Animator>();
    animator->AddState(kIdleState,
                       ClipBuilder(kIdleState, 0.1f).AnchoredPosition("Wipe", {{0, {kWipeOut, 0}}}).Build());
    // The wipe ends on the left at -1720, and its first key puts the curtain back at +1720, so a
    // replay enters from the right again. The two equal keys at 0.32 and 0.58 hold it still over
    // the screen; a change of menu has to fall between them to stay unseen.
    animator->AddState(
        game::names::kTransitionAnimation,
        ClipBuilder(game::names::kTransitionAnimation, 0.95f)
            .AnchoredPosition(
                "Wipe", {{0, {kWipeOut, 0}, true}, {0.32f, {0, 0}}, {0.58f, {0, 0}, true}, {0.95f, {-kWipeOut, 0}}})
            .Build());
    animator->defaultState = kIdleState;
    return holder;
}

// ------------------------------------------------------------------ the star

StarAward StarAnimation(GameObject* parent) {
    GameObject* holder = GameObject::CreateUI("StarAnimation", parent);
    holder->StretchToParent();
    const Vec2 counterAt{372, 282};
    GameObject* counter = Picture("StarsHolder", holder, "toast_panel", {240, 100}, counterAt);
    Picture("Star", counter, "star", {96, 96}, {-62, 2});
    // The text is the star count at the moment of building. No clip rewrites it, so the label is
    // returned for the caller to update.
    GameObject* count = Label("StarsNumberEnd", counter, std::to_string(game::GlobalVariables::numberOfStars), 56,
                              {120, 80}, {44, 0}, palette::kWhite);
    // The small star's place is relative to the counter, but the big star flies in the holder's
    // units, so the two offsets are added: {372, 282} + {-62, 2} = {310, 284}.
    const Vec2 counterStar = counterAt + Vec2{-62, 2};

    GameObject* big = Picture("BigStar", holder, "star", {240, 240}, {0, 40});
    big->SetActive(false);

    // At 1.3 s the big star reaches the counter and is switched off. By then it has shrunk to 240
    // * 0.4 = 96, the size of the counter's own star, and has turned a full 360 degrees, so it
    // seems to become that star. The number is invisible from the start until 1.3 s, which hides a
    // change of its text, and it fades in while the counter bounces.
    const ClipRef award =
        ClipBuilder(game::names::kStarAquired, 1.7f)
            .Active("BigStar", {{0, true}, {1.3f, false}})
            .AnchoredPosition("BigStar", {{0, {0, 40}}, {0.7f, {0, 40}, true}, {1.3f, counterStar}})
            .Scale("BigStar", {{0, 0.1f, true}, {0.3f, 1.25f, true}, {0.45f, 1, true}, {0.7f, 1, true}, {1.3f, 0.4f}})
            .Rotation("BigStar", {{0, -30, true}, {0.45f, 0}, {0.7f, 0, true}, {1.3f, 360}})
            .Alpha("StarsHolder/StarsNumberEnd", {{0, 0}, {1.3f, 0}, {1.4f, 1}})
            .Scale("StarsHolder", {{0, 1}, {1.3f, 1, true}, {1.45f, 1.25f, true}, {1.7f, 1}})
            .Build();
    auto* animator = holder->AddComponent<engine::Animator>();
    animator->AddState(kIdleState, StillClip(kIdleState));
    animator->AddState(game::names::kStarAquired, award);
    animator->defaultState = kIdleState;
    return {holder, count, counterStar};
}

// The burst starts at {0, 40}, where the big star of the award pops up. The negative gravity pulls
// the stars back down after they fly out.
GameObject* StarParticles(GameObject* parent) {
    auto* p = Particles("StarParticles", parent, "star", palette::kSunflower);
    p->gameObject()->SetAnchoredPosition({0, 40});
    p->burstCount = 26;
    p->startSize = 0.6f;
    p->startSpeed = 5.5f;
    p->startLifetime = 1.3f;
    p->gravity = -5;
    return p->gameObject();
}

// Without gravity the sparkles fly straight out, and they live about half as long as those of the
// other two bursts.
GameObject* SparkleParticles(GameObject* parent) {
    auto* p = Particles("SparkleParticle", parent, "particle_sparkle", palette::kWhite);
    p->burstCount = 14;
    p->startSize = 0.5f;
    p->startSpeed = 2.6f;
    p->startLifetime = 0.7f;
    p->gravity = 0;
    return p->gameObject();
}

// The largest and fastest of the three bursts, with slightly weaker gravity than the award's
// stars, so it spreads wider.
GameObject* SuccessParticles(GameObject* parent) {
    auto* p = Particles("SuccessParticle", parent, "sparkle", palette::kSunflower);
    p->burstCount = 40;
    p->startSize = 0.55f;
    p->startSpeed = 6.5f;
    p->startLifetime = 1.3f;
    p->gravity = -4;
    return p->gameObject();
}

// ------------------------------------------------------------------ a new hospital

GameObject* NewHospitalBanner(GameObject* parent) {
    GameObject* holder = GameObject::CreateUI("NewHospitalUnlocked", parent);
    holder->StretchToParent();
    GameObject* banner = Picture("Banner", holder, "panel_small", {480, 320}, {0, 20});
    Picture("Hospital", banner, EmojiSprite("emoji_hospital", "\U0001F3E5"), {170, 170}, {-70, -20});
    Picture("Open", banner, "icon_lock_open", {110, 124}, {110, -10});
    Picture("Star", banner, "star", {90, 90}, {150, 110});
    // Scaled to nothing at once, so that the banner is not seen before its animator has applied
    // the idle state.
    banner->SetLocalScale({0, 0, 1});

    // The animator sits on the banner itself, so the empty path means the banner and "Open" is its
    // child. The idle clip holds the scale at 0.
    const ClipRef idle = ClipBuilder(game::names::kNewHospitalIdleAnimation, 0.1f).Scale("", {{0, 0}}).Build();
    // The padlock wiggles from 0.55 s to 1.0 s, after the banner has settled at full size. The
    // banner then stays until 2.4 s and ends at scale 0, the same as idle, so going back to idle
    // shows no jump.
    const ClipRef unlocked =
        ClipBuilder(game::names::kNewHospitalUnlockedAnimation, 2.8f)
            .Scale("", {{0, 0, true}, {0.35f, 1.15f, true}, {0.55f, 1}, {2.4f, 1, true}, {2.8f, 0}})
            .Rotation("Open", {{0.55f, 0, true}, {0.7f, -12, true}, {0.85f, 12, true}, {1.0f, 0}})
            .Event(0,
                   [](GameObject&) {
                       // The sound plays with the clip's first moment, and the banner still runs
                       // silently when there is no sound manager.
                       if (game::SoundManager* sound = game::SoundManager::Instance()) sound->PlayUnlockHospitalSound();
                   })
            .Build();
    auto* animator = banner->AddComponent<engine::Animator>();
    animator->AddState(game::names::kNewHospitalIdleAnimation, idle);
    animator->AddState(game::names::kNewHospitalUnlockedAnimation, unlocked);
    animator->defaultState = game::names::kNewHospitalIdleAnimation;
    return holder;
}

// ------------------------------------------------------------------ the bonus star

GameObject* BonusStarPopUp(GameObject* popUps, game::LevelManager* level) {
    PopUpParts p = PopUpPanel("BonusStarPopUp", popUps, "panel_small", {560, 380});
    GameObject* header = Picture("HeaderHolder", p.body, "ribbon_header", {400, 96}, {0, 180});
    Picture("Icon", header, "icon_video_star", {76, 76}, {0, 8});
    GameObject* reward = GameObject::CreateUI("Reward", p.body, {300, 130});
    reward->SetAnchoredPosition({0, 30});
    Picture("Star", reward, "star", {120, 120}, {-70, 0});
    Label("Count", reward, "+1", 72, {160, 110}, {70, 0});

    // The button callbacks keep this handle instead of the raw pointer and test it before the
    // call, so a press with no level behind it does nothing.
    Handle<game::LevelManager> levelManager = level;
    GameObject* watch = Picture("WatchButton", p.body, "button_pill_yellow", {300, 112}, {0, -110});
    Picture("Icon", watch, "icon_video_star", {84, 84});
    MakeButton(watch, [levelManager] {
        if (levelManager) levelManager->AcceptBonusStarOffer();
    });
    // Like the video button, this callback only informs the level; it does not hide the pop-up
    // itself.
    RoundButton("CloseButton", p.body, ButtonFace::Coral, "icon_close", {240, 150}, 100, [levelManager] {
        if (levelManager) levelManager->DontWantToWatchVideoForStar();
    });
    return p.root;
}

}  // namespace content
