#include "game/host/HostOverlay.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

using engine::GameObject;
using engine::SpriteLibrary;
using engine::SpriteRef;

namespace {

// The longest a toast takes to appear or to vanish; short toasts use less, see ToastRoutine.
constexpr double kFadeSeconds = 0.25;

// The content's sprite when it has one, else a plain drawing of our own so the
// overlay never shows the missing-sprite checker.
SpriteRef SpriteOr(const char* name, const char* fallbackName, const char* fallbackSvg) {
    // The drawing is registered under its own fallback name, so later calls find it there instead
    // of adding it again, and content that supplies the first name still takes precedence.
    SpriteLibrary& lib = SpriteLibrary::Global();
    if (lib.Contains(name)) return lib.Find(name);
    if (lib.Contains(fallbackName)) return lib.Find(fallbackName);
    return lib.AddSvgText(fallbackName, fallbackSvg);
}

// One plain sprite serves the backdrop, the track and the progress fill; each Image tints it with
// its own color.
SpriteRef Solid() {
    SpriteLibrary& lib = SpriteLibrary::Global();
    return lib.Contains("host_solid") ? lib.Find("host_solid") : lib.AddSolid("host_solid");
}

// Drawn at 720 by 120, the size of the toast's rectangle in Build, so the rounded ends are not
// stretched.
const char* kPanelSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='720' height='120' viewBox='0 0 720 120'>"
    "<rect x='4' y='4' width='712' height='112' rx='56' fill='#4A3A4E' fill-opacity='0.9'/></svg>";
const char* kPlaySvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='240' height='240' viewBox='0 0 240 240'>"
    "<circle cx='120' cy='120' r='112' fill='#FFFFFF' fill-opacity='0.9' stroke='#4A3A4E' stroke-width='8'/>"
    "<path d='M95 70 L175 120 L95 170 Z' fill='#FF8B7B' stroke='#4A3A4E' stroke-width='8' "
    "stroke-linejoin='round'/></svg>";

}  // namespace

HostOverlay* HostOverlay::Get() {
    // The name is compared as well as the type, so an overlay component on some other object is
    // not mistaken for this one.
    for (HostOverlay* o : GameObject::FindObjectsOfType<HostOverlay>(true))
        if (o->gameObject()->name == kObjectName) return o;

    GameObject* root = GameObject::CreateUI(kObjectName, nullptr, {1280, 720});
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // Keeps the overlay through scene changes, so a toast or video in progress is not cut off and
    // the next Get finds the same object.
    GameObject::DontDestroyOnLoad(root);
    HostOverlay* overlay = root->AddComponent<HostOverlay>();
    overlay->Build();
    return overlay;
}

void HostOverlay::Build() {
    GameObject* root = gameObject();

    GameObject* t = GameObject::CreateUI("Toast", root, {720, 120});
    t->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    t->SetAnchoredPosition({0, 130});
    auto* panel = t->AddComponent<engine::Image>();
    panel->sprite = SpriteOr("toast_panel", "host_toast_panel", kPanelSvg);
    panel->raycastTarget = false;
    auto* group = t->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // With this and the panel's raycastTarget off, presses pass through a toast to the buttons
    // beneath it.
    group->blocksRaycasts = false;
    GameObject* label = GameObject::CreateUI("Text", t, {660, 100});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 34;
    text->shrinkToFit = true;  // a tip in a long language stays on its panel
    text->color = engine::Color::White();
    t->SetActive(false);
    toast = t;
    toastGroup = group;
    toastLabel = text;

    GameObject* v = GameObject::CreateUI("Video", root, {1280, 720});
    v->StretchToParent();
    auto* backdrop = v->AddComponent<engine::Image>();
    backdrop->sprite = Solid();
    backdrop->color = engine::Color::Hex(0x4A3A4E, 0.95f);  // takes every press while shown
    GameObject* play = GameObject::CreateUI("Play", v, {240, 240});
    play->SetAnchoredPosition({0, 40});
    auto* playImage = play->AddComponent<engine::Image>();
    playImage->sprite = SpriteOr("icon_play", "host_play_mark", kPlaySvg);
    playImage->preserveAspect = true;
    playImage->raycastTarget = false;
    GameObject* bar = GameObject::CreateUI("Progress", v, {600, 24});
    bar->SetAnchoredPosition({0, -160});
    auto* track = bar->AddComponent<engine::Image>();
    track->sprite = Solid();
    track->color = engine::Color::Hex(0xFFFFFF, 0.3f);
    track->raycastTarget = false;
    GameObject* fillObj = GameObject::CreateUI("Fill", bar, {600, 24});
    fillObj->StretchToParent();
    auto* fill = fillObj->AddComponent<engine::Image>();
    fill->sprite = Solid();
    fill->color = engine::Color::Hex(0xFFD34E);
    // The rectangle always spans the whole track; fillAmount alone decides how much of it is
    // drawn, from 0 to 1.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Fill::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    v->SetActive(false);
    t->SetAsLastSibling();  // a tip shows above a playing video
    video = v;
    videoProgress = fill;
}

void HostOverlay::ShowToast(const std::string& message, double seconds) {
    if (!toast || !toastLabel) return;
    toastLabel->text = message;
    toast->SetActive(true);
    StopCoroutine("toast");  // a new toast replaces the one on screen
    StartCoroutine("toast", ToastRoutine(seconds));
}

engine::Routine HostOverlay::ToastRoutine(double seconds) {
    // Halving keeps the two fades from overlapping. A 2.5 s toast fades for 0.25 s at each end, so
    // its alpha is 0.4 at 0.1 s and again at 2.4 s; a 0.3 s toast fades for 0.15 s each way and
    // peaks in the middle.
    const double fade = std::min(kFadeSeconds, seconds / 2);
    const double start = engine::Time::unscaledTime;
    for (;;) {
        double t = engine::Time::unscaledTime - start;
        // Leaving here first also covers a duration of zero, where fade is 0 and the divisions
        // below would have no valid result.
        if (t >= seconds) break;
        float a = 1;
        if (t < fade)
            a = float(t / fade);
        else if (t > seconds - fade)
            a = float((seconds - t) / fade);
        // The handles are tested again on each pass because the objects may be destroyed while the
        // routine waits for the next frame.
        if (toastGroup) toastGroup->alpha = std::clamp(a, 0.f, 1.f);
        co_await engine::NextFrame();
    }
    if (toastGroup) toastGroup->alpha = 0;
    if (toast) toast->SetActive(false);
}

void HostOverlay::PlayVideo(double seconds, std::function<void()> onEnd) {
    if (!video) return;
    video->SetActive(true);
    if (videoProgress) videoProgress->fillAmount = 0;
    // Starting a new video drops the one in progress together with its onEnd, so only a video that
    // plays to its end reports back.
    StopCoroutine("video");
    StartCoroutine("video", VideoRoutine(seconds, std::move(onEnd)));
}

engine::Routine HostOverlay::VideoRoutine(double seconds, std::function<void()> onEnd) {
    const double start = engine::Time::unscaledTime;
    while (engine::Time::unscaledTime - start < seconds) {
        // The elapsed share of the duration: 0.5 s into a 2 s video fills a quarter of the bar. A
        // duration of zero never enters the loop, so nothing is divided by it.
        if (videoProgress) videoProgress->fillAmount = float((engine::Time::unscaledTime - start) / seconds);
        co_await engine::NextFrame();
    }
    if (videoProgress) videoProgress->fillAmount = 1;
    // Hidden before onEnd runs; done afterwards, it would also hide a video that the callback had
    // just shown.
    if (video) video->SetActive(false);
    if (onEnd) onEnd();
}

bool HostOverlay::toastShown() const { return toast && toast->activeSelf(); }
bool HostOverlay::videoShown() const { return video && video->activeSelf(); }
// The last message stays readable after its toast has gone, since hiding does not clear the label;
// toastShown tells whether it is still on screen.
std::string HostOverlay::toastText() const { return toastLabel ? toastLabel->text : std::string(); }

}  // namespace game
