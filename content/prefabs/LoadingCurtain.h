// The loading curtain of the main screens: "Loading" (full screen, drawn above the rest of
// its canvas) whose child 0 "Curtain" carries the animator with "LoadingAppear" (the
// curtain drops over the screen) and "LoadingDepart" (it lifts away). It rests raised,
// out of sight, so a screen reached from the splash screen shows no curtain.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The curtain's picture (shared with the loading scene, so the two look like one screen).
engine::GameObject* CurtainPicture(engine::GameObject* parent);

engine::GameObject* LoadingCurtain(engine::GameObject* canvas);

}  // namespace content
