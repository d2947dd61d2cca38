// The orthographic camera: 10 world units tall by default, at z = -10. Screen
// points are reference pixels of the 1280x720 frame (origin top left, y down), so
// one world unit is 72 pixels at the default size.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

constexpr float kReferenceWidth = 1280.f;
constexpr float kReferenceHeight = 720.f;
// Canvas units (reference pixels) per world unit with the default camera: the
// 720-unit canvas height over the camera's 10 world units.
constexpr float kCanvasUnitsPerWorldUnit = 72.f;

class Camera : public Behaviour<Camera> {
public:
    float orthographicSize = 5.f;  // half the view height in world units
    Color backgroundColor = Color::Hex(0xfff4e0);

    // The camera tagged "MainCamera", else the first camera; null when none.
    static Camera* main();
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const { return kReferenceHeight * 0.5f / orthographicSize; }
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // screen.z is the depth in front of the camera; the result lies at camera z + depth.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
};

// The mapping the renderer and raycasts use: the main camera's, or the default one
// (camera at the origin, size 5) when the scene has no camera.
struct ViewMapping {
    Vec2 cameraPos;
    float cameraZ = -10;
    float ppu = kCanvasUnitsPerWorldUnit;
    static ViewMapping Current();
    Vec2 ToScreen(Vec2 world) const {
        return {kReferenceWidth * 0.5f + (world.x - cameraPos.x) * ppu,
                kReferenceHeight * 0.5f - (world.y - cameraPos.y) * ppu};
    }
    Vec2 ToWorld(Vec2 screen) const {
        return {cameraPos.x + (screen.x - kReferenceWidth * 0.5f) / ppu,
                cameraPos.y - (screen.y - kReferenceHeight * 0.5f) / ppu};
    }
};

}  // namespace engine
