// The parent gate's screen: a veil over everything, a panel with the row of products to
// answer, the question, the digits entered so far, a keypad of ten big digit buttons (a
// clock in its place while the gate is locked) and a close button. It lives on its own
// canvas above every scene (and below the host's toasts).
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// "ParentGate" (canvas root with ParentGate) holding "Panel" (hidden until asked) with
// "Body/Progress", "Body/Prompt", "Body/Entered", "Body/Keypad/Key0".."Key9",
// "Body/WaitPicture" and "Body/CloseButton".
engine::GameObject* ParentGatePanel();

}  // namespace content
