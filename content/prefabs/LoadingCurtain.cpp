/*
 * Builds the loading curtain from a full-screen holder that stays put and a child that slides up
 * and down over it. The picture is a separate function so that it can also be used without the
 * moving curtain.
 */
#include "content/prefabs/LoadingCurtain.h"

#include "content/prefabs/Motion.h"
#include "content/prefabs/Ui.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SceneObjectEvents.h"
#include "game/state/StateNames.h"

namespace content {

using engine::GameObject;

GameObject* CurtainPicture(GameObject* parent) {
    GameObject* picture = Backdrop(parent, "loading_bg", "CurtainPicture");
    Picture("Paw", picture, "paw", {190, 190}, {0, 40});
    return picture;
}

GameObject* LoadingCurtain(GameObject* canvas) {
    GameObject* loading = GameObject::CreateUI(game::names::kLoading, canvas);
    loading->StretchToParent();

    GameObject* curtain = GameObject::CreateUI("Curtain", loading);
    curtain->StretchToParent();
    // The same height as the idle clip's, so the curtain is already out of sight before the
    // animator first runs.
    curtain->SetAnchoredPosition({0, kCurtainRaisedY});
    CurtainPicture(curtain)->GetComponent<engine::Image>()->raycastTarget = true;  // a closed curtain takes every press
    curtain->AddComponent<game::SceneObjectEvents>();                              // the sound events of the clips
    CurtainAnimator(curtain);
    return loading;
}

}  // namespace content
