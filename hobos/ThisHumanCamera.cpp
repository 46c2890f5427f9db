/*
 * Runs the engine camera beside it so that one hobo is filmed into a texture while somebody holds
 * a target. SetUpOutput keeps a weak pointer to each target and points the target back here;
 * through that link a target fetches its picture and, in its destructor, reports its own end.
 * TurnOn needs a live target, so SetUpOutput has to come first.
 */
#include "hobos/ThisHumanCamera.h"

#include <algorithm>

#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

ThisHumanCamera::RenderTarget::~RenderTarget() {
    // By the time this destructor runs the last shared_ptr is gone, so Forget already sees this
    // target's weak_ptr as expired and drops it.
    if (ThisHumanCamera* owner = camera.Get()) owner->Forget();
}

platform::TextureId ThisHumanCamera::RenderTarget::Texture(platform::Renderer& renderer) const {
    const ThisHumanCamera* owner = camera.Get();
    platform::Camera* lens = owner ? owner->Lens() : nullptr;
    return lens ? lens->TargetTexture(renderer) : platform::NoTexture;
}

platform::Camera* ThisHumanCamera::Lens() const { return gameObject().GetComponent<platform::Camera>(); }

void ThisHumanCamera::OnCreate() { TurnOff(); }

void ThisHumanCamera::OnFirstFrame() { initPosition = transform().localPosition; }

void ThisHumanCamera::OnLateFrame() {
    const platform::Transform* parent = transform().GetParent();
    if (!parent) return;
    const platform::Vector3 at = parent->GetPosition();
    const platform::Vector3 scale = parent->GetLossyScale();
    // The offset follows the parent's scale but not his rotation, which keeps the camera on the
    // same side when he turns. With initPosition.x = 2 and a scale.x of -1 it stands at at.x - 2.
    transform().SetPosition({at.x + initPosition.x * scale.x, at.y + initPosition.y * scale.y,
                             at.z + initPosition.z * scale.z});
    transform().SetRotation(0);
}

void ThisHumanCamera::SetUpOutput(const std::shared_ptr<RenderTarget>& target) {
    platform::Camera* lens = Lens();
    if (!target || !lens) return;
    target->camera = this;
    outputs.push_back(target);
    lens->SetTargetSize(RenderTarget::WIDTH, RenderTarget::HEIGHT);
}

void ThisHumanCamera::TurnOn() {
    const ThisHuman* human = gameObject().GetComponentInParent<ThisHuman>();
    if (human && human->inStreet()) return;
    // Without a target the camera would film onto the screen.
    platform::Camera* lens = Lens();
    if (lens && Outputs() > 0) lens->SetEnabled(true);
}

void ThisHumanCamera::TurnOff() {
    if (platform::Camera* lens = Lens()) lens->SetEnabled(false);
}

bool ThisHumanCamera::IsOn() const {
    const platform::Camera* lens = Lens();
    return lens && lens->IsEnabled();
}

int ThisHumanCamera::Outputs() const {
    return static_cast<int>(std::count_if(outputs.begin(), outputs.end(), [](const auto& t) { return !t.expired(); }));
}

void ThisHumanCamera::Forget() {
    std::erase_if(outputs, [](const std::weak_ptr<RenderTarget>& t) { return t.expired(); });
    if (!outputs.empty()) return;
    if (platform::Camera* lens = Lens()) {
        lens->SetEnabled(false);
        lens->SetTargetSize(0, 0);
    }
}
