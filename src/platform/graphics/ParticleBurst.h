// A burst of small round particles: hit sparks, steam puffs, confetti, dust. Purely visual: the window moves
// the particles with real frame time and a random stream of their own, so the game's seeded stream and its
// logic never depend on them. Only `isPlaying` is game state, and it follows the game clock.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/time/Clock.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace platform {

class ParticleBurst : public Component {
  public:
    int count = 20;  // particles per burst
    glm::vec4 colour{1.0f, 0.9f, 0.4f, 1.0f};
    glm::vec4 endColour{1.0f, 0.9f, 0.4f, 0.0f};  // at the end of a particle's life
    float speed = 3.0f;                           // m/s at launch
    float speedJitter = 0.4f;                     // each particle's speed varies by up to this fraction
    float spread = 180.0f;     // degrees around the object's up: 0 a jet, 180 every direction
    float gravity = 9.81f;     // m/s², downwards; negative rises (steam)
    float drag = 0.0f;         // 1/s: how fast particles lose their speed
    float lifetime = 1.0f;     // seconds
    float size = 0.12f;        // metres across at birth
    float endSize = 0.04f;     // metres across at death
    bool playOnEnable = true;  // a burst each time the object is switched on
    float repeatEvery = 0.0f;  // seconds between bursts while playing; 0 for a single burst

    static constexpr int kMaxParticles = 1024;

    void Emit() { Emit(count); }
    void Emit(int particles);
    // A burst now, and more every `repeatEvery` seconds until Stop when that is set.
    void Play();
    // Ends the effect: no more bursts, live particles vanish.
    void Stop();
    // While a burst's particles may still fly (scaled game time since the last burst < lifetime), or while
    // repeating.
    bool isPlaying() const;

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;   // seconds
        float life;  // seconds
    };
    // The window's step: spawns the bursts asked for since the last frame and moves the live particles.
    void Simulate(float realSeconds);
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ContentRegistry& registry);

  private:
    struct PendingBurst {
        glm::vec3 origin;
        glm::quat rotation;
        int count;
    };
    static constexpr size_t kMaxPending = 8;  // headless nothing drains the queue
    float NextUnit();
    void Spawn(const PendingBurst& burst);

    std::vector<PendingBurst> pending_;
    std::vector<Particle> particles_;
    Micros playingUntil_ = 0;  // scaled game time
    bool repeating_ = false;
    float sinceBurst_ = 0.0f;  // real seconds
    uint32_t random_ = 0;      // visual-only stream, seeded from the object
};

}  // namespace platform
