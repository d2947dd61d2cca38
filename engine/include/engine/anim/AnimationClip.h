// Animation clips: named, shareable pieces of motion that an Animator plays. A clip
// holds curves (a property of an object found by a path from the animator's object)
// and events (calls made at set moments), and is built in scene code with ClipBuilder:
//
//   ClipRef open = ClipBuilder("PopUpOpen", 0.5f)
//       .Scale("", {{0, 0.1f, true}, {0.3f, 1.1f, true}, {0.5f, 1}})
//       .Alpha("Panel", {{0, 0}, {0.2f, 1}})
//       .Event(0.5f, [](GameObject& g) { if (auto* m = g.GetComponent<Menu>()) m->ResetObject(); })
//       .Event(0.5f, "OnOpened")   // by name: GameObject::SendMessage("OnOpened", "")
//       .Build();
//
// Float curves interpolate linearly between keys; a key with easeInOut set eases the
// segment that starts at it (smoothstep). Before the first key a curve holds the first
// value, after the last key the last value. Discrete curves (Sprite, Active) step: the
// value of the last key at or before the time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;

// What a curve drives on its target object.
//  LocalPosition*, AnchoredPosition*, LocalScale*, Scale (x and y together) and Rotation
//  (local, degrees) act on the object's transform.
//  Color* act on the first Image, Text or SpriteRenderer of the object. Alpha acts on
//  its CanvasGroup when it has one, else on that graphic's colour alpha.
//  Sprite sets the sprite of the first Image or SpriteRenderer; Active calls SetActive.
enum class AnimProperty {
    LocalPositionX,
    LocalPositionY,
    AnchoredPositionX,
    AnchoredPositionY,
    LocalScaleX,
    LocalScaleY,
    Scale,
    Rotation,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Alpha,
    Sprite,
    Active,
};

bool IsDiscrete(AnimProperty property);
const char* PropertyName(AnimProperty property);

struct FloatKey {
    float time = 0;
    float value = 0;
    bool easeInOut = false;  // eases the segment from this key to the next
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    bool easeInOut = false;
};
struct ColorKey {
    float time = 0;
    Color value;
    bool easeInOut = false;
};
struct SpriteKey {
    float time = 0;
    SpriteRef sprite;
};
struct BoolKey {
    float time = 0;
    bool value = false;
};

struct AnimationCurve {
    std::string path;  // from the animator's object: "" is itself, "Body/Head" a descendant
    AnimProperty property = AnimProperty::LocalPositionX;
    std::vector<FloatKey> keys;         // float properties
    std::vector<SpriteKey> spriteKeys;  // Sprite
    std::vector<BoolKey> boolKeys;      // Active

    float Evaluate(float t) const;
    // Null when the curve has no keys.
    const SpriteRef* EvaluateSprite(float t) const;
    bool EvaluateBool(float t) const;
};

// A call made when playback crosses `time`: either `call` with the animator's object,
// or, when `call` is empty, GameObject::SendMessage(message, argument) on that object
// (a message nobody handles is logged).
struct AnimationEvent {
    float time = 0;
    std::function<void(GameObject&)> call;
    std::string message;
    std::string argument;

    AnimationEvent(float t, std::function<void(GameObject&)> fn) : time(t), call(std::move(fn)) {}
    AnimationEvent(float t, std::string operation, std::string arg = {})
        : time(t), message(std::move(operation)), argument(std::move(arg)) {}
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // in time order (see Normalize)

    // Sorts keys and events by time and keeps event times inside [0, length].
    // ClipBuilder::Build does this; a clip assembled by hand must call it once.
    void Normalize();
    bool HasCurve(std::string_view path, AnimProperty property) const;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

class ClipBuilder {
public:
    ClipBuilder(std::string_view name, float length);

    ClipBuilder& Loop(bool loop = true);
    // `easeInOut` true eases every segment of the curve.
    ClipBuilder& Curve(std::string path, AnimProperty property, std::vector<FloatKey> keys, bool easeInOut = false);
    ClipBuilder& LocalPosition(std::string path, std::vector<Vec2Key> keys, bool easeInOut = false);
    ClipBuilder& AnchoredPosition(std::string path, std::vector<Vec2Key> keys, bool easeInOut = false);
    ClipBuilder& LocalScale(std::string path, std::vector<Vec2Key> keys, bool easeInOut = false);
    ClipBuilder& Scale(std::string path, std::vector<FloatKey> keys, bool easeInOut = false);
    ClipBuilder& Rotation(std::string path, std::vector<FloatKey> keys, bool easeInOut = false);
    ClipBuilder& Alpha(std::string path, std::vector<FloatKey> keys, bool easeInOut = false);
    // Four curves, one per channel.
    ClipBuilder& Color(std::string path, std::vector<ColorKey> keys, bool easeInOut = false);
    ClipBuilder& Sprite(std::string path, std::vector<SpriteKey> keys);
    ClipBuilder& Active(std::string path, std::vector<BoolKey> keys);
    ClipBuilder& Event(float time, std::function<void(GameObject&)> call);
    ClipBuilder& Event(float time, std::string_view operation, std::string_view argument = {});

    ClipRef Build();

private:
    ClipBuilder& Split(std::string path, AnimProperty x, AnimProperty y, const std::vector<Vec2Key>& keys, bool ease);
    AnimationClip clip_;
};

}  // namespace engine
