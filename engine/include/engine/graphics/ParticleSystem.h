// A small particle emitter: a burst on Play and/or a steady rate while playing,
// particles moving from the emitter outwards under gravity, fading out at the end
// of their life. Particles use their own random source, so visual effects never
// shift the game's seeded draws.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem : public Behaviour<ParticleSystem>, public Drawable {
public:
    SpriteRef sprite;
    Color startColor = Color::White();
    float startSize = 0.4f;     // world units
    float startSpeed = 3.f;     // world units per second
    float startLifetime = 1.f;  // seconds
    float emissionRate = 0;     // particles per second while playing
    int burstCount = 20;        // emitted at once by Play
    float duration = 1.f;       // seconds of emission
    bool looping = false;
    bool playOnAwake = false;
    float gravity = -4.f;         // world units per second squared (negative: down)
    float spreadDegrees = 360.f;  // cone around the emitter's up direction
    float spin = 180.f;           // degrees per second, random sign
    int sortingOrder = 10;
    bool useUnscaledTime = false;

    void Play();
    void Stop();  // stops emitting; live particles finish their life
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }

    void Awake() override;
    void Update() override;
    void Draw(Canvas2D& canvas, const DrawState& state) override;
    bool UsesCanvasOrder() const override { return false; }
    int OwnSortingOrder() const override { return sortingOrder; }

private:
    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1, size = 0.4f, rot = 0, spin = 0;
    };
    void Emit(int n);
    float Rand01();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
    uint64_t rng_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
