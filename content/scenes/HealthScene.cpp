// "health": the health notice on a calm background. The channels that show it keep it
// for three seconds; the others skip it at once (Health decides).
#include "content/prefabs/Screen.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/state/Health.h"

namespace content {
namespace {

constexpr const char* kNoticeTitle = "健康游戏忠告";
constexpr const char* kNoticeText =
    "抵制不良游戏，拒绝盗版游戏。\n"
    "注意自我保护，谨防受骗上当。\n"
    "适度游戏益脑，沉迷游戏伤身。\n"
    "合理安排时间，享受健康生活。";

// The notice: the panel with its title and the four lines of advice.
engine::GameObject* HealthNotice(engine::GameObject* parent) {
    engine::GameObject* notice = Picture("health", parent, "health_panel", {900, 560});
    Label("Title", notice, kNoticeTitle, 56, {760, 80}, {0, 170});
    Label("Advice", notice, kNoticeText, 40, {780, 300}, {0, -40});
    return notice;
}

}  // namespace

void BuildHealth() {
    engine::GameObject* canvas = StartScreen("health_bg").canvas;
    engine::GameObject* notice = HealthNotice(canvas);

    engine::GameObject::Create("Health")->AddComponent<game::Health>()->health = notice;
}

}  // namespace content
