// Boots the real game headless in a benchmark and plays it as a player would: presses and
// glides on objects found by path, in fixed 1/60 s frames, so a benchmark reaches a scene by
// the same route a child takes.
#pragma once

#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/platform/Services.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace bench {

constexpr float kFrame = 1.f / 60.f;

// Where a player would touch the object at `path`: the centre of its rectangle or its position.
inline engine::Vec2 ScreenPointOf(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    if (!o) return {640, 360};
    engine::ViewMapping view = engine::ViewMapping::Current();
    if (o->IsRect()) {
        engine::Rect r = o->LocalRect();
        return view.ToScreen(o->WorldMatrix().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
    }
    return view.ToScreen(o->position().xy());
}

struct Player {
    engine::Runtime& rt;
    engine::FrameLoop& loop;
    void RunUntil(double t) {
        while (engine::Time::unscaledTime < t - 1e-9) loop.Run(kFrame);
    }
    void Press(const std::string& path) {
        engine::Vec2 p = ScreenPointOf(path);
        engine::Input::Of(rt).FeedPointerDown(p);
        loop.Run(kFrame);
        engine::Input::Of(rt).FeedPointerUp(p);
        loop.Run(kFrame);
    }
    void Glide(engine::Vec2 from, engine::Vec2 to, double seconds) {
        int frames = int(seconds / kFrame);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::Of(rt).FeedPointerMove(engine::Vec2::Lerp(from, to, float(i) / float(frames)));
            loop.Run(kFrame);
        }
    }
    void Drag(const std::string& item, engine::Vec2 to, double seconds) {
        engine::Vec2 from = ScreenPointOf(item);
        engine::Input::Of(rt).FeedPointerDown(from);
        loop.Run(kFrame);
        Glide(from, to, seconds);
    }
};

// A fresh game as a new process would start it: an empty store in memory, the seed, the first
// scene and the start-up hook. Sounds are not decoded: nothing would hear them.
struct FreshGame {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::FrameLoop> loop;

    explicit FreshGame(uint64_t seed) {
        engine::ProcessState::ResetAll();
        engine::Services::SetStore(engine::SettingsStore::OpenInMemory());
        engine::Random::Global().Seed(seed);
        runtime = std::make_unique<engine::Runtime>();
        content::ConfigureHost({});
        if (!engine::SpriteLibrary::Global().Contains("menu_bg")) content::LoadAssets(content::SoundDecoding::None);
        content::RegisterScenes();
        runtime->LoadSceneNow("health");
        content::RunStartupHook();
        loop = std::make_unique<engine::FrameLoop>(*runtime);
    }
    Player player() { return {*runtime, *loop}; }
};

}  // namespace bench
