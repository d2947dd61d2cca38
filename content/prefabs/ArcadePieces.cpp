/*
 * Builds the frame shared by the arcade games and wires it to the game, the clock and the menu
 * manager. StartArcadeScreen drives the work: it makes the background canvas, the head-up badges
 * and the pop-ups, then hands the finished panels to the components that show them. The small
 * builders above it each return the object or text that a later step has to connect. Button
 * handlers keep engine handles and test them at each press, because they outlive the function that
 * made them. ArcadePictures and FieldSprite serve the play field and do not depend on the screen.
 */
#include "content/prefabs/ArcadePieces.h"

#include <array>
#include <utility>

#include "content/prefabs/Hints.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeGame.h"
#include "game/arcade/Timer.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"

namespace content {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;

namespace {

// Both pop-ups share this size, and the offsets of their rows, buttons and ribbon are chosen for
// it.
constexpr Vec2 kBodySize{720, 480};
constexpr Vec2 kBadgeSize{240, 97};

struct PictureEntry {
    const char* name;
    const char* glyph;
};

// The array length must match the rows. A larger length would leave entries with null names, which
// ArcadePictures would pass to the sprite library.
constexpr std::array<PictureEntry, 24> kPictures{{
    {"pic_dog", "\U0001F436"},        {"pic_cat", "\U0001F431"},     {"pic_bunny", "\U0001F430"},
    {"pic_bear", "\U0001F43B"},       {"pic_panda", "\U0001F43C"},   {"pic_fox", "\U0001F98A"},
    {"pic_frog", "\U0001F438"},       {"pic_monkey", "\U0001F435"},  {"pic_pig", "\U0001F437"},
    {"pic_cow", "\U0001F42E"},        {"pic_tiger", "\U0001F42F"},   {"pic_lion", "\U0001F981"},
    {"pic_koala", "\U0001F428"},      {"pic_chick", "\U0001F424"},   {"pic_penguin", "\U0001F427"},
    {"pic_turtle", "\U0001F422"},     {"pic_apple", "\U0001F34E"},   {"pic_banana", "\U0001F34C"},
    {"pic_strawberry", "\U0001F353"}, {"pic_grapes", "\U0001F347"},  {"pic_carrot", "\U0001F955"},
    {"pic_ball", "\u26BD"},           {"pic_balloon", "\U0001F388"}, {"pic_rainbow", "\U0001F308"},
}};

// A dark badge with an icon at its left and a big white number: the clock and the score.
engine::Text* Badge(std::string_view name, const std::string& textName, GameObject* hud, const std::string& icon,
                    Vec2 position, const std::string& text) {
    // Returns the text rather than the badge, because the caller needs it: the clock's Timer is
    // added to the text's own object, and the score text goes into ArcadeScreen.
    GameObject* badge = Picture(name, hud, "arcade_badge", kBadgeSize, position);
    Picture("Icon", badge, icon, {72, 72}, {-76, 2});
    GameObject* label = Label(textName, badge, text, 46, {170, 70}, {30, 2}, palette::kWhite);
    // Without this, a number too wide for the 170-unit box could break onto a second line.
    label->GetComponent<engine::Text>()->wrap = false;
    return label->GetComponent<engine::Text>();
}

GameObject* Ribbon(GameObject* body, const std::string& picture) {
    // The body is 480 high, so its top edge is 240 above its centre. A ribbon 110 high centred at
    // 232 reaches from 177 to 287 and stands 47 units above the panel.
    GameObject* ribbon = Picture("HeaderHolder", body, "ribbon_header", {480, 110}, {0, 232});
    Picture("Picture", ribbon, picture, {84, 84}, {0, 8});
    return ribbon;
}

GameObject* RestartButton(GameObject* parent, Vec2 position, float size, ButtonFace face) {
    // The button is made with an empty handler because the handler needs the NavigationButtons
    // component, which can be added only once the button exists. OnClick then attaches the real
    // one.
    GameObject* button = RoundButton("RestartButton", parent, face, "icon_restart", position, size, {});
    Handle<game::NavigationButtons> nav = button->AddComponent<game::NavigationButtons>();
    OnClick(button, [nav] {
        if (nav) nav->RestartLevel();
    });
    return button;
}

GameObject* SelectionButton(GameObject* parent, Vec2 position, float size, ButtonFace face) {
    // Built in the same order as RestartButton: button, then component, then the handler that
    // refers to it.
    GameObject* button = RoundButton("MiniGameSelectButton", parent, face, "icon_minigames", position, size, {});
    Handle<game::NavigationButtons> nav = button->AddComponent<game::NavigationButtons>();
    OnClick(button, [nav] {
        if (nav) nav->GoBackToMiniGameSelect();
    });
    return button;
}

// "PausePopUp": a big resume button, and the ways to play again or to choose another game.
GameObject* PausePopUp(GameObject* popUps, game::MenuManager* menus, game::ArcadeGame* game) {
    PopUpParts p = PopUpPanel("PausePopUp", popUps, "panel_popup", kBodySize);
    Ribbon(p.body, "icon_pause");

    // The handler runs long after this function returns, so it captures handles, which test false
    // once their object is gone, instead of the raw pointers.
    Handle<game::ArcadeGame> arcade = game;
    Handle<game::MenuManager> manager = menus;
    Handle<GameObject> panel = p.root;
    GameObject* resume =
        RoundButton("ResumeButton", p.body, ButtonFace::Mint, "icon_play", {0, -10}, 190, [arcade, manager, panel] {
            // resumeDelay is read at the press, not when the pop-up is built, so a value the game
            // sets later still counts. The game and the menu are tested separately: the panel
            // closes even when there is no game.
            if (arcade) arcade->UnpauseGame(arcade->resumeDelay);
            if (manager && panel) manager->ClosePopUpMenu(panel.get());
        });
    BobAnimator(resume->FindChild("Icon"), 1.f, 1.12f, 1.1f);
    RestartButton(p.body, {-230, -40}, 130, ButtonFace::Sky);
    SelectionButton(p.body, {230, -40}, 130, ButtonFace::Coral);
    return p.root;
}

// The celebration of a beaten best score: a sunburst star that rocks and bobs, and a
// shower of sparkles when it appears.
GameObject* NewBestBadge(GameObject* body) {
    GameObject* badge = Picture("NewBest", body, "new_best", {170, 170}, {250, 70});
    auto* sparkles = GameObject::CreateUI("Sparkles", badge, {10, 10})->AddComponent<engine::ParticleSystem>();
    sparkles->sprite = engine::SpriteLibrary::Global().Find("sparkle");
    sparkles->startColor = palette::kSunflower;
    sparkles->duration = 0.1f;
    sparkles->burstCount = 36;
    sparkles->startSize = 0.5f;
    sparkles->startSpeed = 5.5f;
    sparkles->startLifetime = 1.2f;
    sparkles->gravity = -3;
    // One above the head-up canvas, 21 against 20. The pop-up is drawn on that canvas, so a lower
    // order would hide the sparkles behind it.
    sparkles->sortingOrder = kArcadeHudOrder + 1;
    sparkles->playOnAwake = true;

    auto* animator = badge->AddComponent<engine::Animator>();
    // Unscaled time keeps the star moving while the game clock is stopped.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // Scale and rotation both end on the values they start from, 1 and -6 degrees, so the loop
    // repeats without a jump.
    animator->AddState("Celebrate", engine::ClipBuilder("Celebrate", 1.6f)
                                        .Loop()
                                        .Scale("", {{0, 1, true}, {0.8f, 1.12f, true}, {1.6f, 1}})
                                        .Rotation("", {{0, -6, true}, {0.8f, 6, true}, {1.6f, -6}})
                                        .Build());
    // Stays hidden until it is switched on through the game's newBestBadge, which GameOverPopUp
    // sets.
    badge->SetActive(false);
    return badge;
}

// "GameOverPopUp": the clock's picture on the ribbon, the score with a star, the best score
// with a trophy, the new-best badge, and the buttons to play again or choose another game.
GameObject* GameOverPopUp(GameObject* popUps, game::ArcadeGame* game) {
    PopUpParts p = PopUpPanel("GameOverPopUp", popUps, "panel_popup", kBodySize);
    Ribbon(p.body, "clock_icon");

    GameObject* scoreRow = GameObject::CreateUI("ScoreRow", p.body, {420, 110});
    // Both rows sit 40 left of centre. A row 420 wide then spans -250 to 170, which leaves the
    // right side to the new-best badge centred at 250.
    scoreRow->SetAnchoredPosition({-40, 90});
    Picture("Star", scoreRow, "star", {100, 100}, {-130, 0});
    GameObject* score = Label("FinalScore", scoreRow, "0", 84, {240, 110}, {60, 0});

    GameObject* bestRow = GameObject::CreateUI("BestRow", p.body, {420, 90});
    bestRow->SetAnchoredPosition({-40, -20});
    Picture("Trophy", bestRow, "pic_trophy", {76, 76}, {-130, 0});
    GameObject* best = Label("BestScore", bestRow, "0", 60, {240, 90}, {60, 0}, palette::kInkSoft);

    GameObject* badge = NewBestBadge(p.body);
    RestartButton(p.body, {-120, -160}, 130, ButtonFace::Mint);
    SelectionButton(p.body, {120, -160}, 130, ButtonFace::Sky);

    // Without a game the pop-up is still built, but nothing is connected to its texts: both keep
    // their "0" and the badge stays hidden.
    if (game) {
        game->finalScoreText = score->GetComponent<engine::Text>();
        game->bestScoreText = best->GetComponent<engine::Text>();
        game->newBestBadge = badge;
    }
    return p.root;
}

}  // namespace

std::vector<engine::SpriteRef> ArcadePictures() {
    auto& sprites = engine::SpriteLibrary::Global();
    std::vector<engine::SpriteRef> out;
    for (const PictureEntry& e : kPictures) {
        // The library is global and outlives a screen, so the emoji are added on the first call
        // and found again on later ones. The result follows the order of kPictures each time.
        if (!sprites.Contains(e.name)) sprites.AddEmoji(e.name, e.glyph, {84, 84});
        out.push_back(sprites.Find(e.name));
    }
    return out;
}

GameObject* FieldSprite(std::string_view name, GameObject* parent, const std::string& sprite, int order,
                        engine::Vec3 position) {
    GameObject* obj = GameObject::Create(name, parent);
    // The position is relative to the parent, not to the world.
    obj->SetLocalPosition(position);
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    // An empty name leaves the renderer without a picture, for pieces whose picture the caller
    // sets later.
    if (!sprite.empty()) renderer->sprite = engine::SpriteLibrary::Global().Find(sprite);
    renderer->sortingOrder = order;
    return obj;
}

ArcadeScreen StartArcadeScreen(const std::string& background, game::ArcadeGame* game) {
    ArcadeScreen a;
    a.screen = StartScreen({});
    auto& sprites = engine::SpriteLibrary::Global();
    // Has to come before GameOverPopUp, which draws this picture by name. It is not part of
    // kPictures, so the games are never dealt a trophy.
    if (!sprites.Contains("pic_trophy")) sprites.AddEmoji("pic_trophy", "\U0001F3C6", {84, 84});

    // The background sits on its own canvas behind the play field; the head-up canvas with
    // its pop-ups draws over the field and keeps presses from it while a pop-up is open.
    GameObject* back =
        GameObject::CreateUI("BackgroundCanvas", nullptr, {engine::kReferenceWidth, engine::kReferenceHeight});
    // The three orders make the layers: background at -10, field from 0, head-up canvas at 20. A
    // field piece has to stay below 20 or it may cover the badges and pop-ups.
    back->AddComponent<engine::Canvas>()->sortingOrder = kArcadeBackgroundOrder;
    Backdrop(back, background);
    back->SetAsFirstSibling();
    a.screen.canvas->GetComponent<engine::Canvas>()->sortingOrder = kArcadeHudOrder;

    GameObject* hud = GameObject::CreateUI("Hud", a.screen.canvas);
    hud->StretchToParent();
    engine::Text* clockText = Badge("ClockBadge", "Clock", hud, "clock_icon", {-405, 300}, "");
    // The Timer takes its starting time as it is created, so the game's object must exist by now.
    // The label starts empty rather than showing a made-up time.
    a.clock = clockText->gameObject()->AddComponent<game::Timer>();
    a.score = Badge("ScoreBadge", "Score", hud, "star", {405, 300}, "0");

    Handle<game::ArcadeGame> arcade = game;
    RoundButton("PauseButton", hud, ButtonFace::Sky, "icon_pause", {-582, 298}, 100, [arcade] {
        if (arcade) arcade->PauseGame();
    });

    GameObject* popUps = PopUpsHolder(a.screen.canvas);
    GameObject* message = MessagePopUp(popUps, a.screen.menus);
    a.pausePopUp = PausePopUp(popUps, a.screen.menus, game);
    a.gameOverPopUp = GameOverPopUp(popUps, game);
    // This assignment replaces the whole list, so all three pop-ups have to be built before it.
    a.screen.menus->disabledObjects = {message, a.pausePopUp, a.gameOverPopUp};

    // The two panels go to different owners: the clock holds the game-over pop-up and the game
    // holds the pause pop-up. The clock is made here and needs no test, while the game may be
    // null.
    a.clock->gameOverPanel = a.gameOverPopUp;
    if (game) game->pausePopupPanel = a.pausePopUp;
    a.hint = HintHandOverlay(a.screen.canvas, a.screen.menus);
    return a;
}

}  // namespace content
