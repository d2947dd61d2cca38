// "Splash": the logo over the splash background and the progress bar that fills from
// the left in about a second before the main menu opens.
#include "game/state/SplashScene.h"

#include "content/prefabs/Screen.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/state/StateNames.h"

namespace content {
namespace {

// The frame with the bar "ProgressBar" inside it: a horizontal fill from the left.
engine::GameObject* SplashProgressBar(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* frame = Picture("ProgressFrame", parent, "progress_frame", {600, 70}, position);
    engine::GameObject* bar = Picture(game::names::kProgressBar, frame, "progress_fill", {584, 54});
    auto* image = bar->GetComponent<engine::Image>();
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Fill::Horizontal;
    image->fillOrigin = engine::Fill::OriginHorizontal::Left;
    image->fillAmount = 0;
    return bar;
}

}  // namespace

void BuildSplash() {
    engine::GameObject* canvas = StartScreen("splash_bg").canvas;
    Picture("Logo", canvas, "logo", {700, 360}, {0, 70});
    SplashProgressBar(canvas, {0, -230});

    engine::GameObject::Create("SplashScene")->AddComponent<game::SplashScene>();
}

}  // namespace content
