// Engine demo (not game content): a window with sprites, text in Latin, Chinese
// and emoji, a bar that fills, an object that bobs and turns, and a ball that
// follows the pointer and changes colour when pressed.
//   engine_demo                       in a window
//   engine_demo --headless --shot F   draws two seconds headless and saves F
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/loop/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

const char* kBall =
    "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='160' viewBox='0 0 160 160'>"
    "<ellipse cx='80' cy='148' rx='50' ry='8' fill='#4a3a4e' fill-opacity='0.25'/>"
    "<circle cx='80' cy='76' r='64' fill='#ffffff' stroke='#4a3a4e' stroke-width='6'/>"
    "<circle cx='58' cy='54' r='16' fill='#ffffff' fill-opacity='0.6'/></svg>";
const char* kStar =
    "<svg xmlns='http://www.w3.org/2000/svg' width='140' height='140' viewBox='0 0 140 140'>"
    "<path d='M70 8 L88 50 L133 53 L98 82 L110 127 L70 102 L30 127 L42 82 L7 53 L52 50 Z' fill='#ffd35c' "
    "stroke='#4a3a4e' stroke-width='6' stroke-linejoin='round'/></svg>";

// Bobs up and down and turns slowly.
class Bob : public Behaviour<Bob> {
public:
    Vec3 home;
    // The position BuildDemo gave the object becomes the centre of the bobbing, so it must be set
    // before Start runs.
    void Start() override { home = gameObject()->localPosition(); }
    void Update() override {
        float t = float(Time::time);
        // Worked out from home and the clock, not from the current position, so errors can't add
        // up: the object swings 0.4 units either side of home about every 3.14 seconds.
        gameObject()->SetLocalPosition(home + Vec3(0, std::sin(t * 2.f) * 0.4f, 0));
        gameObject()->SetLocalRotation(std::sin(t) * 20.f);
    }
};

// Fills the bar over three seconds, again and again.
class FillLoop : public Behaviour<FillLoop> {
public:
    void Update() override {
        auto* img = gameObject()->GetComponent<Image>();
        // At 4.5 seconds, 4.5 / 3 is 1.5 and the remainder 0.5, a half-full bar. At each multiple
        // of three seconds the remainder returns to 0 and the bar starts empty.
        img->fillAmount = float(std::fmod(Time::time / 3.0, 1.0));
    }
};

// Follows the pointer; pressed, it turns coral, released, mint.
class Follower : public Behaviour<Follower> {
public:
    void Update() override {
        // The 10 matches the camera's z of -10; only x and y of the result are used, so the ball
        // stays at z 0.
        Vec3 w = Camera::main()->ScreenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 10});
        Vec3 p = gameObject()->position();
        // Limits the speed to 20 units a second whatever the frame rate: a frame of 1/60 second
        // moves the ball at most about 0.33 units.
        gameObject()->SetPosition(Vec3::MoveTowards(p, {w.x, w.y, 0}, 20.f * Time::deltaTime));
        auto* sr = gameObject()->GetComponent<SpriteRenderer>();
        sr->color = Input::GetMouseButton() ? Color::Hex(0xff8a7a) : Color::Hex(0x7fd8be);
    }
};

void BuildDemo(Scene&) {
    auto& lib = SpriteLibrary::Global();
    auto ball = lib.AddSvgText("demo_ball", kBall);
    auto star = lib.AddSvgText("demo_star", kStar);
    auto solid = lib.AddSolid("demo_solid");
    auto dog = lib.AddEmoji("demo_dog", "\U0001F436");

    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0xfff4e0);

    // The stars pulse and turn with an animator clip, each a little later than the last.
    ClipRef pulse = ClipBuilder("Pulse", 1.2f)
                        .Loop()
                        .Scale("", {{0, 0.55f, true}, {0.6f, 0.75f, true}, {1.2f, 0.55f}})
                        .Rotation("", {{0, -10, true}, {0.6f, 10, true}, {1.2f, -10}})
                        .Build();
    for (int i = 0; i < 5; ++i) {
        auto* s = GameObject::Create("star" + std::to_string(i));
        s->SetLocalPosition({-6.f + float(i) * 1.5f, -3.2f, 0});
        s->AddComponent<SpriteRenderer>()->sprite = star;
        auto* anim = s->AddComponent<Animator>();
        // defaultState is left empty, so the first state added is the one that plays, without a
        // call to Play.
        anim->AddState("Pulse", pulse);
        // Speeds run from 0.8 to 1.2, so the shared 1.2 second clip loops in 1.5 seconds on the
        // first star and in 1 second on the last, and the stars drift out of step.
        anim->speed = 0.8f + 0.1f * float(i);
    }
    auto* bobber = GameObject::Create("Bobber");
    bobber->SetLocalPosition({5, 0.5f, 0});
    bobber->AddComponent<SpriteRenderer>()->sprite = dog;
    bobber->AddComponent<Bob>();

    auto* follower = GameObject::Create("Follower");
    follower->AddComponent<SpriteRenderer>()->sprite = ball;
    follower->GetComponent<SpriteRenderer>()->sortingOrder = 20;
    follower->SetLocalScale({0.6f, 0.6f, 1});
    follower->AddComponent<Follower>();

    // Only a starting size: Canvas::Sync sets the rectangle of a root canvas to the reference
    // size.
    auto* canvasObj = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
    canvasObj->AddComponent<Canvas>()->sortingOrder = 10;
    auto* title = GameObject::CreateUI("Title", canvasObj, {1100, 120});
    // Both anchors are the middle of the top edge, so the -90 below counts downwards from there.
    title->SetAnchors({0.5f, 1}, {0.5f, 1});
    title->SetAnchoredPosition({0, -90});
    auto* t = title->AddComponent<Text>();
    t->text = "Engine demo  你好，小医生！ 🐱🐶🐰";
    t->fontSize = 56;
    t->color = Color::Hex(0x4a3a4e);

    auto* frame = GameObject::CreateUI("BarFrame", canvasObj, {620, 70});
    frame->SetAnchoredPosition({0, 40});
    auto* fi = frame->AddComponent<Image>();
    fi->sprite = solid;
    fi->color = Color::Hex(0x4a3a4e);
    auto* fill = GameObject::CreateUI("BarFill", frame);
    // Leaves 8 units free on each side, so the fill is 604 by 54 inside the 620 by 70 frame, whose
    // dark colour shows as a border.
    fill->StretchToParent(8, 8, 8, 8);
    auto* img = fill->AddComponent<Image>();
    img->sprite = solid;
    img->color = Color::Hex(0xffd35c);
    img->type = Image::Type::Filled;
    img->fillMethod = Fill::Horizontal;
    fill->AddComponent<FillLoop>();

    auto* dial = GameObject::CreateUI("Dial", canvasObj, {160, 160});
    dial->SetAnchoredPosition({-460, 40});
    auto* di = dial->AddComponent<Image>();
    di->sprite = ball;
    di->color = Color::Hex(0xc7a6f0);
    di->type = Image::Type::Filled;
    di->fillMethod = Fill::Radial360;
    // The dial starts at the top and, with 0.7, covers 252 of the 360 degrees; no behaviour here
    // changes that amount.
    di->fillOrigin = Fill::Origin360::Top;
    di->fillAmount = 0.7f;

    auto* hint = GameObject::CreateUI("Hint", canvasObj, {1000, 60});
    hint->SetAnchors({0.5f, 0}, {0.5f, 0});
    hint->SetAnchoredPosition({0, 50});
    auto* ht = hint->AddComponent<Text>();
    ht->text = "Move the pointer: the ball follows. Press: it turns coral.";
    ht->fontSize = 30;
    ht->color = Color::Hex(0x4a3a4e);
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string shot;
    // --shot takes the next argument and steps over it; as the last argument it is ignored, like
    // unknown ones.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless"))
            headless = true;
        else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc)
            shot = argv[++i];
    }
    // Declared before the runtime and the loop, so it is destroyed after both.
    Platform platform({headless, "Engine demo"});
    if (!platform.ok()) {
        std::fprintf(stderr, "engine_demo: no window (%s); try --headless --shot demo.png\n", SDL_GetError());
        return 1;
    }
    Runtime runtime;
    SceneManager::Register("Demo", BuildDemo);
    runtime.LoadSceneNow("Demo");
    FrameLoop loop(runtime, &platform);
    if (headless) {
        Input::Of(runtime).FeedPointerMove({900, 300});
        // A constant step of 1/60 second, 120 times, makes two seconds of game time at any machine
        // speed, which leaves the bar about two thirds full.
        for (int i = 0; i < 120; ++i) loop.Run(1.f / 60.f);
        if (!shot.empty()) platform.SaveScreenshot(shot);
        return 0;
    }
    // The result is dropped: calling it here, after set-up, keeps the time spent building the
    // scene out of the first frame's step.
    platform.RealFrameSeconds();
    while (loop.Run(platform.RealFrameSeconds())) {
    }
    return 0;
}
