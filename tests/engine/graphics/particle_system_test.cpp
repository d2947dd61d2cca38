// Particle emitters draw from their own random source: the same run gives the same bursts,
// and two emitters of one run do not scatter alike.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "graphics/DrawList.h"
#include "harness/Harness.h"
#include "render/DrawRecording.h"
#include "render/RenderTarget.h"

using namespace engine;

namespace {

// Where each emitter's particles are drawn after a fresh run's first frames.
std::vector<std::vector<SDL_FRect>> Bursts(int emitters) {
    engine::testing::Harness h;
    SceneManager::Register("Bursts", [emitters](Scene&) {
        SpriteRef solid = SpriteLibrary::Global().AddSolid("particleTestSolid");
        for (int i = 0; i < emitters; ++i) {
            auto* ps = GameObject::Create("Emitter" + std::to_string(i))->AddComponent<ParticleSystem>();
            ps->sprite = solid;
            ps->burstCount = 12;
            ps->sortingOrder = i;  // drawn emitter by emitter
            ps->playOnAwake = true;
        }
    });
    h.Boot("Bursts");
    h.Frame(3);
    auto target = SurfaceTarget::Create();
    DrawRecording recording;
    target->Canvas().SetRecording(&recording);
    RenderFrame(target->Canvas());
    std::vector<std::vector<SDL_FRect>> out(static_cast<size_t>(emitters));
    size_t n = 0;
    for (const RecordedDraw& d : recording.draws)
        if (d.kind == RecordedDraw::Copy || d.kind == RecordedDraw::Geometry) {
            SDL_FRect r = d.kind == RecordedDraw::Copy
                              ? d.dst
                              : SDL_FRect{d.vertices[0].position.x, d.vertices[0].position.y, 0, 0};
            out[std::min(n++ / 12, out.size() - 1)].push_back(r);
        }
    return out;
}

bool Same(const std::vector<SDL_FRect>& a, const std::vector<SDL_FRect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

TEST(ParticleSystem, TheSameRunScattersTheSameAndEmittersDiffer) {
    const auto first = Bursts(2);
    std::vector<int> filler(1000, 7);  // the next run's objects land at other addresses
    const auto second = Bursts(2);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(first[0].size(), 12u);
    EXPECT_TRUE(Same(first[0], second[0]));
    EXPECT_TRUE(Same(first[1], second[1]));
    EXPECT_FALSE(Same(first[0], first[1])) << "two emitters of one run scatter differently";
}

}  // namespace
