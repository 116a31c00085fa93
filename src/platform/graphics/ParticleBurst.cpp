// Particle bursts: the game-clock state and the window's visual simulation.
#include "platform/graphics/ParticleBurst.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Queues bursts on the game side and turns them into moving particles on the window side. A
// request stores the object's pose at that moment and extends the playing time on the scaled
// clock; Simulate later drains the queue, spawns within the particle limit, then ages and moves
// what is alive. The two sides share the queue and the repeat state, which Play sets up and Stop
// clears.
void ParticleBurst::Emit(int particles) {
    if (particles <= 0) return;
    // A full queue drops its oldest burst, so the newest requests survive.
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back({transform().position(), transform().rotation(), particles});
    playingUntil_ = engine().clock().scaledNow() + SecondsToMicros(std::max(lifetime, 0.0f));
}

void ParticleBurst::Play() {
    repeating_ = repeatEvery > 0.0f;
    sinceBurst_ = 0.0f;
    Emit();
}

void ParticleBurst::Stop() {
    repeating_ = false;
    // Zero puts the end in the past, so isPlaying turns false at once.
    playingUntil_ = 0;
    pending_.clear();
    particles_.clear();
}

bool ParticleBurst::isPlaying() const {
    return repeating_ || engine().clock().scaledNow() < playingUntil_;
}

float ParticleBurst::NextUnit() {
    // xorshift32: this stream only scatters particles, the game's stream stays untouched.
    if (random_ == 0) random_ = static_cast<uint32_t>(gameObject().id() * 2654435761u) | 1u;
    // Xorshift can't leave zero, which is why the seed has its lowest bit forced on.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Spawn(const PendingBurst& burst) {
    float cosSpread = std::cos(glm::radians(glm::clamp(spread, 0.0f, 180.0f)));
    // Particles beyond the limit are dropped: with 1000 alive, a burst of 50 spawns 24.
    int room = kMaxParticles - static_cast<int>(particles_.size());
    int n = std::min(burst.count, room);
    for (int i = 0; i < n; ++i) {
        // A direction uniform over the cap of the sphere within `spread` of local up.
        float cz = 1.0f - NextUnit() * (1.0f - cosSpread);
        float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
        float phi = NextUnit() * 6.2831853f;
        glm::vec3 local(sz * std::cos(phi), cz, sz * std::sin(phi));
        float s = speed * (1.0f + speedJitter * (NextUnit() * 2.0f - 1.0f));
        // Lives run from 75% to 100% of `lifetime`, so a burst thins out instead of vanishing in
        // one frame.
        float life = std::max(lifetime, 0.0f) * (0.75f + 0.25f * NextUnit());
        particles_.push_back({burst.origin, burst.rotation * local * s, 0.0f, life});
    }
}

void ParticleBurst::Simulate(float dt) {
    if (repeating_) {
        sinceBurst_ += dt;
        if (sinceBurst_ >= repeatEvery) {
            // Keeps the remainder so the rhythm holds. A long frame still gives one burst: 1.3 s
            // at an interval of 0.5 leaves 0.3. The lower bound avoids a zero divisor if the
            // interval is cleared while repeating.
            sinceBurst_ = std::fmod(sinceBurst_, std::max(repeatEvery, 1e-3f));
            // Queued directly, not through Emit, so the window's step leaves `playingUntil_`
            // alone.
            pending_.push_back({transform().position(), transform().rotation(), count});
        }
    }
    for (const auto& b : pending_) Spawn(b);
    pending_.clear();
    // Exponential decay makes the drag factor independent of frame rate: two steps of 0.1 s
    // multiply to the same factor as one of 0.2 s.
    float keep = std::exp(-std::max(drag, 0.0f) * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
    Stop();
}

void ParticleBurst::Register(ContentRegistry& registry) {
    registry.Register<ParticleBurst>("ParticleBurst")
        .Field("count", &ParticleBurst::count)
        .Field("colour", &ParticleBurst::colour)
        .Field("endColour", &ParticleBurst::endColour)
        .Field("speed", &ParticleBurst::speed)
        .Field("speedJitter", &ParticleBurst::speedJitter)
        .Field("spread", &ParticleBurst::spread)
        .Field("gravity", &ParticleBurst::gravity)
        .Field("drag", &ParticleBurst::drag)
        .Field("lifetime", &ParticleBurst::lifetime)
        .Field("size", &ParticleBurst::size)
        .Field("endSize", &ParticleBurst::endSize)
        .Field("playOnEnable", &ParticleBurst::playOnEnable)
        .Field("repeatEvery", &ParticleBurst::repeatEvery)
        .Op("Play", &ParticleBurst::Play)
        .Op("Stop", &ParticleBurst::Stop);
}

}  // namespace platform
