/*
 * Stores the thing's place and glides it back there in small timed steps. SetThornAtTheBegining
 * must run before a return, as it records the goal. The routine runs under a fixed name, by which
 * it is stopped, restarted and queried.
 */
#include "game/treatment/ThornScrpt.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace game {

namespace {

// World units per reference pixel, as the main camera shows them.
float WorldPerPixel() {
    engine::Camera* cam = engine::Camera::main();
    const float ppu = cam ? cam->PixelsPerUnit() : engine::ViewMapping::Current().ppu;
    // The fallback also guards against dividing by a scale of zero.
    return ppu > 0 ? 1.f / ppu : 1.f / engine::kCanvasUnitsPerWorldUnit;
}

}  // namespace

void ThornScrpt::SetThornAtTheBegining() {
    thornRemoved = false;
    startingPosition = gameObject()->position();
}

void ThornScrpt::ReturnToStartPosition() {
    StopReturning();
    StartCoroutine("ReturnToStartingPositionCoroutine", ReturnToStartingPositionCoroutine());
}

void ThornScrpt::StopReturning() { StopCoroutine("ReturnToStartingPositionCoroutine"); }

engine::Routine ThornScrpt::ReturnToStartingPositionCoroutine() {
    // Measured on the screen plane: the tool's depth changes as it is lifted and put down.
    const float unit = WorldPerPixel();
    const float arrived = kArrivedDistance * unit;
    const engine::Vec2 home = startingPosition.xy();
    engine::GameObject* o = gameObject();
    auto distance = [&] { return engine::Vec2::Distance(o->position().xy(), home); };
    while (distance() >= arrived) {
        // At 96 dpi the step is 12 pixels, at 192 dpi 24. From 100 pixels away at 96 dpi, eight
        // steps leave 4 pixels, and the ninth lands on the goal because MoveTowards does not
        // overshoot.
        const float step = movingSpeed * engine::Application::screenDpi / 96.f * unit;
        const engine::Vec2 xy = engine::Vec2::MoveTowards(o->position().xy(), home, step);
        o->SetPosition({xy.x, xy.y, startingPosition.z});
        co_await engine::Seconds(kStepSeconds);
        // Close enough counts as home: the exact position is set, the distance becomes 0 and the
        // loop ends. A thing that starts within 2 pixels is not moved at all.
        if (distance() <= arrived) o->SetPosition(startingPosition);
    }
}

}  // namespace game
