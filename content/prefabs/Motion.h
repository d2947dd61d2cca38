// The game's panel motions, built once as animation clips: pop-ups and menus bounce in
// (scale 0.1 -> 1.1 -> 1.0) and shrink out, driven by their bool "IsOpen"; the loading
// curtain drops over the screen ("LoadingAppear") and lifts away ("LoadingDepart").
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace content {

// The resting state every animator of the game starts in, and its clip (nothing moves),
// built once and shared.
inline constexpr const char* kIdleState = "Idle";
engine::ClipRef IdleClip();
// A clip of that name in which nothing moves: a state that shows the object as built.
engine::ClipRef StillClip(std::string_view name);

// How long the pop-up motions take (the menus treat a pop-up as fully open after 1.2 s).
inline constexpr float kPopUpOpenSeconds = 0.5f;
inline constexpr float kPopUpCloseSeconds = 0.4f;
// How far above its resting place the open curtain waits (off the top of the screen).
inline constexpr float kCurtainRaisedY = 780.f;
inline constexpr float kCurtainSeconds = 0.7f;

// An animator on `panel` with the states "Idle" (as built), "Open" and "Close" and the bool
// "IsOpen": true plays "Open", false after that plays "Close". The scale acts on the child
// at `holderPath`; the child at `dimPath` (a CanvasGroup) fades in and out with it. Runs on
// real time, so a pop-up also opens while the game is paused.
engine::Animator* OpenCloseAnimator(engine::GameObject* panel, const std::string& holderPath,
                                    const std::string& dimPath = {});

// An animator on the curtain with "Idle" (raised, out of sight), "LoadingAppear" (drops
// down with a little bounce, with the swoosh and the landing jump) and "LoadingDepart"
// (lifts away with a swoosh). The sound events call SceneObjectEvents on the curtain.
engine::Animator* CurtainAnimator(engine::GameObject* curtain);

// A looping hop of the children "Paw0".."Paw<n-1>" one after the other (the loading
// scene's walking paws).
engine::Animator* PawWalkAnimator(engine::GameObject* holder, int paws);

// A gentle looping bob of the object (a title or a big play button inviting a press).
engine::Animator* BobAnimator(engine::GameObject* obj, float scaleFrom, float scaleTo, float seconds);

}  // namespace content
