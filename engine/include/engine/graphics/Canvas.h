// Canvas: the root of a user-interface tree. Its rectangle is the 1280x720
// reference frame matched by height, placed in the camera's view at depth 10
// with a scale of one world unit per 72 canvas units, so canvas units are
// reference pixels on screen. CanvasGroup fades and blocks a subtree.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Behaviour<Canvas> {
public:
    int sortingOrder = 0;
    // A nested canvas orders its subtree by its own sortingOrder only when set.
    bool overrideSorting = false;
    float planeDistance = 10;

    void Awake() override { Sync(); }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Sync(); }
    // Every enabled canvas, for the renderer and raycasts.
    static void SyncAll();
    // Places a root canvas in front of the main camera.
    void Sync();
    bool IsRoot() const;
};

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;    // buttons below take no clicks when false
    bool blocksRaycasts = true;  // graphics below are no pointer targets when false
};

}  // namespace engine
