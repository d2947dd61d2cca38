// The parent gate's screen: a veil over everything, a panel with the written question,
// the digits entered so far, a keypad of ten big digit buttons and a close button. It
// lives on its own canvas above every scene (and below the host's toasts).
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// "ParentGate" (canvas root with ParentGate) holding "Panel" (hidden until asked) with
// "Body/Prompt", "Body/Entered", "Body/Keypad/Key0".."Key9" and "Body/CloseButton".
engine::GameObject* ParentGatePanel();

}  // namespace content
