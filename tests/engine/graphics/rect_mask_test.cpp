// Masks: what lies below an object with a RectMask is drawn and pressed only inside it.
#include <gtest/gtest.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/RectMask.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "graphics/DrawList.h"
#include "harness/Harness.h"
#include "render/RenderTarget.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// A 400x300 tray at the screen centre (screen 440..840 x 210..510) holds a red strip
// 1200 wide that reaches far out of it on both sides; inside the strip a 100x100 blue
// window has a mask of its own that lies half outside the tray.
struct RectMaskTest : ::testing::Test {
    Harness h;
    GameObject *strip = nullptr, *inner = nullptr;

    void SetUp() override {
        SceneManager::Register("M", [](Scene&) {
            SpriteRef solid = SpriteLibrary::Global().AddSolid("maskTestSolid");
            GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
            canvas->AddComponent<Canvas>();
            GameObject* tray = GameObject::CreateUI("Tray", canvas, {400, 300});
            tray->AddComponent<RectMask>();
            GameObject* s = GameObject::CreateUI("Strip", tray, {1200, 100});
            auto* stripImage = s->AddComponent<Image>();
            stripImage->sprite = solid;
            stripImage->color = Color::Hex(0xff0000);
            GameObject* w = GameObject::CreateUI("Window", s, {100, 100});
            w->SetAnchoredPosition({200, 0});  // screen 790..890: half outside the tray
            w->AddComponent<RectMask>();
            GameObject* i = GameObject::CreateUI("Inner", w, {300, 100});
            auto* innerImage = i->AddComponent<Image>();
            innerImage->sprite = solid;
            innerImage->color = Color::Hex(0x0000ff);
        });
        h.Boot("M");
        strip = h.Find("Canvas/Tray/Strip");
        inner = h.Find("Canvas/Tray/Strip/Window/Inner");
        h.Frame();
    }
};

TEST_F(RectMaskTest, DrawsOnlyInsideTheMaskAndTheOverlapOfNestedMasks) {
    auto target = SurfaceTarget::Create();
    ASSERT_TRUE(target);
    RenderFrame(target->Canvas());
    auto red = [&](int x, int y) {
        Rgba8 p = target->ReadPixel(x, y);
        return p.r > 200 && p.g < 60 && p.b < 60;
    };
    auto blue = [&](int x, int y) {
        Rgba8 p = target->ReadPixel(x, y);
        return p.b > 200 && p.r < 60 && p.g < 60;
    };
    EXPECT_TRUE(red(460, 360)) << "inside the tray";
    EXPECT_FALSE(red(420, 360)) << "left of the tray";
    EXPECT_FALSE(red(860, 360)) << "right of the tray";
    EXPECT_TRUE(blue(810, 360)) << "the window, inside the tray";
    EXPECT_FALSE(blue(850, 360)) << "the window outside the tray is cut by both masks";
    EXPECT_FALSE(blue(770, 360)) << "the inner picture outside its window";
}

TEST_F(RectMaskTest, PressesOutsideTheMaskMissWhatItHides) {
    EXPECT_EQ(RaycastPointer({460, 360}).hit, strip);
    EXPECT_EQ(RaycastPointer({420, 360}).hit, nullptr);
    EXPECT_EQ(RaycastPointer({810, 360}).hit, inner);
    EXPECT_EQ(RaycastPointer({850, 360}).hit, nullptr) << "hidden by the tray's mask";
}

}  // namespace
