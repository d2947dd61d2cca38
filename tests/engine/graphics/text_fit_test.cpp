// A Text that shrinks to fit: a long string in a small box is drawn inside the box, and a
// short one keeps its size.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Canvas2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "graphics/DrawList.h"
#include "harness/Harness.h"
#include "render/DrawRecording.h"
#include "render/RenderTarget.h"

using namespace engine;

namespace {

// The size on screen of the one textured draw of a scene holding one Text in a 300×60 box.
SDL_FRect DrawnText(const std::string& words, bool shrink) {
    engine::testing::Harness h;
    SceneManager::Register("Words", [&](Scene&) {
        GameObject* root = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
        root->AddComponent<Canvas>();
        auto* text = GameObject::CreateUI("Label", root, {300, 60})->AddComponent<Text>();
        text->text = words;
        text->fontSize = 40;
        text->shrinkToFit = shrink;
    });
    h.Boot("Words");
    h.Frame(2);
    auto target = SurfaceTarget::Create();
    DrawRecording recording;
    target->Canvas().SetRecording(&recording);
    RenderFrame(target->Canvas());
    SDL_FRect out{};
    for (const RecordedDraw& d : recording.draws) {
        if (!d.texture) continue;
        if (d.kind == RecordedDraw::Copy) return d.dst;
        if (d.kind == RecordedDraw::Geometry && d.vertexCount > 0) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int i = 0; i < d.vertexCount; ++i) {
                x0 = std::min(x0, d.vertices[i].position.x);
                y0 = std::min(y0, d.vertices[i].position.y);
                x1 = std::max(x1, d.vertices[i].position.x);
                y1 = std::max(y1, d.vertices[i].position.y);
            }
            return {x0, y0, x1 - x0, y1 - y0};
        }
    }
    return out;
}

TEST(TextFit, ALongTextShrinksIntoItsBoxAndAShortOneKeepsItsSize) {
    // More lines than the box holds at its own size; fewer, smaller ones once fitted.
    const std::string longWords = "Советы для здоровой игры";
    const SDL_FRect plain = DrawnText(longWords, false);
    const SDL_FRect fitted = DrawnText(longWords, true);
    ASSERT_GT(plain.h, 0);
    ASSERT_GT(fitted.h, 0);
    // The surface target's pixels are reference pixels: the box is 300×60 of them.
    EXPECT_GT(plain.h, 60.5f) << "the unfitted text wraps out of its box";
    EXPECT_LE(fitted.w, 300.5f);
    EXPECT_LE(fitted.h, 60.5f);
    const SDL_FRect shortPlain = DrawnText("Stay", false);
    const SDL_FRect shortFitted = DrawnText("Stay", true);
    EXPECT_FLOAT_EQ(shortPlain.h, shortFitted.h);
}

}  // namespace
