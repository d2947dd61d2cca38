/*
 * Keeps a list of the enabled cameras, picks the main one from it and converts points between
 * world and screen. The conversions and ViewMapping::Current build their mapping from the same
 * camera values.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Enabled cameras, so finding the main one each frame does not walk the scene.
std::vector<Handle<Camera>>& Enabled() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().emplace_back(this); }

void Camera::OnDisable() {
    auto& list = Enabled();
    // Handles whose camera has gone are dropped in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(), [this](auto& h) { return !h || h.get() == this; }), list.end());
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto& h : Enabled()) {
        Camera* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // A tagged camera wins wherever it stands in the list; otherwise the first active one is
        // used.
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 cp = gameObject()->position();
    ViewMapping m{cp.xy(), cp.z, PixelsPerUnit()};
    Vec2 s = m.ToScreen(world.xy());
    // With the camera at z -10, a point at z 0 gets depth 10, which ScreenToWorldPoint adds back.
    return {s.x, s.y, world.z - cp.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 cp = gameObject()->position();
    ViewMapping m{cp.xy(), cp.z, PixelsPerUnit()};
    Vec2 w = m.ToWorld(screen.xy());
    return {w.x, w.y, cp.z + screen.z};
}

ViewMapping ViewMapping::Current() {
    if (Camera* c = Camera::main()) {
        Vec3 p = c->gameObject()->position();
        return {p.xy(), p.z, c->PixelsPerUnit()};
    }
    return {};
}

}  // namespace engine
