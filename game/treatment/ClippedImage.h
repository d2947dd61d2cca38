// An image drawn only where it lies inside another object's rectangle on the screen: the
// bones that show through the X-ray plate's window and nowhere else. Apart from the clip
// it is an Image in every way (found by GetComponent<engine::Image>()).
//
// The clip is the screen-aligned box around the window's rectangle; a missing or inactive
// window hides the image.
#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"

namespace game {

class ClippedImage : public engine::Behaviour<ClippedImage, engine::Image> {
public:
    engine::Handle<engine::GameObject> window;

    void Draw(engine::Canvas2D& canvas, const engine::DrawState& state) override;
};

}  // namespace game
