/*
 * Emits, moves and draws short-lived sprites, with randomness from the emitter's own generator.
 * Awake seeds it, Play restarts the clock and fires a burst, and Update emits by rate and ages
 * what is there. Stop ends only the emission: particles already out live on until Update drops
 * them or Clear is called.
 */
#include "engine/graphics/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Quad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

float ParticleSystem::Rand01() {
    // xorshift64*: cheap and local to the emitter.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The top 24 bits over 2^24 give a value from 0 up to, but not including, 1.
    return float((rng_ * 2685821657736338717ull) >> 40) / float(1ull << 24);
}

namespace {

// How many emitters have woken in a runtime: each takes the next number as its seed, so two
// emitters differ from each other while a run with the same script draws the same particles.
struct EmitterCount {
    uint64_t woken = 0;
};

}  // namespace

void ParticleSystem::Awake() {
    uint64_t seed = ++Runtime::Current().Subsystem<EmitterCount>().woken;
    // splitmix64 spreads consecutive numbers over the whole state.
    seed += 0x9E3779B97F4A7C15ull;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ull;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBull;
    rng_ ^= seed ^ (seed >> 31);
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int n) {
    GameObject* o = gameObject();
    if (!o) return;
    Vec2 origin = o->position().xy();
    // Rotation 0 sends particles upwards, hence the 90 degrees. A spread of 40 reaches 20 degrees
    // to either side.
    float up = (o->rotation() + 90.f) * kDeg2Rad;
    for (int i = 0; i < n; ++i) {
        Particle p;
        float angle = up + (Rand01() - 0.5f) * spreadDegrees * kDeg2Rad;
        // From 0.5 to 1.5 times startSpeed; in the same way life varies from 0.7 to 1.3 and size
        // from 0.6 to 1.4.
        float speed = startSpeed * (0.5f + Rand01());
        p.pos = origin;
        p.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.life = startLifetime * (0.7f + 0.6f * Rand01());
        p.size = startSize * (0.6f + 0.8f * Rand01());
        p.rot = Rand01() * 360.f;
        p.spin = spin * (Rand01() < 0.5f ? -1.f : 1.f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (playing_) {
        elapsed_ += dt;
        if (emissionRate > 0) {
            // Fractions carry over: a rate of 10 and a dt of 0.25 emit 2 and keep 0.5, so the next
            // frame emits 3.
            emitDebt_ += emissionRate * dt;
            int n = int(emitDebt_);
            emitDebt_ -= float(n);
            Emit(n);
        }
        if (elapsed_ >= duration) {
            if (looping) {
                elapsed_ = 0;
                if (burstCount > 0) Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    // Survivors move to the front in their old order; keep never passes i, so no unread particle
    // is overwritten.
    size_t keep = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) continue;
        p.vel.y += gravity * dt;
        p.pos += p.vel * dt;
        p.rot += p.spin * dt;
        particles_[keep++] = p;
    }
    particles_.resize(keep);
}

void ParticleSystem::Draw(Canvas2D& canvas, const DrawState& state) {
    if (!sprite || particles_.empty()) return;
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        Color c = startColor;
        // Full alpha for the first 70% of the life, then a fade to nothing: t = 0.85 gives half.
        c.a *= state.alpha * (t < 0.7f ? 1.f : (1.f - t) / 0.3f);
        float half = p.size * 0.5f * state.view->ppu;
        Vec2 centre = state.view->ToScreen(p.pos);
        Quad q = Quad::Rotated({centre.x - half, centre.y - half, half * 2, half * 2}, p.rot);
        canvas.DrawSprite(*sprite, q, c);
    }
}

}  // namespace engine
