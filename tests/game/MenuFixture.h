// Pieces of the fixture scenes of the scene-flow and menu tests: a loading curtain,
// buttons, pop-up panels, and stand-ins for the hospital selection and level screens
// that record what the menus ask of them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/state/Menu.h"
#include "game/state/ScreenHooks.h"

namespace gametest {

// "Loading" with the curtain's animator on its child 0; it rests in "Idle".
inline engine::Animator* MakeCurtain() {
    using namespace engine;
    GameObject* loading = GameObject::Create("Loading");
    auto* a = GameObject::Create("Curtain", loading)->AddComponent<Animator>();
    a->AddState("Idle", ClipBuilder("Idle", 1).Build());
    a->AddState("LoadingAppear", ClipBuilder("LoadingAppear", 0.8f).Build());
    a->AddState("LoadingDepart", ClipBuilder("LoadingDepart", 0.8f).Build());
    return a;
}

inline std::string CurtainState() {
    engine::GameObject* curtain = engine::GameObject::Find("Loading/Curtain");
    auto* a = curtain ? curtain->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetCurrentStateName() : std::string("no curtain");
}

inline engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vec2 at = {0, 0}) {
    using namespace engine;
    GameObject* o = GameObject::CreateUI(name, parent, {120, 80});
    o->SetAnchoredPosition(at);
    o->AddComponent<Image>();
    return o->AddComponent<Button>();
}

// A pop-up or menu panel: a Menu whose animator has the bool "IsOpen".
inline engine::GameObject* MakePanel(const std::string& name, engine::GameObject* parent, bool active = false) {
    using namespace engine;
    GameObject* o = GameObject::CreateUI(name, parent, {600, 400});
    auto* a = o->AddComponent<Animator>();
    a->AddState("Closed", ClipBuilder("Closed", 0.5f).Build());
    a->AddParameter("IsOpen");
    o->AddComponent<game::Menu>();
    o->SetActive(active);
    return o;
}

inline bool IsOpenOf(engine::GameObject* panel) {
    auto* a = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    return a && a->GetBool("IsOpen");
}

// The hospital selection as the menus see it; every call is noted.
struct FakeHospitalSelect : engine::Behaviour<FakeHospitalSelect, game::HospitalSelectScreen> {
    engine::Handle<engine::GameObject> holder;
    std::vector<std::string> requirements = {"", "", "5", "10", "25", "50", "75", "95", "140"};  // by hospital
    std::vector<std::string> calls;

    engine::GameObject* HospitalsHolder() const override { return holder.get(); }
    void ShowStars(int stars) override { calls.push_back("ShowStars " + std::to_string(stars)); }
    void LoadStartText() override { calls.push_back("LoadStartText"); }
    std::string RequirementText(int n) const override { return requirements[size_t(n)]; }
    void HideRequirementText(int n) override { calls.push_back("HideRequirementText " + std::to_string(n)); }
    void PlayUnlockHospitalanimation(int n) override {
        calls.push_back("PlayUnlockHospitalanimation " + std::to_string(n));
    }
    void HideLock(int n) override { calls.push_back("HideLock " + std::to_string(n)); }
};

struct FakeLevel : engine::Behaviour<FakeLevel, game::LevelScreen> {
    std::vector<std::string> calls;
    void DisableSettingsButton() override { calls.push_back("DisableSettingsButton"); }
    void EnableSettingsButton() override { calls.push_back("EnableSettingsButton"); }
};

}  // namespace gametest
