// "LoadingScene": the closed curtain's picture, so the curtain seems to stay while the next
// screen loads, with the big paw bobbing and little paws walking across; LoadingScript
// opens the chosen screen a second later.
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/Screen.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/state/LoadingScript.h"

namespace content {

using engine::GameObject;

namespace {

constexpr int kWalkingPaws = 5;

// Little paws in a gently rising line under the big one, hopping in one after the other.
GameObject* WalkingPaws(GameObject* parent) {
    GameObject* holder = GameObject::CreateUI("Paws", parent, {900, 200});
    holder->SetAnchoredPosition({0, -210});
    for (int i = 0; i < kWalkingPaws; ++i) {
        const float x = -320.f + 160.f * float(i);
        const float y = (i % 2 == 0) ? -18.f : 18.f;
        GameObject* paw = Picture("Paw" + std::to_string(i), holder, "paw", {96, 96}, {x, y});
        paw->SetLocalRotation(-90.f + (i % 2 == 0 ? 8.f : -8.f));  // toes pointing the way they walk
    }
    PawWalkAnimator(holder, kWalkingPaws);
    return holder;
}

}  // namespace

void BuildLoadingScene() {
    Screen s = StartScreen("");
    GameObject* look = CurtainPicture(s.canvas);
    BobAnimator(look->FindChild("Paw"), 1.f, 1.1f, 0.8f);
    WalkingPaws(s.canvas);

    GameObject::Create("LoadingScript")->AddComponent<game::LoadingScript>();
}

}  // namespace content
