/*
 * Turns the scroll view's content into a list that comes to rest with one element centred. Start
 * sizes the content, computes one snap position per child and places the list on its first element
 * to show. Each Update finds the element nearest the centre, starts a glide when the content is
 * released and slow, moves a running glide on, and refreshes scales and arrows. Arrow presses
 * start the same glide through MoveTo. The shared state is newLerpPosition with lerping, plus
 * currentCharacter, which is 1-based until the first Update replaces it with a 0-based index.
 */
#include "game/progress/ScrollRectSnapController.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/HospitalSelectManager.h"
#include "game/state/GlobalVariables.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

// The scroll view is optional: it is null without a parent or component, and each caller tests for
// that.
engine::ScrollRect* ScrollRectSnapController::Scroll() const {
    engine::GameObject* parent = gameObject()->Parent();
    return parent ? parent->GetComponent<engine::ScrollRect>() : nullptr;
}

engine::GridLayoutGroup* ScrollRectSnapController::Grid() const {
    return gameObject()->GetComponent<engine::GridLayoutGroup>();
}

float ScrollRectSnapController::ContentPosition() const {
    const Vec2 p = gameObject()->anchoredPosition();
    return horizontalList ? p.x : p.y;
}

// Snap positions run from high to low. Vertically the highest one belongs to the last element, so
// with five elements, element 0 uses index 4.
float ScrollRectSnapController::SnapOfElement(int element) const {
    const int n = int(snapPositions.size());
    return snapPositions[size_t(horizontalList ? element : n - 1 - element)];
}

// ---------------------------------------------------------------- start

// The lowest hospital that has become reachable but has not been celebrated yet is shown
// first and celebrated; otherwise the one chosen last.
int ScrollRectSnapController::FirstHospitalToShow() const {
    HospitalSelectManager* manager = HospitalSelectManager::hospitalSelectManager.get();
    if (manager) {
        for (int n = HospitalSelectManager::kFirstLockedHospital; n <= HospitalSelectManager::kLastHospital; ++n) {
            // The loop runs upwards and returns at the first match, so with several pending
            // unlocks the lowest is celebrated now and the others wait for later visits.
            if (HospitalSelectManager::CelebrationShown(n)) continue;
            if (GlobalVariables::numberOfStars < manager->Requirement(n)) continue;
            // A hospital whose unlock key reads as Edited is passed over even with enough stars.
            if (HospitalSelectManager::UnlockKeyState(n) == HospitalSelectManager::KeyState::Edited) continue;
            // Despite being const, this method starts the celebration, so calling it twice could
            // start it twice.
            manager->PlayUnlockHospitalanimation(n);
            return n;
        }
    }
    return GlobalVariables::selectedHospital;
}

void ScrollRectSnapController::Start() {
    currentCharacter = FirstHospitalToShow();
    lerping = false;
    buttonPressed = false;

    engine::GameObject* content = gameObject();
    engine::GridLayoutGroup* grid = Grid();
    engine::ScrollRect* scroll = Scroll();
    if (grid) {
        // A cell size already set on the grid wins over this component's fields; only a grid size
        // of zero takes the fields' values.
        if (grid->cellSize == Vec2{0, 0}) {
            grid->cellSize = {cellSizeX, cellSizeY};
        } else {
            cellSizeX = grid->cellSize.x;
            cellSizeY = grid->cellSize.y;
        }
    }
    if (engine::GameObject* parent = content->Parent(); parent && parent->IsRect())
        parent->SetSizeDelta({cellSizeX, cellSizeY});

    if (scroll) {
        scroll->horizontal = horizontalList;
        scroll->vertical = !horizontalList;
    }
    if (grid) {
        if (horizontalList) {
            // The same precedence as for the cell size: the grid's own spacing wins when it is
            // set.
            if (grid->spacing == Vec2{0, 0})
                grid->spacing = {spacing, 0};
            else if (grid->spacing.x != 0)
                spacing = grid->spacing.x;
            // With the row count fixed at 1, the cells form a single horizontal line.
            grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
            grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        } else {
            if (grid->spacing == Vec2{0, 0})
                grid->spacing = {0, spacing};
            else if (grid->spacing.y != 0)
                spacing = grid->spacing.y;
            grid->startAxis = engine::GridLayoutGroup::Axis::Horizontal;
            grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        }
        grid->constraintCount = 1;
    }
    // Half the distance between neighbouring elements: cells of 400 with spacing 100 give 250.
    // FindElement uses it as the half width of its windows.
    currentCharCheckTemp = ((horizontalList ? cellSizeX : cellSizeY) + spacing) * 0.5f;

    snapPositions.clear();
    listOfCharacters.clear();
    // The children are taken once here; elements added later get no snap position.
    for (int i = 0; i < content->ChildCount(); ++i) listOfCharacters.emplace_back(content->Child(i));
    const int n = int(listOfCharacters.size());
    // Leaves snapPositions empty, which Update and both arrow methods test before they use front,
    // back or an index.
    if (n == 0) return;

    if (horizontalList) {
        // Five cells of 400 with spacing 100 give a width of 2400. The first snap is 1200 - 200 =
        // 1000 and the others follow in steps of 500: 500, 0, -500, -1000.
        const float width = cellSizeX * float(n) + spacing * float(n - 1);
        content->SetSizeDelta({width, cellSizeY});
        content->SetAnchoredPosition({width - 2 * spacing, content->anchoredPosition().y});
        float snap = width / 2 - cellSizeX / 2;
        for (int i = 0; i < n; ++i, snap -= cellSizeX + spacing) snapPositions.push_back(snap);
        for (int i = 0; i < n; ++i) SetElementScale(i, i == 0 ? focusedElementScale : unfocusedElementsScale);
        // Clamped while still 1-based, so hospital 3 of five uses index 2, and an out-of-range
        // choice cannot index past the list.
        currentCharacter = std::clamp(currentCharacter, 1, n);
        newLerpPosition = {snapPositions[size_t(currentCharacter - 1)], 0, 0};
        content->SetAnchoredPosition({newLerpPosition.x, newLerpPosition.y});
    } else {
        const float height = cellSizeY * float(n) + spacing * float(n - 1);
        content->SetSizeDelta({cellSizeX, height});
        content->SetAnchoredPosition({content->anchoredPosition().x, -(height - 2 * spacing)});
        float snap = height / 2 - cellSizeY / 2;
        for (int i = 0; i < n; ++i, snap -= cellSizeY + spacing) snapPositions.push_back(snap);
        for (int i = 0; i < n; ++i) SetElementScale(i, i == 0 ? focusedElementScale : unfocusedElementsScale);
        // The lowest snap position moves the content down the furthest, which centres the top
        // element.
        newLerpPosition = {0, snapPositions.back(), 0};
        content->SetAnchoredPosition({0, snapPositions.back()});
    }
    // Arranged last, once cell size, spacing, constraint and content size are all final.
    if (grid) grid->Arrange();
    if (scroll) scroll->StopMovement();
}

// ---------------------------------------------------------------- each frame

void ScrollRectSnapController::Update() {
    if (snapPositions.empty()) return;
    engine::GameObject* content = gameObject();
    engine::ScrollRect* scroll = Scroll();
    const float p = ContentPosition();

    // Touching the list during a glide makes the present position the target, so the glide ends in
    // this same frame instead of pulling against the finger. During the arrow cooldown touches are
    // ignored, or the tap on the arrow would cancel its own glide.
    if ((engine::Input::GetMouseButtonDown() || engine::Input::GetMouseButton()) && !buttonPressed) {
        holdingRect = true;
        FindElement(p, false);
        const Vec2 at = content->anchoredPosition();
        newLerpPosition = {at.x, at.y, 0};
    }
    if (engine::Input::GetMouseButtonUp()) holdingRect = false;

    // Without a scroll view the speed counts as 0, so a release snaps at once.
    const float speed = scroll ? (horizontalList ? scroll->velocity.x : scroll->velocity.y) : 0.f;
    // Runs every frame, so currentCharacter follows the content even during a glide. When the list
    // already rests on a snap position, this starts a glide that ends again in the same frame.
    FindElement(p, !lerping && !holdingRect && std::fabs(speed) < kSnapSpeedLimit);

    if (!lerping) ApplyFocusScales(p);

    if (lerping) {
        // The fraction applies per frame, not per second. At 0.2 a distance of 500 shrinks to 400,
        // then 320, and falls below 1 on the 28th frame; kArrivedDistance ends what would
        // otherwise only creep closer.
        const float t = std::clamp(lerpingSpeed, 0.f, 1.f);
        const Vec2 target{newLerpPosition.x, newLerpPosition.y};
        const Vec2 moved = Vec2::Lerp(content->anchoredPosition(), target, t);
        content->SetAnchoredPosition(moved);
        ApplyFocusScales(ContentPosition());
        if (Vec2::Distance(moved, target) < kArrivedDistance) {
            content->SetAnchoredPosition(target);
            if (scroll) scroll->StopMovement();
            lerping = false;
            // ApplyFocusScales touches only the current element and its neighbours, so those a
            // long glide has passed could keep an in-between scale without this.
            for (int e = 0; e < int(listOfCharacters.size()); ++e)
                if (e != currentCharacter) SetElementScale(e, unfocusedElementsScale);
        }
    }
    UpdateArrows(ContentPosition());
}

// The first element whose window, from half a step before its snap position (and one
// unit more) to half a step after it, holds p. Outside every window nothing changes.
void ScrollRectSnapController::FindElement(float p, bool snap) {
    const int n = int(snapPositions.size());
    for (int i = 0; i < n; ++i) {
        const float s = snapPositions[size_t(i)];
        // The extra unit makes neighbouring windows overlap, so rounding leaves no gap between
        // them. With snaps 1000 and 500 and a half step of 250, p = 749.5 lies in both windows and
        // the earlier index wins.
        if (!(s - currentCharCheckTemp - 1 < p && p <= s + currentCharCheckTemp)) continue;
        currentCharacter = horizontalList ? i : n - 1 - i;
        if (snap) {
            newLerpPosition = horizontalList ? Vec3{s, 0, 0} : Vec3{0, s, 0};
            lerping = true;
        }
        return;
    }
}

void ScrollRectSnapController::ApplyFocusScales(float p) {
    const int n = int(listOfCharacters.size());
    const float f = focusedElementScale, u = unfocusedElementsScale;
    const float step = 2 * currentCharCheckTemp;
    for (int e = currentCharacter - 1; e <= currentCharacter + 1; ++e) {
        if (e < 0 || e >= n) continue;
        float scale = e == currentCharacter ? f : u;
        // Guards the division below; with a step of zero the plain focused and unfocused scales
        // are used.
        if (step > 0) {
            const float d = std::fabs(p - SnapOfElement(e));
            // Falls linearly with the distance from the centre. With scales 1 and 0.7 and a step
            // of 500, the result is 1 at distance 0, 0.85 at 250 and 0.7 from 500 on.
            scale = std::min(std::max(u, std::fabs(f - d * (f - u) / step)), std::max(f, u));
        }
        SetElementScale(e, scale);
    }
}

void ScrollRectSnapController::SetElementScale(int element, float scale) {
    if (element < 0 || element >= int(listOfCharacters.size())) return;
    if (engine::GameObject* o = listOfCharacters[size_t(element)].get()) o->SetLocalScale({scale, scale, 1});
}

void ScrollRectSnapController::UpdateArrows(float p) {
    // Half the spacing is the tolerance. With a first snap of 1000 and spacing 100, the list
    // counts as being at that end until p falls below 950.
    const bool notAtFirst = p < snapPositions.front() - spacing / 2;
    const bool notAtLast = p > snapPositions.back() + spacing / 2;
    engine::GameObject* forward = forwardButton.get();
    engine::GameObject* backward = backwardButton.get();
    // Horizontally the content moves left (p falls) towards the last element; vertically
    // the first snap position shows the last element, so the roles swap.
    const bool forwardOn = horizontalList ? notAtLast : notAtFirst;
    const bool backwardOn = horizontalList ? notAtFirst : notAtLast;
    auto show = [](engine::GameObject* button, bool on) {
        if (on)
            SetButtonActive(button);
        else
            SetButtonInactive(button);
    };
    show(forward, forwardOn);
    show(backward, backwardOn);
}

// ---------------------------------------------------------------- arrows

void ScrollRectSnapController::ForwardButtonPressed(int positionsMove) {
    if (buttonPressed || snapPositions.empty()) return;
    const int last = int(snapPositions.size()) - 1;
    // From element 3 of five, a step of 3 gives 6 and is cut to 4, the last index.
    int target = currentCharacter + positionsMove;
    if (target >= last) target = last;
    MoveTo(std::max(target, 0));
}

void ScrollRectSnapController::BackwardButtonPressed(int positionsMove) {
    if (buttonPressed || snapPositions.empty()) return;
    const int last = int(snapPositions.size()) - 1;
    int target = currentCharacter - positionsMove;
    // The lower end is clamped here; the min below catches a negative step that would run past the
    // other end.
    if (target < 1) target = 0;
    MoveTo(std::min(target, last));
}

void ScrollRectSnapController::MoveTo(int target) {
    buttonPressed = true;
    // Update soon replaces this with the element passing the centre, so a press during a long
    // glide counts on from there and not from the old target.
    currentCharacter = target;
    const Vec2 at = gameObject()->anchoredPosition();
    const float s = SnapOfElement(target);
    // Only the list's own axis changes; the other coordinate keeps its present value.
    newLerpPosition = horizontalList ? Vec3{s, at.y, 0} : Vec3{at.x, s, 0};
    lerping = true;
    StartCoroutine(ButtonPressed());
}

engine::Routine ScrollRectSnapController::ButtonPressed() {
    // The cooldown is timed apart from the glide, so a new press may redirect a glide that is
    // still running.
    co_await engine::Seconds(kButtonCooldown);
    buttonPressed = false;
}

void ScrollRectSnapController::SetButtonActive(engine::GameObject* button) {
    // A missing button or one without a CanvasGroup is skipped, so either arrow may be left
    // unassigned.
    auto* group = button ? button->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->alpha = 1;
    group->interactable = true;
}

void ScrollRectSnapController::SetButtonInactive(engine::GameObject* button) {
    auto* group = button ? button->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->alpha = kInactiveAlpha;
    group->interactable = false;
}

}  // namespace game
