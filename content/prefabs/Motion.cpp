/*
 * Builds the animation clips and animators that panels, the loading curtain and small looping
 * decorations share. Pop-ups are driven by a bool parameter and transitions, whereas the curtain's
 * states have no transitions and must be started by name. An empty path in a clip means the object
 * that carries the animator; other paths name its children. Clips with fixed numbers are kept in
 * static variables and reused, while those that depend on arguments are built on each call.
 */
#include "content/prefabs/Motion.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioNames.h"
#include "game/state/StateNames.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;

ClipRef StillClip(std::string_view name) { return ClipBuilder(name, 0.1f).Build(); }

ClipRef IdleClip() {
    static const ClipRef clip = ClipBuilder(kIdleState, 0.1f).Build();
    return clip;
}

namespace {

// The clips are the same for every panel of a shape, so they are built once and shared.

ClipRef PopUpOpenClip(const std::string& holder, const std::string& dim) {
    // The holder grows past its full size to 1.1 at 0.3 s and settles at 1. An empty dim path
    // means the panel has no dimmed background, and the fade is left out.
    ClipBuilder b("Open", kPopUpOpenSeconds);
    b.Scale(holder, {{0, 0.1f, true}, {0.3f, 1.1f, true}, {kPopUpOpenSeconds, 1}});
    if (!dim.empty()) b.Alpha(dim, {{0, 0}, {0.25f, 1}});
    return b.Build();
}

// Starts at the scale and alpha where the opening clip ends, so a fully open panel closes without
// a jump. It ends at scale 0 but does not switch the panel off.
ClipRef PopUpCloseClip(const std::string& holder, const std::string& dim) {
    ClipBuilder b("Close", kPopUpCloseSeconds);
    b.Scale(holder, {{0, 1, true}, {0.12f, 1.1f, true}, {kPopUpCloseSeconds, 0}});
    if (!dim.empty()) b.Alpha(dim, {{0, 1}, {kPopUpCloseSeconds, 0}});
    return b.Build();
}

}  // namespace

engine::Animator* OpenCloseAnimator(engine::GameObject* panel, const std::string& holderPath,
                                    const std::string& dimPath) {
    auto* animator = panel->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->AddState(kIdleState, IdleClip());
    animator->AddState("Open", PopUpOpenClip(holderPath, dimPath));
    animator->AddState("Close", PopUpCloseClip(holderPath, dimPath));
    animator->defaultState = kIdleState;
    // Starts false, and idle has no transition for false, so nothing plays until the bool first
    // becomes true. From then on the panel alternates between "Open" and "Close" and does not
    // return to idle through these transitions.
    animator->AddParameter(game::names::kIsOpen, false);
    // No "any state" to Close: a panel that starts shown (a menu) stays as built until it is
    // opened or closed for the first time.
    animator->AddTransition(kIdleState, "Open", game::names::kIsOpen, true);
    animator->AddTransition("Close", "Open", game::names::kIsOpen, true);
    animator->AddTransition("Open", "Close", game::names::kIsOpen, false);
    return animator;
}

engine::Animator* CurtainAnimator(engine::GameObject* curtain) {
    static const ClipRef idle = ClipBuilder(kIdleState, 0.1f).AnchoredPosition("", {{0, {0, kCurtainRaisedY}}}).Build();
    // The curtain touches down at 0.45 s, which is why the landing sound sits on that key; move
    // both together. It then rebounds by 28 units and is at rest at 0.7 s.
    static const ClipRef appear = ClipBuilder(game::names::kLoadingAppear, kCurtainSeconds)
                                      .AnchoredPosition("", {{0, {0, kCurtainRaisedY}, true},
                                                             {0.45f, {0, 0}, true},
                                                             {0.56f, {0, 28}, true},
                                                             {kCurtainSeconds, {0, 0}}})
                                      .Event(0, game::names::kPlayLoadingSwooshSound)
                                      .Event(0.45f, game::names::kPLayLoadingTextJumpSound)
                                      .Build();
    // Begins with the curtain fully down, where the appearing clip leaves it. Started from the
    // raised position, it would make the curtain jump over the screen first. The small dip to -24
    // is a wind-up before the lift.
    static const ClipRef depart =
        ClipBuilder(game::names::kLoadingDepart, kCurtainSeconds)
            .AnchoredPosition("", {{0, {0, 0}, true}, {0.12f, {0, -24}, true}, {kCurtainSeconds, {0, kCurtainRaisedY}}})
            .Event(0, game::names::kPlayLoadingSwooshSound)
            .Build();
    auto* animator = curtain->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->AddState(kIdleState, idle);
    animator->AddState(game::names::kLoadingAppear, appear);
    animator->AddState(game::names::kLoadingDepart, depart);
    animator->defaultState = kIdleState;
    return animator;
}

engine::Animator* PawWalkAnimator(engine::GameObject* holder, int paws) {
    constexpr float kStep = 0.3f;
    // The two extra steps give the last paw time to settle before the fade. With 4 paws the walk
    // lasts 0.3 * 6 = 1.8 s: the last paw starts at 0.9 s, settles at 1.12 s, and the fade runs
    // from 1.55 s to 1.8 s.
    const float length = kStep * float(paws + 2);
    ClipBuilder b("PawWalk", length);
    b.Loop();
    for (int i = 0; i < paws; ++i) {
        // The children must be named "Paw0", "Paw1" and so on, counting from zero, for the clip to
        // find them.
        const std::string path = "Paw" + std::to_string(i);
        const float t = kStep * float(i);
        // Each paw pops in on its step, stays, and all fade together at the end of the walk.
        b.Scale(path, {{0, 0}, {t, 0, true}, {t + 0.12f, 1.25f, true}, {t + 0.22f, 1}});
        b.Alpha(path, {{0, 1}, {length - 0.25f, 1}, {length, 0}});
    }
    auto* animator = holder->AddComponent<engine::Animator>();
    animator->AddState("PawWalk", b.Build());
    return animator;
}

engine::Animator* BobAnimator(engine::GameObject* obj, float scaleFrom, float scaleTo, float seconds) {
    // The clip begins and ends at scaleFrom, with scaleTo exactly halfway, so the loop restarts
    // without a visible jump.
    ClipRef clip = ClipBuilder("Bob", seconds)
                       .Loop()
                       .Scale("", {{0, scaleFrom, true}, {seconds * 0.5f, scaleTo, true}, {seconds, scaleFrom}})
                       .Build();
    auto* animator = obj->AddComponent<engine::Animator>();
    animator->AddState("Bob", clip);
    return animator;
}

}  // namespace content
