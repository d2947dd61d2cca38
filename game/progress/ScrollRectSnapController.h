// A snapping list on a scroll view: the content (this object, with a grid layout) holds
// one element per cell, its parent (the scroll view, sized to one cell) shows one at a
// time. Released content glides to the nearest element, the centred one is drawn larger,
// and two arrow buttons step through the list with a short cooldown.
//
// Choices made where the rules leave room:
//  - Positions are the content's anchored position in its parent's units; the content is
//    expected to have its pivot and anchors at the centre of its parent.
//  - An arrow step is kept inside the list at both ends (also for a negative step), and
//    arrows do nothing on an empty list. The first hospital to show is kept inside the
//    list too (an odd selectedHospital shows the nearest end).
//  - A focus scale is never larger than the larger of the two scales.
//  - Vertical mode: element 0 is the top one; the forward arrow steps down the list (the
//    element index grows), and the list starts on element 0 (the last snap position).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace engine {
class GridLayoutGroup;
class ScrollRect;
}  // namespace engine

namespace game {

class ScrollRectSnapController : public engine::Behaviour<ScrollRectSnapController> {
public:
    static constexpr float kSnapSpeedLimit = 100.f;  // scroll speed below which a release snaps
    static constexpr float kArrivedDistance = 1.f;
    static constexpr float kButtonCooldown = 0.4f;
    static constexpr float kInactiveAlpha = 0.3f;

    float cellSizeX = 0, cellSizeY = 0;
    float spacing = 0;
    bool horizontalList = true;
    float lerpingSpeed = 0.2f;  // fraction of the remaining way covered each frame
    float focusedElementScale = 1.f;
    float unfocusedElementsScale = 0.7f;
    engine::Handle<engine::GameObject> backwardButton;
    engine::Handle<engine::GameObject> forwardButton;
    std::vector<engine::Handle<engine::GameObject>> listOfCharacters;

    // --- run-time ---
    std::vector<float> snapPositions;
    float currentCharCheckTemp = 0;
    engine::Vec3 newLerpPosition;
    bool lerping = false;
    bool holdingRect = false;
    bool buttonPressed = false;
    // Before the first frame: the 1-based hospital to show first; then the 0-based index
    // of the centred element.
    int currentCharacter = 1;

    // Lays the list out and shows the first hospital (a pending unlock, else the one last
    // chosen); starts that unlock's celebration.
    void Start() override;
    void Update() override;

    // Bound to the arrows with the number of elements to move; ignored during the cooldown.
    void ForwardButtonPressed(int positionsMove);
    void BackwardButtonPressed(int positionsMove);
    static void SetButtonActive(engine::GameObject* button);
    static void SetButtonInactive(engine::GameObject* button);

    // The content's position along the list's axis.
    float ContentPosition() const;

private:
    engine::ScrollRect* Scroll() const;
    engine::GridLayoutGroup* Grid() const;
    int FirstHospitalToShow() const;
    // Finds the element whose window holds p; with snap, also starts gliding to it.
    void FindElement(float p, bool snap);
    void ApplyFocusScales(float p);
    void SetElementScale(int element, float scale);
    float SnapOfElement(int element) const;
    void MoveTo(int target);
    void UpdateArrows(float p);
    engine::Routine ButtonPressed();
};

}  // namespace game
