// The same seed and the same input give the same game: every object in the same
// place, the same log, the same saved keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "GameHarness.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SettingsStore.h"

namespace {

using gametest::GameHarness;

// Walks the tree depth first and writes one line per object, each child indented one space deeper
// than its parent, so a renamed, moved, switched or re-parented object changes the text. The flag
// is the object's own, not its parents'.
void Describe(const engine::GameObject* o, std::ostringstream& out, int depth) {
    engine::Vec3 p = o->position();
    char buf[96];
    std::snprintf(buf, sizeof buf, " %d (%.4f, %.4f) %.3f\n", o->activeSelf() ? 1 : 0, p.x, p.y, o->rotation());
    out << std::string(size_t(depth), ' ') << o->name << buf;
    for (auto& ch : o->Children()) Describe(ch.get(), out, depth + 1);
}

// Each call builds its own harness and boots fresh, so a second run does not continue the first.
// The scene waits are not checked here; a run that stalls still returns its text.
std::string Play(uint64_t seed) {
    GameHarness h(seed);
    h.BootFresh();
    h.RunUntilScene("MainScene", 10);
    h.Advance(0.5);
    h.Press("Canvas/Menu/PlayButton");
    h.RunUntilScene("HospitalSelect", 10);
    h.Advance(1.5);
    h.Press("Canvas/Menu/Scroller/Worlds/Hospital1/Card");
    h.RunUntilScene("LevelScene", 10);
    h.Advance(3.0);
    h.Down(engine::Vec2{300, 420});
    h.MoveTo(engine::Vec2{640, 400}, 0.5);
    h.Up();
    h.Advance(2.0);

    std::ostringstream out;
    for (const engine::GameObject* r : h.runtime().RootsInOrder()) Describe(r, out, 0);
    for (const auto& line : h.Log()) out << "log " << line << '\n';
    for (const auto& e : engine::Services::Store().All()) out << "key " << e.DumpLine() << '\n';
    return out.str();
}

TEST(Determinism, SameSeedAndInputGiveTheSameGame) {
    const std::string first = Play(7);
    const std::string second = Play(7);
    // Two runs stuck at the same early screen would also be equal, so the log must first prove
    // that the level was reached.
    EXPECT_NE(first.find("scene: LevelScene"), std::string::npos) << "the run should reach the level";
    EXPECT_EQ(first, second);
}

}  // namespace
