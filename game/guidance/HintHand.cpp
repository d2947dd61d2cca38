#include "game/guidance/HintHand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "game/treatment/ItemDragScritp.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {

// The hand is drawn at this size; its fingertip lies up and left of its centre (the
// picture's finger leans a little to the left).
constexpr Vec2 kHandSize{150, 167};
// From the fingertip to the hand's centre, screen pixels (y down), unturned.
constexpr Vec2 kTipToCentre{51, 56};
constexpr float kHandReach = 84;  // half the hand's extent, whatever its turn
constexpr float kPressTravel = 16;
constexpr float kBigReach = 130;
// How far from the middle towards a corner the fingertip rests on what it points at: well
// inside, where the picture is, not at the edge of its box.
constexpr float kCornerShare = 0.55f;
// How far from the middle towards its pointing corner the finger holds a dragged item.
constexpr float kGrabShare = 0.3f;
constexpr float kFadeSeconds = 0.25f;
constexpr Vec2 kDotSize{30, 30};
constexpr Vec2 kRippleSize{90, 90};

// Turns a screen vector (y down) counter-clockwise as seen on screen.
Vec2 TurnOnScreen(Vec2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

Vec2 ScreenToCanvas(Vec2 screen) {
    return {screen.x - engine::kReferenceWidth * 0.5f, engine::kReferenceHeight * 0.5f - screen.y};
}

bool Usable(const engine::Handle<GameObject>& h) { return h && h->activeInHierarchy() && !h->IsDestroyQueued(); }

engine::SpriteRef SpriteNamed(const char* name) {
    auto& sprites = engine::SpriteLibrary::Global();
    return sprites.Contains(name) ? sprites.Find(name) : nullptr;
}

GameObject* Overlay(const std::string& name, GameObject* parent, const char* sprite, Vec2 size) {
    GameObject* obj = GameObject::CreateUI(name, parent, size);
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = SpriteNamed(sprite);
    image->raycastTarget = false;  // the hand never takes a touch meant for what it shows
    obj->SetActive(false);
    return obj;
}

void SetAlpha(GameObject* obj, float alpha) {
    if (auto* image = obj->GetComponent<engine::Image>()) image->color.a = alpha;
}

}  // namespace

void HintHand::AddRule(std::string name, Rule rule) { rules_.push_back({std::move(name), std::move(rule)}); }

void HintHand::AddQuiet(Quiet quiet) { quiets_.push_back(std::move(quiet)); }

void HintHand::Awake() {
    GameObject* self = gameObject();
    if (!self->IsRect()) self->MakeRect();
    if (!self->GetComponent<engine::Canvas>()) {
        auto* canvas = self->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 1000;  // over every menu and pop-up of the screen
    }
    for (int i = 0; i < kPathDots; ++i)
        dots_.emplace_back(Overlay("PathDot" + std::to_string(i), self, "hint_dot", kDotSize));
    hand_ = Overlay("Hand", self, "hint_hand", kHandSize);
    ripple_ = Overlay("TouchRipple", self, "circle_soft", kRippleSize);
}

std::optional<HintTarget> HintHand::Ask(std::string* ruleName) const {
    for (const NamedRule& r : rules_) {
        std::optional<HintTarget> t = r.rule ? r.rule() : std::nullopt;
        if (t && t->holdBack) return std::nullopt;
        if (!t || !Usable(t->target)) continue;
        if (t->dragTo && !Usable(t->dragTo)) continue;
        if (t->via && !Usable(t->via)) continue;
        if (ruleName) *ruleName = r.name;
        return t;
    }
    return std::nullopt;
}

bool HintHand::QuietNow() const {
    return std::any_of(quiets_.begin(), quiets_.end(), [](const Quiet& q) { return q && q(); });
}

void HintHand::Hide() {
    showing_ = false;
    shownRule_.clear();
    shown_ = {};
    if (hand_) hand_->SetActive(false);
    for (auto& dot : dots_)
        if (dot) dot->SetActive(false);
}

void HintHand::Update() {
    using engine::Input;
    UpdateRipple(Input::GetMouseButtonDown() && !Input::pressedObject());
    const bool touched = Input::GetMouseButtonDown() || Input::GetMouseButton() || Input::GetKeyDown(engine::Key::Back);
    if (touched || QuietNow()) {
        // A touch (or a held finger) starts the wait again; so does anything the child is
        // meant to watch.
        idle_ = 0;
        if (showing_) Hide();
        return;
    }
    idle_ += engine::Time::unscaledDeltaTime;
    if (idle_ < kIdleSeconds) return;

    std::string rule;
    std::optional<HintTarget> next = Ask(&rule);
    if (!next) {
        if (showing_) Hide();
        return;
    }
    if (!showing_ || rule != shownRule_ || next->target.get() != shown_.target.get() ||
        next->dragTo.get() != shown_.dragTo.get() || next->via.get() != shown_.via.get()) {
        showing_ = true;
        shownRule_ = rule;
        shown_ = *next;
        shownSince_ = engine::Time::unscaledTime;
    }
    Place(engine::Time::unscaledTime - shownSince_);
}

void HintHand::UpdateRipple(bool pressedNothing) {
    GameObject* ripple = ripple_.get();
    if (!ripple) return;
    if (pressedNothing) {
        ripple->SetAnchoredPosition(ScreenToCanvas(engine::Input::mousePosition()));
        ripple->SetActive(true);
        rippleSince_ = engine::Time::unscaledTime;
    }
    if (!ripple->activeSelf()) return;
    const float t = float(engine::Time::unscaledTime - rippleSince_) / kRippleSeconds;
    if (t >= 1.f) {
        ripple->SetActive(false);
        return;
    }
    const float grow = 1.f + 0.7f * t;
    ripple->SetLocalScale({grow, grow, 1});
    SetAlpha(ripple, 0.6f * (1.f - t));
}

ScreenBox HintHand::BoxOf(const GameObject& obj, Vec2 fallbackSize) {
    const engine::ViewMapping view = engine::ViewMapping::Current();
    if (obj.IsRect()) {
        const engine::Rect r = obj.LocalRect();
        const engine::Affine m = obj.WorldMatrix();
        const Vec2 a = view.ToScreen(m.Apply({r.x, r.y}));
        const Vec2 b = view.ToScreen(m.Apply({r.x + r.w, r.y + r.h}));
        return {(a + b) * 0.5f, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
    }
    return {view.ToScreen(obj.position().xy()), fallbackSize};
}

Vec2 HintHand::TipFor(const ScreenBox& box, float rotation) {
    // The fingertip rests just inside the corner of the box that the hand's body lies
    // beyond; on a big target (a whole patient) it stays near the middle, on its body.
    const Vec2 out = TurnOnScreen(kTipToCentre, rotation);  // towards the hand's body
    const Vec2 corner{out.x > 0 ? 1.f : -1.f, out.y > 0 ? 1.f : -1.f};
    const Vec2 half = box.size * 0.5f;
    const Vec2 reach{std::min(half.x * kCornerShare, kBigReach), std::min(half.y * kCornerShare, kBigReach)};
    return {box.centre.x + corner.x * reach.x, box.centre.y + corner.y * reach.y};
}

HintHand::Pose HintHand::PoseFor(const ScreenBox& box) {
    // Down and to the right first; the other corners when the hand would leave the screen there.
    static constexpr std::array<float, 4> kTurns{0, 270, 90, 180};
    Pose fallback;
    for (size_t i = 0; i < kTurns.size(); ++i) {
        const Vec2 tip = TipFor(box, kTurns[i]);
        const Vec2 body = tip + TurnOnScreen(kTipToCentre, kTurns[i]);
        const bool fits = body.x - kHandReach >= 0 && body.x + kHandReach <= engine::kReferenceWidth &&
                          body.y - kHandReach >= 0 && body.y + kHandReach <= engine::kReferenceHeight;
        if (i == 0) fallback = {tip, kTurns[i]};
        if (fits) return {tip, kTurns[i]};
    }
    return fallback;
}

void HintHand::SetHandAt(Vec2 tipScreen, float rotation, float pressDepth) {
    GameObject* hand = hand_.get();
    if (!hand) return;
    const Vec2 out = TurnOnScreen(kTipToCentre, rotation);
    // A press moves the tip a little into the target and squashes the hand.
    const float len = out.Length();
    const Vec2 inward = len > 0 ? out * (-kPressTravel * pressDepth / len) : Vec2{};
    hand->SetAnchoredPosition(ScreenToCanvas(tipScreen + out + inward));
    hand->SetLocalRotation(rotation);
    const float squash = 1.f - 0.08f * pressDepth;
    hand->SetLocalScale({squash, squash, 1});
    hand->SetActive(true);
}

// The finger takes the item near its middle, where a child would, and lets it go near the
// middle of the place, the hand turned the same way all along.
engine::Vec2 HintHand::Gesture::At(float along) const {
    if (!via) return press + (release - press) * along;
    if (along < 0.5f) return press + (*via - press) * (along * 2);
    return *via + (release - *via) * ((along - 0.5f) * 2);
}

HintHand::Gesture HintHand::DragGesture(const GameObject& from, const GameObject& to, const GameObject* via) const {
    const ScreenBox a = BoxOf(from), b = BoxOf(to);
    const Pose start = PoseFor(a);
    Gesture g;
    g.drag = true;
    g.press = a.centre + (start.tip - a.centre) * kGrabShare;
    g.release = b.centre + (TipFor(b, start.rotation) - b.centre) * kGrabShare;
    // A dragged item puts its working point at the finger plus its own offset: the finger
    // lets go where that brings the working point onto the place.
    const auto* item = from.GetComponent<ItemDragScritp>();
    if (item) g.release = b.centre - item->offsetVector.xy();
    if (via) g.via = BoxOf(*via).centre - (item ? item->offsetVector.xy() : Vec2{});
    g.slideSeconds = kDragSlideSeconds;
    g.holdSeconds = std::max(0.f, shown_.holdSeconds);
    return g;
}

std::optional<HintHand::Gesture> HintHand::ShownGesture() const {
    const GameObject* target = shown_.target.get();
    if (!showing_ || !target) return std::nullopt;
    if (const GameObject* end = shown_.dragTo.get()) return DragGesture(*target, *end, shown_.via.get());
    Gesture g;
    g.press = g.release = PoseFor(BoxOf(*target)).tip;
    return g;
}

double HintHand::ShownSeconds() const { return showing_ ? engine::Time::unscaledTime - shownSince_ : 0.0; }

void HintHand::Place(double t) {
    GameObject* target = shown_.target.get();
    if (!target) return Hide();
    const float fade = std::clamp(float(t) / kFadeSeconds, 0.f, 1.f);
    const ScreenBox from = BoxOf(*target);
    const Pose start = PoseFor(from);
    GameObject* end = shown_.dragTo.get();
    if (!end) {
        for (auto& dot : dots_)
            if (dot) dot->SetActive(false);
        // One tap a cycle: down in the first third, up in the second, a rest after.
        const float phase = float(std::fmod(t, double(kTapSeconds)) / kTapSeconds);
        const float depth = phase < 0.66f ? std::sin(phase / 0.66f * 3.14159265f) : 0.f;
        SetHandAt(start.tip, start.rotation, depth);
        SetAlpha(hand_.get(), fade);
        return;
    }
    // A drag: press on the item, slide to its place, rest there pressed if the tool works
    // by being held, lift, rest; the path stays dotted.
    const ScreenBox to = BoxOf(*end);
    const Vec2 delta = to.centre - from.centre;
    const float hold = std::max(0.f, shown_.holdSeconds);
    const float cycle = kDragPressSeconds + kDragSlideSeconds + hold + kDragLiftSeconds + kDragRestSeconds;
    const float at = float(std::fmod(t, double(cycle)));
    const float lifted = kDragPressSeconds + kDragSlideSeconds + hold;
    float depth = 1, along = 0;
    if (at < kDragPressSeconds) {
        depth = at / kDragPressSeconds;
    } else if (at < kDragPressSeconds + kDragSlideSeconds) {
        const float s = (at - kDragPressSeconds) / kDragSlideSeconds;
        along = s * s * (3 - 2 * s);
    } else if (at < lifted) {
        along = 1;
    } else if (at < lifted + kDragLiftSeconds) {
        along = 1;
        depth = 1 - (at - lifted) / kDragLiftSeconds;
    } else {
        along = 1;
        depth = 0;
    }
    const Gesture g = DragGesture(*target, *end, shown_.via.get());
    SetHandAt(g.At(along), start.rotation, depth);
    const float fadeOut = at < lifted ? 1.f : 1.f - (at - lifted) / (kDragLiftSeconds + kDragRestSeconds);
    SetAlpha(hand_.get(), fade * fadeOut);
    for (size_t i = 0; i < dots_.size(); ++i) {
        GameObject* dot = dots_[i].get();
        if (!dot) continue;
        const float s = (float(i) + 1) / (float(dots_.size()) + 1);
        dot->SetAnchoredPosition(ScreenToCanvas(g.via ? g.At(s) : from.centre + delta * s));
        dot->SetActive(true);
        SetAlpha(dot, 0.95f * fade);
    }
}

engine::GameObject* FindActiveNamed(engine::GameObject* root, std::initializer_list<std::string_view> names) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    // Names first in the order given, so "ButtonOK" wins over a close button beside it.
    for (std::string_view name : names) {
        std::vector<engine::GameObject*> stack{root};
        while (!stack.empty()) {
            engine::GameObject* obj = stack.back();
            stack.pop_back();
            if (!obj->activeInHierarchy()) continue;
            if (obj->name == name) return obj;
            for (int i = obj->ChildCount() - 1; i >= 0; --i) stack.push_back(obj->Child(i));
        }
    }
    return nullptr;
}

}  // namespace game
