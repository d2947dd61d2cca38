/*
 * Scales a root canvas by 1 / ppu and centres it on the camera; canvases under another canvas are
 * left alone.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool Canvas::IsRoot() const {
    for (GameObject* p = gameObject()->Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Sync() {
    GameObject* o = gameObject();
    if (!o || !IsRoot()) return;
    RectData& r = o->MakeRect();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {kReferenceWidth, kReferenceHeight};
    ViewMapping view = ViewMapping::Current();
    // With a ppu of 100, one canvas unit becomes 0.01 world units.
    float s = 1.f / view.ppu;
    o->SetLocalScale({s, s, 1});
    o->SetLocalRotation(0);
    // A root canvas under a plain parent gets the size and scale above but keeps its own position.
    if (o->Parent()) return;
    r.anchoredPosition = view.cameraPos;
    o->SetLocalPosition({view.cameraPos.x, view.cameraPos.y, view.cameraZ + planeDistance});
}

}  // namespace engine
