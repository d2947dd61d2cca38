/*
 * Evaluates keyframe curves at a given time and assembles the clips that hold them. The builder
 * gathers curves and events in a clip of its own, in call order, and breaks vector and colour keys
 * into one float curve per channel. Building then sorts a copy and hands it out as a shared const
 * clip. The evaluators search by bisection, so they depend on that sort: keys that are out of time
 * order give wrong values.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

// A sprite or an on/off flag has no in-between value, so these two step from key to key where the
// others blend.
bool IsDiscrete(AnimProperty property) { return property == AnimProperty::Sprite || property == AnimProperty::Active; }

const char* PropertyName(AnimProperty property) {
    switch (property) {
        case AnimProperty::LocalPositionX:
            return "LocalPositionX";
        case AnimProperty::LocalPositionY:
            return "LocalPositionY";
        case AnimProperty::AnchoredPositionX:
            return "AnchoredPositionX";
        case AnimProperty::AnchoredPositionY:
            return "AnchoredPositionY";
        case AnimProperty::LocalScaleX:
            return "LocalScaleX";
        case AnimProperty::LocalScaleY:
            return "LocalScaleY";
        case AnimProperty::Scale:
            return "Scale";
        case AnimProperty::Rotation:
            return "Rotation";
        case AnimProperty::ColorR:
            return "ColorR";
        case AnimProperty::ColorG:
            return "ColorG";
        case AnimProperty::ColorB:
            return "ColorB";
        case AnimProperty::ColorA:
            return "ColorA";
        case AnimProperty::Alpha:
            return "Alpha";
        case AnimProperty::Sprite:
            return "Sprite";
        case AnimProperty::Active:
            return "Active";
    }
    return "?";
}

// ---------------------------------------------------------------- curves

float AnimationCurve::Evaluate(float t) const {
    // Besides giving empty curves a value, this keeps front() and back() off an empty vector.
    if (keys.empty()) return 0;
    // Outside the keys the end values hold. The two returns also leave t strictly between the
    // first and last key, so the search below always has a key on both sides.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The first key after t; keys are few, and sorted.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const FloatKey& k) { return x < k.time; });
    const FloatKey& b = *next;
    const FloatKey& a = *(next - 1);
    float span = b.time - a.time;
    // With keys 10 at 1 s and 20 at 3 s, t = 1.5 gives u = 0.25 and the value 12.5.
    float u = span > 0 ? (t - a.time) / span : 1.f;
    // The key that starts a span decides its easing, so the flag on the last key has no effect. In
    // the example above u becomes 0.15625 and the value 11.5625.
    if (a.easeInOut) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

namespace {
// Index of the last key at or before t (the first key before any of them).
template <class Key>
size_t StepIndex(const std::vector<Key>& keys, float t) {
    // A key whose time equals t counts as reached: with keys at 0, 0.5 and 1, t = 0.5 gives index
    // 1. Of several keys at one time the last wins. Callers must rule out an empty list, for which
    // the 0 returned is no valid index.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    return next == keys.begin() ? 0 : size_t(next - keys.begin()) - 1;
}
}  // namespace

const SpriteRef* AnimationCurve::EvaluateSprite(float t) const {
    // The pointer returned below leads into this curve's own keys, so it lasts only as long as
    // they stay unchanged.
    if (spriteKeys.empty()) return nullptr;
    return &spriteKeys[StepIndex(spriteKeys, t)].sprite;
}

bool AnimationCurve::EvaluateBool(float t) const {
    // An Active curve without keys reads as false, so an animator playing it switches its target
    // off.
    if (boolKeys.empty()) return false;
    return boolKeys[StepIndex(boolKeys, t)].value;
}

// ---------------------------------------------------------------- clip

void AnimationClip::Normalize() {
    // Must come before the events are clamped, which needs an upper bound that is not below 0.
    if (length < 0) length = 0;
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    for (AnimationCurve& c : curves) {
        // Stable, because two keys at one time make a jump and the order they were added in says
        // which value comes before it and which after.
        std::stable_sort(c.keys.begin(), c.keys.end(), byTime);
        std::stable_sort(c.spriteKeys.begin(), c.spriteKeys.end(), byTime);
        std::stable_sort(c.boolKeys.begin(), c.boolKeys.end(), byTime);
    }
    // An event at 1.4 s in a 1 s clip moves to 1.0. Clamping can reorder or tie events, so the
    // sort follows it. Curve keys are not clamped.
    for (AnimationEvent& e : events) e.time = Clamp(e.time, 0, length);
    std::stable_sort(events.begin(), events.end(), byTime);
}

bool AnimationClip::HasCurve(std::string_view path, AnimProperty property) const {
    return std::any_of(curves.begin(), curves.end(),
                       [&](const AnimationCurve& c) { return c.property == property && c.path == path; });
}

// ---------------------------------------------------------------- builder

ClipBuilder::ClipBuilder(std::string_view name, float length) {
    clip_.name = name;
    clip_.length = length;
}

ClipBuilder& ClipBuilder::Loop(bool loop) {
    clip_.loop = loop;
    return *this;
}

// Appends without looking for an earlier curve on the same path and property; an animator applies
// curves in order, so the later one wins.
ClipBuilder& ClipBuilder::Curve(std::string path, AnimProperty property, std::vector<FloatKey> keys, bool easeInOut) {
    // False leaves the flags the keys already carry; it does not clear them.
    if (easeInOut)
        for (FloatKey& k : keys) k.easeInOut = true;
    AnimationCurve c;
    c.path = std::move(path);
    c.property = property;
    c.keys = std::move(keys);
    clip_.curves.push_back(std::move(c));
    return *this;
}

// Both axes get the same times and easing, so the point moves in a straight line between two keys.
ClipBuilder& ClipBuilder::Split(std::string path, AnimProperty x, AnimProperty y, const std::vector<Vec2Key>& keys,
                                bool ease) {
    std::vector<FloatKey> xs, ys;
    for (const Vec2Key& k : keys) {
        xs.push_back({k.time, k.value.x, k.easeInOut});
        ys.push_back({k.time, k.value.y, k.easeInOut});
    }
    // The path is copied here because the second call still needs it.
    Curve(path, x, std::move(xs), ease);
    return Curve(std::move(path), y, std::move(ys), ease);
}

ClipBuilder& ClipBuilder::LocalPosition(std::string path, std::vector<Vec2Key> keys, bool easeInOut) {
    return Split(std::move(path), AnimProperty::LocalPositionX, AnimProperty::LocalPositionY, keys, easeInOut);
}

ClipBuilder& ClipBuilder::AnchoredPosition(std::string path, std::vector<Vec2Key> keys, bool easeInOut) {
    return Split(std::move(path), AnimProperty::AnchoredPositionX, AnimProperty::AnchoredPositionY, keys, easeInOut);
}

ClipBuilder& ClipBuilder::LocalScale(std::string path, std::vector<Vec2Key> keys, bool easeInOut) {
    return Split(std::move(path), AnimProperty::LocalScaleX, AnimProperty::LocalScaleY, keys, easeInOut);
}

ClipBuilder& ClipBuilder::Scale(std::string path, std::vector<FloatKey> keys, bool easeInOut) {
    return Curve(std::move(path), AnimProperty::Scale, std::move(keys), easeInOut);
}

ClipBuilder& ClipBuilder::Rotation(std::string path, std::vector<FloatKey> keys, bool easeInOut) {
    return Curve(std::move(path), AnimProperty::Rotation, std::move(keys), easeInOut);
}

ClipBuilder& ClipBuilder::Alpha(std::string path, std::vector<FloatKey> keys, bool easeInOut) {
    return Curve(std::move(path), AnimProperty::Alpha, std::move(keys), easeInOut);
}

ClipBuilder& ClipBuilder::Color(std::string path, std::vector<ColorKey> keys, bool easeInOut) {
    std::vector<FloatKey> ch[4];
    for (const ColorKey& k : keys) {
        const float v[4] = {k.value.r, k.value.g, k.value.b, k.value.a};
        for (int i = 0; i < 4; ++i) ch[i].push_back({k.time, v[i], k.easeInOut});
    }
    const AnimProperty props[4] = {AnimProperty::ColorR, AnimProperty::ColorG, AnimProperty::ColorB,
                                   AnimProperty::ColorA};
    for (int i = 0; i < 4; ++i) Curve(path, props[i], std::move(ch[i]), easeInOut);
    return *this;
}

// Fills spriteKeys rather than keys, so it cannot go through Curve, and it takes no easing.
ClipBuilder& ClipBuilder::Sprite(std::string path, std::vector<SpriteKey> keys) {
    AnimationCurve c;
    c.path = std::move(path);
    c.property = AnimProperty::Sprite;
    c.spriteKeys = std::move(keys);
    clip_.curves.push_back(std::move(c));
    return *this;
}

ClipBuilder& ClipBuilder::Active(std::string path, std::vector<BoolKey> keys) {
    AnimationCurve c;
    c.path = std::move(path);
    c.property = AnimProperty::Active;
    c.boolKeys = std::move(keys);
    clip_.curves.push_back(std::move(c));
    return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::function<void(GameObject&)> call) {
    clip_.events.emplace_back(time, std::move(call));
    return *this;
}

// The text is copied into the event, so the caller's views need not outlive this call.
ClipBuilder& ClipBuilder::Event(float time, std::string_view operation, std::string_view argument) {
    clip_.events.emplace_back(time, std::string(operation), std::string(argument));
    return *this;
}

ClipRef ClipBuilder::Build() {
    // Working on a copy leaves the builder usable: more curves can be added and built again
    // without touching clips already handed out.
    AnimationClip clip = clip_;
    clip.Normalize();
    return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace engine
