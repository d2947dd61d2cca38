/*
 * Scrolls a content rectangle inside a view by dragging, inertia and a spring at the ends. A press
 * records the cursor and content position, drags place the content relative to those, and
 * LateUpdate carries on the movement once dragging_ is cleared. Both paths measure with
 * ComputeBounds and ask CalculateOffset how far the content is out of range. velocity is shared:
 * LateUpdate estimates it during a drag and spends it afterwards, and previousPosition_ must hold
 * last frame's position for that estimate.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"

namespace engine {

namespace {

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance when pulled past an end: the content moves less the further it is pulled,
// approaching the view's size at most.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Pulling 100 in a view of 200 gives k = 1 - 1 / 1.275, about 0.216, so the content moves
    // about 43.
    float k = 1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f);
    return k * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target that settles in about smoothTime seconds
// (the usual closed-form approximation); velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

GameObject* ScrollRect::View() const {
    if (GameObject* v = viewport.get()) return v;
    return gameObject();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const {
    GameObject* c = content.get();
    GameObject* v = View();
    if (!c || !c->IsRect() || !v) return false;
    GameObject* parent = c->Parent();
    // Both rectangles in the content's parent space, where its anchored position lives.
    Affine viewToParent =
        parent == v ? Affine{} : (parent ? parent->WorldMatrix().Inverse() : Affine{}) * v->WorldMatrix();
    auto aabb = [](const Affine& m, Rect r) {
        Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                           m.Apply({r.x + r.w, r.y + r.h})};
        Bounds b{corners[0], corners[0]};
        for (const Vec2& p : corners) {
            b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
            b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
        }
        return b;
    };
    view = aabb(viewToParent, v->LocalRect());
    contentBounds = aabb(c->LocalMatrix(), c->LocalRect());
    const Vec2 pivot = c->Rect()->pivot;
    for (int a = 0; a < 2; ++a) {
        // Content smaller than the view is treated as if it filled it, growing away from its
        // pivot. With a view of 200, content of 120 and pivot 1, the minimum drops by 80 and the
        // maximum stays, so the content rests at its upper end.
        float excess = Axis(view.Size(), a) - Axis(contentBounds.Size(), a);
        if (excess > 0) {
            Axis(contentBounds.min, a) -= excess * Axis(pivot, a);
            Axis(contentBounds.max, a) += excess * (1 - Axis(pivot, a));
        }
    }
    return true;
}

Vec2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& cb, Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    // Tests the content as if moved by delta and returns the correction to add: a left edge at 5
    // with the view's at 0 gives -5.
    Vec2 min = cb.min + delta, max = cb.max + delta;
    if (horizontal) {
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (vertical) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

Vec2 ScrollRect::LocalCursor(Vec2 screen) const {
    Vec2 world = ViewMapping::Current().ToWorld(screen);
    GameObject* parent = content ? content->Parent() : nullptr;
    return parent ? parent->WorldMatrix().Inverse().Apply(world) : world;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    if (p != current) c->SetAnchoredPosition(p);
}

// ---------------------------------------------------------------- pointer

void ScrollRect::OnPointerDown(const PointerEvent& e) {
    if (!content) return;
    velocity = {};
    pressed_ = true;
    dragging_ = false;
    startCursor_ = LocalCursor(e.pressPosition);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnPointerDrag(const PointerEvent& e) {
    if (!pressed_ || !content) return;
    dragging_ = true;
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return;
    Vec2 current = content->anchoredPosition();
    // Measured from the press rather than the last event, so limits and resistance applied on the
    // way do not build up as error.
    Vec2 p = contentStart_ + (LocalCursor(e.screenPosition) - startCursor_);
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    // The bounds belong to the current position, so the step to test is p - current.
    Vec2 offset = CalculateOffset(view, cb, p - current);
    p += offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past an end: give back part of the way, more the further it goes.
        if (offset.x != 0) p.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) p.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentPosition(p);
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    dragging_ = false;
}

// ---------------------------------------------------------------- movement

void ScrollRect::LateUpdate() {
    GameObject* c = content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime;
    // The measured velocity below divides by dt, so a frame without elapsed time is skipped.
    if (dt <= 0) return;
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return;
    const Vec2 start = c->anchoredPosition();
    Vec2 offset = CalculateOffset(view, cb, {});
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 p = start;
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity, a);
            if (!(a == 0 ? horizontal : vertical)) {
                v = 0;
            } else if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                Axis(p, a) = SmoothDamp(Axis(start, a), Axis(start, a) + Axis(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // decelerationRate is the share of velocity left after one second; the power makes
                // two half-second frames slow it as much as one whole second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(p, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Clamping works on the new position, and an axis that hits its end loses its
            // velocity.
            Vec2 back = CalculateOffset(view, cb, p - start);
            p += back;
            if (back.x != 0) velocity.x = 0;
            if (back.y != 0) velocity.y = 0;
        }
        SetContentPosition(p);
    }
    if (dragging_ && inertia) {
        Vec2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Blending smooths uneven pointer movement: a frame of 0.05 s moves velocity halfway to
        // the measured value.
        velocity = Vec2::Lerp(velocity, measured, std::min(1.f, dt * 10));
    }
    if (c->anchoredPosition() != previousPosition_) onValueChanged.Invoke(normalizedPosition());
    previousPosition_ = c->anchoredPosition();
}

void ScrollRect::OnEnable() {
    // Keeps a position changed while disabled from being reported as a scroll in the first frame.
    if (content) previousPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
    pressed_ = false;
    dragging_ = false;
    velocity = {};
}

// ---------------------------------------------------------------- normalised position

float ScrollRect::NormalizedAxis(int axis) const {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return 0;
    float hidden = Axis(cb.Size(), axis) - Axis(view.Size(), axis);
    // Nothing is hidden, so there is no range to divide by; the result is just one end or the
    // other.
    if (hidden <= 0.001f) return Axis(view.min, axis) > Axis(cb.min, axis) ? 1.f : 0.f;
    return (Axis(view.min, axis) - Axis(cb.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return;
    float hidden = Axis(cb.Size(), axis) - Axis(view.Size(), axis);
    // 0 lines up the minimum edges and 1 the maximum edges. With 300 hidden and value 0.25 the
    // content's minimum goes 75 below the view's.
    float targetMin = Axis(view.min, axis) - value * std::max(0.f, hidden);
    float delta = targetMin - Axis(cb.min, axis);
    if (std::fabs(delta) < 1e-4f) return;
    Vec2 p = content->anchoredPosition();
    Axis(p, axis) += delta;
    content->SetAnchoredPosition(p);
    Axis(velocity, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    // Each call measures the bounds afresh, so the second sees the first one's move.
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

}  // namespace engine
