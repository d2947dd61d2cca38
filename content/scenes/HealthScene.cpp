// "health": the health notice on a calm background. The channels that show it keep it
// for three seconds; the others skip it at once (Health decides).
#include "content/prefabs/Screen.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/state/Health.h"

namespace content {
namespace {

// The notice: the panel with its title and the four lines of advice.
engine::GameObject* HealthNotice(engine::GameObject* parent) {
    engine::GameObject* notice = Picture("health", parent, "health_panel", {900, 560});
    LocalizedLabel("Title", notice, game::TextId::HealthTitle, 56, {760, 80}, {0, 170});
    LocalizedLabel("Advice", notice, game::TextId::HealthAdvice, 40, {780, 300}, {0, -40});
    return notice;
}

}  // namespace

void BuildHealth() {
    engine::GameObject* canvas = StartScreen("health_bg").canvas;
    engine::GameObject* notice = HealthNotice(canvas);

    engine::GameObject::Create("Health")->AddComponent<game::Health>()->health = notice;
}

}  // namespace content
