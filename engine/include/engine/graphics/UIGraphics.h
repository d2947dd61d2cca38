// User-interface graphics on rect objects: images (sprite, override sprite,
// colour, fill amount with horizontal, vertical or radial fill) and texts (font
// size, colour, alignment, line breaks; Chinese and emoji through font fallback).
// Both are pointer targets when raycastTarget is set: they take presses inside
// their rectangle, and so block presses to what lies below them.
#pragma once

#include <string>

#include "engine/graphics/Drawable.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"

namespace engine {

class Graphic : public Component, public Drawable {
public:
    Graphic() = default;
    Graphic(const Graphic& o) : Component(o), color(o.color), raycastTarget(o.raycastTarget) {}
    Color color = Color::White();
    bool raycastTarget = true;
    // True when the screen point lies inside this graphic's rectangle.
    bool ContainsScreenPoint(Vec2 screen, const ViewMapping& view) const;
};

class Image : public Behaviour<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    using FillMethod = Fill::Method;

    SpriteRef sprite;
    SpriteRef overrideSprite;  // shown instead of sprite when set
    Type type = Type::Simple;
    Fill::Method fillMethod = Fill::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    const SpriteRef& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void Draw(Canvas2D& canvas, const DrawState& state) override;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Behaviour<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40;  // canvas units (reference pixels)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = true;
    // Steps the font down (to half its size at most) until the text fits its rectangle: a
    // translation longer than the words the box was made for stays inside it.
    bool shrinkToFit = false;

    void Draw(Canvas2D& canvas, const DrawState& state) override;

private:
    // The last fitting worked out: for this text at this size in this box, this size.
    std::string fittedText_;
    float fittedFor_ = 0, fittedW_ = 0, fittedH_ = 0, fittedSize_ = 0;
    float FittedSize(Canvas2D& canvas, float sizePx, float w, float h);
};

}  // namespace engine
