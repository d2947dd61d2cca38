// The frame's draw list and the pointer raycast that shares its order.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas2D;
class GameObject;
class Component;
class Drawable;

struct DrawItem {
    int order = 0;
    int index = 0;
    Drawable* drawable = nullptr;
    float alpha = 1;
    bool clipped = false;  // below a RectMask: drawn only inside `clip` (screen pixels)
    Rect clip;
};

// Every active drawable of the loaded scenes, in draw order.
std::vector<DrawItem> CollectDrawList();
// Clears to the camera's background colour and draws the list.
void RenderFrame(Canvas2D& canvas);

struct PointerHit {
    GameObject* hit = nullptr;       // the topmost pointer target under the point
    GameObject* receiver = nullptr;  // the first object from hit upwards that takes presses
    bool interactable = true;        // false inside a non-interactable CanvasGroup
};
PointerHit RaycastPointer(Vec2 screen);

}  // namespace engine
