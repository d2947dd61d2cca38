// A scene built off-screen for its pictures: nothing of it wakes up, and every picture it can
// draw (shown, hidden, in its templates) is noted at the size it will be drawn at.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/ScenePreparation.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"
#include "render/RenderTarget.h"

namespace engine {
namespace {

// A vector picture, so its pixels are made for the size it is drawn at. The tests count these
// rasterisations to tell a picture made ahead from one made at the draw.
const char* kSquareSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' "
    "fill='#40a0e0'/></svg>";

// Global because Awake has no way to reach the fixture. SetUp sets it back to zero, since tests
// run in one process would otherwise add to each other's count.
int awakened = 0;
struct Wakes : Behaviour<Wakes> {
    void Awake() override { ++awakened; }
};

// The sprite is looked up by name when the scene is built, so the name has to be in the library by
// then; SetUp adds all six before it registers the scenes.
GameObject* Picture(const std::string& name, GameObject* parent, Vec2 size, const std::string& sprite) {
    GameObject* o = GameObject::CreateUI(name, parent, size);
    o->AddComponent<Image>()->sprite = SpriteLibrary::Global().Find(sprite);
    return o;
}

struct ScenePreparationTest : ::testing::Test {
    engine::testing::Harness h;
    std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create();

    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, and the bodies use target
        // without checking it.
        ASSERT_TRUE(target);
        awakened = 0;
        for (const char* name : {"shown", "hidden", "templated", "chosen", "alternative", "inside"})
            SpriteLibrary::Global().AddSvgText(name, kSquareSvg, {100, 100});
        // Booting into a scene without pictures leaves "Next" unopened, so each test decides for
        // itself when that one is built or loaded.
        SceneManager::Register("Start", [](Scene&) { GameObject::Create("start"); });
        SceneManager::Register("Next", [](Scene&) {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<Wakes>();
            Picture("Shown", canvas, {300, 300}, "shown");
            Picture("Hidden", canvas, {50, 50}, "hidden")->SetActive(false);
            // One of several alternatives, inactive: neither it nor what it holds is made ahead.
            GameObject* elsewhere = Picture("Elsewhere", canvas, {70, 70}, "alternative");
            elsewhere->SetActive(false);
            // Set on the parent only: "inside" is active itself, yet is left out along with the
            // object that holds it.
            elsewhere->SetMadeAheadWhileInactive(false);
            Picture("Inside", elsewhere, {30, 30}, "inside");
            // The alternative chosen, active in a hidden panel: made ahead like any hidden picture.
            GameObject* panel = GameObject::CreateUI("Panel", canvas, {100, 100});
            panel->SetActive(false);
            // The same flag as on "Elsewhere", but here the object's own active state stays on and
            // only its panel is off, so the flag does not exclude it.
            Picture("Chosen", panel, {80, 80}, "chosen")->SetMadeAheadWhileInactive(false);
            // A template goes into the scene's templates rather than its roots, which is why the
            // detached build below counts one of each.
            GameObject* templ = GameObject::CreateTemplate("Template");
            templ->MakeRect().sizeDelta = {200, 200};
            templ->AddComponent<Image>()->sprite = SpriteLibrary::Global().Find("templated");
        });
        h.Boot("Start");
    }
};

TEST_F(ScenePreparationTest, BuildingDetachedWakesNothingAndLeavesNothingBehind) {
    bool looked = false;
    EXPECT_TRUE(Runtime::Current().BuildDetached("Next", [&](Scene& scene) {
        looked = true;
        EXPECT_EQ(scene.roots.size(), 1u);
        EXPECT_EQ(scene.templates.size(), 1u);
        EXPECT_EQ(GameObject::Find("Canvas"), nullptr) << "not one of the loaded scenes";
    }));
    // The checks on the scene sit inside the callback and would be skipped silently if it never
    // ran.
    EXPECT_TRUE(looked);
    EXPECT_EQ(awakened, 0);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    EXPECT_NE(GameObject::Find("start"), nullptr);
    // An unknown scene name is reported by the return value, and the callback must not run at all.
    EXPECT_FALSE(Runtime::Current().BuildDetached("Nowhere", [&](Scene&) { FAIL(); }));

    // The real load is untouched by it.
    SceneManager::LoadScene("Next");
    h.Frame();
    // Exactly one: the detached build added nothing, and the load wakes the canvas's component
    // once.
    EXPECT_EQ(awakened, 1);
    EXPECT_NE(GameObject::Find("Canvas/Shown"), nullptr);
}

TEST_F(ScenePreparationTest, NotesShownHiddenAndTemplatePicturesAtTheirDrawnSizes) {
    Canvas2D& canvas = target->Canvas();
    ScenePreparation& preparation = ScenePreparation::Of(Runtime::Current());
    preparation.Request("Next");
    preparation.Request("Next");  // asked twice, prepared once
    preparation.Step(Runtime::Current(), canvas, 1000.0);
    ASSERT_EQ(preparation.Prepared(), std::vector<std::string>{"Next"});
    // The pictures are finished on other threads, so the test polls. The deadline turns a stuck
    // worker into a failed count below instead of an endless loop.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (canvas.PreparingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        canvas.UploadPrepared(1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the workers run below this thread
    }
    // Shown, hidden, templated and chosen, once each despite the two requests; "alternative" and
    // "inside" are not among them.
    EXPECT_EQ(canvas.Stats().preparedUploads, 4);
    EXPECT_EQ(awakened, 0);

    // Drawn where the scene draws them, all three come from what was prepared.
    const int made = canvas.Stats().spriteRasterisations;
    // The side has to match the size the scene gives the picture, or the draw asks for a different
    // raster.
    auto draw = [&](const char* name, float side) {
        canvas.DrawSprite(*SpriteLibrary::Global().Find(name), Quad::FromRect({0, 0, side, side}), Color::White());
    };
    draw("shown", 300);
    draw("hidden", 50);
    draw("templated", 200);
    draw("chosen", 80);
    EXPECT_EQ(canvas.Stats().spriteRasterisations, made);
    draw("alternative", 70);
    draw("inside", 30);
    EXPECT_EQ(canvas.Stats().spriteRasterisations, made + 2) << "the alternative left out was not made ahead";
    // The 100-pixel picture was prepared for 300, a scale of 3; at 600 the scale is 6, and the
    // prepared raster does not serve.
    draw("shown", 600);
    EXPECT_EQ(canvas.Stats().spriteRasterisations, made + 3) << "another size is another picture";

    // Asked again before another scene loads: nothing is built again.
    preparation.Request("Next");
    preparation.Step(Runtime::Current(), canvas, 1000.0);
    EXPECT_EQ(canvas.PreparingCount(), 0u);
    EXPECT_EQ(preparation.Prepared().size(), 1u);
}

TEST_F(ScenePreparationTest, AnOpenedSceneHasWhatItLacksMadeWhileItRuns) {
    Canvas2D& canvas = target->Canvas();
    ScenePreparation& preparation = ScenePreparation::Of(Runtime::Current());
    auto finish = [&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (canvas.PreparingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
            canvas.UploadPrepared(1000.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    preparation.Request("Next");
    preparation.Step(Runtime::Current(), canvas, 1000.0);
    finish();
    // Its pictures are lost meanwhile (another screen's preparation needed the room).
    canvas.ClearCache();
    SceneManager::LoadScene("Next");
    h.Frame();
    preparation.Step(Runtime::Current(), canvas, 1000.0);  // its first frame
    // The first step after opening queues nothing, which leaves the scene's own draws to fill the
    // cache before anything is judged to be lacking.
    EXPECT_EQ(canvas.PreparingCount(), 0u);
    // Stands in for the scene's first drawing on this canvas. With "shown" cached again, the next
    // step has three of the four pictures left to make.
    canvas.DrawSprite(*SpriteLibrary::Global().Find("shown"), Quad::FromRect({0, 0, 300, 300}), Color::White());
    preparation.Step(Runtime::Current(), canvas, 1000.0);  // its second
    EXPECT_EQ(canvas.PreparingCount(), 3u) << "the hidden, chosen and templated pictures";
    EXPECT_TRUE(preparation.Prepared().empty()) << "the open scene is not listed as prepared";
    finish();
    const int made = canvas.Stats().spriteRasterisations;
    canvas.DrawSprite(*SpriteLibrary::Global().Find("hidden"), Quad::FromRect({0, 0, 50, 50}), Color::White());
    canvas.DrawSprite(*SpriteLibrary::Global().Find("templated"), Quad::FromRect({0, 0, 200, 200}), Color::White());
    EXPECT_EQ(canvas.Stats().spriteRasterisations, made);
    preparation.Step(Runtime::Current(), canvas, 1000.0);
    // The scene's lacks are looked for once; later steps do not queue them again.
    EXPECT_EQ(canvas.PreparingCount(), 0u) << "noted once";
}

TEST_F(ScenePreparationTest, PicturesBegunBeforeTheWindowAreTakenOverByItsCanvas) {
    ScenePreparation& preparation = ScenePreparation::Of(Runtime::Current());
    // A window of 1920×1080 draws everything at 1.5 times its logical size.
    preparation.PrepareBeforeWindow(Runtime::Current(), {"Next"}, 1.5f);
    EXPECT_EQ(awakened, 0);
    Canvas2D& canvas = target->Canvas();
    preparation.Step(Runtime::Current(), canvas, 1000.0);
    EXPECT_EQ(canvas.PreparingCount(), 1u) << "only what the scene shows when it opens";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (canvas.PreparingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        canvas.UploadPrepared(1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(canvas.Stats().preparedUploads, 1);
    // 300 logical pixels of a 100-pixel picture at 1.5 output pixels each: the size step of 4.5×.
    EXPECT_EQ(canvas.Stats().lastRasterWidth,
              int(std::ceil(100 * Canvas2D::SvgBucketScale(Canvas2D::SvgBucketFor(4.5f)))));
    EXPECT_TRUE(preparation.Prepared().empty()) << "its hidden parts are still to be made when asked for";
}

TEST_F(ScenePreparationTest, AFrameWithoutAWindowForgetsWhatWasAsked) {
    ScenePreparation& preparation = ScenePreparation::Of(Runtime::Current());
    preparation.Request("Next");
    preparation.Forget();
    // The same step after a request alone lists "Next" as prepared, as an earlier test shows; here
    // the request was dropped first, so it finds no work.
    preparation.Step(Runtime::Current(), target->Canvas(), 1000.0);
    EXPECT_TRUE(preparation.Prepared().empty());
    EXPECT_EQ(target->Canvas().PreparingCount(), 0u);
}

}  // namespace
}  // namespace engine
