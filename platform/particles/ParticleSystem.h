#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer;

// A small emitter of world quads (flame, smoke, water, sparkles): while playing it emits
// `rate` particles a second around its position, each living `lifetime` seconds, moving at
// its start velocity, growing from startSize to endSize and fading from startColor to
// endColor. Particles are child sprites of the emitter, so every renderer draws them as it
// draws sprites. Runs on scaled time.
class ParticleSystem : public Component {
public:
    float rate = 10;                        // particles a second while emitting
    float lifetime = 1;                     // seconds
    float duration = 1;                     // seconds of emitting when not looping
    bool loop = true;
    bool playOnEnable = false;
    int maxParticles = 24;
    Vector3 spread{0.2f, 0.1f, 0};          // the emission box's half extents
    Vector3 velocity{0, 1, 0};              // units a second
    Vector3 velocityJitter{0.2f, 0.2f, 0};  // added at random, each axis within ±
    float startSize = 0.2f, endSize = 0.05f;
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
    int sortingOrder = 0;
    std::shared_ptr<const Sprite> sprite;   // null draws plain quads

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // Starts emitting from the beginning of its duration.
    void Play();
    // Stops emitting; the living particles finish their lives.
    void Stop();
    bool IsEmitting() const { return emitting; }
    // Emitting or holding a living particle, this emitter or one under it.
    bool IsAlive() const;
    int ParticleCount() const;

private:
    struct Particle {
        Ref<SpriteRenderer> quad;
        Vector3 velocity;
        float age = 0;
        bool live = false;
    };
    void Emit();
    Particle* FreeParticle();

    std::vector<Particle> particles;
    bool emitting = false;
    float played = 0;   // seconds since Play
    float owed = 0;     // particles due but not yet emitted
};

}  // namespace platform
