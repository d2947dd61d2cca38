/*
 * Keeps a list of the enabled canvases and fits the root ones to the current camera view.
 * RenderFrame and RaycastPointer call SyncAll before they walk the scene, so both see the same
 * layout.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<Handle<Canvas>>& Enabled() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}
}  // namespace

void Canvas::OnEnable() { Enabled().emplace_back(this); }

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(), [this](auto& h) { return !h || h.get() == this; }), list.end());
}

void Canvas::SyncAll() {
    // Indexed rather than iterated, so the loop stays valid should a Sync change the list.
    for (size_t i = 0; i < Enabled().size(); ++i)
        if (Canvas* c = Enabled()[i].get()) c->Sync();
}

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
    // With a ppu of 100 the scale is 0.01, so 100 canvas units span one world unit.
    float s = 1.f / view.ppu;
    o->SetLocalScale({s, s, 1});
    o->SetLocalRotation(0);
    // A root canvas below a plain parent keeps its own position.
    if (o->Parent()) return;
    r.anchoredPosition = view.cameraPos;
    o->SetLocalPosition({view.cameraPos.x, view.cameraPos.y, view.cameraZ + planeDistance});
}

}  // namespace engine
