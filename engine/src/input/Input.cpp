/*
 * Turns pointer and key events into per-frame state for polling and into component callbacks. The
 * Feed methods tell the observer at once but only queue the event; ProcessFrame later clears the
 * one-frame flags and delivers the queue in order. A press picks its receivers by raycast, and
 * they get the drags and the release wherever the pointer goes, unless HandOverDrag moves the
 * gesture to an ancestor. The static getters read the current runtime's instance and report
 * nothing pressed when there is no runtime.
 */
#include "engine/input/Input.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "graphics/DrawList.h"

namespace engine {

bool Input::multiTouchEnabled = false;
float Input::dragThreshold = 10.f;

namespace {
// The pointer's switches as a fresh process has them, whenever a session starts.
const ProcessReset kProcessReset{[] {
    Input::multiTouchEnabled = false;
    Input::dragThreshold = 10.f;
}};

Input* Active() { return Runtime::Exists() ? &Input::Of(Runtime::Current()) : nullptr; }
}  // namespace

Input& Input::Of(Runtime& runtime) { return runtime.Subsystem<Input>(); }

bool Input::GetMouseButtonDown(int button) {
    auto* i = Active();
    return button == 0 && i && i->downThisFrame_;
}
bool Input::GetMouseButton(int button) {
    auto* i = Active();
    return button == 0 && i && i->held_;
}
bool Input::GetMouseButtonUp(int button) {
    auto* i = Active();
    return button == 0 && i && i->upThisFrame_;
}
Vec2 Input::mousePosition() {
    auto* i = Active();
    return i ? i->position_ : Vec2{};
}
bool Input::GetKeyDown(Key key) {
    auto* i = Active();
    return i && i->keysDown_[int(key)];
}
// Hides the key press from later GetKeyDown calls in this frame; GetKey still reports the key as
// held.
void Input::UseKeyDown(Key key) {
    if (auto* i = Active()) i->keysDown_[int(key)] = false;
}
bool Input::GetKey(Key key) {
    auto* i = Active();
    return i && i->keysHeld_[int(key)];
}
bool Input::GetKeyUp(Key key) {
    auto* i = Active();
    return i && i->keysUp_[int(key)];
}
int Input::touchCount() {
    auto* i = Active();
    return i && i->held_ ? 1 : 0;
}
GameObject* Input::pressedObject() {
    auto* i = Active();
    return i ? i->pressed_.get() : nullptr;
}

void Input::FeedPointerDown(Vec2 screen) {
    if (observer_) observer_->PointerDown(screen);
    queue_.push_back({Event::Down, screen});
}
void Input::FeedPointerMove(Vec2 screen) {
    if (observer_) observer_->PointerMove(screen);
    queue_.push_back({Event::Move, screen});
}
void Input::FeedPointerUp(Vec2 screen) {
    if (observer_) observer_->PointerUp(screen);
    queue_.push_back({Event::Up, screen});
}
void Input::FeedKey(Key key, bool down) {
    if (observer_) observer_->KeyChanged(key, down);
    queue_.push_back({down ? Event::KeyDown : Event::KeyUp, {}, key});
}

// Drops the gesture silently: receivers get no OnPointerUp, and queued events are lost. The loop
// ends at Key::Other, so a key declared after it would not be cleared here or in ProcessFrame.
void Input::Reset() {
    queue_.clear();
    held_ = downThisFrame_ = upThisFrame_ = false;
    pressed_.reset();
    receivers_.clear();
    dragChecked_ = false;
    for (int k = 0; k <= int(Key::Other); ++k) keysHeld_[k] = keysDown_[k] = keysUp_[k] = false;
}

void Input::ProcessFrame() {
    downThisFrame_ = upThisFrame_ = false;
    for (int k = 0; k <= int(Key::Other); ++k) keysDown_[k] = keysUp_[k] = false;
    // Taken out before delivery, so an event fed from inside a callback waits for the next frame
    // instead of growing the list being walked.
    auto events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) Deliver(e);
}

void Input::Deliver(const Event& e) {
    switch (e.kind) {
        case Event::KeyDown:
            // Only a change from up to down counts. A press and release in one frame leave both
            // one-frame flags set and the key not held.
            if (!keysHeld_[int(e.key)]) keysDown_[int(e.key)] = true;
            keysHeld_[int(e.key)] = true;
            return;
        case Event::KeyUp:
            if (keysHeld_[int(e.key)]) keysUp_[int(e.key)] = true;
            keysHeld_[int(e.key)] = false;
            return;
        default:
            break;
    }
    Vec2 delta = e.pos - position_;
    position_ = e.pos;
    PointerEvent pe{e.pos, pressPosition_, delta};
    auto send = [&](auto fn) {
        // Iterates over a copy because a callback may change receivers_, for instance through
        // Reset; each target is checked again because an earlier callback may have destroyed or
        // disabled it.
        auto targets = receivers_;
        for (auto& h : targets)
            if (Component* c = h.get(); c && c->isActiveAndEnabled()) fn(c);
    };
    if (e.kind == Event::Down) {
        if (held_) return;  // one pointer only: a second finger is ignored
        held_ = true;
        downThisFrame_ = true;
        pressPosition_ = e.pos;
        dragChecked_ = false;
        pe.pressPosition = e.pos;
        pe.delta = {};
        PointerHit hit = RaycastPointer(e.pos);
        // A press on a non-interactable target reaches no component, yet held_ and downThisFrame_
        // stay set for code that polls.
        pressed_ = hit.interactable ? hit.receiver : nullptr;
        receivers_.clear();
        if (GameObject* r = pressed_.get())
            for (auto& c : r->Components())
                if (c->WantsPointer()) receivers_.emplace_back(c.get());
        send([&](Component* c) { c->OnPointerDown(pe); });
    } else if (e.kind == Event::Move) {
        // Tested once per press, at the first move far enough away: with a threshold of 10, a move
        // from (0, 0) to (6, 8) qualifies. Shorter moves have already gone to the first receivers
        // as drags.
        if (held_ && !dragChecked_ && Vec2::Distance(e.pos, pressPosition_) >= dragThreshold) {
            dragChecked_ = true;
            // The new receivers last saw the press position.
            if (HandOverDrag(pe)) pe.delta = e.pos - pressPosition_;
        }
        if (held_ && (pe.delta.x != 0 || pe.delta.y != 0)) send([&](Component* c) { c->OnPointerDrag(pe); });
    } else if (e.kind == Event::Up) {
        if (!held_) return;
        held_ = false;
        upThisFrame_ = true;
        send([&](Component* c) { c->OnPointerUp(pe); });
        if (pressed_) {
            // The raycast comes after the OnPointerUp calls, so it sees what they changed. A click
            // needs the release to find the same receiver as pressed_, which after a hand-over is
            // the taker and no longer the child first pressed.
            PointerHit hit = RaycastPointer(e.pos);
            if (hit.receiver == pressed_.get() && hit.interactable) send([&](Component* c) { c->OnPointerClick(pe); });
        }
        pressed_.reset();
        receivers_.clear();
    }
}

// Moves a drag from the pressed object to its nearest ancestor with an enabled component that
// takes drags. One surviving receiver that does not yield is enough to refuse. The old receivers
// get a release without a click, then the taker gets a press at the original position, so each
// side sees a complete gesture.
bool Input::HandOverDrag(const PointerEvent& pe) {
    GameObject* from = pressed_.get();
    if (!from || receivers_.empty()) return false;
    for (auto& h : receivers_) {
        auto* role = dynamic_cast<DragHandover*>(h.get());
        if (h && (!role || !role->YieldsDrags())) return false;
    }
    GameObject* taker = nullptr;
    for (GameObject* o = from->Parent(); o && !taker; o = o->Parent())
        for (auto& c : o->Components()) {
            auto* role = dynamic_cast<DragHandover*>(c.get());
            if (role && role->TakesDrags() && c->WantsPointer() && c->isActiveAndEnabled()) {
                taker = o;
                break;
            }
        }
    if (!taker) return false;
    auto old = std::move(receivers_);
    receivers_.clear();
    for (auto& h : old)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->OnPointerUp(pe);
    pressed_ = taker;
    // Every component of the taker that wants the pointer joins in, not just the one that takes
    // drags.
    for (auto& c : taker->Components())
        if (c->WantsPointer()) receivers_.emplace_back(c.get());
    PointerEvent down{pressPosition_, pressPosition_, {}};
    auto targets = receivers_;
    for (auto& h : targets)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->OnPointerDown(down);
    return true;
}

}  // namespace engine
