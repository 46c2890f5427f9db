/*
 * Keeps a pool of child sprite objects and plays short-lived particles through it. Each frame
 * first ages, moves and recolours the living ones, then emits new ones from a running debt of rate
 * times frame time. A dead particle's quad is hidden and kept for reuse, so objects are created
 * only while the pool grows towards maxParticles.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace platform {

namespace {

// A zero range returns 0 without drawing from the shared generator.
float Jitter(float range) { return range == 0 ? 0 : Random::Shared().Range(-range, range); }

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

// Unlike Stop, this ends living particles at once, but their hidden quads stay in the pool.
void ParticleSystem::OnDisable() {
    emitting = false;
    for (Particle& p : particles) {
        p.live = false;
        if (p.quad) p.quad->gameObject().SetActive(false);
    }
}

void ParticleSystem::Play() {
    emitting = true;
    played = 0;
    owed = 0;
}

void ParticleSystem::Stop() { emitting = false; }

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(particles, [](const Particle& p) { return p.live; }));
}

bool ParticleSystem::IsAlive() const {
    if (emitting || ParticleCount() > 0) return true;
    // Recurses through the children, so an effect built from nested emitters lives until its last
    // part is done.
    for (const Transform* child : transform().Children())
        if (const auto* inner = child->gameObject().GetComponent<ParticleSystem>(); inner && inner->IsAlive()) return true;
    return false;
}

ParticleSystem::Particle* ParticleSystem::FreeParticle() {
    for (Particle& p : particles)
        if (!p.live && p.quad) return &p;
    // The pointer returned here points into the vector, so it holds only until a later push_back.
    if (static_cast<int>(particles.size()) >= maxParticles) return nullptr;
    GameObject& quad = gameObject().GetWorld().CreateGameObject("Particle", &transform());
    auto& renderer = quad.AddComponent<SpriteRenderer>();
    particles.push_back({&renderer, {}, 0, false});
    return &particles.back();
}

void ParticleSystem::Emit() {
    Particle* p = FreeParticle();
    if (!p) return;
    p->live = true;
    p->age = 0;
    p->velocity = {velocity.x + Jitter(velocityJitter.x), velocity.y + Jitter(velocityJitter.y),
                   velocity.z + Jitter(velocityJitter.z)};
    SpriteRenderer& quad = *p->quad;
    quad.sprite = sprite;
    quad.sortingOrder = sortingOrder;
    quad.size = {startSize, startSize};
    quad.color = startColor;
    quad.transform().localPosition = {Jitter(spread.x), Jitter(spread.y), Jitter(spread.z)};
    quad.gameObject().SetActive(true);
}

void ParticleSystem::OnFrame() {
    const float dt = Time::DeltaTime();
    for (Particle& p : particles) {
        if (!p.live || !p.quad) continue;
        p.age += dt;
        // Checked before the blend, so with a positive lifetime t stays below 1.
        if (p.age >= lifetime) {
            p.live = false;
            p.quad->gameObject().SetActive(false);
            continue;
        }
        const float t = lifetime > 0 ? p.age / lifetime : 1;
        Transform& at = p.quad->transform();
        at.localPosition = at.localPosition + p.velocity * dt;
        const float size = startSize + (endSize - startSize) * t;
        p.quad->size = {size, size};
        p.quad->color = Mix(startColor, endColor, t);
    }
    if (!emitting) return;
    played += dt;
    // The fraction carries over: at rate 10 and a 0.25 s frame, 2.5 are owed, two are emitted and
    // 0.5 waits.
    owed += rate * dt;
    while (owed >= 1) {
        Emit();
        // Paid off even when Emit found no free particle, so a full pool drops particles instead
        // of saving up a burst.
        owed -= 1;
    }
    if (!loop && played >= duration) emitting = false;
}

}  // namespace platform
