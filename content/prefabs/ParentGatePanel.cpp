/*
 * Builds the parent gate's object tree and wires it to its ParentGate component. The root carries
 * the canvas and the gate, and the panel beneath it holds everything drawn. Key presses and the
 * close button go into the gate through a handle, while the gate gets references to the texts,
 * keypad and clock. Those references are filled in last, once the objects exist.
 */
#include "content/prefabs/ParentGatePanel.h"

#include <string>

#include "content/prefabs/Ui.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/host/HostOverlay.h"
#include "game/host/ParentGate.h"

namespace content {

using engine::GameObject;
using engine::Handle;

namespace {

constexpr float kKeySize = 104;

// A keypad key: a round face with the digit written on it.
void Key(GameObject* keypad, int digit, Handle<game::ParentGate> gate) {
    // Odd digits get the sky face and even ones the mint, so 7 is sky and 0 is mint.
    GameObject* key = Picture("Key" + std::to_string(digit), keypad,
                              digit % 2 ? "button_round_sky" : "button_round_mint", {kKeySize, kKeySize});
    Label("Digit", key, std::to_string(digit), 58, {kKeySize, kKeySize}, {0, 4}, palette::kOutline);
    // The handle is tested at press time, not when the key is built, so a press does nothing if
    // the gate is gone.
    MakeButton(key, [gate, digit] {
        if (gate) gate->PressDigit(digit);
    });
}

}  // namespace

GameObject* ParentGatePanel() {
    GameObject* root = GameObject::CreateUI("ParentGate", nullptr, {1280, 720});
    // Above every scene's canvas, below the host's toasts and video.
    root->AddComponent<engine::Canvas>()->sortingOrder = game::HostOverlay::kSortingOrder - 10;
    auto* gate = root->AddComponent<game::ParentGate>();
    Handle<game::ParentGate> gateHandle = gate;

    // A separate child of the root, so switching the panel off leaves the gate's own object
    // active.
    GameObject* panel = GameObject::CreateUI("Panel", root);
    panel->StretchToParent();
    GameObject* veil = Shade("Veil", panel, engine::Color::Hex(0x4A3A4E, 0.8f));
    veil->GetComponent<engine::Image>()->raycastTarget = true;  // nothing below takes presses

    GameObject* body = Picture("Body", panel, "panel_popup", {780, 560});
    body->GetComponent<engine::Image>()->raycastTarget = true;
    GameObject* ribbon = Picture("HeaderHolder", body, "ribbon_header", {480, 110}, {0, 270});
    Picture("Icon", ribbon, "icon_lock", {70, 79}, {0, 8});

    GameObject* progress = Label("Progress", body, "", 30, {300, 40}, {0, 184}, palette::kCoralDark);
    GameObject* prompt = Label("Prompt", body, "", 34, {700, 88}, {0, 108});
    GameObject* entered = Label("Entered", body, "", 64, {400, 76}, {0, 42}, palette::kCoralDark);

    // Exactly five columns by two rows with 22 between keys: 5 * 104 + 4 * 22 = 608 wide and 2 *
    // 104 + 22 = 230 high. A change to the key size, spacing or column count must be carried
    // through here and in the grid below.
    GameObject* keypad = GameObject::CreateUI("Keypad", body, {5 * kKeySize + 4 * 22, 2 * kKeySize + 22});
    keypad->SetAnchoredPosition({0, -134});
    auto* grid = keypad->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {kKeySize, kKeySize};
    grid->spacing = {22, 22};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    // Child order sets the layout: 1 to 5 fill the top row, then 6 to 9 and 0 the bottom one.
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) Key(keypad, d, gateHandle);

    GameObject* close =
        RoundButton("CloseButton", body, ButtonFace::Coral, "icon_close", {340, 230}, 100, [gateHandle] {
            if (gateHandle) gateHandle->Cancel();
        });
    (void)close;

    gate->panel = panel;
    gate->prompt = prompt->GetComponent<engine::Text>();
    // A long question shrinks to stay inside its 700 by 88 box.
    gate->prompt->shrinkToFit = true;
    gate->entered = entered->GetComponent<engine::Text>();
    gate->progress = progress->GetComponent<engine::Text>();
    gate->keypad = keypad;
    // In the keypad's place while the gate is locked: a clock, for the minute to wait.
    GameObject* wait = Picture("WaitPicture", body, "clock_icon", {190, 190}, {0, -100});
    wait->SetActive(false);
    gate->waitPicture = wait;
    return root;
}

}  // namespace content
